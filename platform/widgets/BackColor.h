#pragma once
// A control's background colour, as the old BackColor property set it.

#include <QColor>

class QWidget;

namespace widgets {

// Entry controls get their base colour (and a closed drop-down list its button colour, which Fusion
// paints); a push button its button colour; other widgets fill their window colour. All colour groups, so disabled controls show it too.
void setBackColor(QWidget* w, const QColor& c);
QColor backColor(const QWidget* w);
// Text colour (ForeColor) of labels and entries, the house grey when disabled; of a frame, its caption
// only (the controls already inside keep theirs).
void setForeColor(QWidget* w, const QColor& c);

}  // namespace widgets
