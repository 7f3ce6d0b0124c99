#pragma once
// The payment code of an installment: 45 data digits and one check digit.

#include "platform/types/Importe.h"

#include <QDate>
#include <QString>
#include <cstdint>

// Empty text after a fault, among them any value that does not fit its field: a negative value,
// a prefix above 999, a digit above 9, whole pesos of 1,000,000 or more, an invalid date.
QString GenerarCodigoBarras(std::int16_t prefijo, Importe importe1, QDate fecha1, std::int32_t numeroFactura,
                            std::int16_t digito, Importe importe2, QDate fecha2);
