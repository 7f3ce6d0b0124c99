/*
 * Pins the installment schedule down to the cent and the day, comparing the displayed texts of
 * rows and totals with worked examples. Table cases go through calcular, which seeds the global
 * options and runs the calculation, and then verificar, which compares the result and reads the
 * same globals back. Other tests feed in unusable entries, overflowing amounts and bad list texts
 * to fix what is cleared, what is kept and what gets logged. Since OpcionesSistema is shared
 * state, cases build fresh recording services, and those that depend on the options a fresh
 * options fixture too.
 */
#include "credits/CronogramaCuotas.h"

#include "core/datos/Opciones.h"
#include "core/reglas/Calendario.h"
#include "tests/support/OpcionesDePrueba.h"
#include "tests/support/ServiciosGrabadora.h"

#include <gtest/gtest.h>

namespace {
// Dereferences the parse result unchecked, so it is for literals known to be valid amounts; text
// under test goes in through q instead.
Importe imp(const char* texto) { return *Importe::parsear(QString::fromLatin1(texto)); }
QString q(const char* s) { return QString::fromUtf8(s); }

// capital, interest, expenses, due date, amount at the first due date, installment
using Fila = std::array<const char*, 6>;

// One example: the entries as typed, the expense options, then the expected rows and totals. It is
// filled by position, so a field added or moved here shifts the values of each table below. The
// financed amount adds up the installments without expenses and the total includes them: 345 + 330
// + 315 = 990.00, plus 15.00 of expenses, gives 1005.00. The last two fields are the values
// expected in OpcionesSistema after the calculation, not inputs.
struct Caso {
    const char* nombre;
    const char* importe;
    const char* cuotas;
    const char* tasa;
    const char* formula;
    const char* tipo;
    QDate primero;
    const char* cuotaManual;
    const char* gastosFijos;  // nullptr: no expenses
    bool gastosSoloPrimera;
    std::vector<Fila> filas;
    const char* totalGastos;
    const char* financiado;
    const char* total;
    int numeroFormula, dias;
};

// Compares texts rather than amounts, so the two decimals and the date format are checked as well.
// It reads OpcionesSistema at the end, so it must run straight after the calculation of the same
// case, before anything else changes those options.
void verificar(const Caso& c, const Cronograma& r)
{
    SCOPED_TRACE(c.nombre);
    // A fatal check, because the loop indexes r.filas by the expected count; it leaves only this
    // function, and the caller goes on to its next case.
    ASSERT_EQ(r.filas.size(), c.filas.size());
    for (std::size_t j = 0; j < c.filas.size(); ++j) {
        const FilaCuota& f = r.filas[j];
        const Fila& e = c.filas[j];
        SCOPED_TRACE(j + 1);
        // Row numbers are padded to two digits: j = 0 must read "01".
        EXPECT_EQ(f.texto(ColNumero), QStringLiteral("%1").arg(j + 1, 2, 10, QLatin1Char('0')));
        EXPECT_EQ(f.texto(ColCapital), q(e[0]));
        EXPECT_EQ(f.texto(ColInteres), q(e[1]));
        EXPECT_EQ(f.texto(ColGastos), q(e[2]));
        EXPECT_EQ(f.texto(ColSeguros), QStringLiteral("0.00"));
        EXPECT_EQ(f.texto(ColImpuestos), QStringLiteral("0.00"));
        EXPECT_EQ(f.texto(ColVencimiento), q(e[3]));
        EXPECT_EQ(f.texto(ColImporte1Vto), q(e[4]));
        EXPECT_EQ(f.texto(ColImporteCuota), q(e[5]));
    }
    EXPECT_EQ(r.totalGastos, q(c.totalGastos));
    EXPECT_EQ(r.totalSeguros, QStringLiteral("0.00"));
    EXPECT_EQ(r.totalImpuestos, QStringLiteral("0.00"));
    EXPECT_EQ(r.importeFinanciado, q(c.financiado));
    EXPECT_EQ(r.importeTotal, q(c.total));
    EXPECT_FALSE(r.conFallos);
    EXPECT_EQ(OpcionesSistema.formula, c.numeroFormula);
    EXPECT_EQ(OpcionesSistema.diasvencimientofinanciacion, c.dias);
}

// Loads the case's options into the global record and runs the calculation on a local copy of the
// entries. The calculation may rewrite those entries, so salida, when given, receives them as they
// stand afterwards.
Cronograma calcular(const Caso& c, EntradasCronograma* salida = nullptr)
{
    // Starting values that show whether the calculation wrote the fields: no case expects formula
    // 0, and 99 days must survive only in the case without a due-date kind.
    OpcionesSistema.formula = 0;
    OpcionesSistema.diasvencimientofinanciacion = 99;
    OpcionesSistema.aplicargastos = c.gastosFijos != nullptr;
    OpcionesSistema.importegastosfijos = c.gastosFijos ? imp(c.gastosFijos) : Importe();
    OpcionesSistema.aplicargastoscuota1 = c.gastosSoloPrimera;
    EntradasCronograma e{q(c.importe), q(c.cuotas), q(c.tasa), q(c.formula), q(c.tipo), c.primero, q(c.cuotaManual)};
    Cronograma r;
    // A leftover text, so the amount in words checked later can only come from this calculation.
    r.sonPesos = QStringLiteral("ANTERIOR");
    CalcularImportes(e, r);
    if (salida) *salida = e;
    return r;
}

// 900 in 6 installments at 60 % a year is 5 % a month. The unrounded installment is about
// 177.3157, and the first interest is 900 x 0.05 = 45.00, leaving 132.32 of capital. Each column
// is rounded on its own, so row 2 shows 138.93 + 38.38 = 177.31 beside an installment of 177.32.
// The total adds the shown installments: 6 x 177.32 = 1063.92.
const std::vector<Fila> frances900 = {
    {"132.32", "45.00", "0.00", "31/03/2027", "177.32", "177.32"},
    {"138.93", "38.38", "0.00", "30/04/2027", "177.32", "177.32"},  // day 31 lowered
    {"145.88", "31.44", "0.00", "31/05/2027", "177.32", "177.32"},
    {"153.17", "24.14", "0.00", "30/06/2027", "177.32", "177.32"},
    {"160.83", "16.49", "0.00", "30/07/2027", "177.32", "177.32"},  // Saturday 31 back to Friday
    {"168.87", "8.44", "0.00", "31/08/2027", "177.32", "177.32"},
};

// Takes the rows by value, so the shared table stays intact, and replaces only the due date,
// element 3 of a row. The two lists are walked together with no length check: fechas needs at
// least one entry for each row.
std::vector<Fila> conFechas(std::vector<Fila> filas, std::initializer_list<const char*> fechas)
{
    auto f = fechas.begin();
    for (Fila& fila : filas) fila[3] = *f++;
    return filas;
}

// Today is pinned so that results do not depend on the day the tests run.
const QDate hoy{2027, 1, 11};
}

// Covers the seven formulas and the five due-date kinds, with and without fixed expenses. A
// failure names its case through the trace set in verificar.
TEST(CalcularImportes, EjemplosDeCadaFormulaYTipoDeVencimiento)
{
    const std::vector<Caso> casos = {
        {"frances mensual", "900", "6", "60", "SISTEMA FRANCES", "MENSUAL", {2027, 3, 31}, "", nullptr, false,
         frances900, "0.00", "1063.92", "1063.92", 1, 30},
        // The monthly rate whatever the kind: only the dates change.
        {"frances semanal", "900", "6", "60", "SISTEMA FRANCES", "SEMANAL", {2027, 3, 5}, "", nullptr, false,
         conFechas(frances900, {"05/03/2027", "12/03/2027", "19/03/2027", "26/03/2027", "02/04/2027", "09/04/2027"}),
         "0.00", "1063.92", "1063.92", 1, 7},
        {"frances diario", "900", "6", "60", "SISTEMA FRANCES", "DIARIO", {2027, 3, 5}, "", nullptr, false,
         conFechas(frances900, {"05/03/2027", "08/03/2027", "09/03/2027", "10/03/2027", "11/03/2027", "12/03/2027"}),
         "0.00", "1063.92", "1063.92", 1, 1},
        {"frances quincenal", "900", "6", "60", "SISTEMA FRANCES", "QUINCENAL", {2027, 3, 5}, "", nullptr, false,
         conFechas(frances900, {"05/03/2027", "20/03/2027", "05/04/2027", "20/04/2027", "05/05/2027", "20/05/2027"}),
         "0.00", "1063.92", "1063.92", 1, 15},
        {"frances bimestral", "900", "6", "60", "SISTEMA FRANCES", "BIMESTRAL", {2027, 3, 31}, "", nullptr, false,
         conFechas(frances900, {"31/03/2027", "31/05/2027", "30/07/2027", "30/09/2027", "30/11/2027", "31/01/2028"}),
         "0.00", "1063.92", "1063.92", 1, 60},
        {"lineal con gastos", "900", "3", "60", "METODO LINEAL", "MENSUAL", {2027, 1, 15}, "", "5", false,
         {{"300.00", "45.00", "5.00", "15/01/2027", "350.00", "345.00"},
          {"300.00", "30.00", "5.00", "15/02/2027", "335.00", "330.00"},
          {"300.00", "15.00", "5.00", "15/03/2027", "320.00", "315.00"}},
         "15.00", "990.00", "1005.00", 2, 30},
        {"lineal con gastos solo en la primera", "900", "3", "60", "METODO LINEAL", "MENSUAL", {2027, 1, 15}, "", "5",
         true,
         {{"300.00", "45.00", "5.00", "15/01/2027", "350.00", "345.00"},
          {"300.00", "30.00", "0.00", "15/02/2027", "330.00", "330.00"},
          {"300.00", "15.00", "0.00", "15/03/2027", "315.00", "315.00"}},
         "5.00", "990.00", "995.00", 2, 30},
        {"americana bimestral", "900", "3", "36", "AMORTIZACION AMERICANA", "BIMESTRAL", {2027, 1, 29}, "", nullptr,
         false,
         {{"0.00", "54.00", "0.00", "29/01/2027", "54.00", "54.00"},
          {"0.00", "54.00", "0.00", "29/03/2027", "54.00", "54.00"},
          {"900.00", "54.00", "0.00", "28/05/2027", "954.00", "954.00"}},  // Saturday 29 May back
         "0.00", "1062.00", "1062.00", 6, 60},
        // The shown parts add up to 177.09, the installment shows 177.08; 31 January is a Sunday.
        {"directo quincenal", "500", "3", "50", "METODO DIRECTO", "QUINCENAL", {2027, 1, 15}, "", nullptr, false,
         {{"166.67", "10.42", "0.00", "15/01/2027", "177.08", "177.08"},
          {"166.67", "10.42", "0.00", "31/01/2027", "177.08", "177.08"},
          {"166.67", "10.42", "0.00", "15/02/2027", "177.08", "177.08"}},
         "0.00", "531.24", "531.24", 4, 15},
        {"simple I mensual", "500", "3", "50", "METODO SIMPLE I", "MENSUAL", {2027, 2, 10}, "", nullptr, false,
         {{"166.67", "20.55", "0.00", "10/02/2027", "187.21", "187.21"},
          {"166.67", "20.55", "0.00", "10/03/2027", "187.21", "187.21"},
          {"166.67", "20.55", "0.00", "09/04/2027", "187.21", "187.21"}},  // Saturday 10 April back
         "0.00", "561.63", "561.63", 3, 30},
        {"simple II mensual", "500", "3", "50", "METODO SIMPLE II", "MENSUAL", {2027, 2, 10}, "", nullptr, false,
         {{"166.67", "83.33", "0.00", "10/02/2027", "250.00", "250.00"},
          {"166.67", "83.33", "0.00", "10/03/2027", "250.00", "250.00"},
          {"166.67", "83.33", "0.00", "09/04/2027", "250.00", "250.00"}},
         "0.00", "750.00", "750.00", 5, 30},
        {"manual diario", "500", "3", "", "FORMULA MANUAL", "DIARIO", {2027, 1, 15}, "200", nullptr, false,
         {{"166.67", "33.33", "0.00", "15/01/2027", "200.00", "200.00"},
          {"166.67", "33.33", "0.00", "18/01/2027", "200.00", "200.00"},  // Saturday 16 forward
          {"166.67", "33.33", "0.00", "19/01/2027", "200.00", "200.00"}},
         "0.00", "600.00", "600.00", 7, 1},
        {"manual por debajo del capital", "500", "3", "", "FORMULA MANUAL", "DIARIO", {2027, 1, 15}, "150", nullptr,
         false,
         {{"166.67", "0.00", "0.00", "15/01/2027", "150.00", "150.00"},
          {"166.67", "0.00", "0.00", "18/01/2027", "150.00", "150.00"},
          {"166.67", "0.00", "0.00", "19/01/2027", "150.00", "150.00"}},
         "0.00", "450.00", "450.00", 7, 1},
        {"frances una cuota", "1000", "1", "12", "SISTEMA FRANCES", "MENSUAL", {2027, 2, 10}, "", nullptr, false,
         {{"1000.00", "10.00", "0.00", "10/02/2027", "1010.00", "1010.00"}}, "0.00", "1010.00", "1010.00", 1, 30},
        {"americana una cuota", "1000", "1", "12", "AMORTIZACION AMERICANA", "MENSUAL", {2027, 2, 10}, "", nullptr,
         false, {{"1000.00", "10.00", "0.00", "10/02/2027", "1010.00", "1010.00"}}, "0.00", "1010.00", "1010.00", 6,
         30},
        {"solo en la primera sin gastos", "1000", "2", "0", "METODO DIRECTO", "MENSUAL", {2027, 2, 10}, "", nullptr,
         true,
         {{"500.00", "0.00", "0.00", "10/02/2027", "500.00", "500.00"},
          {"500.00", "0.00", "0.00", "10/03/2027", "500.00", "500.00"}},
         "0.00", "1000.00", "1000.00", 4, 30},
        // Fixed expenses on the installment that carries the capital of the American system.
        {"americana con gastos solo en la primera", "1000", "2", "12", "AMORTIZACION AMERICANA", "MENSUAL",
         {2027, 2, 10}, "", "2.50", true,
         {{"0.00", "10.00", "2.50", "10/02/2027", "12.50", "10.00"},
          {"1000.00", "10.00", "0.00", "10/03/2027", "1010.00", "1010.00"}},
         "2.50", "1020.00", "1022.50", 6, 30},
    };
    // Services and options are rebuilt for each case, so nothing one case writes to the global
    // record reaches the next.
    for (const Caso& c : casos) {
        ConServiciosGrabadora g;
        g.s.fijarHoy(hoy);
        OpcionesDePrueba o;
        const Cronograma r = calcular(c);
        verificar(c, r);
        // The words spell the amount lent, not the total to repay. Wrapping one side in
        // std::string compares contents instead of pointers. The last branch takes any other
        // amount as 1000, so a case with a new amount needs a branch of its own.
        EXPECT_EQ(r.sonPesos, c.importe == std::string("900") ? q("NOVECIENTOS")
                              : c.importe == std::string("500") ? q("QUINIENTOS")
                                                                 : q("UN MIL"));
        EXPECT_TRUE(g.s.errores().isEmpty()) << c.nombre;
    }
}

// At rate zero the usual French annuity formula becomes 0 / 0, so this fixes the result as plain
// equal shares, the same as for the other formulas that repay capital in each row.
TEST(CalcularImportes, TasaCeroSinInteresYLaAmericanaDevuelveTodoAlFinal)
{
    // 1000 / 3 shows as 333.33 in all three rows. The lost cent is not moved to the last one, so
    // the total is 999.99; the American case repays 1000.00 in one row and loses nothing.
    const std::vector<Fila> parejas = {{"333.33", "0.00", "0.00", "15/01/2027", "333.33", "333.33"},
                                       {"333.33", "0.00", "0.00", "15/02/2027", "333.33", "333.33"},
                                       {"333.33", "0.00", "0.00", "15/03/2027", "333.33", "333.33"}};
    const std::vector<Caso> casos = {
        {"frances", "1000", "3", "0", "SISTEMA FRANCES", "MENSUAL", {2027, 1, 15}, "", nullptr, false, parejas, "0.00",
         "999.99", "999.99", 1, 30},
        {"lineal", "1000", "3", "0", "METODO LINEAL", "MENSUAL", {2027, 1, 15}, "", nullptr, false, parejas, "0.00",
         "999.99", "999.99", 2, 30},
        {"simple I", "1000", "3", "0", "METODO SIMPLE I", "MENSUAL", {2027, 1, 15}, "", nullptr, false, parejas, "0.00",
         "999.99", "999.99", 3, 30},
        {"directo", "1000", "3", "0", "METODO DIRECTO", "MENSUAL", {2027, 1, 15}, "", nullptr, false, parejas, "0.00",
         "999.99", "999.99", 4, 30},
        {"simple II", "1000", "3", "0", "METODO SIMPLE II", "MENSUAL", {2027, 1, 15}, "", nullptr, false, parejas,
         "0.00", "999.99", "999.99", 5, 30},
        {"americana", "1000", "3", "0", "AMORTIZACION AMERICANA", "MENSUAL", {2027, 1, 15}, "", nullptr, false,
         {{"0.00", "0.00", "0.00", "15/01/2027", "0.00", "0.00"},
          {"0.00", "0.00", "0.00", "15/02/2027", "0.00", "0.00"},
          {"1000.00", "0.00", "0.00", "15/03/2027", "1000.00", "1000.00"}},
         "0.00", "1000.00", "1000.00", 6, 30},
    };
    for (const Caso& c : casos) {
        ConServiciosGrabadora g;
        g.s.fijarHoy(hoy);
        OpcionesDePrueba o;
        verificar(c, calcular(c));
        EXPECT_TRUE(g.s.errores().isEmpty()) << c.nombre;
    }
}

// Uses zero or unused rates so that only the dates matter. Starting on 31 January 2028, February
// is cut to the 29th but March returns to the 31st, because the day comes from the first due date
// and not from the previous row.
TEST(CalcularImportes, FechasEnBordesDeMesBisiestosYSinTipo)
{
    // In the fortnightly case the second date of each month lands on its last day, 29 February and
    // then 31 March. In the case with no kind, 24 % yields no interest, and rows 2 and 3 fall on
    // Friday the 5th, a day before row 1. Its expected 99 is the value calcular seeded.
    const std::vector<Caso> casos = {
        // The next month counts from the moved date, the day always from the first due date.
        {"mensual desde el 31 en bisiesto", "500", "6", "0", "METODO DIRECTO", "MENSUAL", {2028, 1, 31}, "", nullptr,
         false,
         {{"83.33", "0.00", "0.00", "31/01/2028", "83.33", "83.33"},
          {"83.33", "0.00", "0.00", "29/02/2028", "83.33", "83.33"},
          {"83.33", "0.00", "0.00", "31/03/2028", "83.33", "83.33"},
          {"83.33", "0.00", "0.00", "28/04/2028", "83.33", "83.33"},  // Sunday 30 back: 1 May leaves the month
          {"83.33", "0.00", "0.00", "31/05/2028", "83.33", "83.33"},
          {"83.33", "0.00", "0.00", "30/06/2028", "83.33", "83.33"}},
         "0.00", "499.98", "499.98", 4, 30},
        {"bimestral del 31 de diciembre al 29 de febrero", "500", "2", "0", "METODO DIRECTO", "BIMESTRAL",
         {2027, 12, 31}, "", nullptr, false,
         {{"250.00", "0.00", "0.00", "31/12/2027", "250.00", "250.00"},
          {"250.00", "0.00", "0.00", "29/02/2028", "250.00", "250.00"}},
         "0.00", "500.00", "500.00", 4, 60},
        // Fortnightly dates are never moved: 29 February 2020 is a Saturday.
        {"quincenal bisiesto sin mover", "400", "4", "0", "METODO DIRECTO", "QUINCENAL", {2020, 2, 14}, "", nullptr,
         false,
         {{"100.00", "0.00", "0.00", "14/02/2020", "100.00", "100.00"},
          {"100.00", "0.00", "0.00", "29/02/2020", "100.00", "100.00"},
          {"100.00", "0.00", "0.00", "14/03/2020", "100.00", "100.00"},
          {"100.00", "0.00", "0.00", "31/03/2020", "100.00", "100.00"}},
         "0.00", "400.00", "400.00", 4, 15},
        // Row 1 is never moved; with no kind the later rows repeat it, moved to a working day, and the
        // record's kind is left alone.
        {"sin tipo desde un sabado", "300", "3", "24", "METODO LINEAL", "", {2027, 3, 6}, "", nullptr, false,
         {{"100.00", "0.00", "0.00", "06/03/2027", "100.00", "100.00"},
          {"100.00", "0.00", "0.00", "05/03/2027", "100.00", "100.00"},
          {"100.00", "0.00", "0.00", "05/03/2027", "100.00", "100.00"}},
         "0.00", "300.00", "300.00", 2, 99},
        {"semanal por el fin de anio", "300", "3", "0", "METODO DIRECTO", "SEMANAL", {2027, 12, 24}, "", nullptr, false,
         {{"100.00", "0.00", "0.00", "24/12/2027", "100.00", "100.00"},
          {"100.00", "0.00", "0.00", "31/12/2027", "100.00", "100.00"},
          {"100.00", "0.00", "0.00", "07/01/2028", "100.00", "100.00"}},
         "0.00", "300.00", "300.00", 4, 7},
    };
    for (const Caso& c : casos) {
        ConServiciosGrabadora g;
        g.s.fijarHoy(hoy);
        OpcionesDePrueba o;
        verificar(c, calcular(c));
        EXPECT_TRUE(g.s.errores().isEmpty()) << c.nombre;
    }
}

// A year's interest is 288, divided by 12, 6, 24, 52 or 365 according to the kind: weekly is 288 /
// 52 = 5.54 and daily 288 / 365 = 0.79. The French system keeps the monthly 24.00 even when daily,
// and an empty kind gives no interest. With a single installment the balance is still the whole
// loan, so the formulas can be compared directly.
TEST(CalcularImportes, LasTasasDelPeriodoCambianConElTipo)
{
    // 1200 at 24 % a year, one period of each kind.
    struct { const char* formula; const char* tipo; const char* interes; } casos[] = {
        {"METODO DIRECTO", "MENSUAL", "24.00"}, {"METODO DIRECTO", "BIMESTRAL", "48.00"},
        {"METODO DIRECTO", "QUINCENAL", "12.00"}, {"METODO DIRECTO", "SEMANAL", "5.54"},
        {"METODO DIRECTO", "DIARIO", "0.79"}, {"METODO LINEAL", "SEMANAL", "5.54"},
        {"AMORTIZACION AMERICANA", "DIARIO", "0.79"}, {"SISTEMA FRANCES", "DIARIO", "24.00"},
        {"METODO DIRECTO", "", "0.00"},
    };
    for (const auto& c : casos) {
        ConServiciosGrabadora g;
        OpcionesDePrueba o;
        EntradasCronograma e{q("1200"), q("1"), q("24"), q(c.formula), q(c.tipo), QDate(2027, 2, 10), QString()};
        Cronograma r;
        CalcularImportes(e, r);
        // Fatal because the next line reads row 0; it ends the whole test, so later cases do not
        // run.
        ASSERT_EQ(r.filas.size(), 1u) << c.formula << " " << c.tipo;
        EXPECT_EQ(r.filas[0].texto(ColInteres), q(c.interes)) << c.formula << " " << c.tipo;
    }
}

// Unusable entries are an ordinary answer, not a failure: the check returns false, the calculation
// empties the list and sets the totals to 0, and no error is logged.
TEST(DatosNumericosOk, EntradasQueNoSePuedenCalcularDejanLaListaVacia)
{
    // Each line spoils one entry and keeps the others usable. The manual cases leave the rate
    // empty on purpose, since that formula looks at the installment instead. A thousands comma, as
    // in "1,000", is rejected.
    struct { const char* importe; const char* cuotas; const char* tasa; const char* formula; const char* cuota; } casos[] = {
        {"", "3", "10", "METODO LINEAL", ""},
        {"abc", "3", "10", "METODO LINEAL", ""},
        {"0", "3", "10", "METODO LINEAL", ""},
        {"-5", "3", "10", "METODO LINEAL", ""},
        {"1,000", "3", "10", "METODO LINEAL", ""},
        {"1000", "3", "10", "", ""},
        {"1000", "3", "  ", "METODO LINEAL", ""},
        {"1000", "3", "x", "METODO LINEAL", ""},
        {"1000", "3", "-1", "METODO LINEAL", ""},
        {"1000", "3", "", "FORMULA MANUAL", " "},
        {"1000", "3", "", "FORMULA MANUAL", "doce"},
        {"1000", "3", "", "FORMULA MANUAL", "-1"},
        {"1000", "", "10", "METODO LINEAL", ""},
        {"1000", "0", "10", "METODO LINEAL", ""},
        {"1000", "0.5", "10", "METODO LINEAL", ""},  // rounds to the even 0
        {"1000", "tres", "10", "METODO LINEAL", ""},
    };
    for (const auto& c : casos) {
        ConServiciosGrabadora g;
        OpcionesDePrueba o;
        // Neither formula used in the table is number 4 (METODO LINEAL is 2, FORMULA MANUAL 7), so
        // any write to the record would show.
        OpcionesSistema.formula = 4;
        EntradasCronograma e{q(c.importe), q(c.cuotas), q(c.tasa), q(c.formula), q("MENSUAL"), QDate(2027, 2, 10),
                             q(c.cuota)};
        EXPECT_FALSE(DatosNumericosOk(e));
        Cronograma r;
        // Old rows, totals and words are planted first, to tell what gets cleared from what was
        // merely empty. The words are the one part that must stay.
        r.filas.resize(2);
        r.totalGastos = r.importeTotal = q("12.00");
        r.sonPesos = q("ANTERIOR");
        CalcularImportes(e, r);
        EXPECT_TRUE(r.filas.empty()) << c.importe << "|" << c.cuotas << "|" << c.tasa << "|" << c.cuota;
        for (const QString* t : {&r.totalGastos, &r.totalSeguros, &r.totalImpuestos, &r.importeFinanciado, &r.importeTotal})
            EXPECT_EQ(*t, q("0"));
        EXPECT_EQ(r.sonPesos, q("ANTERIOR"));
        EXPECT_EQ(OpcionesSistema.formula, 4);  // nothing is written before the entries pass
        EXPECT_TRUE(g.s.errores().isEmpty());
    }
}

// The check also edits the entries: for FORMULA MANUAL it replaces the typed rate with "0". It
// does so even when it then rejects the entries for lack of an installment, so callers cannot
// count on finding the rate unchanged after a false.
TEST(DatosNumericosOk, LaFormulaManualPoneLaTasaEnCero)
{
    ConServiciosGrabadora g;
    EntradasCronograma e{q("1000"), q("1.5"), q("35"), q("FORMULA MANUAL"), q("MENSUAL"), QDate(2027, 2, 10), q("600")};
    EXPECT_TRUE(DatosNumericosOk(e));  // 1.5 rounds to 2 installments
    EXPECT_EQ(e.tasa, q("0"));
    e.importeCuota.clear();
    // The first call already zeroed the rate; it is typed again so the second call has something
    // to replace.
    e.tasa = q("35");
    EXPECT_FALSE(DatosNumericosOk(e));
    EXPECT_EQ(e.tasa, q("0"));
}

// Differs from the table of bad entries above: this rate, a 1 followed by 400 zeros, is numeric in
// form but past the range of a double, so the answer is still false but one error is logged.
TEST(DatosNumericosOk, UnFalloRespondeFalso)
{
    ConServiciosGrabadora g;
    // A rate beyond any double cannot be checked.
    EntradasCronograma e{q("1000"), q("3"), q("1") + QString(400, u'0'), q("METODO LINEAL"), q("MENSUAL"),
                         QDate(2027, 2, 10), QString()};
    EXPECT_FALSE(DatosNumericosOk(e));
    ASSERT_EQ(g.s.errores().size(), 1);
    EXPECT_TRUE(g.s.errores().first().startsWith(q("ORIGEN: Error en funcion DatosNumericosOk-RegistrarCreditos.")));
}

// The monthly interest is 100000000 x 11068045844.2 / 1200, about 922,337,153,683,333. Rows 1 and
// 2 of the American system carry it alone and fit; row 3 adds the 100,000,000 of capital and
// fails. What was done up to then remains, and conFallos tells the caller not to take the schedule
// as complete.
TEST(CalcularImportes, UnFalloDejaLasFilasYLosTotalesQueYaHabia)
{
    ConServiciosGrabadora g;
    OpcionesDePrueba o;
    OpcionesSistema.aplicargastos = true;
    OpcionesSistema.importegastosfijos = imp("5");
    // An interest just below the amount type's limit: the last row's capital overflows it.
    EntradasCronograma e{q("100000000"), q("3"), q("11068045844.2"), q("AMORTIZACION AMERICANA"), q("MENSUAL"),
                         QDate(2027, 2, 10), QString()};
    Cronograma r;
    r.sonPesos = q("ANTERIOR");
    CalcularImportes(e, r);
    ASSERT_EQ(g.s.errores().size(), 1);
    EXPECT_TRUE(g.s.errores().first().startsWith(q("ORIGEN: Error en procedimiento CalcularImportes-RegistrarCreditos.")));
    ASSERT_EQ(r.filas.size(), 3u);
    EXPECT_FALSE(r.filas[1].texto(ColImporteCuota).isEmpty());
    EXPECT_TRUE(r.filas[2].texto(ColImporteCuota).isEmpty());
    // Expenses were already totalled, 3 x 5, when the row failed, and still lack their two
    // decimals; the totals that come later keep their starting 0.
    EXPECT_EQ(r.totalGastos, q("15"));
    EXPECT_EQ(r.totalSeguros, q("0"));
    EXPECT_EQ(r.importeTotal, q("0"));
    EXPECT_EQ(r.sonPesos, q("ANTERIOR"));
    EXPECT_TRUE(r.conFallos);
}

// A routine that reports its own error does not stop the calculation: both rows are built, without
// a date. The flag must be set all the same, since the row count alone looks normal.
TEST(CalcularImportes, UnFalloDeUnaRutinaMarcaElCronograma)
{
    ConServiciosGrabadora g;
    OpcionesDePrueba o;
    // No first due date: the calendar reports it and the rows carry no date.
    EntradasCronograma e{q("300"), q("2"), q("0"), q("METODO DIRECTO"), q("MENSUAL"), QDate(), QString()};
    Cronograma r;
    CalcularImportes(e, r);
    EXPECT_TRUE(r.conFallos);
    EXPECT_FALSE(g.s.errores().isEmpty());
    ASSERT_EQ(r.filas.size(), 2u);
    EXPECT_TRUE(r.filas[0].texto(ColVencimiento).isEmpty());
}

// The sums read the displayed texts, here 177.32 + 177.32 + 0.01 = 354.65. An empty list is a
// valid zero with no error, while one bad text turns the whole sum into zero and logs it, so a
// zero alone does not tell the two apart.
TEST(SumarCuotas, SumaLosTextosDeLaListaYUnTextoMaloDaCero)
{
    ConServiciosGrabadora g;
    std::vector<FilaCuota> filas(3);
    const char* importes[] = {"177.32", "177.32", "0.01"};
    for (int j = 0; j < 3; ++j) {
        filas[j].fijar(ColImporte1Vto, q(importes[j]));
        filas[j].fijar(ColGastos, q("5.00"));
    }
    EXPECT_EQ(SumarCuotas(filas), imp("354.65"));
    EXPECT_EQ(SumarGastos(filas), imp("15"));
    EXPECT_EQ(SumarCuotas({}), Importe());
    EXPECT_TRUE(g.s.errores().isEmpty());
    // Each column is spoiled in a different row: a non-number in one and an empty text in the
    // other, which counts as bad too. Both sums must drop the good rows as well, not return a
    // partial amount.
    filas[1].fijar(ColImporte1Vto, q("x"));
    filas[2].fijar(ColGastos, q(""));
    EXPECT_EQ(SumarCuotas(filas), Importe());
    EXPECT_EQ(SumarGastos(filas), Importe());
    ASSERT_EQ(g.s.errores().size(), 2);
    EXPECT_TRUE(g.s.errores()[0].startsWith(q("ORIGEN: Error en funcion SumarCuotas.")));
    EXPECT_TRUE(g.s.errores()[1].startsWith(q("ORIGEN: Error en funcion SumarGastos.")));
}

// Changing all installments is stricter than the plain calculation, which accepts 150 for a
// capital share of 166.67 and shows no interest. Here 166.66, one cent short, is already refused.
// A refusal shows exactly one alert, logs no error and leaves the previous list and total
// untouched, where CalcularImportes would empty them.
TEST(CambiarTodasLasCuotas, UnaCuotaMenorAlCapitalSeRechazaComoEnUnaSolaFila)
{
    struct { const char* importe; const char* cuotas; const char* cuota; const char* alerta; } casos[] = {
        {"", "3", "200", "Debe ingresar el importe del prestamo"},
        {"500", "0", "200", "Debe ingresar la cantidad de cuotas"},
        {"500", "3", "", "Debe ingresar el importe de la cuotas"},
        {"500", "3", "166.66", "El importe de cuota ingresado es menor al capital"},
        {"500", "3", "150", "El importe de cuota ingresado es menor al capital"},
    };
    for (const auto& c : casos) {
        ConServiciosGrabadora g;
        OpcionesDePrueba o;
        EntradasCronograma e{q(c.importe), q(c.cuotas), q(""), q("FORMULA MANUAL"), q("MENSUAL"), QDate(2027, 2, 10),
                             q(c.cuota)};
        Cronograma r;
        r.filas.resize(3);  // the list as it was
        r.importeTotal = q("600.00");
        CambiarTodasLasCuotas(e, r);
        EXPECT_EQ(g.s.textos(CajaGrabada::Alerta), QStringList{q(c.alerta)}) << c.cuota;
        EXPECT_EQ(r.filas.size(), 3u);
        EXPECT_EQ(r.importeTotal, q("600.00"));
        EXPECT_TRUE(g.s.errores().isEmpty());
    }
}

TEST(CambiarTodasLasCuotas, UnaCuotaIgualAlCapitalPasaSinInteres)
{
    ConServiciosGrabadora g;
    OpcionesDePrueba o;
    EntradasCronograma e{q("500"), q("3"), q("12"), q("FORMULA MANUAL"), q("MENSUAL"), QDate(2027, 2, 10), q("166.67")};
    Cronograma r;
    CambiarTodasLasCuotas(e, r);
    EXPECT_TRUE(g.s.textos(CajaGrabada::Alerta).isEmpty());
    ASSERT_EQ(r.filas.size(), 3u);
    EXPECT_EQ(r.filas[2].texto(ColCapital), q("166.67"));
    EXPECT_EQ(r.filas[2].texto(ColInteres), q("0.00"));
    EXPECT_EQ(r.importeTotal, q("500.01"));
    EXPECT_EQ(e.tasa, q("0"));
}
