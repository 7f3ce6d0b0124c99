/*
 * Checks the listing of collections between two dates against the fixture's portfolio. A
 * FiltroCobros goes to CargarRecIngresos, and the recordset it returns is walked to its end while
 * FilaDeCobro turns the current record into a FilaIngreso of formatted cells plus an amount. One
 * test varies dates, inclusion flags and order; the other looks at the cells of a late-interest
 * line.
 */
#include "collections/CobrosEntreFechas.h"
#include "tests/collections/CarteraDeudores.h"

using namespace Qt::StringLiterals;

using CobrosEntreFechas = PruebaDeudores;

TEST_F(CobrosEntreFechas, ElPeriodoIncluyeSusExtremosYCadaCasillaSuCondicion)
{
    struct Caso {
        QDate desde, hasta;
        bool finalizados, bloqueados, porCredito;
        QStringList lineas;  // credit and amount of each line, in order
    };
    const QDate d20f(2027, 2, 20), d1m(2027, 3, 1), d2m(2027, 3, 2), d9m(2027, 3, 9), d10m(2027, 3, 10);
    // Credit 105 has its line on 1 March, 108 has 400.00 on 1 March and 6.00 on 10 March, and 107
    // has one in late February. So 1 to 10 March takes in both end days, 10 to 10 March covers a
    // single day, and 2 to 9 March finds nothing.
    const Caso casos[] = {
        {d1m, d10m, true, false, true, {u"000105 300.00"_s, u"000108 400.00"_s, u"000108 6.00"_s}},
        {d10m, d10m, true, false, true, {u"000108 6.00"_s}},
        {d2m, d9m, true, false, true, {}},
        {d20f, d1m, true, false, true, {u"000105 300.00"_s, u"000107 1000.00"_s, u"000108 400.00"_s}},
        // Each box sets only its own condition: blocked credits in, finished ones out.
        {d1m, d10m, false, true, true, {u"000106 250.00"_s, u"000108 400.00"_s, u"000108 6.00"_s}},
        {d20f, d10m, true, false, false,
         {u"000107 1000.00"_s, u"000108 400.00"_s, u"000108 6.00"_s, u"000105 300.00"_s}},
    };
    for (const Caso& c : casos) {
        FiltroCobros f;
        f.desde = c.desde, f.hasta = c.hasta, f.incluirFinalizados = c.finalizados, f.incluirBloqueados = c.bloqueados;
        // With false the rows no longer come by credit: in the last case 105 moves from first
        // place to last.
        f.ordenPorCredito = c.porCredito;
        auto rs = CargarRecIngresos(f);
        ASSERT_TRUE(rs);
        QStringList lineas;
        for (; !rs->AtEOF(); rs->MoveNext()) {
            const FilaIngreso fila = FilaDeCobro(*rs);
            lineas << fila.celdas[2] + u" "_s + fila.celdas[16];
        }
        EXPECT_EQ(lineas, c.lineas) << c.desde.toString().toStdString() << " " << c.hasta.toString().toStdString();
    }
    EXPECT_TRUE(g.s.cajas.isEmpty());
}

TEST_F(CobrosEntreFechas, UnaLineaDeMoraMuestraSuImporteTambienBajoMora)
{
    FiltroCobros f;
    // The other filter fields keep their defaults, and the row indexes below depend on them: 105,
    // 107, then the two lines of 108, in credit order and with the finished credit 105 included.
    f.desde = QDate(2027, 2, 20), f.hasta = QDate(2027, 3, 10);
    auto rs = CargarRecIngresos(f);
    ASSERT_TRUE(rs);
    QList<FilaIngreso> filas;
    for (; !rs->AtEOF(); rs->MoveNext()) filas << FilaDeCobro(*rs);
    ASSERT_EQ(filas.size(), 4);
    const FilaIngreso& cobrada = filas[1];  // 107/1, collected
    const FilaIngreso& cuenta = filas[2];   // 108/1, 400.00 on account
    const FilaIngreso& mora = filas[3];     // 108/1, its late interest
    EXPECT_TRUE(cobrada.cuotaCobrada);
    EXPECT_FALSE(cuenta.cuotaCobrada);
    EXPECT_EQ(cobrada.celdas[0], QString());
    EXPECT_EQ(mora.celdas[0], u"(*)"_s);
    EXPECT_EQ(mora.celdas[1], u"SOSA PABLO"_s);
    EXPECT_EQ(mora.celdas[3], u"01"_s);
    EXPECT_EQ(mora.celdas[4], u"000000"_s);
    EXPECT_EQ(cuenta.celdas[11], u"0.00"_s);
    EXPECT_EQ(mora.celdas[11], u"6.00"_s);
    EXPECT_EQ(mora.celdas[16], u"6.00"_s);
    EXPECT_EQ(mora.celdas[14], u"05/03/2027"_s);
    EXPECT_EQ(mora.celdas[15], u"10/03/2027"_s);
    EXPECT_EQ(mora.celdas[17], u"DIAZ"_s);
    EXPECT_EQ(mora.celdas[18].size(), 9);
    EXPECT_EQ(mora.celdas[5], QString());  // an empty column shows an empty cell
    Importe total;
    for (const FilaIngreso& x : filas) total += x.importe;
    // 300.00 + 1000.00 + 400.00 + 6.00. The interest line shows its 6.00 in two cells but enters
    // the sum once.
    EXPECT_EQ(total.texto(), u"1706.00"_s);
}
