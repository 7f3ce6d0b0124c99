/*
 * Runs the credit history and credit list reports against the test database and compares what they
 * print, control by control. A report is created by name with CrearReporte, given an open
 * recordset with setData, adjusted if needed, and then run with Correr, which yields the document
 * to inspect. Totals and counts rest on credit 7, present from the start, plus the rows a test
 * adds. The last test needs no database and covers an unknown report name.
 */
#include "core/datos/Conexion.h"
#include "core/impresion/RegistroReportes.h"
#include "platform/report/Report.h"
#include "tests/reports/CreditoDePrueba.h"

#include <stdexcept>

using ListasCreditoTest = PruebaImpresion;

TEST_F(ListasCreditoTest, HistorialSeparaMoraDeCuotaYMuestraElCobrador)
{
    // Third collection of credit 7, next to the 1200 and the 12 already recorded for installment
    // 1.
    InsertarIngreso(3, 7, 2, QDate(2026, 11, 10), "1200", true, 16);
    std::unique_ptr<report::Report> r = CrearReporte(QStringLiteral("ARHistorialCredito"));
    // Ordering by installment and then by idingreso fixes the row order, which the lists below
    // compare entry by entry.
    r->setData(BaseDatos->OpenRecordset(
        QStringLiteral("SELECT creditos.idcredito, ingresos.numcuota, ingresos.fechacobro, ingresos.importecobrado,"
                       " ingresos.itemcomun, ingresos.cobrador FROM creditos JOIN ingresos"
                       " ON creditos.idcredito = ingresos.idcredito WHERE ingresos.idcredito = :c"
                       " ORDER BY ingresos.idcredito, ingresos.numcuota, ingresos.idingreso"),
        {{QStringLiteral(":c"), 7}}));
    // The caller switches this shape on; it has to be done before the report runs.
    r->control(QStringLiteral("Shape5")).visible = true;
    const report::Document d = Correr(*r);
    ASSERT_TRUE(g.s.errores().isEmpty()) << g.s.errores().join(QLatin1Char('\n')).toStdString();
    // The credit number repeats on all three rows.
    EXPECT_EQ(d.texts(QStringLiteral("FieldCredito")), QStringList(3, QStringLiteral("000007")));
    EXPECT_EQ(d.texts(QStringLiteral("FieldCuota")),
              (QStringList{QStringLiteral("01"), QStringLiteral("01"), QStringLiteral("02")}));
    // Each amount goes into one of two columns and the other shows 0.00: the 12.00 of the second
    // row is late interest, so it moves to FieldMoraCobrada. The total adds both columns: 1200 +
    // 12 + 1200 = 2412.00.
    EXPECT_EQ(d.texts(QStringLiteral("FieldImpCobrado")),
              (QStringList{QStringLiteral("1200.00"), QStringLiteral("0.00"), QStringLiteral("1200.00")}));
    EXPECT_EQ(d.texts(QStringLiteral("FieldMoraCobrada")),
              (QStringList{QStringLiteral("0.00"), QStringLiteral("12.00"), QStringLiteral("0.00")}));
    // The inserted row has no collector. It still prints an empty text, so the list keeps three
    // entries.
    EXPECT_EQ(d.texts(QStringLiteral("FieldCobrador")),
              (QStringList{QStringLiteral("LOPEZ"), QStringLiteral("LOPEZ"), QString()}));
    EXPECT_EQ(d.texts(QStringLiteral("FieldTotal")), QStringList{QStringLiteral("2412.00")});
    EXPECT_EQ(d.find(0, QStringLiteral("Shape5")).size(), 1u);
}

TEST_F(ListasCreditoTest, ListaDeCreditosConSaldosCuentasYTotales)
{
    // A second credit for the same client, with a single uncollected installment of 600, gives the
    // totals something to add and the counters a different case.
    base.insertar(QStringLiteral("creditos"),
                  {{"idcredito", 8}, {"idcliente", 1}, {"importeafinanciar", Pesos("500")}, {"numcuotas", 1},
                   {"importetotal", Pesos("600")}, {"importecuota", Pesos("600")},
                   {"fechavencimiento1", QDate(2027, 4, 10)}});
    base.insertar(QStringLiteral("cuotas"),
                  {{"numfactura", 200}, {"idcredito", 8}, {"numcuota", 1}, {"fechavencimiento1", QDate(2027, 4, 10)},
                   {"fechavencimiento2", QDate(2027, 4, 10)}, {"importevencimiento1", Pesos("600")},
                   {"importevencimiento2", Pesos("600")}});
    std::unique_ptr<report::Report> r = CrearReporte(QStringLiteral("ARCreditosLista"));
    r->setData(BaseDatos->OpenRecordset(
        QStringLiteral("SELECT creditos.*, clientes.apellido || ' ' || clientes.nombre AS cliente FROM clientes"
                       " JOIN creditos ON clientes.idcliente = creditos.idcliente ORDER BY creditos.idcredito")));
    const report::Document d = Correr(*r);
    ASSERT_TRUE(g.s.errores().isEmpty()) << g.s.errores().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(d.texts(QStringLiteral("FieldNumCredito")), (QStringList{QStringLiteral("000007"), QStringLiteral("000008")}));
    EXPECT_EQ(d.texts(QStringLiteral("FieldNumCuotas")), (QStringList{QStringLiteral("012"), QStringLiteral("001")}));
    // Credit 7 owes eleven installments of 1200, that is 13200.00; with the 600.00 of credit 8 the
    // total is 13800.00.
    EXPECT_EQ(d.texts(QStringLiteral("FieldSaldoCredito")), (QStringList{QStringLiteral("13200.00"), QStringLiteral("600.00")}));
    EXPECT_EQ(d.texts(QStringLiteral("FieldCuotasCobradas")), (QStringList{QStringLiteral("1"), QStringLiteral("0")}));
    // For credit 7 the three counters cover its whole plan: 1 collected + 5 overdue + 6 pending =
    // 12. An installment must fall into just one of them.
    EXPECT_EQ(d.texts(QStringLiteral("FieldCuotasVencidas")), (QStringList{QStringLiteral("5"), QStringLiteral("0")}));
    EXPECT_EQ(d.texts(QStringLiteral("FieldCuotasPendientes")), (QStringList{QStringLiteral("6"), QStringLiteral("1")}));
    // A credit without collections leaves the date empty.
    EXPECT_EQ(d.texts(QStringLiteral("FieldUltimaFechaCobro")), (QStringList{QStringLiteral("20/10/2026"), QString()}));
    EXPECT_EQ(d.texts(QStringLiteral("FieldTotal")), QStringList{QStringLiteral("13800.00")});
    // The sum of the amounts financed, 500 of it from credit 8, and not of the amounts to be
    // repaid.
    EXPECT_EQ(d.texts(QStringLiteral("FieldCapitalOtorgado")), QStringList{QStringLiteral("10500.00")});
    EXPECT_EQ(d.texts(QStringLiteral("FieldVencimiento1")),
              (QStringList{QStringLiteral("10/10/2026"), QStringLiteral("10/04/2027")}));
}

TEST_F(ListasCreditoTest, UnaSegundaImpresionEmpiezaLosTotalesEnCero)
{
    // Both rounds read the same rows, 1200 + 12. A total that outlived its report would show
    // 2424.00 the second time.
    for (int vez = 0; vez < 2; ++vez) {
        std::unique_ptr<report::Report> r = CrearReporte(QStringLiteral("ARHistorialCredito"));
        r->setData(BaseDatos->OpenRecordset(
            QStringLiteral("SELECT idcredito, numcuota, fechacobro, importecobrado, itemcomun FROM ingresos")));
        EXPECT_EQ(Correr(*r).texts(QStringLiteral("FieldTotal")), QStringList{QStringLiteral("1212.00")});
    }
}

// Plain TEST, since creating a report by name needs none of the printing fixture.
TEST(RegistroReportes, UnNombreSinRegistrarEsUnFallo)
{
    // An unknown name throws and doesn't come back as a null pointer, which is why the tests use
    // the result of CrearReporte without checking it.
    EXPECT_THROW(CrearReporte(QStringLiteral("ARNoExiste")), std::logic_error);
}
