#include "settings/ClaveRespaldo.h"

#include "core/Conexion.h"

#include <QDir>
#include <QSettings>

QString ClaveRespaldo()
{
    const QSettings ajustes(QDir(CarpetaPrograma()).filePath(QStringLiteral("fiduna.ini")), QSettings::IniFormat);
    return ajustes.value(QStringLiteral("basedatos/clave")).toString();
}
