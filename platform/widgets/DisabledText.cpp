/*
 * Writes the colour into the palette's disabled group only, so the enabled text keeps its own.
 */
#include "platform/widgets/DisabledText.h"

#include <QPalette>
#include <QWidget>

namespace widgets {

void setDisabledTextColor(QWidget* w, const QColor& c)
{
    QPalette p = w->palette();
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) p.setColor(QPalette::Disabled, role, c);
    w->setPalette(p);
}

}  // namespace widgets
