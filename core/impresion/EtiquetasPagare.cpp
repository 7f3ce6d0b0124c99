/*
 * Builds the output from left to right, either copying a matched tag's value and jumping past the
 * tag, or copying one character.
 */
#include "core/impresion/EtiquetasPagare.h"

QString ReemplazarEtiquetas(const QString& plantilla, const QList<EtiquetaPagare>& etiquetas)
{
    QString salida;
    salida.reserve(plantilla.size());
    qsizetype i = 0;
    while (i < plantilla.size()) {
        const EtiquetaPagare* hallada = nullptr;
        for (const EtiquetaPagare& e : etiquetas) {
            // An empty tag would match at every position and move i by zero, so the loop would
            // never end.
            if (!e.etiqueta.isEmpty() && QStringView(plantilla).sliced(i).startsWith(e.etiqueta, Qt::CaseSensitive)) {
                hallada = &e;
                break;
            }
        }
        if (hallada) {
            salida += hallada->valor;
            i += hallada->etiqueta.size();
        } else {
            salida += plantilla.at(i);
            ++i;
        }
    }
    return salida;
}
