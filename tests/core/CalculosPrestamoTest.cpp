/*
 * Checks the loan arithmetic: the financed total, the fixed charge per installment and the
 * interest for late payment. The cases write formula, rates and switches into the shared
 * OpcionesSistema, call the rule and compare amounts to the ten-thousandth. A fault in the two
 * interest rules does not reach the caller as an exception: it leaves one report in the recorder
 * and gives a neutral result, the original amount for the financed total and zero for late
 * interest.
 */
#include "core/reglas/CalculosPrestamo.h"

#include "tests/support/OpcionesDePrueba.h"
#include "tests/support/ServiciosGrabadora.h"

#include <gtest/gtest.h>

namespace {
// The parse result is dereferenced without a test, so texto must be a readable amount.
Importe imp(const char* texto) { return *Importe::parsear(QString::fromLatin1(texto)); }

// True when exactly one fault was reported and it names origen. The full stop is part of the
// match, so a longer routine name with the same beginning does not pass.
bool soloOrigen(const ServiciosGrabadora& s, const QString& origen)
{
    return s.errores().size() == 1 && s.errores().first().startsWith(QStringLiteral("ORIGEN: ") + origen + u'.');
}

const QDate hoy{2027, 1, 11};
}

TEST(CalcularImporteFinanciado, FormulasSimplesYElRestoDevuelveElImporte)
{
    // Formula 3 charges simple interest by the day: amount × rate ÷ 100 ÷ 365, rounded to four
    // decimals, times the days to the last due date. For 1000 at 10 % a day costs 0.2740, and 31 +
    // 2 × 30 = 91 days give 24.9340; without that rounding it would be 24.9315. Formula 5 adds the
    // flat percentage whatever the days and installments. The other formula numbers tried, and a
    // rate of zero or less, return the amount unchanged.
    struct {
        int formula, dias;
        double tasa;
        const char* importe;
        int cuotas, diasAlPrimero;
        const char* esperado;
    } casos[] = {
        {3, 30, 36, "10000", 12, 31, "13560.5430"},
        {5, 30, 36, "10000", 12, 31, "13600"},
        {3, 30, 10, "1000", 3, 31, "1024.9340"},
        {3, 30, 10, "1000", 1, 31, "1008.4940"},    // one installment: only the days to the first
        {3, 60, 10, "1000", 3, 31, "1041.3740"},    // 31 + 2 × 60 days
        {3, 7, 10, "1000", 3, 31, "1012.3300"},     // 31 + 2 × 7 days
        {3, 1, 10, "1000", 3, 31, "1009.0420"},     // 31 + 2 × 1 days
        {3, 30, 10, "1000", 3, -10, "1013.7000"},   // a past first due date lowers the total
        {3, 30, 50, "500", 3, 30, "561.6410"},
        {5, 1, 10, "1000", 1, 31, "1100"},
        {5, 7, 10, "1000", 24, 5, "1100"},
        {5, 30, 50, "0.0625", 3, 31, "0.0937"},     // 0.03125 goes to the even 0.0312
        {5, 30, 150, "0.0625", 3, 31, "0.1563"},    // 0.09375 goes to the even 0.0938
        {3, 30, 0, "1000", 3, 31, "1000"},
        {5, 30, -5, "1000", 3, 31, "1000"},
        {1, 30, 36, "1000", 3, 31, "1000"}, {2, 30, 36, "1000", 3, 31, "1000"},
        {4, 30, 36, "1000", 3, 31, "1000"}, {6, 30, 36, "1000", 3, 31, "1000"},
        {7, 30, 36, "1000", 3, 31, "1000"},
    };
    for (const auto& c : casos) {
        ConServiciosGrabadora g;
        // Formula 3 counts from today, so today is fixed to the same date that diasAlPrimero is
        // added to.
        g.s.fijarHoy(hoy);
        OpcionesDePrueba o;
        OpcionesSistema.formula = c.formula;
        OpcionesSistema.diasvencimientofinanciacion = c.dias;
        const Importe r = CalcularImporteFinanciado(c.tasa, imp(c.importe), c.cuotas, hoy.addDays(c.diasAlPrimero));
        EXPECT_EQ(r, imp(c.esperado)) << c.formula << " " << c.importe << " " << c.tasa << " -> " << r.diezmilesimos();
        EXPECT_TRUE(g.s.errores().isEmpty());
    }
}

TEST(CalcularImporteFinanciado, UnFalloSeInformaYDevuelveElImporte)
{
    const QString origen = QStringLiteral("Error en funcion CalcularImporteFinanciado");
    // Half the largest stored amount: at 150 % the interest is 0.75 of the maximum and still fits,
    // but with the capital it comes to 1.25.
    const Importe grande = Importe::desdeDiezmilesimos(INT64_MAX / 2);
    struct { int formula; double tasa; Importe importe; QDate primero; } casos[] = {
        {5, 150, grande, hoy},                        // the sum overflows the amount type
        {5, 1e300, imp("1000"), hoy},                 // floating overflow
        {3, 36, grande, hoy.addDays(1000)},           // the days times the daily interest overflow
        {3, 36, imp("1000"), QDate()},                // no first due date
    };
    for (const auto& c : casos) {
        ConServiciosGrabadora g;
        g.s.fijarHoy(hoy);
        OpcionesDePrueba o;
        OpcionesSistema.formula = c.formula;
        OpcionesSistema.diasvencimientofinanciacion = 30;
        EXPECT_EQ(CalcularImporteFinanciado(c.tasa, c.importe, 12, c.primero), c.importe);
        EXPECT_TRUE(soloOrigen(g.s, origen)) << g.s.errores().join(u'|').toStdString();
    }
}

TEST(CalcularGastosCuota, SoloConGastosAplicadosYPositivos)
{
    // The charge needs both the switch on and an amount above zero; -3 becomes 0 and does not
    // lower the installment.
    struct { bool aplicar; const char* importe; const char* esperado; } casos[] = {
        {true, "5", "5"}, {true, "0", "0"}, {true, "-3", "0"}, {false, "5", "0"},
    };
    for (const auto& c : casos) {
        OpcionesDePrueba o;
        OpcionesSistema.aplicargastos = c.aplicar;
        OpcionesSistema.importegastosfijos = imp(c.importe);
        EXPECT_EQ(CalcularGastosCuota(), imp(c.esperado)) << c.aplicar << " " << c.importe;
    }
}

TEST(CalcularInteresMora, EjemplosYOrdenDeLasOperaciones)
{
    // The rate is yearly over 365 days, also in a leap year: 1000 for 10 days at 30 % is 100 × 30
    // ÷ 365 = 8.2192. Equal or reversed dates, a zero rate or the switch off give zero.
    struct { bool aplicar; double tasa; const char* importe; QDate desde, hasta; const char* esperado; } casos[] = {
        {true, 30, "1000", {2027, 1, 1}, {2027, 1, 11}, "8.2192"},
        {true, 24, "1234.56", {2027, 1, 1}, {2027, 2, 15}, "36.5294"},
        {true, 36.5, "500", {2027, 1, 1}, {2027, 1, 2}, "0.5000"},
        // (amount × days ÷ 100) × (rate ÷ 365); any other grouping gives 523.1444
        {true, 36.5, "1974.13", {2027, 1, 1}, QDate(2027, 1, 1).addDays(265), "523.1445"},
        {true, 365, "0.0625", {2027, 1, 1}, QDate(2027, 1, 1).addDays(50), "0.0312"},  // tie to even
        {true, 365, "0.1875", {2027, 1, 1}, QDate(2027, 1, 1).addDays(50), "0.0938"},  // tie to even
        {true, 30, "-1000", {2027, 1, 1}, {2027, 1, 11}, "-8.2192"},  // no test of the sign
        {true, 30, "1000", {2028, 2, 28}, {2028, 3, 1}, "1.6438"},    // 2 days across a leap day
        {true, 30, "1000", {2027, 1, 11}, {2027, 1, 11}, "0"},
        {true, 30, "1000", {2027, 1, 12}, {2027, 1, 11}, "0"},
        {false, 30, "1000", {2027, 1, 1}, {2027, 1, 11}, "0"},
        {true, 0, "1000", {2027, 1, 1}, {2027, 1, 11}, "0"},
        {false, 30, "1000", QDate(), QDate(), "0"},  // no mora applies: the dates are not looked at
    };
    for (const auto& c : casos) {
        ConServiciosGrabadora g;
        OpcionesDePrueba o;
        OpcionesSistema.aplicarmora = c.aplicar;
        OpcionesSistema.tasamora = c.tasa;
        const Importe r = CalcularInteresMora(imp(c.importe), c.desde, c.hasta);
        EXPECT_EQ(r, imp(c.esperado)) << c.importe << " " << c.tasa << " -> " << r.diezmilesimos();
        EXPECT_TRUE(g.s.errores().isEmpty());
    }
}

TEST(CalcularInteresMora, UnFalloSeInformaYDevuelveCero)
{
    const QString origen = QStringLiteral("Error en funcion CalcularInteresMora");
    // With aplicarmora on, a missing date is a fault, unlike the last case of the test above. The
    // result is zero, so a failed calculation adds no interest.
    struct { double tasa; Importe importe; QDate desde, hasta; } casos[] = {
        {1e300, Importe::desdePesos(1000), {2027, 1, 1}, {2027, 1, 11}},
        {30, Importe::desdeDiezmilesimos(INT64_MAX), {2000, 1, 1}, {2027, 1, 11}},
        {30, Importe::desdePesos(1000), QDate(), {2027, 1, 11}},
    };
    for (const auto& c : casos) {
        ConServiciosGrabadora g;
        OpcionesDePrueba o;
        OpcionesSistema.aplicarmora = true;
        OpcionesSistema.tasamora = c.tasa;
        EXPECT_EQ(CalcularInteresMora(c.importe, c.desde, c.hasta), Importe());
        EXPECT_TRUE(soloOrigen(g.s, origen)) << g.s.errores().join(u'|').toStdString();
    }
}
