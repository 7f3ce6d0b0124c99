#pragma once
// Breaking a text into lines inside a box, measured with the report font.

#include "platform/report/Style.h"

#include <QRect>
#include <QString>
#include <vector>

namespace report {

struct TextLine {
    QString text;
    QPoint origin;  // baseline start (for rotated text: where the rotated baseline begins)
    QRect box;      // the line's own box
    bool cut = false;  // runs past the box's edges, or is the last line kept of a text that had more
};

struct TextBlock {
    std::vector<TextLine> lines;
    int height = 0;  // the box height, grown to the lines when growing was allowed
    bool cut() const;  // some line of it does not print whole
};

// Lines of `text` in `box`: explicit line breaks always, word wrap when the style asks for it.
// Lines below the box are dropped unless `grow` (the first one always stays).
TextBlock layoutText(const QString& text, const TextStyle& style, const QRect& box, bool grow);

}  // namespace report
