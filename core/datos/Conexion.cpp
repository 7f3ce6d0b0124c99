#include "core/datos/Conexion.h"

#include <QCoreApplication>

dao::Workspace* EspacioTrabajo = nullptr;
dao::Database* BaseDatos = nullptr;
QString RutaBaseDatos;

namespace {
QString& carpeta()
{
    static QString c;
    return c;
}
}

QString CarpetaPrograma()
{
    if (carpeta().isEmpty()) return QCoreApplication::applicationDirPath();
    return carpeta();
}

void FijarCarpetaPrograma(const QString& c) { carpeta() = c; }
