/*
 * Keeps the layout factories by name in a map created on first use, so registering works however
 * early it happens. Registering a name again replaces its factory.
 */
#include "core/impresion/RegistroReportes.h"

#include "platform/report/Report.h"

#include <QHash>
#include <stdexcept>

namespace {
QHash<QString, FabricaReporte>& fabricas()
{
    static QHash<QString, FabricaReporte> f;
    return f;
}
}

void RegistrarReporte(const QString& nombre, FabricaReporte fabrica) { fabricas().insert(nombre, std::move(fabrica)); }

std::unique_ptr<report::Report> CrearReporte(const QString& nombre)
{
    const auto it = fabricas().constFind(nombre);
    // An empty function counts as unregistered, since calling it would throw bad_function_call
    // without the layout's name.
    if (it == fabricas().constEnd() || !*it)
        throw std::logic_error("layout not registered: " + nombre.toStdString());
    return (*it)();
}
