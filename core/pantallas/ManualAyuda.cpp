/*
 * Finds the help manual by listing directories and comparing names without case, since a
 * case-sensitive file system would miss a direct path. The folder is matched first, then the file
 * inside it, and the path on disk goes to the installed services. Both failures are thrown inside
 * one trap, so each ends as a single report.
 */
#include "core/pantallas/ManualAyuda.h"

#include "core/datos/Conexion.h"
#include "core/servicios/Atrapar.h"
#include "core/servicios/Servicios.h"

#include <QDir>
#include <stdexcept>

namespace {
// The entry of `carpeta` with this name in any letter case.
QString entrada(const QString& carpeta, const QString& nombre, QDir::Filters tipo)
{
    const QDir d(carpeta);
    for (const QString& e : d.entryList(tipo | QDir::Hidden | QDir::NoDotAndDotDot))
        if (e.compare(nombre, Qt::CaseInsensitive) == 0) return d.filePath(e);
    // The empty string means not found, and both callers test for it.
    return {};
}
}

QString BuscarManualAyuda()
{
    const QString carpeta = entrada(CarpetaPrograma(), QStringLiteral("AYUDA"), QDir::Dirs);
    if (carpeta.isEmpty()) return {};
    return entrada(carpeta, QStringLiteral("Manual-Fiduna.chm"), QDir::Files);
}

void AbrirManualAyuda()
{
    AtraparProcedimiento(QStringLiteral("Error cargando el manual de ayuda"), [&] {
        const QString ruta = BuscarManualAyuda();
        if (ruta.isEmpty())
            throw std::runtime_error("No se encuentra el archivo AYUDA/Manual-Fiduna.chm en la carpeta del programa");
        if (!servicios().abrirAyuda(ruta))
            throw std::runtime_error("No hay un visor de ayuda que pueda abrir el manual");
    });
}
