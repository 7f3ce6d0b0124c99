#include "settings/ClaveRespaldo.h"

#include "core/datos/ClaveAjustes.h"
#include "core/datos/Conexion.h"

#include <QDir>

QString ClaveRespaldo()
{
    // The same reader as start-up's; a file that cannot give a key gives no copy (BackupTo refuses
    // an empty key), never an unencrypted one.
    try {
        return LeerClaveAjustes(QDir(CarpetaPrograma()).filePath(QStringLiteral("fiduna.ini")));
    } catch (const ErrorAjustes&) {
        return {};
    }
}
