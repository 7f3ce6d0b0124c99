#pragma once
// The money of a loan: the total to repay, the fixed expenses of an installment, late interest.
// Options are read from OpcionesSistema at the moment of the call; faults are reported through
// MostrarError and answered with the neutral result.

#include "platform/types/Importe.h"

#include <QDate>
#include <cstdint>

// The total to repay under OpcionesSistema.formula (SimpleI, SimpleII of core/reglas/FormulasPrestamo.h) and
// diasvencimientofinanciacion; any other formula, a rate not above 0 or a fault answer the amount.
Importe CalcularImporteFinanciado(double tasa, Importe importe, std::int32_t cuotas, QDate primerVencimiento);

// The fixed expenses of one installment, or 0 when none apply.
Importe CalcularGastosCuota();

// Late interest of the amount from desde to hasta at OpcionesSistema.tasamora a year.
Importe CalcularInteresMora(Importe importe, QDate desde, QDate hasta);
