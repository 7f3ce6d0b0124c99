/*
 * Reads the database key from the settings file and checks that other users cannot read that file.
 * LeerClaveAjustes works on raw bytes and decodes only the key itself, so nothing else in the file
 * has to be valid text. Failures leave as ErrorAjustes, whose cause lets the caller choose an
 * error code and whose text is ready to show.
 */
#include "core/datos/ClaveAjustes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <QStringDecoder>

// The text is stored as UTF-8 because texto() decodes what() as UTF-8; both ends must keep the
// same encoding or accents break.
ErrorAjustes::ErrorAjustes(Causa causa, const QString& texto) : std::runtime_error(texto.toStdString()), causa_(causa)
{
}

namespace {
// An absolute path can be formed even for a file that does not exist, which the "no existe"
// message needs.
QString nombre(const QString& ruta) { return QDir::toNativeSeparators(QFileInfo(ruta).absoluteFilePath()); }

// The path as typed into a shell: quoted when it holds a blank or a character the shell would read.
QString paraShell(const QString& ruta)
{
    static const QString comunes = QStringLiteral("/._-+,:@%");
    for (const QChar c : ruta)
        if (!c.isLetterOrNumber() && !comunes.contains(c))
            return u'\'' + QString(ruta).replace(u'\'', QStringLiteral("'\\''")) + u'\'';
    return ruta;
}

QByteArray sinRetorno(QByteArray linea)
{
    if (linea.endsWith('\r')) linea.chop(1);
    return linea;
}
}

QString LeerClaveAjustes(const QString& rutaIni)
{
    QFile f(rutaIni);
    const QFileInfo info(rutaIni);
    // Existence and folder are tested before opening so that the message can name those two cases;
    // other failures use the file's own error text.
    if (!info.exists() || info.isDir() || !f.open(QIODevice::ReadOnly))
        throw ErrorAjustes(ErrorAjustes::Ilegible, QStringLiteral("No se puede leer el archivo de ajustes %1 (%2)")
                                                       .arg(nombre(rutaIni), !info.exists() ? QStringLiteral("no existe")
                                                                             : info.isDir() ? QStringLiteral("es una carpeta")
                                                                                            : f.errorString()));
    QByteArray contenido = f.readAll();
    // readAll has no error result of its own, so a read that broke off midway shows only here.
    if (f.error() != QFileDevice::NoError)
        throw ErrorAjustes(ErrorAjustes::Ilegible, QStringLiteral("No se puede leer el archivo de ajustes %1 (%2)")
                                                       .arg(nombre(rutaIni), f.errorString()));
    // Left in place, the mark would hide a section header on the first line from the '[' test.
    if (contenido.startsWith("\xEF\xBB\xBF")) contenido.remove(0, 3);

    bool enBaseDatos = false;
    for (const QByteArray& cruda : contenido.split('\n')) {
        const QByteArray linea = sinRetorno(cruda);
        if (linea.startsWith('[')) {
            // The match is exact, and any other line starting with '[' ends the section.
            enBaseDatos = linea == "[basedatos]";
            continue;
        }
        if (!enBaseDatos || !linea.startsWith("clave=")) continue;
        // Skips the six bytes of "clave=", so "clave=a=b" yields "a=b". The first such line in the
        // section decides, even when it is empty.
        const QByteArray bytes = linea.mid(6);
        if (bytes.isEmpty())
            throw ErrorAjustes(ErrorAjustes::SinClave,
                               QStringLiteral("La clave de la base de datos está vacía en %1: sin clave la base no "
                                              "se cifra, así que no se crea ni se abre")
                                   .arg(nombre(rutaIni)));
        // Stateless makes a character cut off at the end of the key an error instead of leaving it
        // pending for more input.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString clave = utf8(bytes);
        if (utf8.hasError())
            throw ErrorAjustes(ErrorAjustes::SinClave,
                               QStringLiteral("La clave de la base de datos en %1 no es texto UTF-8 válido")
                                   .arg(nombre(rutaIni)));
        return clave;
    }
    throw ErrorAjustes(ErrorAjustes::SinClave,
                       QStringLiteral("El archivo de ajustes %1 no tiene la línea clave= de la sección [basedatos]")
                           .arg(nombre(rutaIni)));
}

void ExigirAjustesPrivados(const QString& rutaIni)
{
#ifndef Q_OS_WIN
    // Mounted with one fixed mode for every file: there is no way to make the file private.
    static const QByteArray sinPermisosPropios[] = {"vfat", "msdos", "exfat", "ntfs", "ntfs3", "fuseblk",
                                                   "cifs", "smb3",  "smbfs", "drvfs"};
    const QByteArray tipo = QStorageInfo(QFileInfo(rutaIni).absolutePath()).fileSystemType();
    for (const QByteArray& t : sinPermisosPropios)
        if (tipo == t) return;
    // Either read bit is enough to refuse: mode 640 throws, mode 600 passes.
    if (QFile::permissions(rutaIni) & (QFileDevice::ReadGroup | QFileDevice::ReadOther))
        throw ErrorAjustes(ErrorAjustes::LegiblePorOtros,
                           QStringLiteral("Otros usuarios pueden leer el archivo de ajustes %1, que guarda la clave "
                                          "de la base de datos. Hágalo privado (chmod 600 %2) y vuelva a iniciar Fiduna")
                               .arg(nombre(rutaIni), paraShell(nombre(rutaIni))));
#else
    Q_UNUSED(rutaIni);
#endif
}
