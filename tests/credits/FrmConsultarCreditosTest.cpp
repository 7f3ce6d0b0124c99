// The credit query screen as the operator drives it, over the small query portfolio.

#include "credits/FrmConsultarCreditos.h"

#include "core/datos/Opciones.h"
#include "core/pantallas/AperturaPantallas.h"
#include "core/pantallas/ScreenRegistry.h"
#include "core/servicios/SelectorCliente.h"
#include "credits/RegistroConsultaCreditos.h"
#include "platform/report/Document.h"
#include "platform/widgets/DatePicker.h"
#include "platform/widgets/DropDownList.h"
#include "platform/widgets/GradientButton.h"
#include "platform/widgets/ReportListModelView.h"
#include "platform/widgets/ReportListView.h"
#include "platform/widgets/TextBox.h"
#include "reports/RegistroLayouts.h"
#include "tests/credits/CarteraConsulta.h"
#include "tests/support/BaseDatosDePrueba.h"
#include "tests/support/FilasLista.h"
#include "tests/support/OpcionesDePrueba.h"
#include "tests/support/ServiciosGrabadora.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QGroupBox>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using widgets::GradientButton;

namespace {

// The values are the positions of the entries in ComboOpciones and go straight to setListIndex, so
// the order here must follow the order of that list.
enum Modo { PorCliente, Vigentes, Bloqueados, Finalizados, Todos };

// The operator's click on the box itself, not on the end of its caption.
void marcar(QCheckBox* c) { QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(6, c->height() / 2)); }

// The credit list's first column is hidden (width 0): the click lands on the credit number.
void clickCredito(widgets::ReportListView& lista, int fila)
{
    // Item views take mouse events on their viewport. The x of 40 lands past the hidden column,
    // and the y is the middle of the row asked for.
    QTest::mouseClick(lista.viewport(), Qt::LeftButton, {}, QPoint(40, centroDeFila(lista, fila).y()));
}

// Keeps the screen open over the portfolio and reads its lists, totals and buttons back as plain
// values, so a test can compare a whole list in one line.
class PantallaConsulta : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The date, the portfolio and the late-interest row must be in place before the open call:
        // the screen takes today for its pickers and loads its lists while opening.
        g.s.fijarHoy(kHoyConsulta);
        CargarCarteraConsulta();
        FijarMoraEnConfiguracion(true, 36.5);
        RegistrarConsultaCreditos();
        f = ScreenRegistry::instance().open<FrmConsultarCreditos>();
        ASSERT_NE(f, nullptr);
        f->show();
        // Clicks, visibility checks and the painted-row check need a window that is really on
        // display.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
    }
    void TearDown() override
    {
        // These registries are shared by the whole process, so a receiver or a screen left behind
        // would reach the next test.
        ScreenRegistry::instance().closeAll();
        QuitarReceptoresCliente();
        QuitarAperturas();
        FijarFormularioPadre(QString());
    }

    // Column 1 holds the padded number, such as "000016"; toInt drops the zeros and gives 16.
    QList<int> creditos() const
    {
        QList<int> ids;
        for (int i = 0; i < f->lvCreditos->rowCount(); ++i) ids << f->lvCreditos->cell(i, 1).toInt();
        return ids;
    }
    // Joins the last two digits of the credit number and the installment number: credit 000010
    // with installment 04 reads "10/04". Two digits are enough for the portfolio's ids, 10 to 16.
    QStringList cuotas() const
    {
        QStringList r;
        for (int i = 0; i < f->lvcuotas->rowCount(); ++i)
            r << f->lvcuotas->cell(i, 2).right(2) + u"/"_s + f->lvcuotas->cell(i, 3);
        return r;
    }
    // The order of the boxes here is the order of the expected lists in the tests: capital,
    // interest, expenses, insurance, taxes, stamps, late interest, collected and total.
    QStringList totales() const
    {
        QStringList r;
        for (auto* t : {f->TxtTotalCapital, f->TxtTotalInteres, f->TxtTotalGastos, f->TxtTotalSeguros,
                        f->TxtTotalImpuestos, f->TxtTotalSellados, f->TxtTotalMora, f->TxtTotalCobrado,
                        f->TxtImporteTotal})
            r << t->text();
        return r;
    }
    // A button counts as on when it is enabled and its fill is lit too, so a button that is
    // enabled but still looks switched off reads as false.
    QList<bool> botonesCredito() const
    {
        QList<bool> r;
        for (GradientButton* b : {f->GGCmdImprimirPagare, f->GGCmdImprimirCredito, f->GGCmdListadoCreditos,
                                  f->GGCmdHistorial})
            r << (b->isEnabled() && b->gradientOn());
        return r;
    }
    // The operator opens the mode list and takes the entry already shown.
    void elegirOtraVezElModo()
    {
        // The current entry does not change here, so setting the index again would not stand for
        // the operator's choice; the pick goes through the open list by keyboard.
        f->ComboOpciones->setFocus();
        QTest::keyClick(f->ComboOpciones, Qt::Key_Space);
        QAbstractItemView* vista = f->ComboOpciones->view();
        // The list opens in a window of its own, and Return has to wait until that window is up.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(vista->window()));
        QTest::keyClick(vista, Qt::Key_Return);
    }
    // Changing a picker reloads the list by itself, so tests read the result straight after this
    // call without pressing the search button.
    void fechas(const QDate& desde, const QDate& hasta)
    {
        f->DTPicker1->setValue(desde);
        f->DTPicker2->setValue(hasta);
    }

    ConServiciosGrabadora g;
    BaseDatosDePrueba base{BaseDatosDePrueba::ConDatos};
    OpcionesDePrueba opciones;
    // Owned by the registry, not by the fixture; it is no longer valid once the screen is closed.
    FrmConsultarCreditos* f = nullptr;
};

}  // namespace

// Checks what the opening alone leaves on screen, before any click: the mode, the frames, both
// lists, the totals, the buttons and the row colours.
TEST_F(PantallaConsulta, AlAbrirMuestraLosVigentesConSusCuotasYTotales)
{
    EXPECT_EQ(f->ComboOpciones->currentText(), u"Consultar creditos vigentes"_s);
    EXPECT_FALSE(f->FrameConsultaMasiva->isVisible());
    EXPECT_FALSE(f->FrameCliente->isVisible());
    for (QCheckBox* c : {f->CheckBloqueados, f->CheckFinalizados}) {
        EXPECT_FALSE(c->isChecked());
        EXPECT_FALSE(c->isEnabled());
    }
    EXPECT_EQ(f->DTPicker1->value(), kHoyConsulta);
    EXPECT_EQ(f->DTPicker2->value(), kHoyConsulta);
    EXPECT_EQ(f->ComboOrden->listIndex(), 0);
    EXPECT_FALSE(f->ComboOrden->isEnabled());
    EXPECT_EQ(f->TxtCliente->text(), u"Seleccione un cliente pulsando el boton azul --->>"_s);

    // Credits 12 (finished), 13 (blocked) and 15 (both) stay out of the current ones.
    EXPECT_EQ(creditos(), QList<int>({10, 11, 14, 16}));
    EXPECT_EQ(f->TxtContador1->text(), u"4"_s);
    EXPECT_EQ(f->lvCreditos->selectedIndex(), 0);
    // Capital 51000 of the ids 10+11+14+16; interest, expenses... in the same proportion.
    EXPECT_EQ(totales(), QStringList({u"51000.00"_s, u"5112.75"_s, u"76.50"_s, u"102.00"_s, u"153.00"_s,
                                      u"204.51"_s, u"21.00"_s, u"1129.00"_s, u"8021.00"_s}));
    // Credit 14 is listed above but has no installments, so it adds nothing here.
    EXPECT_EQ(cuotas(), QStringList({u"10/01"_s, u"10/04"_s, u"10/05"_s, u"10/06"_s, u"11/01"_s, u"11/02"_s,
                                     u"16/01"_s, u"16/02"_s, u"16/03"_s}));
    EXPECT_EQ(f->TxtContador2->text(), u"9"_s);
    EXPECT_EQ(botonesCredito(), QList<bool>({true, true, true, true}));
    EXPECT_TRUE(f->FrameFiltro->isEnabled());
    for (GradientButton* b : {f->GGCmdListadoCuotas, f->GGCmdListadoMes, f->GGCmdImprimirCupones})
        EXPECT_TRUE(b->isEnabled() && b->gradientOn()) << b->objectName().toStdString();
    // Row colours and weight: the status word and the three cells after it.
    EXPECT_EQ(f->lvcuotas->cell(1, 0), u"Vencida"_s);
    // The colour reaches the installment number in column 3 and stops there; an invalid colour in
    // column 4 means that none was set for that cell.
    EXPECT_EQ(f->lvcuotas->cellColour(1, 3), QColor(255, 0, 0));
    EXPECT_TRUE(f->lvcuotas->cellBold(1, 0));
    EXPECT_FALSE(f->lvcuotas->cellColour(1, 4).isValid());  // the amounts keep the list's colour
    EXPECT_FALSE(f->lvcuotas->cellBold(1, 4));
    // Installment 10/01 is paid, which is the green state.
    EXPECT_EQ(f->lvcuotas->cellColour(0, 0), QColor(0, 128, 0));
    EXPECT_EQ(f->lvcuotas->selectedIndex(), 0);
    // Selected, yet painted in its own green while the list has no focus.
    ASSERT_FALSE(f->lvcuotas->hasFocus());
    // The colour is read from the painted pixels because the stored cell colour would be right
    // even if the selection were drawn over it.
    const QImage fila =
        f->lvcuotas->viewport()->grab(f->lvcuotas->visualRect(f->lvcuotas->model()->index(0, 0))).toImage();
    int verdes = 0;
    for (int y = 0; y < fila.height(); ++y)
        for (int x = 0; x < fila.width(); ++x) {
            // Accepts the dark green (0, 128, 0) and rejects white, where red and blue are high,
            // and the red of overdue rows. The limit below is a low one because the number of
            // solid text pixels depends on the font.
            const QColor c = fila.pixelColor(x, y);
            verdes += c.green() > 90 && c.red() < 60 && c.blue() < 60;
        }
    EXPECT_GT(verdes, 10);
    EXPECT_TRUE(g.s.cajas.isEmpty());
}

// The cases run on one open screen, so each starts from the state left by the case before it.
// Their order is part of the test, as the captions of the finished mode show.
TEST_F(PantallaConsulta, CadaModoPoneSusMarcosCasillasYTitulos)
{
    struct Caso {
        Modo modo;
        bool fechas, cliente, bloqueadosMarcada, bloqueadosHabilitada, finalizadosMarcada, finalizadosHabilitada;
        const char *bloquear, *finalizar;
    };
    // Finished after blocked: the block caption stays as the previous mode left it.
    const Caso casos[] = {
        {Todos, true, false, false, true, false, true, "Bloquear credito", "Finalizar credito"},
        {Bloqueados, true, false, true, false, false, false, "Desbloquear credito", "Finalizar credito"},
        {Finalizados, true, false, false, false, true, false, "Desbloquear credito", "Restaurar credito"},
        {PorCliente, true, true, false, true, false, true, "Bloquear credito", "Finalizar credito"},
        {Vigentes, false, false, false, false, false, false, "Bloquear credito", "Finalizar credito"},
    };
    for (const Caso& c : casos) {
        f->ComboOpciones->setListIndex(c.modo);
        // Ranges wide enough that a list has rows, so the include boxes keep the mode's enabling.
        if (c.modo != PorCliente) fechas(QDate(2000, 1, 1), QDate(2099, 1, 1));
        EXPECT_EQ(f->FrameConsultaMasiva->isVisible(), c.fechas) << c.modo;
        EXPECT_EQ(f->FrameCliente->isVisible(), c.cliente) << c.modo;
        EXPECT_EQ(f->CheckBloqueados->isChecked(), c.bloqueadosMarcada) << c.modo;
        EXPECT_EQ(f->CheckFinalizados->isChecked(), c.finalizadosMarcada) << c.modo;
        // By client, no client has been picked yet, so the list is empty and the empty list has
        // already switched the boxes off; what the mode itself enables cannot be seen.
        if (c.modo != PorCliente) {
            EXPECT_EQ(f->CheckBloqueados->isEnabled(), c.bloqueadosHabilitada) << c.modo;
            EXPECT_EQ(f->CheckFinalizados->isEnabled(), c.finalizadosHabilitada) << c.modo;
        }
        EXPECT_EQ(f->GGCmdBloquear->text(), QString::fromLatin1(c.bloquear)) << c.modo;
        EXPECT_EQ(f->GGCmdFinalizar->text(), QString::fromLatin1(c.finalizar)) << c.modo;
        // Whatever their captions say, both buttons stay disabled in the five modes.
        EXPECT_FALSE(f->GGCmdBloquear->isEnabled());
        EXPECT_FALSE(f->GGCmdFinalizar->isEnabled());
    }
    EXPECT_TRUE(g.s.cajas.isEmpty());
}

// Walks through the date range and the include boxes in three modes. The range set by one step is
// still in force when the next mode is chosen.
TEST_F(PantallaConsulta, CadaModoListaSusCreditosYCuotas)
{
    f->ComboOpciones->setListIndex(Todos);
    EXPECT_EQ(creditos(), QList<int>({11}));  // both pickers on today: only today's credits
    EXPECT_EQ(cuotas(), QStringList({u"11/01"_s, u"11/02"_s}));
    fechas(QDate(2026, 1, 1), QDate(2027, 12, 31));
    EXPECT_EQ(creditos(), QList<int>({10, 11, 14, 16}));
    // Credit 15 is blocked and finished, so this box alone does not bring it in; it appears once
    // the finished box is ticked as well.
    f->CheckBloqueados->setChecked(true);
    EXPECT_EQ(creditos(), QList<int>({10, 11, 13, 14, 16}));
    EXPECT_TRUE(cuotas().contains(u"13/01"_s));
    marcar(f->CheckFinalizados);
    EXPECT_EQ(creditos(), QList<int>({10, 11, 12, 13, 14, 15, 16}));

    f->ComboOpciones->setListIndex(Bloqueados);
    EXPECT_EQ(creditos(), QList<int>({13, 15}));
    // 15 is listed, finished and blocked, but its installments are not (finished credits stay out of it).
    EXPECT_EQ(cuotas(), QStringList({u"13/01"_s, u"13/02"_s}));
    // Narrows the range to the first half of February, which keeps 13 and drops 15.
    fechas(QDate(2027, 2, 1), QDate(2027, 2, 15));
    EXPECT_EQ(creditos(), QList<int>({13}));

    f->ComboOpciones->setListIndex(Finalizados);
    fechas(QDate(2027, 1, 1), QDate(2027, 3, 31));
    EXPECT_EQ(creditos(), QList<int>({12, 15}));
    // Credit 15 is listed here too, but as it is also blocked its installments are left out and
    // 12/01 stands alone.
    EXPECT_EQ(cuotas(), QStringList({u"12/01"_s}));
    EXPECT_EQ(f->lvcuotas->cell(0, 0), u"Cobrada"_s);
    EXPECT_TRUE(g.s.cajas.isEmpty());
}

TEST_F(PantallaConsulta, UnaListaVaciaApagaBotonesYPoneLosNueveTotalesEnCero)
{
    f->ComboOpciones->setListIndex(Todos);
    // A range earlier than any credit of the portfolio.
    fechas(QDate(2020, 1, 1), QDate(2020, 12, 31));
    EXPECT_TRUE(creditos().isEmpty());
    EXPECT_TRUE(cuotas().isEmpty());
    EXPECT_EQ(f->TxtContador1->text(), u"0"_s);
    EXPECT_EQ(f->TxtContador2->text(), u"0"_s);
    // An empty list writes a bare "0" in the nine boxes, not "0.00" as a sum would.
    EXPECT_EQ(totales(), QStringList(9, u"0"_s));
    EXPECT_EQ(botonesCredito(), QList<bool>({false, false, false, false}));
    // Neither the enabled state nor the lit fill may remain, so the check joins both with "or".
    for (GradientButton* b : {f->GGCmdListadoCuotas, f->GGCmdListadoMes, f->GGCmdImprimirCupones})
        EXPECT_FALSE(b->isEnabled() || b->gradientOn()) << b->objectName().toStdString();
    EXPECT_FALSE(f->FrameFiltro->isEnabled());
    EXPECT_FALSE(f->CheckBloqueados->isEnabled());
    EXPECT_FALSE(f->CheckFinalizados->isEnabled());
}

// Follows one client search from no client, through a pick, a repeated mode and a second client,
// to the closed screen. The include boxes depend on that order.
TEST_F(PantallaConsulta, ElegirUnClienteListaSusCreditosYSoloElModoDevuelveLasCasillas)
{
    f->ComboOpciones->setListIndex(PorCliente);
    EXPECT_TRUE(creditos().isEmpty());
    EXPECT_EQ(totales(), QStringList(9, u"0"_s));
    EXPECT_FALSE(f->CheckBloqueados->isEnabled());

    QTest::mouseClick(f->GGCmdSeleccionarCliente, Qt::LeftButton);
    EXPECT_EQ(FormularioPadre(), QString());  // no register on this test's registry: the word is not left set
    fechas(QDate(2026, 1, 1), QDate(2027, 12, 31));
    // Plays the part of the client register answering the pick: the word names the receiver,
    // followed by the client's id and name.
    ASSERT_TRUE(EntregarCliente(u"CONSULTARCREDITOS"_s, 1, u"PEREZ JUAN"_s));
    EXPECT_EQ(f->IdCliente, 1);
    // Credit 15 belongs to this client as well, but it is blocked and finished and neither box is
    // ticked.
    EXPECT_EQ(creditos(), QList<int>({10, 11}));
    EXPECT_EQ(cuotas(), QStringList({u"10/01"_s, u"10/04"_s, u"10/05"_s, u"10/06"_s, u"11/01"_s, u"11/02"_s}));
    // The empty list before the pick switched the include boxes off; the list filling again does not
    // bring them back.
    EXPECT_FALSE(f->CheckBloqueados->isEnabled());
    EXPECT_FALSE(f->CheckFinalizados->isEnabled());
    EXPECT_TRUE(f->FrameFiltro->isEnabled());

    // Choosing the mode again keeps the client and gives them back, so blocked and finished credits
    // can be included.
    elegirOtraVezElModo();
    EXPECT_EQ(f->IdCliente, 1);
    EXPECT_EQ(creditos(), QList<int>({10, 11}));
    ASSERT_TRUE(f->CheckBloqueados->isEnabled());
    ASSERT_TRUE(f->CheckFinalizados->isEnabled());
    marcar(f->CheckBloqueados);
    marcar(f->CheckFinalizados);
    // Both boxes are needed for 15: ticking one would still leave it out for its other state.
    EXPECT_EQ(creditos(), QList<int>({10, 11, 15}));

    // A namesake: the text does not change, the list does.
    ASSERT_TRUE(EntregarCliente(u"CONSULTARCREDITOS"_s, 3, u"PEREZ JUAN"_s));
    // The id must be compared as well as the list, because the two clients share the same name and
    // the text box cannot tell them apart.
    EXPECT_EQ(f->IdCliente, 3);
    EXPECT_EQ(creditos(), QList<int>({14}));
    EXPECT_TRUE(cuotas().isEmpty());

    f->GGCmdCerrar_Click();
    // The screen is gone from the registry, so f must not be touched from here on; what follows
    // uses the registry and the recorder.
    EXPECT_EQ(ScreenRegistry::instance().find<FrmConsultarCreditos>(), nullptr);
    // Closed: a late pick is taken by nobody.
    EXPECT_TRUE(EntregarCliente(u"CONSULTARCREDITOS"_s, 1, u"PEREZ JUAN"_s));
    EXPECT_TRUE(g.s.cajas.isEmpty());
}

TEST_F(PantallaConsulta, ElegirUnCreditoCargaSusCuotas)
{
    // Entry 1 narrows the installments to the selected credit. The first row was already selected,
    // so 10 loads without a click.
    f->ComboFiltroCreditos->setListIndex(1);
    EXPECT_EQ(cuotas(), QStringList({u"10/01"_s, u"10/04"_s, u"10/05"_s, u"10/06"_s}));
    clickCredito(*f->lvCreditos, 1);
    EXPECT_EQ(cuotas(), QStringList({u"11/01"_s, u"11/02"_s}));
    EXPECT_EQ(f->TxtContador2->text(), u"2"_s);
    EXPECT_EQ(f->lvcuotas->cell(0, 0), u"Vencida *"_s);
    EXPECT_EQ(f->lvcuotas->cell(0, 8), u"1005.00"_s);
    clickCredito(*f->lvCreditos, 2);  // 14 has no installments
    EXPECT_TRUE(cuotas().isEmpty());
    for (GradientButton* b : {f->GGCmdListadoCuotas, f->GGCmdListadoMes, f->GGCmdImprimirCupones})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    EXPECT_TRUE(g.s.cajas.isEmpty());
}

// Steps through the filter boxes one click at a time. Each expected list depends on the boxes
// still ticked from the earlier steps, so a step cannot be moved or removed alone.
TEST_F(PantallaConsulta, LasCasillasDeFiltroSeExcluyenYRecarganLaLista)
{
    marcar(f->CheckCobradas);
    EXPECT_EQ(cuotas(), QStringList({u"10/01"_s}));

    // Ticking a second state box clears the first one, so the list is not the sum of paid and due
    // today.
    marcar(f->CheckVencenHoy);
    EXPECT_FALSE(f->CheckCobradas->isChecked());
    EXPECT_EQ(cuotas(), QStringList({u"10/05"_s}));
    EXPECT_EQ(f->lvcuotas->cell(0, 0), u"Vence hoy"_s);

    // Pending after due today: due today stays ticked but disabled, and pending wins.
    marcar(f->CheckPendientes);
    EXPECT_TRUE(f->CheckVencenHoy->isChecked());
    EXPECT_FALSE(f->CheckVencenHoy->isEnabled());
    EXPECT_EQ(cuotas(), QStringList({u"10/05"_s, u"10/06"_s, u"11/02"_s}));

    // Overdue joins pending instead of replacing it, while due today is cleared. Nine installments
    // less the paid 10/01 leave eight.
    marcar(f->CheckVencidas);
    EXPECT_FALSE(f->CheckVencenHoy->isChecked());
    EXPECT_EQ(cuotas().size(), 8);  // every unpaid installment

    marcar(f->CheckPendientes);
    EXPECT_TRUE(f->CheckVencenHoy->isEnabled());
    // Without pending, the eight lose the three not yet overdue (10/05, 10/06 and 11/02) and five
    // remain.
    EXPECT_EQ(cuotas(), QStringList({u"10/04"_s, u"11/01"_s, u"16/01"_s, u"16/02"_s, u"16/03"_s}));

    // The due-date range: ticking it clears the state boxes and shows the pickers.
    marcar(f->CheckPeriodo);
    EXPECT_FALSE(f->CheckVencidas->isChecked());
    EXPECT_TRUE(f->FrameFechas->isVisible());
    EXPECT_EQ(cuotas(), QStringList({u"10/05"_s}));  // both pickers on today
    // The range becomes 10/03 to 15/03, both ends included, and 11/01 enters.
    f->DTPicker3->setValue(QDate(2027, 3, 10));
    EXPECT_EQ(cuotas(), QStringList({u"10/05"_s, u"11/01"_s}));
    // A state box ticked after the range works together with it: 10/05 is due today, not overdue,
    // so it drops out.
    marcar(f->CheckVencidas);
    EXPECT_EQ(cuotas(), QStringList({u"11/01"_s}));
    marcar(f->CheckPeriodo);
    EXPECT_FALSE(f->FrameFechas->isVisible());
    // Closing the range leaves overdue ticked, and the same five installments return.
    EXPECT_EQ(cuotas().size(), 5);
    EXPECT_TRUE(g.s.cajas.isEmpty());
}

TEST_F(PantallaConsulta, UnFalloDeLaListaSeInformaConSuOrigen)
{
    // A null expense amount in one credit is enough to make the loading fail. Credit 16 is the
    // last one listed, so rows read before it must not remain on screen either.
    BaseDatos->Execute(u"UPDATE creditos SET importegastos = NULL WHERE idcredito = 16"_s);
    QTest::mouseClick(f->CmdBuscar, Qt::LeftButton);
    ASSERT_EQ(g.s.errores().size(), 1);
    EXPECT_TRUE(g.s.errores()[0].contains(u"Error cargando la lista de creditos"_s));
    // Nothing is shown from a list that faulted, and nothing can be printed from it.
    EXPECT_TRUE(creditos().isEmpty());
    EXPECT_EQ(botonesCredito(), QList<bool>({false, false, false, false}));
}

namespace {

// Looks at the screen while a preview is up (the preview is modal: the print has not returned).
class GrabadoraQueMira : public ServiciosGrabadora {
public:
    // Left empty it does nothing; the check before the call matters because calling an empty
    // std::function throws.
    std::function<void()> alMostrar;
    void vistaPrevia(const report::Document& documento, const QString& titulo) override
    {
        // Runs before the document is recorded, at a moment when the print method has not yet
        // returned to the button's handler.
        if (alMostrar) alMostrar();
        ServiciosGrabadora::vistaPrevia(documento, titulo);
    }
};

struct Cuota {
    int credito, numero;
    // Compares the credit first and then the number, so 10/6 comes before 11/1; the defaulted
    // operator also gives the equality that the list comparisons use.
    auto operator<=>(const Cuota&) const = default;
};
// Lets a failed comparison print a row as 10/4 instead of raw bytes.
std::ostream& operator<<(std::ostream& o, const Cuota& c) { return o << c.credito << '/' << c.numero; }

// Adds the registered reports to the screen fixture, and the helpers that turn the list on screen
// and a printed document into the same kind of rows.
class ImpresionesPantallaConsulta : public PantallaConsulta {
protected:
    void SetUp() override
    {
        RegistrarReportes();
        PantallaConsulta::SetUp();
        // Set after the base SetUp, because opening the screen may reload the options from the
        // configuration row and overwrite them.
        OpcionesSistema.empresa = u"CREDITOS DEL SUR"_s;
        OpcionesSistema.modelofactura1 = true;
    }

    // The installment list as shown, and a print's rows read back from its credit and installment fields.
    QList<Cuota> filasLista() const
    {
        QList<Cuota> r;
        for (int i = 0; i < f->lvcuotas->rowCount(); ++i)
            r.append({f->lvcuotas->cell(i, 2).toInt(), f->lvcuotas->cell(i, 3).toInt()});
        return r;
    }
    static QList<Cuota> filasImpresas(const report::Document& d)
    {
        // The installment field prints the number and the count with a slash between them, so the
        // part before the slash is the number.
        const QStringList creditos = d.texts(u"FieldCredito"_s), numeros = d.texts(u"FieldCuota"_s);
        QList<Cuota> r;
        // The shorter list sets the limit, so a missing field cannot cause a read past the end;
        // the check after the loop reports the difference.
        for (int i = 0; i < std::min(creditos.size(), numeros.size()); ++i)
            r.append({creditos[i].toInt(), numeros[i].section(u'/', 0, 0).toInt()});
        EXPECT_EQ(creditos.size(), numeros.size());
        return r;
    }
    // The list's rows by month of the first due date (the period the fixture writes), credit and number.
    QList<Cuota> filasListaPorMes() const
    {
        QList<std::pair<QString, Cuota>> r;
        // Column 6 is a day/month/year date, and its last seven characters are the month and year,
        // such as "03/2027".
        for (int i = 0; i < f->lvcuotas->rowCount(); ++i)
            r.append({f->lvcuotas->cell(i, 6).right(7), {f->lvcuotas->cell(i, 2).toInt(), f->lvcuotas->cell(i, 3).toInt()}});
        std::stable_sort(r.begin(), r.end(), [](const auto& a, const auto& b) {
            // Puts the year in front so that text order is date order: "12/2026" becomes "202612"
            // and sorts before "202701". Within a month, credit and number decide.
            const QString ma = a.first.right(4) + a.first.left(2), mb = b.first.right(4) + b.first.left(2);
            return ma != mb ? ma < mb : a.second < b.second;
        });
        QList<Cuota> cuotas;
        for (const auto& [mes, c] : r) cuotas.append(c);
        return cuotas;
    }
    const report::Document* unDocumento() const
    {
        // A wrong count is reported without stopping the test, and the null result lets the caller
        // skip its other checks. The document belongs to the recorder, so the pointer is good
        // until limpiar is called.
        EXPECT_EQ(g.s.documentos.size(), 1u);
        return g.s.documentos.size() == 1 ? g.s.documentos.front().get() : nullptr;
    }
    void limpiar()
    {
        g.s.cajas.clear();
        g.s.documentos.clear();
        g.s.titulosVistaPrevia.clear();
    }
};

}  // namespace

// Prints credit 16, the last row, so a print that took the first row instead of the selected one
// would show.
TEST_F(ImpresionesPantallaConsulta, CadaBotonDelCreditoImprimeElCreditoSeleccionadoYLaListaLaDeLaPantalla)
{
    BaseDatos->Execute(u"UPDATE creditos SET tasa = 60 WHERE idcredito = 16"_s);  // the credit sheet prints it
    clickCredito(*f->lvCreditos, 3);  // credit 16 of GOMEZ ANA, three collection lines
    ASSERT_EQ(f->lvCreditos->cell(f->lvCreditos->selectedIndex(), 1), u"000016"_s);
    // An empty caption, as for the promissory note, means that the preview's title is not
    // compared. The caption and the title printed on the sheet are separate texts and pad the
    // number differently.
    const struct {
        GradientButton* boton;
        QString caption;
        const char* campo;
        QStringList textos;
    } casos[] = {
        {f->GGCmdHistorial, u"Imprimir historial de cobros de credito"_s, "LabelTitulo",
         {u"Lista de cobros del credito N°:000016"_s}},
        {f->GGCmdImprimirCredito, u"Datos del credito Nº:0000016"_s, "LabelTitulo", {u"Datos del credito Nº:000016"_s}},
        {f->GGCmdImprimirPagare, {}, "FieldCliente", {u"GOMEZ ANA"_s}},
        {f->GGCmdListadoCreditos, u"Lista de creditos"_s, "FieldNumCredito",
         {u"000010"_s, u"000011"_s, u"000014"_s, u"000016"_s}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.boton->objectName().toStdString());
        limpiar();
        QTest::mouseClick(c.boton, Qt::LeftButton);
        EXPECT_TRUE(g.s.cajas.isEmpty()) << g.s.errores().join(u'\n').toStdString();
        const report::Document* d = unDocumento();
        if (!d) continue;
        if (!c.caption.isEmpty()) {
            EXPECT_EQ(g.s.titulosVistaPrevia, QStringList{c.caption});
        }
        // Compares as many texts as the case gives, because a field can be repeated further on in
        // the document.
        EXPECT_EQ(d->texts(QString::fromLatin1(c.campo)).mid(0, c.textos.size()), c.textos);
    }
    // Reads the document of the last case, the credit list: limpiar empties the recorder at each
    // turn, so the list print must stay last in the table.
    EXPECT_EQ(g.s.documentos.front()->texts(u"LabelTitulo"_s).value(0), u"Lista de creditos vigentes al: 15/03/2027"_s);

    // The list print follows the mode and the client shown.
    f->ComboOpciones->setListIndex(PorCliente);
    fechas(QDate(2026, 1, 1), QDate(2027, 12, 31));
    // Handed over in mixed case on purpose: the printed title must show the name in capitals.
    ASSERT_TRUE(EntregarCliente(u"CONSULTARCREDITOS"_s, 1, u"Perez Juan"_s));
    limpiar();
    QTest::mouseClick(f->GGCmdListadoCreditos, Qt::LeftButton);
    if (const report::Document* d = unDocumento()) {
        EXPECT_EQ(d->texts(u"FieldNumCredito"_s), (QStringList{u"000010"_s, u"000011"_s}));
        EXPECT_EQ(d->texts(u"LabelTitulo"_s).value(0),
                  u"Lista de creditos vigentes del cliente PEREZ JUAN a la fecha: 15/03/2027"_s);
    }
}

// Checks the three installment prints against the rows on screen, first over the whole list and
// then over a narrowed one, with the date range added to the titles.
TEST_F(ImpresionesPantallaConsulta, LasImpresionesDeCuotasTraenLasFilasDeLaListaCadaUnaEnSuOrden)
{
    struct Botones {
        GradientButton* boton;
        bool porMes;
        QString titulo;  // without the range
    };
    const Botones botones[] = {
        {f->GGCmdListadoCuotas, false, u"Listado de cuotas"_s},
        {f->GGCmdListadoMes, true, u"Cuotas agrupadas por mes"_s},
        {f->GGCmdImprimirCupones, false, {}},
    };
    auto comprobar = [&](const QString& rango) {
        // With a single row, any order would pass.
        ASSERT_GT(f->lvcuotas->rowCount(), 1);
        for (const Botones& b : botones) {
            SCOPED_TRACE(b.boton->objectName().toStdString());
            limpiar();
            QTest::mouseClick(b.boton, Qt::LeftButton);
            EXPECT_TRUE(g.s.cajas.isEmpty()) << g.s.errores().join(u'\n').toStdString();
            const report::Document* d = unDocumento();
            if (!d) continue;
            EXPECT_EQ(filasImpresas(*d), b.porMes ? filasListaPorMes() : filasLista());
            if (!b.titulo.isEmpty()) {
                EXPECT_EQ(d->texts(u"LabelTitulo"_s).value(0), b.titulo + rango);
            }
        }
    };
    {
        SCOPED_TRACE("every credit, by first due date");
        f->ComboOrden->setListIndex(1);
        // Called directly so that the list is rebuilt in the new order before it is read.
        f->CargarListaCuotas();
        ASSERT_EQ(filasLista().size(), 9);
        // If both orders were equal here, the month print could follow the list's order and still
        // pass.
        ASSERT_NE(filasLista(), filasListaPorMes());  // the month print's order is its own
        comprobar({});
    }
    {
        SCOPED_TRACE("the selected credit, overdue, in a due-date range");
        f->ComboOrden->setListIndex(0);
        f->ComboFiltroCreditos->setListIndex(1);
        clickCredito(*f->lvCreditos, 0);  // credit 10
        marcar(f->CheckPeriodo);
        f->DTPicker3->setValue(QDate(2027, 1, 1));
        f->DTPicker4->setValue(QDate(2027, 3, 31));
        // Installment 10/06 falls after 31/03 and is left out; the prints must leave it out too.
        ASSERT_EQ(filasLista(), (QList<Cuota>{{10, 1}, {10, 4}, {10, 5}}));
        comprobar(u" desde el: 01/01/2027 al 31/03/2027"_s);
    }
}

TEST_F(ImpresionesPantallaConsulta, ElBotonDeCuotasSeApagaMientrasSuVistaEstaAbiertaYVuelveConCadaFinal)
{
    GrabadoraQueMira mira;
    mira.fijarHoy(kHoyConsulta);
    // The watching recorder takes the place of the fixture's one, so the documents and boxes of
    // this test are counted in mira.
    instalarServicios(&mira);
    for (GradientButton* b : {f->GGCmdListadoCuotas, f->GGCmdListadoMes, f->GGCmdImprimirCupones}) {
        SCOPED_TRACE(b->objectName().toStdString());
        QList<bool> durante;
        // The lambda holds references to this turn's list and button, so it is replaced at each
        // turn before the click.
        mira.alMostrar = [&] { durante << b->isEnabled() << b->gradientOn(); };
        QTest::mouseClick(b, Qt::LeftButton);
        // Exactly two values also show that the preview opened once for the click.
        EXPECT_EQ(durante, (QList<bool>{false, true}));  // disabled, its fill unchanged
        EXPECT_TRUE(b->isEnabled());
    }
    EXPECT_EQ(mira.documentos.size(), 3u);
    EXPECT_TRUE(mira.cajas.isEmpty());
    // Puts the fixture's recorder back before mira goes out of scope; otherwise the services would
    // point at a destroyed object during TearDown.
    instalarServicios(&g.s);
}

TEST_F(ImpresionesPantallaConsulta, CadaNegativaDiceSuMensajeYNoMuestraNada)
{
    // The steps run in order on one screen and their effects add up. The coupon model stays off
    // after the first case, yet the credit without installments still gets its message; the last
    // case has no step because it uses the empty list left by the one before.
    const struct {
        const char* caso;
        std::function<void()> preparar;
        GradientButton* boton;
        QStringList mensajes;
    } casos[] = {
        {"coupons with the coupon model off", [&] { OpcionesSistema.modelofactura1 = false; },
         f->GGCmdImprimirCupones, {}},
        {"no credit selected, installments listed", [&] { f->lvCreditos->clearSelection(); }, f->GGCmdListadoCuotas,
         {u"No hay creditos seleccionados"_s}},
        {"no credit selected, the month print", [&] { f->lvCreditos->clearSelection(); }, f->GGCmdListadoMes,
         {u"No hay creditos seleccionados"_s}},
        {"a credit without installments", [&] { clickCredito(*f->lvCreditos, 2); }, f->GGCmdImprimirCupones,
         {u"No hay cuotas para imprimir"_s}},
        {"a credit without collections", [&] { clickCredito(*f->lvCreditos, 2); }, f->GGCmdHistorial,
         {u"El credito seleccionado N°:14 aun no tiene cobros"_s}},
        {"an empty credit list",
         [&] {
             f->ComboOpciones->setListIndex(Todos);
             fechas(QDate(2020, 1, 1), QDate(2020, 12, 31));
         },
         f->GGCmdListadoCreditos, {u"No hay creditos para imprimir"_s}},
        {"an empty credit list, the history", [] {}, f->GGCmdHistorial, {}},
    };
    // With the installments tied to the selected credit, choosing credit 14 really empties the
    // installment list.
    f->ComboFiltroCreditos->setListIndex(1);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        c.preparar();
        // Comes after the preparation, so that boxes raised by the step itself are not counted as
        // the button's answer.
        limpiar();
        const bool habilitado = c.boton->isEnabled();
        // A disabled button is clicked in code, as a stray click would reach it.
        emit c.boton->clicked();
        // A refusal must give the button back. One that was already disabled is not checked, since
        // the empty list is what keeps it off.
        if (habilitado) {
            EXPECT_TRUE(c.boton->isEnabled());
        }
        // An empty list in the table means a silent refusal: with the coupon model off, or with no
        // credit for the history, no alert may appear.
        EXPECT_EQ(g.s.textos(CajaGrabada::Alerta), c.mensajes);
        EXPECT_TRUE(g.s.errores().isEmpty()) << g.s.errores().join(u'\n').toStdString();
        EXPECT_TRUE(g.s.documentos.empty());
    }
}
