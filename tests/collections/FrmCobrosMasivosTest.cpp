/*
 * Works the mass collection screen as an operator would, with key presses and mouse clicks, and
 * checks its widgets, the message boxes, the database rows and the receipt. PantallaCobro opens
 * the screen through AbrirPantalla and holds it in f; a collection then needs a client (Elegir),
 * ticks (Tildar) and money (Recibir) before the collect button is clicked. Answers to questions
 * are queued with g.s.responder ahead of that click, because the click runs the collection through
 * to its end. The screen opens on 15/03/2027 with receipt 41 proposed.
 */
#include "collections/FrmCobrosMasivos.h"
#include "collections/RegistroCobros.h"
#include "core/pantallas/AperturaPantallas.h"
#include "core/pantallas/MDIPrincipal.h"
#include "core/pantallas/ScreenRegistry.h"
#include "core/servicios/SelectorCliente.h"
#include "platform/report/Document.h"
#include "platform/widgets/DatePicker.h"
#include "platform/widgets/GradientButton.h"
#include "platform/widgets/MultiLineTextBox.h"
#include "platform/widgets/ReportListView.h"
#include "platform/widgets/TextBox.h"
#include "tests/collections/PruebaCobro.h"
#include "tests/support/Teclear.h"

#include <QAction>
#include <QCheckBox>
#include <QToolButton>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {
// Finds a row by its contents, since its index changes when the list is filtered or rebuilt. The
// comparison is on the text shown, so "2" does not find "02". Gives the first match, or -1 when
// there is none.
int FilaDe(const widgets::ReportListView* lv, const QString& credito, const QString& cuota)
{
    for (int i = 0; i < lv->rowCount(); ++i)
        if (lv->cell(i, CobCredito) == credito && lv->cell(i, CobCuota) == cuota) return i;
    return -1;
}
}

// Holds the screen open, active and without a client. From the base fixture come g.s, which
// records boxes and documents, and Tablas(), a text snapshot of the data: two equal snapshots mean
// that a click wrote nothing there.
class PantallaCobro : public PruebaCobro {
protected:
    void SetUp() override
    {
        PruebaCobro::SetUp();
        // Openers and client receivers are shared between tests, so they are dropped before this
        // screen registers its own.
        QuitarAperturas();
        QuitarReceptoresCliente();
        RegistrarCobrosMasivos();
        ASSERT_TRUE(AbrirPantalla(u"FrmCobrosMasivos"_s));
        f = ScreenRegistry::instance().find<FrmCobrosMasivos>();
        ASSERT_TRUE(f);
        f->activateWindow();
        // A widget has the focus only in the active window, so the hasFocus() checks depend on
        // this wait.
        ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    }
    void TearDown() override
    {
        ScreenRegistry::instance().closeAll();
        QuitarAperturas();
        QuitarReceptoresCliente();
        // Elegir returns early when its assertion fails and then leaves the caller name set;
        // clearing it here keeps it out of the next test.
        FijarFormularioPadre(QString());
        PruebaCobro::TearDown();
    }
    // Plays the part of the client picker: names this screen as the caller, delivers the id and
    // name, then clears the caller. A failed assertion ends just this helper and not the test, so
    // the tests check what arrived for themselves.
    void Elegir(std::int32_t id, const char* nombre)
    {
        FijarFormularioPadre(u"COBROSMASIVOS"_s);
        ASSERT_TRUE(EntregarCliente(FormularioPadre(), id, QString::fromLatin1(nombre)));
        FijarFormularioPadre(QString());
    }
    // The operator's tick: the row made current, then Space.
    void Tildar(const char* credito, const char* cuota)
    {
        // Space toggles, so a second call on the same row unticks it. The index is checked first
        // because FilaDe gives -1 for a pair that is not listed.
        const int i = FilaDe(f->lvcuotas, QString::fromLatin1(credito), QString::fromLatin1(cuota));
        ASSERT_GE(i, 0) << credito << "/" << cuota;
        f->lvcuotas->selectRow(i);
        QTest::keyClick(f->lvcuotas, Qt::Key_Space);
    }
    void Recibir(const char* importe)
    {
        f->TxtImporteRecibido->clear();
        QTest::keyClicks(f->TxtImporteRecibido, QString::fromLatin1(importe));
    }

    FrmCobrosMasivos* f = nullptr;
};

TEST_F(PantallaCobro, SeAbreSinClienteYElegirloMuestraSusCuotas)
{
    EXPECT_EQ(f->windowTitle(), u"Cobrar cuotas"_s);
    EXPECT_EQ(f->TxtCliente->text(), IndicacionCliente());
    EXPECT_EQ(f->TxtNumRecibo->text(), u"0000041"_s);
    EXPECT_EQ(f->DTPicker1->value(), QDate(2027, 3, 15));
    EXPECT_TRUE(f->CheckCobradas->isChecked());
    EXPECT_EQ(f->lvcuotas->rowCount(), 0);

    // The select button names this screen as the picker's caller and opens the register.
    int aperturas = 0;
    RegistrarApertura(u"FrmClientesAbm"_s, [&] { ++aperturas; });
    QTest::mouseClick(f->GGCmdSeleccionarCliente, Qt::LeftButton);
    EXPECT_EQ(FormularioPadre(), u"COBROSMASIVOS"_s);
    EXPECT_EQ(aperturas, 1);

    Elegir(1, "PEREZ JUAN");
    EXPECT_EQ(f->IdCliente, 1);
    EXPECT_EQ(f->TxtCliente->text(), u"PEREZ JUAN"_s);
    // Six rows, one of them already collected. The total is what is still owed: 1136.30 for 02,
    // 603.40 for 03 and 3000.00 for the other three open rows make 4739.70.
    ASSERT_EQ(f->lvcuotas->rowCount(), 6);
    EXPECT_EQ(f->TxtImporteTotal->text(), u"4739.70"_s);
    EXPECT_TRUE(f->GGCmdCobrar->isEnabled());
    const int vencida = FilaDe(f->lvcuotas, u"000007"_s, u"02"_s);
    EXPECT_EQ(f->lvcuotas->cell(vencida, CobSaldo), u"1136.30"_s);
    // The colour goes by the state of the installment: red for this row, green for the collected
    // 01, blue for 05. Bold is set cell by cell, on column 5 and not on 9.
    EXPECT_EQ(f->lvcuotas->row(vencida)->foreground(0).color(), QColor(255, 0, 0));
    EXPECT_TRUE(f->lvcuotas->row(vencida)->font(5).bold());
    EXPECT_FALSE(f->lvcuotas->row(vencida)->font(9).bold());
    EXPECT_EQ(f->lvcuotas->row(FilaDe(f->lvcuotas, u"000007"_s, u"01"_s))->foreground(3).color(), QColor(0, 128, 0));
    EXPECT_EQ(f->lvcuotas->row(FilaDe(f->lvcuotas, u"000007"_s, u"05"_s))->foreground(0).color(), QColor(0, 0, 255));

    f->CheckCobradas->click();
    EXPECT_EQ(f->lvcuotas->rowCount(), 5);

    f->GGCmdNuevo_Click();
    EXPECT_EQ(f->TxtCliente->text(), IndicacionCliente());
    EXPECT_EQ(f->IdCliente, 0);
    EXPECT_EQ(f->lvcuotas->rowCount(), 0);
    EXPECT_FALSE(f->GGCmdCobrar->isEnabled());
    EXPECT_EQ(f->TxtNumRecibo->text(), u"0000041"_s);
    EXPECT_TRUE(g.s.cajas.isEmpty());
}

// The date back to today must not list the cleared client's installments again under the prompt.
TEST_F(PantallaCobro, LimpiarConOtraFechaDejaLaPantallaSinCliente)
{
    Elegir(1, "PEREZ JUAN");
    // The date has to leave the 15th first. Clearing then really changes it back, and that change
    // is what could list the installments again; with the date untouched this path would not run.
    f->DTPicker1->setValue(QDate(2027, 4, 20));
    ASSERT_EQ(f->lvcuotas->rowCount(), 6);
    QTest::mouseClick(f->GGCmdNuevo, Qt::LeftButton);
    EXPECT_EQ(f->DTPicker1->value(), QDate(2027, 3, 15));
    EXPECT_EQ(f->TxtCliente->text(), IndicacionCliente());
    EXPECT_EQ(f->IdCliente, 0);
    EXPECT_EQ(f->lvcuotas->rowCount(), 0);
    EXPECT_EQ(f->TxtImporteTotal->text(), u"0"_s);
    EXPECT_FALSE(f->GGCmdCobrar->isEnabled());
    EXPECT_TRUE(g.s.cajas.isEmpty());
}

TEST_F(PantallaCobro, OtroClienteDelMismoNombreTraeSusPropiasCuotas)
{
    Elegir(1, "PEREZ JUAN");
    ASSERT_EQ(f->lvcuotas->rowCount(), 6);
    // Client 3 has the same name as client 1, so the text in the client box stays the same. A
    // refresh that waited for that text to change would leave the six rows of client 1 standing.
    Elegir(3, "PEREZ JUAN");
    EXPECT_EQ(f->IdCliente, 3);
    ASSERT_EQ(f->lvcuotas->rowCount(), 1);
    EXPECT_EQ(f->lvcuotas->cell(0, CobCredito), u"000030"_s);
}

TEST_F(PantallaCobro, ElVueltoSigueCadaTildeYCadaImporteRecibido)
{
    Elegir(1, "PEREZ JUAN");
    Tildar("000007", "02");
    EXPECT_EQ(f->TxtCuotasACobrar->text(), u"1"_s);
    EXPECT_EQ(f->TxtImporteACobrar->text(), u"1136.30"_s);
    EXPECT_EQ(f->TxtSubtotal->text(), u"1136.30"_s);
    Recibir("1200");
    // 1200.00 received less 1136.30 selected.
    EXPECT_EQ(f->TxtVuelto->text(), u"63.70"_s);
    EXPECT_EQ(f->TxtMensaje->text(), u"COBRO TOTAL"_s);
    // A new tick raises the subtotal above what was received: no change is due any more.
    Tildar("000007", "03");
    // 1136.30 + 603.40 = 1739.70, which is 539.70 more than was received; the change stops at 0.00
    // instead of going negative.
    EXPECT_EQ(f->TxtSubtotal->text(), u"1739.70"_s);
    EXPECT_EQ(f->TxtVuelto->text(), u"0.00"_s);
    EXPECT_EQ(f->TxtMensaje->text(), u"COBRO PARCIAL"_s);
    // A collected row counts for nothing.
    Tildar("000007", "01");
    EXPECT_EQ(f->TxtCuotasACobrar->text(), u"2"_s);
    EXPECT_EQ(f->TxtSubtotal->text(), u"1739.70"_s);
    // Unticks 02: 1739.70 - 1136.30 = 603.40, and 1200.00 - 603.40 = 596.60.
    Tildar("000007", "02");
    EXPECT_EQ(f->TxtSubtotal->text(), u"603.40"_s);
    EXPECT_EQ(f->TxtVuelto->text(), u"596.60"_s);
    EXPECT_TRUE(g.s.cajas.isEmpty());
}

TEST_F(PantallaCobro, MenosDineroQueLoSeleccionadoNoSeGraba)
{
    Elegir(1, "PEREZ JUAN");
    const QStringList antes = Tablas();
    Tildar("000007", "02");
    Tildar("000007", "03");
    Recibir("1000");
    // 1000 against 1739.70 is refused before the confirmation is asked. The focus goes to the
    // amount and the ticks stay, so the operator can correct the figure and click again.
    QTest::mouseClick(f->GGCmdCobrar, Qt::LeftButton);
    EXPECT_EQ(g.s.textos(CajaGrabada::Alerta),
              QStringList{u"El importe entregado por el cliente es menor que el importe seleccionado: "
                          u"no se registran cobros parciales"_s});
    EXPECT_TRUE(f->TxtImporteRecibido->hasFocus());
    EXPECT_TRUE(g.s.textos(CajaGrabada::Pregunta).isEmpty());
    EXPECT_EQ(Tablas(), antes);
    EXPECT_TRUE(f->lvcuotas->isChecked(FilaDe(f->lvcuotas, u"000007"_s, u"02"_s)));
    EXPECT_EQ(f->TxtSubtotal->text(), u"1739.70"_s);
}

// The amount received as an Argentine operator writes it: "1.800" would read as 1.80 pesos.
TEST_F(PantallaCobro, UnImporteRecibidoConComaOPuntoDeMilesNoSeGraba)
{
    struct Caso {
        const char* texto;
        QString mensaje;
    };
    // The two texts fail for different reasons: 1.800 reads as a number but has three decimals,
    // while the comma makes 1800,50 no number at all. Read as 1.80, the first would also fall
    // short of the 1136.30 ticked, yet the alert is about how it is written, so that is checked
    // before the amount.
    const Caso casos[] = {
        {"1.800", u"El importe entregado por el cliente debe escribirse con punto decimal y sin separador de miles "
                  u"(ejemplo: 1500.50)"_s},
        {"1800,50", u"El importe entregado por el cliente debe ser numerico"_s},
    };
    Elegir(1, "PEREZ JUAN");
    const QStringList antes = Tablas();
    Tildar("000007", "02");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        g.s.cajas.clear();
        TeclearEn(f->TxtImporteRecibido, QString::fromLatin1(c.texto));
        QTest::mouseClick(f->GGCmdCobrar, Qt::LeftButton);
        EXPECT_EQ(g.s.textos(CajaGrabada::Alerta), QStringList{c.mensaje});
        EXPECT_TRUE(g.s.textos(CajaGrabada::Pregunta).isEmpty());
        EXPECT_TRUE(f->TxtImporteRecibido->hasFocus());
        EXPECT_EQ(Tablas(), antes);
    }
}

TEST_F(PantallaCobro, GrabaElCobroYOfreceElRecibo)
{
    Elegir(1, "PEREZ JUAN");
    Tildar("000007", "02");
    Tildar("000007", "03");
    Recibir("2000");
    // The quoted X is stored with two blanks before it and nothing after: the opening quote turns
    // into a blank and the closing one leaves no trace. The rows below expect that text.
    QTest::keyClicks(f->TxtObservaciones, u"PAGO EN CAJA 'X'"_s);
    g.s.responder(true);  // confirm
    g.s.responder(true);  // print the receipt
    QTest::mouseClick(f->GGCmdCobrar, Qt::LeftButton);
    ASSERT_TRUE(g.s.errores().isEmpty()) << g.s.errores().join(u'\n').toStdString();
    EXPECT_EQ(g.s.textos(CajaGrabada::Exito), QStringList{u"El cobro fue realizado exitosamente !!!"_s});

    QStringList lineas;
    // Field 5, counting from 0, holds the receipt number, so this keeps the rows of the new
    // collection.
    for (const QString& fila : Tablas())
        if (fila.section(u'|', 5, 5) == u"41"_s) lineas << fila;
    // Two rows per installment, with amounts stored times 10000: 11000000 and 363000 are the
    // 1100.00 and 36.30 that make up the 1136.30 of 02, and 6000000 and 34000 the 603.40 of 03.
    // The value after the receipt number is 1 on the first row of a pair and 0 on the second.
    EXPECT_EQ(lineas, (QStringList{u"6|7|2|2027-03-15|11000000|41|1||PAGO EN CAJA  X"_s,
                                   u"7|7|2|2027-03-15|363000|41|0||PAGO EN CAJA  X"_s,
                                   u"8|7|3|2027-03-15|6000000|41|1||PAGO EN CAJA  X"_s,
                                   u"9|7|3|2027-03-15|34000|41|0||PAGO EN CAJA  X"_s}));
    EXPECT_EQ(Contador(), 42);

    // The receipt of the lines just recorded.
    ASSERT_EQ(g.s.documentos.size(), 1u);
    const report::Document& d = *g.s.documentos.front();
    EXPECT_EQ(d.texts(u"SubReport1/FieldNumRecibo"_s), QStringList{u"000041"_s});
    EXPECT_EQ(d.texts(u"SubReport1/FieldCliente"_s), QStringList{u"PEREZ JUAN"_s});
    EXPECT_EQ(d.texts(u"SubReport1/FieldCuota"_s), (QStringList{u"2/7"_s, u"2/7"_s, u"3/7"_s, u"3/7"_s}));
    EXPECT_EQ(d.texts(u"SubReport1/FieldSubtotal"_s),
              (QStringList{u"1100.00"_s, u"36.30"_s, u"600.00"_s, u"3.40"_s}));
    EXPECT_EQ(d.texts(u"SubReport1/FieldTotal"_s), QStringList{u"1739.70"_s});
    EXPECT_EQ(d.texts(u"SubReport2/FieldTotal"_s), QStringList{u"1739.70"_s});

    // The list is rebuilt, the boxes reset and the next number proposed.
    EXPECT_EQ(f->lvcuotas->cell(FilaDe(f->lvcuotas, u"000007"_s, u"02"_s), CobEstado), u"Cobrada"_s);
    EXPECT_EQ(f->lvcuotas->cell(FilaDe(f->lvcuotas, u"000007"_s, u"03"_s), CobEstado), u"Cobrada *"_s);
    EXPECT_EQ(f->TxtCuotasACobrar->text(), u"0"_s);
    EXPECT_EQ(f->TxtSubtotal->text(), u"0"_s);
    EXPECT_TRUE(f->TxtImporteRecibido->text().isEmpty());
    EXPECT_EQ(f->TxtNumRecibo->text(), u"0000042"_s);

    // Clicking again records nothing twice: no tick is left.
    g.s.cajas.clear();
    QTest::mouseClick(f->GGCmdCobrar, Qt::LeftButton);
    EXPECT_EQ(g.s.textos(CajaGrabada::Alerta), QStringList{u"Debe seleccionar cuotas para cobrar"_s});
    EXPECT_EQ(base.contar(u"ingresos"_s), 9);
}

// The amount boxes are emptied once the collection is stored, before the notice and the receipt tell
// of it; a collection that fails leaves them as the operator had them.
TEST_F(PantallaCobro, LosImportesSeVacianAntesDelAvisoYQuedanSiFalla)
{
    Elegir(1, "PEREZ JUAN");
    Tildar("000007", "02");
    Recibir("2000");
    QStringList vistos;
    // Runs while a box is being shown, so it catches what the amounts hold at that moment; a check
    // after the click would see just the final state.
    g.s.alMostrar = [&](const CajaGrabada& c) {
        vistos << c.texto + u" | "_s + f->TxtCuotasACobrar->text() + u" | "_s + f->TxtImporteACobrar->text();
    };
    g.s.responder(true);   // confirm
    g.s.responder(false);  // no receipt
    QTest::mouseClick(f->GGCmdCobrar, Qt::LeftButton);
    EXPECT_EQ(vistos, (QStringList{u"¿Confirma el cobro de las cuotas seleccionadas? | 1 | 1136.30"_s,
                                   u"El cobro fue realizado exitosamente !!! | 0 | 0"_s,
                                   u"¿Desea imprimir el recibo? | 0 | 0"_s}));

    vistos.clear();
    g.s.cajas.clear();
    Tildar("000007", "04");
    Recibir("2000");
    // Makes the next insert into ingresos fail in the middle of a real collection. A TEMP trigger
    // exists on the connection that creates it, so this relies on the screen writing through the
    // same connection as base.
    base.ejecutar(u"CREATE TEMP TRIGGER falla BEFORE INSERT ON ingresos BEGIN SELECT RAISE(ABORT, 'disco lleno'); END"_s);
    g.s.responder(true);
    QTest::mouseClick(f->GGCmdCobrar, Qt::LeftButton);
    ASSERT_EQ(g.s.errores().size(), 1);
    EXPECT_EQ(f->TxtCuotasACobrar->text(), u"1"_s);
    EXPECT_EQ(f->TxtImporteACobrar->text(), u"1000.00"_s);
    EXPECT_TRUE(f->lvcuotas->isChecked(FilaDe(f->lvcuotas, u"000007"_s, u"04"_s)));
    base.ejecutar(u"DROP TRIGGER temp.falla"_s);
}

// A second click on "Grabar cobro" while the confirmation is still up records nothing of its own.
TEST_F(PantallaCobro, UnSegundoClicConLaConfirmacionAbiertaNoCobraDosVeces)
{
    Elegir(1, "PEREZ JUAN");
    Tildar("000007", "02");
    Recibir("2000");
    bool otroClic = true;
    g.s.alMostrar = [&](const CajaGrabada& c) {
        if (c.tipo != CajaGrabada::Pregunta || !otroClic) return;
        // Cleared before the nested click, or a question raised by that click would click again
        // without end.
        otroClic = false;
        QTest::mouseClick(f->GGCmdCobrar, Qt::LeftButton);
    };
    g.s.responder(true);   // confirm
    g.s.responder(true);   // a second confirmation, should one be asked
    g.s.responder(false);  // no receipt
    const int antes = base.contar(u"ingresos"_s);
    QTest::mouseClick(f->GGCmdCobrar, Qt::LeftButton);
    // Proves that the nested click took place; without it the counts below would pass with nothing
    // tested.
    EXPECT_FALSE(otroClic);
    EXPECT_EQ(g.s.textos(CajaGrabada::Pregunta),
              (QStringList{u"¿Confirma el cobro de las cuotas seleccionadas?"_s, u"¿Desea imprimir el recibo?"_s}));
    EXPECT_EQ(g.s.textos(CajaGrabada::Exito), QStringList{u"El cobro fue realizado exitosamente !!!"_s});
    // Installment 02 is stored as two rows, so collecting it twice would have added four.
    EXPECT_EQ(base.contar(u"ingresos"_s), antes + 2);
    EXPECT_EQ(Contador(), 42);
}

TEST_F(PantallaCobro, ElMenuYLaImagenDeLaBarraAbrenLaPantalla)
{
    // The screen opened by SetUp is closed first, or find() would return it and say nothing about
    // the menu.
    ScreenRegistry::instance().closeAll();
    {
        MDIPrincipal m;
        EXPECT_TRUE(m.mmasiva->isEnabled());
        EXPECT_TRUE(m.Image8->isEnabled());
        m.mmasiva->trigger();
        auto* abierta = ScreenRegistry::instance().find<FrmCobrosMasivos>();
        ASSERT_TRUE(abierta);
        EXPECT_EQ(abierta->TxtNumRecibo->text(), u"0000041"_s);
        abierta->GGCmdCerrar_Click();
        EXPECT_FALSE(ScreenRegistry::instance().find<FrmCobrosMasivos>());
        QTest::mouseClick(m.Image8, Qt::LeftButton);
        EXPECT_TRUE(ScreenRegistry::instance().find<FrmCobrosMasivos>());
        ScreenRegistry::instance().closeAll();
    }
    EXPECT_TRUE(g.s.cajas.isEmpty());
}
