/*
 * Checks the debtor search, which works by one of four criteria: a picked client, a number of
 * installments, days overdue or an amount. ConsultarDeudores opens the screen through the
 * registry; a test picks a criterion, fills in its box and clicks search, which fills lvdeudores,
 * the installments of its first row in Lvcuotas, the count and the total. Changing the criterion
 * or the client empties those results, and printing uses the last search, not the current inputs.
 * Boxes, errors and printed documents are read from g.s.
 */
#include "collections/FrmConsultarIngresos.h"
#include "collections/FrmCreditosConsultarDeudores2.h"
#include "core/pantallas/AperturaPantallas.h"
#include "collections/RegistroConsultas.h"
#include "core/pantallas/ScreenRegistry.h"
#include "core/servicios/SelectorCliente.h"
#include "platform/report/Document.h"
#include "platform/report/Painter.h"
#include "platform/widgets/DatePicker.h"
#include "platform/widgets/DropDownList.h"
#include "platform/widgets/GradientButton.h"
#include "platform/widgets/ReportListView.h"
#include "platform/widgets/TextBox.h"
#include "platform/widgets/UpDown.h"
#include "tests/collections/CarteraDeudores.h"
#include "tests/support/FilasLista.h"
#include "tests/support/Teclear.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
QStringList Columna(const widgets::ReportListView* lv, int columna)
{
    QStringList c;
    for (int i = 0; i < lv->rowCount(); ++i) c << lv->cell(i, columna);
    return c;
}
}

class ConsultarDeudores : public PruebaDeudores {
protected:
    void SetUp() override
    {
        PruebaDeudores::SetUp();
        RegistrarConsultasCobros();
        f = ScreenRegistry::instance().open<FrmCreditosConsultarDeudores2>();
        ASSERT_NE(f, nullptr);
    }
    // Setting the index makes the screen swap its frames and empty its lists: 0 is the client, 1
    // the installments, 2 the days overdue and 3 the amount.
    void criterio(int i) { f->ComboOpciones->setListIndex(i); }
    FrmCreditosConsultarDeudores2* f = nullptr;
};

TEST_F(ConsultarDeudores, UnClienteElegidoEnElSelectorYSusDeudas)
{
    EXPECT_TRUE(f->FrameCliente->isVisibleTo(f));
    EXPECT_FALSE(f->FrameMasiva->isVisibleTo(f));
    EXPECT_EQ(f->TxtCliente->text(), kPromptClienteDeudores);
    EXPECT_EQ(f->DTPicker1->value(), kHoy);
    // The client box holds the prompt here, and the search must not take that text for a picked
    // client.
    f->GGCmdBuscarDeudas->click();
    EXPECT_EQ(g.s.textos(CajaGrabada::Alerta), QStringList{u"Debe seleccionar un cliente"_s});

    // The picker hands the id to IdCliente2 and the name to the box.
    f->GGCmdSeleccionarCliente->click();
    EXPECT_EQ(FormularioPadre(), u"CONSULTARDEUDORES"_s);
    ASSERT_TRUE(EntregarCliente(u"CONSULTARDEUDORES"_s, 3, u"GOMEZ LUIS"_s));
    EXPECT_EQ(f->IdCliente2, 3);
    EXPECT_EQ(f->TxtCliente->text(), u"GOMEZ LUIS"_s);

    f->GGCmdBuscarDeudas->click();
    EXPECT_EQ(Columna(f->lvdeudores, 3), (QStringList{u"000103"_s, u"000104"_s}));
    // One row per credit, so a client with two credits comes up twice.
    EXPECT_EQ(Columna(f->lvdeudores, 0), (QStringList{u"000003"_s, u"000003"_s}));
    EXPECT_EQ(f->TxtContador1->text(), u"2"_s);
    // 500.00 for credit 000103 plus 499.99 for 000104.
    EXPECT_EQ(f->TxtImporteTotal->text(), u"999.99"_s);
    EXPECT_TRUE(f->GGCmdImprimirDeudores->isEnabled());
    EXPECT_TRUE(f->GGCmdBuscarDeudas->isEnabled());
    // The first debtor's installments at once; a click on another shows its own.
    EXPECT_EQ(Columna(f->Lvcuotas, 1), QStringList{u"000103"_s});
    // A click on a row needs the list laid out on screen, hence the wait for the window before it.
    f->show();
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
    clickRow(*f->lvdeudores, 1);
    EXPECT_EQ(Columna(f->Lvcuotas, 1), QStringList{u"000104"_s});
    EXPECT_EQ(Columna(f->Lvcuotas, 3), QStringList{u"14/03/2027"_s});
    EXPECT_EQ(Columna(f->Lvcuotas, 6), QStringList{u"499.99"_s});

    // Another pick empties the lists and leaves nothing to print.
    EntregarCliente(u"CONSULTARDEUDORES"_s, 4, u"LOPEZ EVA"_s);
    EXPECT_EQ(f->lvdeudores->rowCount(), 0);
    EXPECT_EQ(f->Lvcuotas->rowCount(), 0);
    EXPECT_EQ(f->TxtImporteTotal->text(), u"0"_s);
    EXPECT_FALSE(f->GGCmdImprimirDeudores->isEnabled());
    f->GGCmdBuscarDeudas->click();
    EXPECT_EQ(g.s.textos(CajaGrabada::Alerta).last(), u"El cliente seleccionado no tiene deudas"_s);
    EXPECT_FALSE(f->GGCmdImprimirDeudores->isEnabled());
}

TEST_F(ConsultarDeudores, CambiarElCriterioVaciaLasListasYOlvidaElCliente)
{
    EntregarCliente(u"CONSULTARDEUDORES"_s, 3, u"GOMEZ LUIS"_s);
    f->GGCmdBuscarDeudas->click();
    ASSERT_EQ(f->lvdeudores->rowCount(), 2);
    criterio(1);
    EXPECT_TRUE(f->FrameMasiva->isVisibleTo(f));
    EXPECT_FALSE(f->FrameCliente->isVisibleTo(f));
    EXPECT_EQ(f->lvdeudores->rowCount(), 0);
    EXPECT_EQ(f->TxtContador1->text(), u"0"_s);
    EXPECT_FALSE(f->GGCmdImprimirDeudores->isEnabled());
    // The id goes along with the lists, so a later return to the client criterion cannot search
    // for a client that is no longer displayed.
    EXPECT_EQ(f->IdCliente2, 0);
    // The box goes from 1 to 2, and the number is a minimum: with 1 the search gives five debtors,
    // as UnaBusquedaQueFallaNoMuestraLaAnterior expects, and with 2 just 000102, listed with 002
    // installments.
    f->UpDown1->stepUp();
    EXPECT_EQ(f->TxtCuotas->text(), u"2"_s);
    f->GGCmdBuscarDeudas->click();
    EXPECT_EQ(Columna(f->lvdeudores, 3), QStringList{u"000102"_s});
    EXPECT_EQ(f->TxtContador1->text(), u"1"_s);
    EXPECT_EQ(Columna(f->lvdeudores, 1), QStringList{u"D'ANGELO ANA"_s});
    EXPECT_EQ(Columna(f->lvdeudores, 4), QStringList{u"002"_s});
    EXPECT_EQ(Columna(f->lvdeudores, 5), QStringList{u"0040"_s});
    // A search that finds none leaves no count or total of the one before.
    f->UpDown1->stepUp();
    f->GGCmdBuscarDeudas->click();
    EXPECT_EQ(g.s.textos(CajaGrabada::Alerta), QStringList{u"No hay deudores segun el criterio indicado"_s});
    EXPECT_EQ(f->lvdeudores->rowCount(), 0);
    EXPECT_EQ(f->TxtContador1->text(), u"0"_s);
    EXPECT_EQ(f->TxtImporteTotal->text(), u"0"_s);
    EXPECT_FALSE(f->GGCmdImprimirDeudores->isEnabled());
    criterio(0);
    EXPECT_EQ(f->TxtCliente->text(), QString());  // the prompt does not come back
}

TEST_F(ConsultarDeudores, EnterEnElImporteBuscaYLosImportesSeOrdenanPorImporte)
{
    criterio(3);
    f->show();
    f->TxtImporteMora->setFocus();
    QTest::keyClicks(f->TxtImporteMora, u"450"_s);
    QTest::keyClick(f->TxtImporteMora, Qt::Key_Return);
    ASSERT_EQ(Columna(f->lvdeudores, 6),
              (QStringList{u"1010.00"_s, u"2040.00"_s, u"500.00"_s, u"499.99"_s, u"600.00"_s}));
    // 1010.00 + 2040.00 + 500.00 + 499.99 + 600.00; the smallest of them is still above the 450
    // typed.
    EXPECT_EQ(f->TxtImporteTotal->text(), u"4649.99"_s);
    // The first click sorts descending, the next ascending; by amount, not by text.
    emit f->lvdeudores->header()->sectionClicked(6);
    // Sorted as text, 600.00 would come first and 2040.00 would fall below 499.99.
    EXPECT_EQ(Columna(f->lvdeudores, 6),
              (QStringList{u"2040.00"_s, u"1010.00"_s, u"600.00"_s, u"500.00"_s, u"499.99"_s}));
    emit f->lvdeudores->header()->sectionClicked(6);
    EXPECT_EQ(Columna(f->lvdeudores, 6),
              (QStringList{u"499.99"_s, u"500.00"_s, u"600.00"_s, u"1010.00"_s, u"2040.00"_s}));
    // A column not yet sorted starts with descending order, even though the amounts were just left
    // ascending.
    emit f->lvdeudores->header()->sectionClicked(5);
    EXPECT_EQ(Columna(f->lvdeudores, 5), (QStringList{u"0040"_s, u"0030"_s, u"0010"_s, u"0010"_s, u"0001"_s}));
    EXPECT_TRUE(g.s.cajas.isEmpty());
}

// The days and the amount as an Argentine operator writes them: "1.450" would search from 1.45 pesos.
TEST_F(ConsultarDeudores, DiasEImporteConComaOPuntoDeMilesNoBuscan)
{
    struct Caso {
        int criterio;
        // A pointer to member, so the table can name a box of the screen and the loop takes it
        // from f.
        widgets::TextBox* FrmCreditosConsultarDeudores2::*caja;
        const char* texto;
        QString mensaje;
    };
    // The amount is refused in two ways: 1.450 reads as a number but looks like thousands, and
    // 1450,5 is no number. The days are a whole count, so there even 1.5 is refused, with a
    // message of its own.
    const Caso casos[] = {
        {3, &FrmCreditosConsultarDeudores2::TxtImporteMora, "1.450",
         u"El importe adeudado debe escribirse con punto decimal y sin separador de miles (ejemplo: 1500.50)"_s},
        {3, &FrmCreditosConsultarDeudores2::TxtImporteMora, "1450,5", u"El importe debe ser numerico"_s},
        {2, &FrmCreditosConsultarDeudores2::TxtDiasMora, "1.5",
         u"La cantidad de dias de mora debe escribirse sin puntos ni comas (ejemplo: 12)"_s},
    };
    f->show();
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        g.s.cajas.clear();
        // The criterion is set before typing because it brings up the frame that holds the box,
        // and a hidden widget cannot have the focus checked below.
        criterio(c.criterio);
        widgets::TextBox* caja = f->*c.caja;
        TeclearEn(caja, QString::fromLatin1(c.texto));
        QTest::mouseClick(f->GGCmdBuscarDeudas, Qt::LeftButton);
        EXPECT_EQ(g.s.textos(CajaGrabada::Alerta), QStringList{c.mensaje});
        EXPECT_TRUE(caja->hasFocus());
        EXPECT_EQ(f->lvdeudores->rowCount(), 0);
    }
}

TEST_F(ConsultarDeudores, UnaBusquedaQueFallaNoMuestraLaAnterior)
{
    criterio(1);
    f->GGCmdBuscarDeudas->click();
    // Rows must be on display before the failure, or the empty lists after it would prove nothing.
    ASSERT_EQ(f->lvdeudores->rowCount(), 5);
    RomperUnaCuota();
    f->DTPicker1->setValue(kHoy.addDays(3));
    f->GGCmdBuscarDeudas->click();
    ASSERT_EQ(g.s.errores().size(), 1);
    EXPECT_TRUE(g.s.errores()[0].contains(u"Error en funcion ImprimirDeudores"_s));
    EXPECT_EQ(f->lvdeudores->rowCount(), 0);
    EXPECT_EQ(f->Lvcuotas->rowCount(), 0);
    EXPECT_EQ(f->TxtContador1->text(), u"0"_s);
    EXPECT_EQ(f->TxtImporteTotal->text(), u"0"_s);
    EXPECT_FALSE(f->GGCmdImprimirDeudores->isEnabled());
    // The search button has to be usable again after an error too, or the operator could not
    // retry.
    EXPECT_TRUE(f->GGCmdBuscarDeudas->isEnabled());
}

TEST_F(ConsultarDeudores, ElListadoEsElDeLaBusquedaMostradaYSeLeeEnPdf)
{
    criterio(2);
    f->TxtDiasMora->setText(u"10"_s);
    f->GGCmdBuscarDeudas->click();
    // The limit itself counts: debtors exactly 10 days late are among the four. Credit 000104, due
    // the day before today, is left out.
    ASSERT_EQ(f->lvdeudores->rowCount(), 4);
    // Inputs changed without a new search do not change what prints.
    f->TxtDiasMora->setText(u"31"_s);
    // Taken from these inputs, the title would carry 04/04/2027; it is expected to keep the
    // 15/03/2027 of the search.
    f->DTPicker1->setValue(kHoy.addDays(20));
    f->GGCmdImprimirDeudores->click();
    ASSERT_TRUE(g.s.errores().isEmpty()) << g.s.errores().join(u'\n').toStdString();
    ASSERT_EQ(g.s.documentos.size(), 1u);
    EXPECT_EQ(g.s.titulosVistaPrevia, QStringList{u"Listado de deudores de cuotas en mora"_s});
    const report::Document& d = *g.s.documentos[0];
    EXPECT_EQ(d.texts(u"LabelTitulo"_s), QStringList{u"Lista de deudores en mora a la fecha: 15/03/2027"_s});
    EXPECT_EQ(d.texts(u"LabelEmpresa"_s), QStringList{u"CREDITOS DEL SUR"_s});
    EXPECT_EQ(d.texts(u"FieldCredito"_s), (QStringList{u"000101"_s, u"000102"_s, u"000103"_s, u"000108"_s}));
    EXPECT_EQ(d.texts(u"FieldLegajo"_s), (QStringList{u"000001"_s, u"000002"_s, u"000003"_s, u"000006"_s}));
    // The rows carry a thousands comma and the total does not: 1,010.00 + 2,040.00 + 500.00 +
    // 600.00 gives 4150.00, the same text as in the screen's total box.
    EXPECT_EQ(d.texts(u"FieldSaldoMora"_s),
              (QStringList{u"1,010.00"_s, u"2,040.00"_s, u"500.00"_s, u"600.00"_s}));
    EXPECT_EQ(d.texts(u"FieldTotal"_s), QStringList{u"4150.00"_s});
    EXPECT_EQ(f->TxtImporteTotal->text(), u"4150.00"_s);
    EXPECT_TRUE(f->GGCmdImprimirDeudores->isEnabled());

    const QString pdftotext = QStandardPaths::findExecutable(u"pdftotext"_s);
    // What follows reads the PDF back with an external tool, so a machine without it skips that
    // part after the document checks have run.
    if (pdftotext.isEmpty()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    QTemporaryDir dir;
    const QString pdf = dir.filePath(u"deudores.pdf"_s);
    ASSERT_TRUE(report::writePdf(d, pdf));
    if (qEnvironmentVariableIsSet("DEUDORES_PDF")) QFile::copy(pdf, qEnvironmentVariable("DEUDORES_PDF"));
    QProcess p;
    p.start(pdftotext, {u"-layout"_s, pdf, u"-"_s});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString texto = QString::fromUtf8(p.readAllStandardOutput());
    // Names with apostrophes and the º sign are included to show that they come through the PDF
    // intact; the º is also why the output is decoded as UTF-8.
    for (const QString& t : {u"Lista de deudores en mora a la fecha: 15/03/2027"_s, u"D'ANGELO ANA"_s,
                             u"O'HIGGINS 12"_s, u"03/09/2026"_s, u"Saldo en mora"_s, u"2,040.00"_s, u"4150.00"_s,
                             u"Pagina Nº:"_s})
        EXPECT_TRUE(texto.contains(t)) << t.toStdString() << "\n" << texto.toStdString();
}

TEST_F(ConsultarDeudores, ElMenuAbreCadaPantallaUnaSolaVez)
{
    EXPECT_TRUE(AbrirPantalla(u"FrmCreditosConsultarDeudores2"_s));
    // The registry still gives f, so the call left the open screen in place instead of making a
    // second one.
    EXPECT_EQ(ScreenRegistry::instance().find<FrmCreditosConsultarDeudores2>(), f);
    EXPECT_TRUE(AbrirPantalla(u"FrmConsultarIngresos"_s));
    EXPECT_NE(ScreenRegistry::instance().find<FrmConsultarIngresos>(), nullptr);
    // Closing forgets the client, and a pick for a closed screen is taken by nobody.
    f->IdCliente2 = 3;
    f->GGCmdCerrar->click();
    EXPECT_EQ(ScreenRegistry::instance().find<FrmCreditosConsultarDeudores2>(), nullptr);
    // The delivery returns true with the screen closed, so that result alone does not prove that a
    // screen took the client.
    EXPECT_TRUE(EntregarCliente(u"CONSULTARDEUDORES"_s, 3, u"GOMEZ LUIS"_s));
    EXPECT_TRUE(g.s.cajas.isEmpty());
}

// The three criterion frames show their caption navy; the label and the box inside keep the screen's
// own text colour.
TEST_F(ConsultarDeudores, SoloLosTitulosDeLosCriteriosVanEnAzul)
{
    // Counts the pixels in the top alto rows whose blue exceeds both red and green by more than
    // 60. Navy, (0, 0, 128), passes; black, grey and white do not, since their three values are
    // equal.
    auto azules = [](QWidget* w, int alto) {
        const QImage img = w->grab().toImage();
        int n = 0;
        for (int y = 0; y < std::min(alto, img.height()); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QColor c = img.pixelColor(x, y);
                n += c.blue() > c.red() + 60 && c.blue() > c.green() + 60;
            }
        return n;
    };
    // Listed in the order of the combo, so entry i goes with criterion i + 1; index 0 is the
    // client criterion, which has no entry here.
    struct { QGroupBox* marco; QLabel* etiqueta; QWidget* caja; } casos[] = {
        {f->FrameMasiva, f->Label2, f->TxtCuotas},
        {f->FrameDiasMora, f->Label1, f->TxtDiasMora},
        {f->FrameImporte, f->Label4, f->TxtImporteMora},
    };
    f->show();
    for (int i = 0; i < 3; ++i) {
        criterio(i + 1);
        const auto& c = casos[i];
        ASSERT_TRUE(c.marco->isVisible());
        // The caption lies along the top edge of the frame, so the count stops at one font height
        // and leaves out what is further down.
        EXPECT_GT(azules(c.marco, c.marco->fontMetrics().height()), 10) << c.marco->objectName().toStdString();
        EXPECT_EQ(azules(c.etiqueta, c.etiqueta->height()), 0) << c.etiqueta->objectName().toStdString();
        // Qt hands a parent's palette down to its children, so a colour meant for the caption
        // could reach the label and the box. Comparing both with the screen's palette catches that
        // even where no blue pixel shows.
        EXPECT_EQ(c.etiqueta->palette().color(QPalette::WindowText), f->palette().color(QPalette::WindowText));
        EXPECT_EQ(c.caja->palette().color(QPalette::Text), f->palette().color(QPalette::Text));
    }
}
