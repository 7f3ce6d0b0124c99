#include "platform/widgets/BackColor.h"

#include "platform/widgets/Colors.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QWidget>

namespace widgets {
namespace {
bool isEntry(const QWidget* w)
{
    // Scroll areas bring in Qt's lists, tables and multi-line editors.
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
    } else if (qobject_cast<QPushButton*>(w)) {
        setRole(p, QPalette::Button, c);  // Fusion fills a push button with Button, not Window
    } else {
        setRole(p, QPalette::Window, c);
        w->setAutoFillBackground(true);
    }
    w->setPalette(p);
}

QColor backColor(const QWidget* w)
{
    if (isEntry(w)) return w->palette().color(QPalette::Base);
    return w->palette().color(qobject_cast<const QPushButton*>(w) ? QPalette::Button : QPalette::Window);
}

namespace {
constexpr QPalette::ColorRole TextRoles[] = {QPalette::WindowText, QPalette::Text, QPalette::ButtonText};

// A palette passes its colours down to the children; a frame's ForeColor was its caption's alone.
void keepChildrenText(QGroupBox* frame)
{
    for (QWidget* child : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        QPalette p = child->palette();
        for (auto role : TextRoles)
            for (auto g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
                p.setColor(g, role, child->palette().color(g, role));
        child->setPalette(p);
    }
}
}

void setForeColor(QWidget* w, const QColor& c)
{
    if (auto* frame = qobject_cast<QGroupBox*>(w)) keepChildrenText(frame);
    QPalette p = w->palette();
    for (auto role : TextRoles) {
        setRole(p, role, c);
        // Disabled, the caption turns the house grey whatever its colour, so it still reads.
        p.setColor(QPalette::Disabled, role, QColor(colors::DisabledText));
    }
    w->setPalette(p);
}

}  // namespace widgets
