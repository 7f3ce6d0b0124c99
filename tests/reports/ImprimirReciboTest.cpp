/*
 * Prints receipts from the test credit through ImprimirRecibo and reads the resulting report
 * document back by control name. A receipt carries two copies, found under the prefixes SubReport1
 * and SubReport2, and Copia builds those names so the halves can be compared. The recorder g.s
 * collects message boxes and shown documents, so a test prints first and then looks at errores()
 * and documento(). One test feeds a single copy from rows in memory, and another goes through a
 * PDF file and pdftotext.
 */
#include "core/impresion/ImprimirRecibo.h"
#include "core/reglas/SonPesos.h"
#include "platform/report/Painter.h"
#include "reports/ARSubRecibo1.h"
#include "tests/reports/CreditoDePrueba.h"

#include <QProcess>
#include <QStandardPaths>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// Controls whose texts must match on both copies. ShapeTotalCaption is left out because its
// caption is spaced differently on the two halves.
const char* const kCampos[] = {"LabelEmpresa", "FieldNumRecibo", "FieldCliente", "FieldLegajo", "FieldDomicilio",
                               "FieldLocalidad", "FieldTelefono", "FieldFecha", "FieldObservaciones",
                               "FieldOperacion", "FieldCuota", "FieldVencimiento", "FieldDescuentos",
                               "FieldRecargos", "FieldSubtotal", "FieldTotal", "FieldPesos"};

QStringList Copia(const report::Document& d, int copia, const char* campo)
{
    // Gives one text per printed occurrence, so a control on the receipt's lines yields as many
    // entries as there are lines. Copia(d, 1, "FieldFecha") looks up SubReport1/FieldFecha.
    return d.texts(QStringLiteral("SubReport%1/%2").arg(copia).arg(QString::fromLatin1(campo)));
}

QString Normalizado(QString t) { return t.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" ")); }

}  // namespace

using ReciboTest = PruebaImpresion;

TEST_F(ReciboTest, DosCopiasIdenticasDeLasLineasDelRecibo)
{
    ImprimirRecibo(15);
    ASSERT_TRUE(g.s.errores().isEmpty()) << g.s.errores().join(QLatin1Char('\n')).toStdString();
    const report::Document& d = documento();
    ASSERT_EQ(d.pageCount(), 1);
    for (const char* campo : kCampos) {
        // Two empty lists would compare equal, so a control that printed nothing has to be caught
        // before the copies are compared.
        EXPECT_FALSE(Copia(d, 1, campo).isEmpty()) << campo;
        EXPECT_EQ(Copia(d, 1, campo), Copia(d, 2, campo)) << campo;
    }
    EXPECT_EQ(Copia(d, 1, "LabelEmpresa"), QStringList{QStringLiteral("CREDITOS DEL SUR")});
    EXPECT_EQ(Copia(d, 1, "FieldNumRecibo"), QStringList{QStringLiteral("000015")});
    EXPECT_EQ(d.jobName, QStringLiteral("Recibo Nº 000015"));
    EXPECT_EQ(Copia(d, 1, "FieldLegajo"), QStringList{QStringLiteral("000042")});
    EXPECT_EQ(Copia(d, 1, "FieldCliente"), QStringList{QStringLiteral("PEREZ JUAN")});
    // The day of the collection, not the day of printing.
    EXPECT_EQ(Copia(d, 1, "FieldFecha"), QStringList{QStringLiteral("20/10/2026")});
    // Receipt 15 has two lines, both for installment 1 of 12: 1200.00 + 12.00 = 1212.00, the total
    // checked below.
    EXPECT_EQ(Copia(d, 1, "FieldCuota"), (QStringList{QStringLiteral("1/12"), QStringLiteral("1/12")}));
    EXPECT_EQ(Copia(d, 1, "FieldSubtotal"), (QStringList{QStringLiteral("1200.00"), QStringLiteral("12.00")}));
    EXPECT_EQ(Copia(d, 1, "FieldDescuentos"), (QStringList{QStringLiteral("0.00"), QStringLiteral("0.00")}));
    EXPECT_EQ(Copia(d, 1, "FieldTotal"), QStringList{QStringLiteral("1212.00")});
    EXPECT_EQ(Copia(d, 1, "FieldPesos"), QStringList{SonPesos(Pesos("1212"))});
    // The copies differ here by one blank, five before the $ on the first and four on the second.
    EXPECT_EQ(d.texts(QStringLiteral("SubReport1/ShapeTotalCaption")), QStringList{QStringLiteral("Total     $:")});
    EXPECT_EQ(d.texts(QStringLiteral("SubReport2/ShapeTotalCaption")), QStringList{QStringLiteral("Total    $:")});
}

// A lender that has not entered its name gets the heading's caption on both copies, not a blank band.
TEST_F(ReciboTest, SinNombreDeEmpresaElEncabezadoLlevaSuLeyenda)
{
    for (const char* empresa : {"", "   "}) {
        OpcionesSistema.empresa = QString::fromLatin1(empresa);
        // Drops the previous pass's document, so what is checked comes from this name.
        g.s.documentos.clear();
        ImprimirRecibo(15);
        ASSERT_TRUE(g.s.errores().isEmpty()) << g.s.errores().join(QLatin1Char('\n')).toStdString();
        for (int copia = 1; copia <= 2; ++copia)
            EXPECT_EQ(Copia(documento(), copia, "LabelEmpresa"),
                      QStringList{QStringLiteral("Nombre de su empresa de creditos")})
                << copia << " '" << empresa << "'";
    }
}

TEST_F(ReciboTest, UnNumeroCompartidoMuestraAmbosCobrosConLaFechaMasReciente)
{
    // A third line under number 15, for installment 2: 1212.00 + 1200.00 = 2412.00, and its date
    // of 10/11/2026 is later than the 20/10/2026 the receipt shows without it.
    InsertarIngreso(3, 7, 2, QDate(2026, 11, 10), "1200", true, 15);
    ImprimirRecibo(15);
    const report::Document& d = documento();
    EXPECT_EQ(Copia(d, 2, "FieldCuota"),
              (QStringList{QStringLiteral("1/12"), QStringLiteral("1/12"), QStringLiteral("2/12")}));
    EXPECT_EQ(Copia(d, 2, "FieldTotal"), QStringList{QStringLiteral("2412.00")});
    EXPECT_EQ(Copia(d, 2, "FieldFecha"), QStringList{QStringLiteral("10/11/2026")});
}

TEST_F(ReciboTest, DoceLineasSiguenEnOtraPaginaEnAmbasMitades)
{
    // Lines go in pairs to installments 2 to 7, 1200 for an even i and 5.50 for an odd one, so the
    // total is 6 × 1200 + 6 × 5.50 = 7233.00.
    for (int i = 0; i < 12; ++i)
        InsertarIngreso(10 + i, 7, 2 + i / 2, QDate(2027, 3, 15), i % 2 ? "5.50" : "1200", i % 2 == 0, 40);
    ImprimirRecibo(40);
    ASSERT_TRUE(g.s.errores().isEmpty()) << g.s.errores().join(QLatin1Char('\n')).toStdString();
    const report::Document& d = documento();
    ASSERT_EQ(d.pageCount(), 2);
    for (int copia = 1; copia <= 2; ++copia) {
        const QString sub = QStringLiteral("SubReport%1/").arg(copia);
        // How many lines fit on the first page is left open; the two pages together must hold the
        // twelve, and the total must wait for the last page.
        const int enPrimera = d.texts(0, sub + QStringLiteral("FieldSubtotal")).size();
        EXPECT_GT(enPrimera, 0);
        EXPECT_EQ(enPrimera + d.texts(1, sub + QStringLiteral("FieldSubtotal")).size(), 12);
        EXPECT_TRUE(d.texts(0, sub + QStringLiteral("FieldTotal")).isEmpty());
        EXPECT_EQ(d.texts(1, sub + QStringLiteral("FieldTotal")), QStringList{QStringLiteral("7233.00")});
        // The continued copy says again whose receipt it is.
        EXPECT_EQ(d.texts(1, sub + QStringLiteral("FieldNumRecibo")), QStringList{QStringLiteral("000040")});
    }
    EXPECT_EQ(d.texts(0, QStringLiteral("SubReport1/FieldSubtotal")), d.texts(0, QStringLiteral("SubReport2/FieldSubtotal")));
}

TEST_F(ReciboTest, ReciboInexistenteAvisaYNoMuestraNada)
{
    ImprimirRecibo(999);
    EXPECT_EQ(g.s.textos(CajaGrabada::Informacion),
              QStringList{QStringLiteral("No hay datos para mostrar en el recibo")});
    EXPECT_TRUE(g.s.documentos.empty());
}

TEST_F(ReciboTest, ImportesNulosCuentanComoCero)
{
    // Rows built in memory, with each value in the position of its column name; a default
    // dao::Value() is a null. Discounts and refinancing are null here, while surcharges are 2.5.
    auto filas = dao::Recordset::fromRows(
        {"midcredito", "numcuotas", "numlegajo", "cliente", "numcuota", "importedescuentos", "importerecargos",
         "importerefinanciacion", "fechavencimiento1", "numrecibo", "fechacobro2", "importecobrado2",
         "domicilio", "telefono", "localidad", "observaciones"},
        {{7, 12, "42", "PEREZ JUAN", 3, dao::Value(), Pesos("2.5"), dao::Value(), QDate(2026, 12, 10), 8,
          QDate(2027, 3, 1), Pesos("100"), dao::Value(), dao::Value(), dao::Value(), dao::Value()}});
    // The subreport runs on its own, so its controls are looked up without the SubReport prefix.
    ARSubRecibo1 copia;
    copia.setData(std::move(filas));
    const report::Document d = Correr(copia);
    EXPECT_TRUE(g.s.errores().isEmpty());
    EXPECT_EQ(d.texts(QStringLiteral("FieldDescuentos")), QStringList{QStringLiteral("0.00")});
    EXPECT_EQ(d.texts(QStringLiteral("FieldRecargos")), QStringList{QStringLiteral("2.50")});
    // The surcharge is not added in: the subtotal is importecobrado2 alone.
    EXPECT_EQ(d.texts(QStringLiteral("FieldSubtotal")), QStringList{QStringLiteral("100.00")});
}

TEST_F(ReciboTest, ElPdfSeLeeConLasPalabrasDelTotalDosVeces)
{
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) << "scripts/install-deps puts it";
    ImprimirRecibo(15);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("recibo.pdf"));
    ASSERT_TRUE(report::writePdf(documento(), pdf));
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString texto = Normalizado(QString::fromUtf8(p.readAllStandardOutput()));
    // The amount in words can wrap on paper, so phrase and page text get the same whitespace
    // treatment before counting.
    const QString palabras = Normalizado(SonPesos(Pesos("1212")));
    ASSERT_FALSE(palabras.isEmpty());
    EXPECT_EQ(texto.count(palabras), 2) << texto.toStdString();
    EXPECT_EQ(texto.count(QStringLiteral("RECIBO Nº: 000015")), 2) << texto.toStdString();
}

TEST_F(ReciboTest, UnaLineaSinImporteSeInformaYElReciboNoSeMuestra)
{
    // Written as plain SQL so as to name no amount column; InsertarIngreso takes an amount.
    base.ejecutar(QStringLiteral("INSERT INTO ingresos (idingreso, idcredito, numcuota, fechacobro, numrecibo, itemcomun)"
                                 " VALUES (3, 7, 2, '2026-11-10', 15, 1)"));
    ImprimirRecibo(15);
    // The receipt's two good lines do not save it: one line that fails gives one error box and no
    // document at all.
    ASSERT_EQ(g.s.errores().size(), 1);
    EXPECT_TRUE(g.s.errores().first().startsWith(QStringLiteral("ORIGEN: Error en ARSubRecibo-1-1.")));
    EXPECT_TRUE(g.s.documentos.empty());
}
