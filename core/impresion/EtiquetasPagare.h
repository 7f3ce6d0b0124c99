#pragma once
// The promissory-note text: the lender's template with its bracketed tags replaced by the credit's values.

#include <QList>
#include <QString>

struct EtiquetaPagare {
    QString etiqueta;  // e.g. "[FECHA]", matched exactly and with its letter case
    QString valor;
};

// One pass over the template: every occurrence of every tag is replaced, and an inserted value is
// never scanned again, so what an operator typed into a client's data cannot add or change tags.
// Where two tags would start at the same place, the earlier one in `etiquetas` wins.
QString ReemplazarEtiquetas(const QString& plantilla, const QList<EtiquetaPagare>& etiquetas);
