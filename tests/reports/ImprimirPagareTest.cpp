/*
 * Prints promissory notes with ImprimirPagare and checks the instalment table, the details of the
 * parties, the signature and the paragraph built from OpcionesSistema.parrafomutuo. The paragraph
 * is a template whose bracketed tags are filled in during printing, so tests that care about it
 * set it before the call. Other tests alter or remove database rows to reach the empty and failing
 * cases, then check which message boxes were recorded and that no document was produced.
 */
#include "core/impresion/ImprimirPagare.h"
#include "tests/reports/CreditoDePrueba.h"

#include <QRegularExpression>

namespace {
// The paragraph as printed, its wrapped lines joined again.
QString Parrafo(const report::Document& d)
{
    // Only the first text is used, and a document without the paragraph gives an empty string. The
    // copy is needed because replace changes the string in place and the list is const. Joining
    // the lines keeps the expected texts independent of where the paragraph wraps.
    const QStringList t = d.texts(QStringLiteral("rtf"));
    return t.isEmpty() ? QString() : QString(t.first()).replace(QLatin1Char('\n'), QLatin1Char(' '));
}
}

using PagareTest = PruebaImpresion;

TEST_F(PagareTest, DoceCuotasEnUnaPaginaConLasPartesDelCliente)
{
    OpcionesSistema.parrafomutuo = QStringLiteral("Pagare sin etiquetas.");
    // The amounts passed here agree with the stored credit: 12 instalments of 1200 make 14400, the
    // first due on 10/10/2026.
    ImprimirPagare(1, 7, Pesos("14400"), 12, Pesos("1200"), QDate(2026, 10, 10));
    ASSERT_TRUE(g.s.errores().isEmpty()) << g.s.errores().join(QLatin1Char('\n')).toStdString();
    const report::Document& d = documento();
    ASSERT_EQ(d.pageCount(), 1);
    // One preview with an empty title is expected, which differs from an empty list, meaning no
    // preview at all.
    EXPECT_EQ(g.s.titulosVistaPrevia, QStringList{QString()});
    // No caption, yet the printer's queue names the document.
    EXPECT_EQ(d.jobName, QStringLiteral("Pagaré del crédito Nº 0000007"));

    QStringList contadores, vencimientos;
    for (int n = 1; n <= 12; ++n) {
        contadores << QStringLiteral("%1/12").arg(n);
        // Each date is counted from the first one, so instalment 12 falls eleven months later, on
        // 10/09/2027.
        vencimientos << QDate(2026, 10, 10).addMonths(n - 1).toString(QStringLiteral("dd/MM/yyyy"));
    }
    EXPECT_EQ(d.texts(QStringLiteral("TxtNumCuota")), contadores);
    EXPECT_EQ(d.texts(QStringLiteral("TxtVencimiento1")), vencimientos);
    // The table groups thousands with a comma, whereas amounts inside the paragraph are printed
    // without one.
    EXPECT_EQ(d.texts(QStringLiteral("TxtImporte1")), QStringList(12, QStringLiteral("1,200.00")));
    EXPECT_EQ(d.texts(QStringLiteral("TxtIdCredito")).first(), QStringLiteral("000007"));

    EXPECT_EQ(d.texts(QStringLiteral("LabelEncabezado")), QStringList{QStringLiteral("CREDITOS DEL SUR")});
    EXPECT_EQ(d.texts(QStringLiteral("LabelLugarFecha")),
              QStringList{QStringLiteral("CORDOBA lunes 15 de marzo de 2027")});
    const std::pair<const char*, const char*> partes[] = {
        {"FieldCliente", "PEREZ JUAN"},          {"FieldDocumento", "20123456"},
        {"FieldDomicilio", "SAN MARTIN 123"},     {"FieldTelCliente", "4567890"},
        {"FieldGarante", "GOMEZ ANA"},            {"FieldDocumentoGarante", "18999888"},
        {"FieldDomicilioGarante", "BELGRANO 50"}, {"FieldTelGarante", "4111222"},
    };
    for (const auto& [campo, valor] : partes)
        EXPECT_EQ(d.texts(QString::fromLatin1(campo)), QStringList{QString::fromUtf8(valor)}) << campo;
    // Kept for the opener, never printed.
    for (const char* oculto : {"FieldNacionalidad", "FieldNacionalidadGarante", "txtdeuda", "TxtNumFactura"})
        EXPECT_TRUE(d.texts(QString::fromLatin1(oculto)).isEmpty()) << oculto;
    EXPECT_EQ(d.texts(QStringLiteral("LabelFirmaDeudor")), QStringList{QStringLiteral("Firma deudor")});
}

TEST_F(PagareTest, LasDoceEtiquetasSeReemplazanTodasYLosDatosSeImprimenLiteralmente)
{
    // The surname carries markup and the first name is itself a tag. Both must come out as typed,
    // so replaced text must not be scanned again for tags, or the name would turn into 10000.00.
    base.ejecutar(QStringLiteral("UPDATE clientes SET apellido = 'PEREZ <b>&amp;', nombre = '[IMPORTEPRESTAMO]'"));
    // Uses all twelve tags. The repeated [FECHA] shows that every occurrence is replaced, and the
    // lowercase one that matching is case sensitive, since it stays as it is.
    OpcionesSistema.parrafomutuo = QStringLiteral(
        "[FECHA]. Yo [NOMBRECLIENTE], DNI [DOCUMENTOCLIENTE], de [DOMICILIOCLIENTE], [CIUDADCLIENTE], recibi "
        "$[IMPORTEPRESTAMO] y devolvere $[TOTALCREDITO] en [CANTCUOTAS] cuotas de $[IMPORTECUOTA] desde el "
        "[PRIMERVENCIMIENTO] en [DOMICILIOEMPRESA], [CIUDADEMPRESA]. [FECHA] [FECHA] [FECHA] [fecha]");
    // Amounts, count and date are passed empty, yet the paragraph shows 14400.00, 12 and
    // 10/10/2026, so those values have to come from the stored credit.
    ImprimirPagare(1, 7, {}, 0, {}, {});
    ASSERT_TRUE(g.s.errores().isEmpty()) << g.s.errores().join(QLatin1Char('\n')).toStdString();
    const QString fecha = QStringLiteral("lunes 15 de marzo de 2027");
    EXPECT_EQ(Parrafo(documento()),
              fecha + QStringLiteral(". Yo PEREZ <b>&amp; [IMPORTEPRESTAMO], DNI 20123456, de SAN MARTIN 123, "
                                     "VILLA MARIA, recibi $10000.00 y devolvere $14400.00 en 12 cuotas de $1200.00 "
                                     "desde el 10/10/2026 en COLON 250, CORDOBA. ") +
                  fecha + QLatin1Char(' ') + fecha + QLatin1Char(' ') + fecha + QStringLiteral(" [fecha]"));
    EXPECT_EQ(documento().texts(QStringLiteral("FieldCliente")),
              QStringList{QStringLiteral("PEREZ <b>&amp; [IMPORTEPRESTAMO]")});
}

TEST_F(PagareTest, SinClienteLasPartesQuedanVacias)
{
    // The bars make empty replacements visible: with no client 99, both client tags vanish and
    // only the count of 12 remains.
    OpcionesSistema.parrafomutuo = QStringLiteral("[NOMBRECLIENTE]|[CIUDADCLIENTE]|[CANTCUOTAS]");
    ImprimirPagare(99, 7, {}, 0, {}, {});
    ASSERT_TRUE(g.s.errores().isEmpty());
    EXPECT_EQ(Parrafo(documento()), QStringLiteral("||12"));
    // The field is still printed once, with empty text, rather than being left out.
    EXPECT_EQ(documento().texts(QStringLiteral("FieldCliente")), QStringList{QString()});
}

TEST_F(PagareTest, CreditoSinCuotasAvisaYNoMuestraNada)
{
    // A credit without instalments is reported as information, not as an error.
    ImprimirPagare(1, 99, {}, 0, {}, {});
    EXPECT_EQ(g.s.textos(CajaGrabada::Informacion), QStringList{QStringLiteral("No hay datos para imprimir el pagare")});
    EXPECT_TRUE(g.s.documentos.empty());
    EXPECT_TRUE(g.s.errores().isEmpty());
}

TEST_F(PagareTest, UnValorDelCreditoNuloEsUnErrorYNoSeImprime)
{
    // Unlike a missing client, which leaves blanks, a null amount in the credit stops the print.
    base.ejecutar(QStringLiteral("UPDATE creditos SET importecuota = NULL"));
    ImprimirPagare(1, 7, {}, 0, {}, {});
    ASSERT_EQ(g.s.errores().size(), 1);
    EXPECT_TRUE(g.s.errores().first().startsWith(QStringLiteral("ORIGEN: Error imprimiendo el pagare.")));
    EXPECT_TRUE(g.s.documentos.empty());
}

TEST_F(PagareTest, UnaFallaAlLeerLasCuotasSeInformaDosVecesYNoSeImprime)
{
    // Without the table the read itself fails, which must not be mistaken for a credit that has no
    // instalments.
    base.ejecutar(QStringLiteral("DROP TABLE cuotas"));
    ImprimirPagare(1, 7, {}, 0, {}, {});
    ASSERT_EQ(g.s.errores().size(), 2);
    // The loading step reports first and the printing step adds its own error after it, so the
    // order of the two boxes matters.
    EXPECT_TRUE(g.s.errores()[0].startsWith(QStringLiteral("ORIGEN: Error cargando el registro del pagare.\rERROR:")));
    EXPECT_TRUE(g.s.errores()[1].startsWith(QStringLiteral("ORIGEN: Error imprimiendo el pagare.")));
    EXPECT_TRUE(g.s.documentos.empty());
}

TEST_F(PagareTest, VeinticuatroCuotasConLasFirmasEnLaMismaHoja)
{
    // Continues the monthly series after instalment 12: number 13 gets invoice 113 and falls due
    // on 10/10/2027, number 24 on 10/09/2028. Both due dates and both amounts are equal.
    for (int n = 13; n <= 24; ++n) {
        const QDate vto = QDate(2026, 10, 10).addMonths(n - 1);
        base.insertar(QStringLiteral("cuotas"),
                      {{"numfactura", 100 + n}, {"idcredito", 7}, {"numcuota", n}, {"fechavencimiento1", vto},
                       {"fechavencimiento2", vto}, {"importevencimiento1", Pesos("1200")},
                       {"importevencimiento2", Pesos("1200")}, {"periodo", vto.toString(QStringLiteral("yyyyMM"))}});
    }
    // Keeps the count stored in the credit in step with the 24 rows now in the table.
    base.ejecutar(QStringLiteral("UPDATE creditos SET numcuotas = 24"));
    // A note text of the delivered length (an earlier delivered one, a title word longer).
    OpcionesSistema.parrafomutuo = QStringLiteral(
        "PAGARE. En [CIUDADEMPRESA], el [FECHA], yo, [NOMBRECLIENTE], DNI [DOCUMENTOCLIENTE], con domicilio en "
        "[DOMICILIOCLIENTE], [CIUDADCLIENTE], reconozco haber recibido en préstamo la suma de $ [IMPORTEPRESTAMO] y me "
        "obligo a pagar sin protesto a la orden del acreedor, en su domicilio de [DOMICILIOEMPRESA], [CIUDADEMPRESA], la "
        "suma total de $ [TOTALCREDITO] en [CANTCUOTAS] cuotas consecutivas de $ [IMPORTECUOTA] cada una, la primera con "
        "vencimiento el [PRIMERVENCIMIENTO] y las siguientes en los vencimientos pactados. La falta de pago de una cuota "
        "a su vencimiento producirá la mora de pleno derecho y hará exigible la totalidad de lo adeudado.");
    ImprimirPagare(1, 7, {}, 0, {}, {});
    ASSERT_TRUE(g.s.errores().isEmpty()) << g.s.errores().join(QLatin1Char('\n')).toStdString();
    const report::Document& d = documento();
    // The borrower signs the sheet that holds the note and its whole detail.
    EXPECT_EQ(d.pageCount(), 1);
    // Reads page index 0 alone, so all the rows and the signature must be on that sheet, not
    // merely somewhere in the document.
    EXPECT_EQ(d.texts(0, QStringLiteral("TxtNumCuota")).size(), 24);
    EXPECT_EQ(d.texts(0, QStringLiteral("LabelFirmaDeudor")), QStringList{QStringLiteral("Firma deudor")});
}
