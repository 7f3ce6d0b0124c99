#include "platform/widgets/BackColor.h"

#include "platform/widgets/Colors.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPalette>
#include <QWidget>

namespace widgets {
namespace {
bool isEntry(const QWidget* w)
{
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QAbstractScrollArea*>(w);
}

void setRole(QPalette& p, QPalette::ColorRole role, const QColor& c)
{
    for (auto g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) p.setColor(g, role, c);
}
}

void setBackColor(QWidget* w, const QColor& c)
{
    QPalette p = w->palette();
    if (isEntry(w)) {
        setRole(p, QPalette::Base, c);
        if (auto* combo = qobject_cast<QComboBox*>(w); combo && !combo->isEditable())
            setRole(p, QPalette::Button, c);
    } else {
        setRole(p, QPalette::Window, c);
        w->setAutoFillBackground(true);
    }
    w->setPalette(p);
}

QColor backColor(const QWidget* w)
{
    return w->palette().color(isEntry(w) ? QPalette::Base : QPalette::Window);
}

void setForeColor(QWidget* w, const QColor& c)
{
    QPalette p = w->palette();
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        setRole(p, role, c);
        // Disabled, the caption turns the house grey whatever its colour, so it still reads.
        p.setColor(QPalette::Disabled, role, QColor(colors::DisabledText));
    }
    w->setPalette(p);
}

}  // namespace widgets
