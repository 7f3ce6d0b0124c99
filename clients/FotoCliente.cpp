/*
 * Finds a client's photo by trying the zero-padded id with a fixed list of extensions, then
 * decodes it under size limits. Both functions answer empty when a step fails, and
 * CargarFotoCliente relies on RutaFotoCliente for a resolved path.
 */
#include "clients/FotoCliente.h"

#include "core/reglas/Ceros.h"
#include "core/datos/Conexion.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>

using namespace Qt::Literals::StringLiterals;

namespace {
// Limits of a photo that is read at all: a bigger file is not a client's photo.
constexpr qint64 BytesMaximos = 20LL * 1024 * 1024;
constexpr int LadoMaximo = 8000;

const QStringList& Extensiones()
{
    static const QStringList e = {u"jpg"_s, u"JPG"_s, u"jpeg"_s, u"JPEG"_s, u"png"_s, u"PNG"_s, u"bmp"_s, u"BMP"_s,
                                  u"Jpg"_s, u"Png"_s};
    return e;
}
}

QString RutaFotoCliente(std::int32_t idcliente)
{
    if (idcliente <= 0) return {};
    const QDir carpeta(QDir(CarpetaPrograma()).filePath(u"imagenes"_s));
    const QString raiz = QFileInfo(carpeta.path()).canonicalFilePath();
    if (raiz.isEmpty()) return {};
    const QString base = Ceros(idcliente, 6);
    for (const QString& ext : Extensiones()) {
        const QFileInfo f(carpeta.filePath(base + u'.' + ext));
        if (!f.isFile()) continue;
        // The file, with links resolved, must still lie inside the folder.
        const QString real = f.canonicalFilePath();
        // The slash belongs to the test: without it a link into a sibling folder such as
        // imagenes2/ would share the prefix and pass.
        if (real.isEmpty() || !real.startsWith(raiz + u'/')) continue;
        return real;
    }
    return {};
}

QImage CargarFotoCliente(std::int32_t idcliente)
{
    const QString ruta = RutaFotoCliente(idcliente);
    if (ruta.isEmpty() || QFileInfo(ruta).size() > BytesMaximos) return {};
    QImageReader lector(ruta);
    const QSize tam = lector.size();
    // The dimensions are tested before read() allocates the pixels; a format that reports no size
    // goes on to the decode.
    if (tam.isValid() && (tam.width() > LadoMaximo || tam.height() > LadoMaximo)) return {};
    QImage img;
    if (!lector.read(&img)) return {};
    return img;
}
