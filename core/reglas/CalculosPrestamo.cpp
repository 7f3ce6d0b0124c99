/*
 * Computes loan totals, installment expenses and late interest from the options in force at the
 * call. Each function runs inside a trap whose second argument is the answer after a fault: the
 * unchanged amount for the total, zero for the other two.
 */
#include "core/reglas/CalculosPrestamo.h"

#include "core/datos/Opciones.h"
#include "core/reglas/FormulasPrestamo.h"
#include "core/servicios/Atrapar.h"
#include "core/servicios/Servicios.h"

#include <stdexcept>

// Every floating step below is one double operation in the written order; the build forbids
// contraction, so none is fused or regrouped.

namespace {
void exigirFecha(const QDate& d)
{
    if (!d.isValid()) throw std::invalid_argument("Fecha no valida");
}
}

Importe CalcularImporteFinanciado(double tasa, Importe importe, std::int32_t cuotas, QDate primerVencimiento)
{
    Importe resultado = importe;
    return Atrapar(QStringLiteral("Error en funcion CalcularImporteFinanciado"), importe, [&] {
        // Written as a negation so that a NaN rate is turned away as well.
        if (!(tasa > 0)) return resultado;
        if (OpcionesSistema.formula == SimpleI) {
            const double tasaDiaria = (tasa / 365) / 100;
            // The daily interest becomes an Importe before it is multiplied by days, so its
            // precision carries into the total. For 1000 at 36.5 a year it is 1.00; with 30 days
            // to the first due date, 4 installments and 30 days between them, the total is 1000 +
            // 30 + 90 = 1120.
            const Importe interesDiario = Importe::desdeDouble(importe.aDouble() * tasaDiaria);
            const QDate hoy = Hoy();
            exigirFecha(hoy);
            exigirFecha(primerVencimiento);
            const std::int64_t diasPrimera = hoy.daysTo(primerVencimiento);
            std::int32_t diasResto = 0;
            // One installment or fewer adds no further days; a product too large for 32 bits is a
            // fault.
            if (cuotas > 1 &&
                __builtin_mul_overflow(cuotas - 1, OpcionesSistema.diasvencimientofinanciacion, &diasResto))
                throw std::overflow_error("Desbordamiento");
            resultado = importe + (interesDiario * diasPrimera + interesDiario * diasResto);
        } else if (OpcionesSistema.formula == SimpleII) {
            // A flat percentage, whatever the dates or installments: 1000 at 20 gives 1200.
            resultado = importe + Importe::desdeDouble((importe.aDouble() * tasa) / 100);
        }
        return resultado;
    });
}

Importe CalcularGastosCuota()
{
    return Atrapar(QStringLiteral("Error en funcion CalcularGastosCuota"), Importe(), [&] {
        if (OpcionesSistema.aplicargastos && OpcionesSistema.importegastosfijos > Importe())
            return OpcionesSistema.importegastosfijos;
        return Importe();
    });
}

Importe CalcularInteresMora(Importe importe, QDate desde, QDate hasta)
{
    return Atrapar(QStringLiteral("Error en funcion CalcularInteresMora"), Importe(), [&] {
        if (!OpcionesSistema.aplicarmora || !(OpcionesSistema.tasamora > 0)) return Importe();
        // The original's empty date would count days from 1899; ours is invalid and never counted.
        exigirFecha(desde);
        exigirFecha(hasta);
        // Equal or reversed dates owe nothing.
        if (!(desde < hasta)) return Importe();
        // The division by 100 belongs to the percentage rate. For 1000, 10 days late at 36.5 a
        // year, both factors are 0.1 and the interest is 10.
        const double f1 = double(desde.daysTo(hasta)) / 100;
        const double f2 = OpcionesSistema.tasamora / 365;
        return Importe::desdeDouble((importe.aDouble() * f1) * f2);
    });
}
