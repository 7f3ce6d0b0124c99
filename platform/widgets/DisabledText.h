#pragma once
// Text colour of a disabled control and of the controls inside it. The old runtime kept disabled
// captions legible; Qt's pale disabled text vanishes on the coloured frames. Every screen takes the
// house grey (widgets::colors::DisabledText), which reads at 3:1 or better on every background the
// screens paint and differs from every enabled text colour.

#include "platform/widgets/Colors.h"

#include <QColor>

class QWidget;

namespace widgets {

// The disabled text roles of `w`, inherited by its children that set none of their own.
void setDisabledTextColor(QWidget* w, const QColor& c = QColor(colors::DisabledText));

// The contrast of two colours by the WCAG formula: 1 (the same) to 21 (black on white).
double contrastRatio(const QColor& a, const QColor& b);

}  // namespace widgets
