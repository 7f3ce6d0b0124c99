#pragma once
// Text colour of a disabled control and of the controls inside it. The old runtime kept the captions
// of a disabled frame's contents legible; Qt's pale disabled text vanishes on a coloured frame.

#include <QColor>

class QWidget;

namespace widgets {

// The disabled text roles of `w`, inherited by its children that set none of their own.
void setDisabledTextColor(QWidget* w, const QColor& c);

}  // namespace widgets
