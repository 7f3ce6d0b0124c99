/*
 * Prints the data sheet of one credit and compares the result, field by field, with exact texts.
 * ImprimirDatosCredito receives only the credit number, so a test that needs other conditions
 * changes database rows or OpcionesSistema before the call. Message boxes, preview titles and
 * documents are then read back through g.s, and failures show up there as recorded errors.
 */
#include "core/datos/Saldos.h"
#include "core/impresion/ImprimirDatosCredito.h"
#include "tests/reports/CreditoDePrueba.h"

using DatosCreditoTest = PruebaImpresion;

TEST_F(DatosCreditoTest, HojaDelCreditoConEstadosSaldosYTotales)
{
    ImprimirDatosCredito(7);
    ASSERT_TRUE(g.s.errores().isEmpty()) << g.s.errores().join(QLatin1Char('\n')).toStdString();
    const report::Document& d = documento();
    // The preview title pads the number to seven digits, while the heading on the sheet pads it to
    // six.
    EXPECT_EQ(g.s.titulosVistaPrevia, QStringList{QStringLiteral("Datos del credito Nº:0000007")});
    EXPECT_EQ(d.texts(QStringLiteral("LabelTitulo")), QStringList{QStringLiteral("Datos del credito Nº:000007")});
    EXPECT_EQ(d.texts(QStringLiteral("LabelEmpresa")), QStringList{QStringLiteral("CREDITOS DEL SUR")});
    const std::pair<const char*, const char*> cabecera[] = {
        {"FieldLeg", "42"},          {"FieldCli", "PEREZ JUAN"},         {"FieldCiu", "VILLA MARIA"},
        {"FieldDom", "SAN MARTIN 123"}, {"FieldCred", "000007"},        {"FieldCuot", "012"},
        {"FieldFecha", "10/09/2026"}, {"FieldTasa", "45.5"},            {"FieldCap", "10000.00"},
        {"FieldVto", "MENSUAL"},     {"FieldFormu", "SISTEMA FRANCES"}, {"FieldGarante", "GOMEZ ANA"},
        {"FieldTotalCredito", "14,400.00"}, {"FieldObservaciones", "PRIMER CREDITO"},
    };
    for (const auto& [campo, valor] : cabecera)
        EXPECT_EQ(d.texts(QString::fromLatin1(campo)), QStringList{QString::fromUtf8(valor)}) << campo;

    // With 15 March 2027 as the current day, instalment 6 (due 10/03/2027) is overdue and
    // instalment 7 (due 10/04/2027) is still pending. Instalment 1 is paid, so its balance is
    // 0.00.
    QStringList estados{QStringLiteral("Cobrada")}, cuotas, saldos{QStringLiteral("0.00")};
    for (int n = 2; n <= 6; ++n) estados << QStringLiteral("Vencida");
    for (int n = 7; n <= 12; ++n) estados << QStringLiteral("Pendiente");
    for (int n = 1; n <= 12; ++n) cuotas << QStringLiteral("%1/12").arg(n);
    for (int n = 2; n <= 12; ++n) saldos << QStringLiteral("1200.00");
    EXPECT_EQ(d.texts(QStringLiteral("FieldObs")), estados);
    EXPECT_EQ(d.texts(QStringLiteral("FieldCuota")), cuotas);
    EXPECT_EQ(d.texts(QStringLiteral("FieldSaldo")), saldos);
    // Collected includes the late interest.
    EXPECT_EQ(d.texts(QStringLiteral("FieldCobrado")), QStringList{QStringLiteral("1212.00")});
    // Eleven unpaid instalments of 1200.00 make 13200.00.
    EXPECT_EQ(d.texts(QStringLiteral("FieldSaldoTotal")), QStringList{QStringLiteral("13200.00")});
    EXPECT_EQ(d.texts(QStringLiteral("FieldPagina")).first(), QStringLiteral("1"));
}

TEST_F(DatosCreditoTest, ConMoraElSaldoTotalEsLaSumaDeLosSaldosImpresos)
{
    OpcionesSistema.aplicarmora = true;
    OpcionesSistema.tasamora = 36.5;
    base.ejecutar(QStringLiteral("UPDATE cuotas SET cobrosparciales = 1 WHERE numcuota IN (1, 8)"));
    ImprimirDatosCredito(7);
    ASSERT_TRUE(g.s.errores().isEmpty()) << g.s.errores().join(QLatin1Char('\n')).toStdString();
    const report::Document& d = documento();
    Importe suma;
    for (const QString& s : d.texts(QStringLiteral("FieldSaldo"))) suma += *Importe::parsear(s);
    // The strict comparison proves that late interest was added; without it the balances would add
    // up to exactly 13200 and the next checks could still agree.
    EXPECT_GT(suma, Pesos("13200"));
    EXPECT_EQ(d.texts(QStringLiteral("FieldSaldoTotal")), QStringList{suma.texto()});
    // The printed total must also match the balance computed separately for the same day.
    EXPECT_EQ(suma, ObtenerSaldoCredito(7, QDate(2027, 3, 15)));
    // Rows follow the instalment order from index 0, so 0 and 7 are instalments 1 and 8, the two
    // flagged above. The mark is added to either state.
    EXPECT_EQ(d.texts(QStringLiteral("FieldObs"))[0], QStringLiteral("Cobrada(*)"));
    EXPECT_EQ(d.texts(QStringLiteral("FieldObs"))[7], QStringLiteral("Pendiente(*)"));
}

TEST_F(DatosCreditoTest, CreditoInexistenteAvisaConAlerta)
{
    ImprimirDatosCredito(99);
    EXPECT_EQ(g.s.textos(CajaGrabada::Alerta), QStringList{QStringLiteral("No hay datos para imprimir el credito")});
    EXPECT_TRUE(g.s.documentos.empty());
}

TEST_F(DatosCreditoTest, UnDatoNuloDelCreditoEsUnError)
{
    for (const char* columna : {"numcuotas", "fechacredito", "tasa", "importeafinanciar"}) {
        SCOPED_TRACE(columna);
        base.ejecutar(QStringLiteral("UPDATE creditos SET %1 = NULL WHERE idcredito = 7").arg(QString::fromLatin1(columna)));
        // Boxes from the previous pass would otherwise break the count of exactly one error.
        g.s.cajas.clear();
        ImprimirDatosCredito(7);
        ASSERT_EQ(g.s.errores().size(), 1);
        EXPECT_TRUE(g.s.errores().first().startsWith(QStringLiteral("ORIGEN: Error imprimiendo datos de un credito.")));
        EXPECT_TRUE(g.s.documentos.empty());
        // Puts all four columns back so that the next pass has a single null. The amount is stored
        // in ten-thousandths: 100000000 prints as 10000.00.
        base.ejecutar(QStringLiteral("UPDATE creditos SET numcuotas = 12, fechacredito = '2026-09-10', tasa = 45.5, "
                                     "importeafinanciar = 100000000 WHERE idcredito = 7"));
    }
}

TEST_F(DatosCreditoTest, LaTasaSeImprimeComoNumeroDecimalSinExponente)
{
    // Very small and very large rates are where general number formatting switches to an exponent,
    // such as 1e-05 for 0.00001.
    const std::pair<const char*, const char*> casos[] = {
        {"120", "120"},       {"0.5", "0.5"},           {"0.00001", "0.00001"}, {"0.000125", "0.000125"},
        {"1e16", "10000000000000000"}, {"45.125", "45.125"}, {"1e21", "1000000000000000000000"},
    };
    for (const auto& [guardada, impresa] : casos) {
        SCOPED_TRACE(guardada);
        base.ejecutar(QStringLiteral("UPDATE creditos SET tasa = %1 WHERE idcredito = 7").arg(QString::fromLatin1(guardada)));
        // Emptied on each pass so that the count below covers this print alone.
        g.s.documentos.clear();
        ImprimirDatosCredito(7);
        ASSERT_EQ(g.s.documentos.size(), 1u);
        EXPECT_EQ(documento().texts(QStringLiteral("FieldTasa")), QStringList{QString::fromLatin1(impresa)});
    }
}
