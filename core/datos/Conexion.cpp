#include "core/datos/Conexion.h"

#include "core/datos/ClaveAjustes.h"
#include "core/servicios/Mensajes.h"

#include <QCoreApplication>
#include <QDir>

dao::Workspace* EspacioTrabajo = nullptr;
dao::Database* BaseDatos = nullptr;
QString RutaBaseDatos;

namespace {
QString& carpeta()
{
    static QString c;
    return c;
}

// The installation's database password; never shown or written anywhere. A settings file that cannot
// give it ends the start in the opening's error box, with the engine's nearest code: no default is
// ever taken in its place.
QString claveBaseDatos()
{
    const QString ini = QDir(CarpetaPrograma()).filePath(QStringLiteral("fiduna.ini"));
    try {
        QString clave = LeerClaveAjustes(ini);
        ExigirAjustesPrivados(ini);
        return clave;
    } catch (const ErrorAjustes& e) {
        // The engine's codes: cannot open (14), access permission denied (3), authorization denied (23).
        const long numero = e.causa() == ErrorAjustes::Ilegible ? 14 : e.causa() == ErrorAjustes::LegiblePorOtros ? 3 : 23;
        throw dao::Exception(e.texto(), numero);
    }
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
