#include "core/datos/Conexion.h"

#include "core/servicios/Mensajes.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>

dao::Workspace* EspacioTrabajo = nullptr;
dao::Database* BaseDatos = nullptr;
QString RutaBaseDatos;

namespace {
QString& carpeta()
{
    static QString c;
    return c;
}

// The installation's database password; never shown or written anywhere.
QString claveBaseDatos()
{
    const QSettings ajustes(QDir(CarpetaPrograma()).filePath(QStringLiteral("fiduna.ini")), QSettings::IniFormat);
    return ajustes.value(QStringLiteral("basedatos/clave"), QStringLiteral("qtra5318")).toString();
}
}

QString CarpetaPrograma()
{
    if (carpeta().isEmpty()) return QCoreApplication::applicationDirPath();
    return carpeta();
}

void FijarCarpetaPrograma(const QString& c) { carpeta() = c; }

bool OPEN_MODULE()
{
    try {
        RutaBaseDatos = QDir(CarpetaPrograma()).filePath(QStringLiteral("database/fiduna.mdb"));
        // SQLite has no users: the name is kept for the call's shape and nothing is checked.
        EspacioTrabajo = dao::DBEngine::CreateWorkspace(QStringLiteral("MiWorkspace"), QStringLiteral("Admin"),
                                                        QString(), 2);
        BaseDatos = EspacioTrabajo->OpenDatabase(RutaBaseDatos, true, false, claveBaseDatos());
        BaseDatos->SetQueryTimeout(360);
        return true;
    } catch (...) {
        MostrarError(QStringLiteral("Error en funcion OPEN_MODULE."));
        CLOSE_MODULE();
        return false;
    }
}

void CLOSE_MODULE()
{
    try {
        if (BaseDatos) BaseDatos->Close();
    } catch (...) {
    }
    try {
        if (EspacioTrabajo) EspacioTrabajo->Close();
    } catch (...) {
    }
    try {
        if (EspacioTrabajo) dao::DBEngine::releaseWorkspace(EspacioTrabajo);
    } catch (...) {
    }
    BaseDatos = nullptr;
    EspacioTrabajo = nullptr;
}
