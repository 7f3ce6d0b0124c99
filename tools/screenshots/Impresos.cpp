/*
 * Picks out the documents a print added to the recorder and writes them in order, each under the
 * name at the same position.
 */
#include "tools/screenshots/Impresos.h"

#include "platform/report/Document.h"
#include "platform/report/Painter.h"
#include "tests/support/ServiciosGrabadora.h"

#include <QDir>
#include <cstdio>

void GuardarImpresos(const ServiciosGrabadora& s, std::size_t desde, const QStringList& nombres,
                     const QString& carpeta, const std::function<void(const QImage&, const QString&)>& guardar,
                     bool pdf)
{
    const std::size_t hechos = s.documentos.size() - desde;
    // This check also keeps the indexes below in range: with `desde` 3 and two names there must be
    // five documents, and numbers 3 and 4 are written.
    if (hechos != std::size_t(nombres.size())) {
        std::printf("ERROR %s: %zu documents for %lld names\n", qPrintable(nombres.join(u' ')), hechos,
                    static_cast<long long>(nombres.size()));
        return;
    }
    for (qsizetype i = 0; i < nombres.size(); ++i) {
        const report::Document& d = *s.documentos[desde + std::size_t(i)];
        guardar(report::renderPage(d, 0, 110), nombres[i]);
        if (!pdf) continue;
        const QString ruta = QDir(carpeta).filePath(nombres[i] + QStringLiteral(".pdf"));
        std::printf("%s %s\n", report::writePdf(d, ruta) ? "ok   " : "ERROR", qPrintable(ruta));
    }
}
