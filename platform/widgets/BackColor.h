#pragma once
// A control's background colour, as the old BackColor property set it.

#include <QColor>

class QWidget;

namespace widgets {

// Entry controls get their base colour (and a closed drop-down list its button colour, which Fusion
// paints); other widgets fill their window colour. All colour groups, so disabled controls show it too.
void setBackColor(QWidget* w, const QColor& c);
QColor backColor(const QWidget* w);
// Text colour (ForeColor) of labels and entries; disabled, they show the house grey.
void setForeColor(QWidget* w, const QColor& c);

}  // namespace widgets
