#pragma once
// How a report text looks.

#include <QColor>

namespace report {

enum class Align { Left, Center, Right };
enum class VAlign { Top, Middle };

struct TextStyle {
    int sizeTenths = 80;  // point size in tenths: 80 = 8 pt, 115 = 11.5 pt
    bool bold = false;
    Align align = Align::Left;
    VAlign valign = VAlign::Top;
    QColor color = Qt::black;
    bool wrap = false;  // word-wrap inside the control's box
    int rotation = 0;   // 0, or 90 to run bottom to top

    TextStyle& size(int tenths) { sizeTenths = tenths; return *this; }
    TextStyle& setBold(bool b = true) { bold = b; return *this; }
    TextStyle& aligned(Align a) { align = a; return *this; }
    TextStyle& middle() { valign = VAlign::Middle; return *this; }
    TextStyle& colored(const QColor& c) { color = c; return *this; }
    TextStyle& wrapped(bool w = true) { wrap = w; return *this; }
    TextStyle& rotated(int degrees) { rotation = degrees; return *this; }
};

}  // namespace report
