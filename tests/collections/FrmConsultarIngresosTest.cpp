/*
 * Checks the screen that lists the installments collected between two dates. ConsultarIngresos
 * opens it through the registry with both dates at today and nothing queried; from then on a
 * change in either picker runs the query, so the order in which a test sets the dates decides
 * which periods are queried. Results are read from the list, the total and the print button, and
 * from the boxes and documents recorded in g.s.
 */
#include "collections/FrmConsultarIngresos.h"
#include "collections/RegistroConsultas.h"
#include "core/pantallas/ScreenRegistry.h"
#include "platform/report/Document.h"
#include "platform/report/Painter.h"
#include "platform/widgets/DatePicker.h"
#include "platform/widgets/GradientButton.h"
#include "platform/widgets/ReportListModelView.h"
#include "platform/widgets/TextBox.h"
#include "tests/collections/CarteraDeudores.h"
#include "tests/support/TecleoFecha.h"

#include <QCheckBox>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

class ConsultarIngresos : public PruebaDeudores {
protected:
    void SetUp() override
    {
        PruebaDeudores::SetUp();
        RegistrarConsultasCobros();
        f = ScreenRegistry::instance().open<FrmConsultarIngresos>();
        ASSERT_NE(f, nullptr);
    }
    QStringList avisos() const { return g.s.textos(CajaGrabada::Alerta); }
    // Texts of one column from top to bottom, so that one comparison covers both the rows and
    // their order.
    QStringList columna(int c) const
    {
        QStringList t;
        for (int i = 0; i < f->lvcuotas->rowCount(); ++i) t << f->lvcuotas->cell(i, c);
        return t;
    }
    FrmConsultarIngresos* f = nullptr;
};

TEST_F(ConsultarIngresos, AbreSinConsultarYCadaFechaCambiadaConsulta)
{
    EXPECT_EQ(f->DTPicker1->value(), kHoy);
    EXPECT_EQ(f->DTPicker2->value(), kHoy);
    EXPECT_TRUE(g.s.cajas.isEmpty());
    EXPECT_EQ(f->lvcuotas->rowCount(), 0);
    EXPECT_FALSE(f->GGCmdImprimir->isEnabled());
    EXPECT_TRUE(f->CheckIncluirFinalizados->isChecked());

    f->DTPicker1->setValue(QDate(2027, 2, 20));
    EXPECT_EQ(columna(2), (QStringList{u"000105"_s, u"000107"_s, u"000108"_s, u"000108"_s}));
    EXPECT_EQ(columna(16), (QStringList{u"300.00"_s, u"1000.00"_s, u"400.00"_s, u"6.00"_s}));
    // 300.00 + 1000.00 + 400.00 + 6.00. Credit 000108 has two lines, and both count.
    EXPECT_EQ(f->TxtTotalGral->text(), u"1706.00"_s);
    EXPECT_TRUE(f->GGCmdImprimir->isEnabled());
    // A collected installment is green throughout; one still open has its client and numbers in blue.
    EXPECT_EQ(f->lvcuotas->cellColour(1, 1), QColor(0, 128, 0));
    EXPECT_EQ(f->lvcuotas->cellColour(2, 1), QColor(0, 0, 255));
    EXPECT_EQ(f->lvcuotas->cellColour(2, 0), QColor(0, 128, 0));
    EXPECT_TRUE(f->lvcuotas->cellBold(2, 3));
    EXPECT_TRUE(g.s.cajas.isEmpty());

    // An end before the start: the warning, and the earlier period's lines are not left standing.
    f->DTPicker2->setValue(QDate(2027, 2, 1));
    EXPECT_EQ(avisos(), QStringList{u"La fecha inicial del periodo debe ser menor que la fecha final del periodo"_s});
    EXPECT_EQ(f->lvcuotas->rowCount(), 0);
    EXPECT_FALSE(f->GGCmdImprimir->isEnabled());

    // A period without collections.
    f->DTPicker1->setValue(QDate(2027, 1, 1));
    // 01/01 to 01/02 is a valid period, so this time the query runs and finds nothing. The earlier
    // warning is still recorded, hence last().
    EXPECT_EQ(avisos().last(), u"No hay cobros registrados en el periodo indicado"_s);
    EXPECT_EQ(f->TxtTotalGral->text(), u"0.00"_s);
    EXPECT_FALSE(f->GGCmdImprimir->isEnabled());
}

// A start typed digit by digit queries once, when the date is whole: no warning for the days on the way.
TEST_F(ConsultarIngresos, UnaFechaEscritaConsultaUnaVez)
{
    int consultas = 0;
    // Counts the picker's signal, not the query itself; the four credits expected below show that
    // the query ran with the whole date.
    QObject::connect(f->DTPicker1, &widgets::DatePicker::dateChanged, f, [&] { ++consultas; });
    escribirFecha(*f->DTPicker1, u"20/02/2027"_s);
    EXPECT_EQ(consultas, 1);
    EXPECT_TRUE(g.s.cajas.isEmpty()) << g.s.cajas.value(0).texto.toStdString();
    EXPECT_EQ(columna(2), (QStringList{u"000105"_s, u"000107"_s, u"000108"_s, u"000108"_s}));
}

TEST_F(ConsultarIngresos, ElListadoLlevaElTotalDeLaPantallaYSeLeeEnPdf)
{
    // Starting on 01/03 leaves out the 1000.00 of credit 000107: 1706.00 - 1000.00 = 706.00.
    f->DTPicker1->setValue(QDate(2027, 3, 1));
    ASSERT_EQ(f->lvcuotas->rowCount(), 3);
    f->GGCmdImprimir->click();
    ASSERT_TRUE(g.s.errores().isEmpty()) << g.s.errores().join(u'\n').toStdString();
    ASSERT_EQ(g.s.documentos.size(), 1u);
    EXPECT_EQ(g.s.titulosVistaPrevia, QStringList{u"Imprimir listado de cuotas cobradas entre dos fechas"_s});
    const report::Document& d = *g.s.documentos[0];
    EXPECT_EQ(d.texts(u"LabelTitulo"_s), QStringList{u"Lista de cuotas cobradas desde el: 01/03/2027 al 15/03/2027"_s});
    EXPECT_EQ(d.texts(u"FieldCredito"_s), (QStringList{u"000105"_s, u"000108"_s, u"000108"_s}));
    EXPECT_EQ(d.texts(u"FieldCuota"_s), QStringList(3, u"1/12"_s));
    EXPECT_EQ(d.texts(u"FieldMora"_s), (QStringList{u"0.00"_s, u"0.00"_s, u"6.00"_s}));
    EXPECT_EQ(d.texts(u"FieldImporteCobrado"_s), (QStringList{u"300.00"_s, u"400.00"_s, u"6.00"_s}));
    EXPECT_EQ(d.texts(u"FieldTotalGral"_s), QStringList{u"706.00"_s});
    EXPECT_TRUE(f->GGCmdImprimir->isEnabled());

    const QString pdftotext = QStandardPaths::findExecutable(u"pdftotext"_s);
    // The document has been checked by this point; without the tool just the reading of the PDF is
    // skipped.
    if (pdftotext.isEmpty()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    QTemporaryDir dir;
    const QString pdf = dir.filePath(u"cobros.pdf"_s);
    ASSERT_TRUE(report::writePdf(d, pdf));
    // The temporary directory is deleted along with dir, so this keeps a copy where the variable
    // says. QFile::copy does not overwrite a file already there.
    if (qEnvironmentVariableIsSet("COBROS_PDF")) QFile::copy(pdf, qEnvironmentVariable("COBROS_PDF"));
    QProcess p;
    // With -layout the columns keep their places, and the lone dash sends the text to standard
    // output.
    p.start(pdftotext, {u"-layout"_s, pdf, u"-"_s});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString texto = QString::fromUtf8(p.readAllStandardOutput());
    for (const QString& t : {u"Lista de cuotas cobradas desde el: 01/03/2027 al 15/03/2027"_s, u"SOSA PABLO"_s,
                             u"DIAZ"_s, u"vencimiento"_s, u"Total cobrado"_s, u"706.00"_s, u"10/03/2027"_s})
        EXPECT_TRUE(texto.contains(t)) << t.toStdString() << "\n" << texto.toStdString();
}

TEST_F(ConsultarIngresos, LimpiarVuelveAHoySinConsultar)
{
    f->DTPicker1->setValue(QDate(2027, 3, 1));
    ASSERT_TRUE(f->GGCmdImprimir->isEnabled());
    // Moves the start from 01/03 back to today, a date change that must not query. The total tells
    // the two apart: 0 on a cleared screen, 0.00 after a query without rows.
    f->GGCmdLimpiar->click();
    EXPECT_EQ(f->DTPicker1->value(), kHoy);
    EXPECT_EQ(f->lvcuotas->rowCount(), 0);
    EXPECT_EQ(f->TxtTotalGral->text(), u"0"_s);
    EXPECT_FALSE(f->GGCmdImprimir->isEnabled());
    EXPECT_TRUE(f->CheckIncluirFinalizados->isChecked());
    EXPECT_TRUE(g.s.cajas.isEmpty());
}
