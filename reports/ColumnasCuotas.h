#pragma once
// The columns the two installment lists share: the caption bar with the hidden captions of the amounts a
// row carries, and the row's fields with those amounts hidden under the balance.

#include "platform/report/Report.h"

#include <vector>

namespace apariencia {

struct ColumnaCuota {
    const char* caption;
    const char* campo;
    const char* columna;
    const char* formato;
    report::Twips izquierda, ancho;
    report::Align alineacion;
    bool dosLineas;
};

void EncabezadoCuotas(report::Band& encabezado, const std::vector<ColumnaCuota>& columnas);
// `saldo` is the balance column, under which the hidden amounts lie.
void FilaCuotas(report::Band& detalle, const std::vector<ColumnaCuota>& columnas, const ColumnaCuota& saldo);

}  // namespace apariencia
