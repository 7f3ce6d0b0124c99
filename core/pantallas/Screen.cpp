#include "core/pantallas/Screen.h"

#include "core/pantallas/Imagenes.h"
#include "core/pantallas/ScreenRegistry.h"
#include "core/servicios/Mensajes.h"
#include "core/servicios/Servicios.h"
#include "platform/widgets/DatePicker.h"
#include "platform/widgets/DisabledText.h"

#include <QCloseEvent>
#include <QMdiSubWindow>

Screen::Screen(QWidget* parent) : QWidget(parent)
{
    // The date pickers' "today" is the program's clock.
    widgets::DatePicker::setClock([] { return Hoy(); });
    setWindowIcon(IconoFiduna());
    // Every disabled caption of the screen in the house grey, unless a control sets its own.
    widgets::setDisabledTextColor(this);
}

void Screen::addControl(QWidget* w)
{
    controls_.append(w);
    // A date box refuses a typed date itself; the screen says why, as for any other box.
    if (auto* fecha = qobject_cast<widgets::DatePicker*>(w))
        connect(fecha, &widgets::DatePicker::refused, this, [](const QString& mensaje) { MsgE(mensaje); });
}

QMdiSubWindow* Screen::subWindow() const { return qobject_cast<QMdiSubWindow*>(parentWidget()); }

void Screen::closeScreen()
{
    if (QMdiSubWindow* sub = subWindow()) sub->close();
    else close();
}

void Screen::closeEvent(QCloseEvent* e)
{
    if (!unloaded_) {
        unloaded_ = true;
        // Forgotten before the deferred delete, so a new request in the same handler builds a new one.
        ScreenRegistry::instance().forget(this);
        unload();
    }
    e->accept();
}
