#pragma once
// Sums of the collection lines (ingresos) of one installment. These throw on a fault; the public
// routines of Consultas.h and the balances trap and report.

#include "platform/types/Importe.h"

#include <QDate>
#include <cstdint>

namespace lineas {
// Installment parts (itemcomun true).
Importe ImporteParcial(std::int32_t idcredito, std::int32_t numcuota);
// Late-interest lines collected strictly after `desde`.
Importe MoraCobradaDespuesDe(std::int32_t idcredito, std::int32_t numcuota, const QDate& desde);
// Every line.
Importe TotalParcial(std::int32_t idcredito, std::int32_t numcuota);
}
