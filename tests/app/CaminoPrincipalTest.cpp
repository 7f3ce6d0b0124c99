// The main road, as an operator walks it: a client entered, a credit granted to that client and its
// note printed, then, a month on, two installments collected (one late) with the receipt, and the
// credit sheet's balance and the tables as they must be.

#include "app/RegistroPrograma.h"
#include "clients/FrmClientesAbm.h"
#include "collections/CobroCuotas.h"
#include "collections/FrmCobrosMasivos.h"
#include "core/datos/Opciones.h"
#include "core/datos/Saldos.h"
#include "core/impresion/ImprimirDatosCredito.h"
#include "core/pantallas/AperturaPantallas.h"
#include "core/pantallas/ScreenRegistry.h"
#include "core/servicios/SelectorCliente.h"
#include "credits/FrmRegistrarCreditos.h"
#include "platform/report/Document.h"
#include "platform/widgets/DatePicker.h"
#include "platform/widgets/DropDownList.h"
#include "platform/widgets/GradientButton.h"
#include "platform/widgets/ReportListView.h"
#include "platform/widgets/TextBox.h"
#include "platform/widgets/UpDown.h"
#include "tests/support/BaseDatosDePrueba.h"
#include "tests/support/FilasLista.h"
#include "tests/support/OpcionesDePrueba.h"
#include "tests/support/ServiciosGrabadora.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace widgets;

namespace {
// Selecting the old text makes the first key replace it. Real key events are sent, so handlers
// that react to typing run as they would for an operator, which setText would not guarantee.
void Escribir(TextBox* t, const QString& texto)
{
    t->setFocus();
    t->selectAll();
    QTest::keyClicks(t, texto);
}

// Uses EXPECT because gtest's ASSERT macros only work in functions returning void; callers
// therefore assert the pointer themselves. The window is made active because Qt gives keyboard
// focus only inside the active window.
template <class T>
T* Abierta(const QString& nombre)
{
    EXPECT_TRUE(AbrirPantalla(nombre)) << nombre.toStdString();
    T* p = ScreenRegistry::instance().find<T>();
    if (p) {
        p->activateWindow();
        QApplication::setActiveWindow(p);
    }
    return p;
}

// In the register opened as picker: the client's row, then "Seleccionar cliente".
void ElegirEnElRegistro(const QString& apellido)
{
    // A failed ASSERT here leaves this helper but not the test, which continues to its own checks
    // on the chosen client.
    auto* r = ScreenRegistry::instance().find<FrmClientesAbm>();
    ASSERT_TRUE(r);
    r->activateWindow();
    QApplication::setActiveWindow(r);
    ASSERT_TRUE(r->GGCmdSeleccionar->isVisible());
    // The loops do not stop at a match, so with several matching rows the last one is picked. The
    // comparison minds case, hence the capitals the callers pass.
    int fila = -1;
    for (int i = 0; i < r->lv->rowCount(); ++i)
        for (int c = 0; c < r->lv->columnCount(); ++c)
            if (r->lv->cell(i, c).startsWith(apellido)) fila = i;
    ASSERT_GE(fila, 0);
    clickRow(*r->lv, fila);
    r->GGCmdSeleccionar->click();
    EXPECT_EQ(ScreenRegistry::instance().find<FrmClientesAbm>(), nullptr);  // the pick closes it
}

// Cells are compared as text, zeros included: credit "000001" and installment "01" match, "1" does
// not. Answers -1 when no row fits.
int FilaDeCuota(const ReportListView* lv, const QString& credito, const QString& cuota)
{
    for (int i = 0; i < lv->rowCount(); ++i)
        if (lv->cell(i, CobCredito) == credito && lv->cell(i, CobCuota) == cuota) return i;
    return -1;
}
}

// One continuous run: each stage works on the rows the previous one saved, and printed documents
// pile up in one list, so the note is index 0, the receipt 1 and the credit sheet 2.
TEST(CaminoPrincipal, UnClienteUnCreditoYUnCobroConMora)
{
    ConServiciosGrabadora g;
    OpcionesDePrueba opciones;
    BaseDatosDePrueba bd(BaseDatosDePrueba::ConDatos);
    // Late interest is on at a rate of 60 and the receipt counter starts at 1; the checks on
    // receipt number 1 and on a final counter of 2 depend on this.
    bd.ejecutar(u"UPDATE configuracion SET aplicarmora = 1, tasamora = 60, aplicarrecibo = 1, ultimonumrecibo = 1"_s);
    // Clears openers and client receivers that an earlier test in the same process may have left,
    // before the program registers its own.
    QuitarAperturas();
    QuitarReceptoresCliente();
    RegistrarPrograma();
    const QDate alta(2027, 3, 15);
    g.s.fijarHoy(alta);

    // The client, typed into the register.
    auto* registro = Abierta<FrmClientesAbm>(u"FrmClientesAbm"_s);
    ASSERT_TRUE(registro);
    registro->GGCmdNuevo->click();
    Escribir(registro->TxtNombre, u"maria elena"_s);
    Escribir(registro->TxtApellido, u"gonzalez"_s);
    Escribir(registro->TxtNumLegajo, u"1501"_s);
    Escribir(registro->TxtNumDocumento, u"27333444"_s);
    Escribir(registro->TxtDomicilio, u"belgrano 1234"_s);
    Escribir(registro->TxtCreditoMaximo, u"50000"_s);
    registro->DTPicker1->setValue(QDate(1979, 8, 14));
    registro->ComboLocalidades->setListIndex(0);
    // click() does not move the focus, so this takes it off the last field typed into before
    // saving.
    registro->TxtNombre->setFocus();
    // Answers are queued before the click, because the question is put and answered while click()
    // is still running.
    g.s.responder(true);
    registro->GGCmdGrabar->click();
    ASSERT_TRUE(g.s.errores().isEmpty()) << g.s.errores().join(u'\n').toStdString();
    ASSERT_EQ(bd.contar(u"clientes"_s), 1);
    registro->GGCmdCerrar->click();

    // The credit: the client picked through the register, twelve monthly installments.
    auto* credito = Abierta<FrmRegistrarCreditos>(u"FrmRegistrarCreditos"_s);
    ASSERT_TRUE(credito);
    // The click returns with the register still open as picker; the choice is made by the helper
    // on the next line.
    credito->GGCmdSeleccionarCliente->click();
    ElegirEnElRegistro(u"GONZALEZ"_s);
    // The client table held a single row after the save, so its id is expected to be 1.
    EXPECT_EQ(credito->IdCliente, 1);
    EXPECT_EQ(credito->TxtTitular->text(), u"GONZALEZ MARIA ELENA"_s);
    QTest::keyClicks(credito->TxtImporteAFinanciar, u"12000"_s);
    // Twelve steps must give twelve installments, which the row count below confirms before
    // anything is generated.
    for (int i = 0; i < 12; ++i) credito->UpDown1->stepUp();
    credito->TxtTasaFinanciacion->setText(u"60"_s);
    credito->DTPicker2->setValue(QDate(2027, 4, 15));
    ASSERT_EQ(credito->lvcuotas->rowCount(), 12);
    g.s.responder(true);
    credito->GGCmdGenerar->click();
    ASSERT_TRUE(g.s.errores().isEmpty()) << g.s.errores().join(u'\n').toStdString();
    ASSERT_EQ(bd.contar(u"cuotas"_s), 12);
    credito->GGCmdImprimirPagare->click();
    ASSERT_EQ(g.s.documentos.size(), 1u);
    EXPECT_EQ(g.s.documentos[0]->texts(u"FieldCliente"_s), QStringList{u"GONZALEZ MARIA ELENA"_s});
    credito->GGCmdCerrar->click();

    // A month on, the day installment 2 falls due: installment 1 is late, installment 2 is not.
    const QDate vto2 = bd.consultar(u"SELECT fechavencimiento1 FROM cuotas WHERE idcredito = 1 AND numcuota = 2"_s)
                           ->Fields(0)
                           .toDate();
    // The date comes from the table, so the test does not repeat the due-date rule. It also tests
    // the boundary: on the due day itself an installment must not yet carry late interest.
    g.s.fijarHoy(vto2);
    auto* cobro = Abierta<FrmCobrosMasivos>(u"FrmCobrosMasivos"_s);
    ASSERT_TRUE(cobro);
    cobro->GGCmdSeleccionarCliente->click();
    ElegirEnElRegistro(u"GONZALEZ"_s);
    const int f1 = FilaDeCuota(cobro->lvcuotas, u"000001"_s, u"01"_s);
    const int f2 = FilaDeCuota(cobro->lvcuotas, u"000001"_s, u"02"_s);
    ASSERT_GE(f1, 0);
    ASSERT_GE(f2, 0);
    tickRow(*cobro->lvcuotas, f1);
    tickRow(*cobro->lvcuotas, f2);
    // Kept as shown on screen: it is typed back as the amount received, then compared with the sum
    // of the saved lines and with the receipt's total.
    const QString subtotal = cobro->TxtSubtotal->text();
    Escribir(cobro->TxtImporteRecibido, subtotal);
    g.s.responder(true);  // confirm
    g.s.responder(true);  // print the receipt
    QTest::mouseClick(cobro->GGCmdCobrar, Qt::LeftButton);
    ASSERT_TRUE(g.s.errores().isEmpty()) << g.s.errores().join(u'\n').toStdString();
    EXPECT_EQ(g.s.textos(CajaGrabada::Exito).last(), u"El cobro fue realizado exitosamente !!!"_s);

    // The tables: both installments collected today, three lines under one receipt (the late one's
    // interest apart), the counter moved on.
    auto lineas = bd.consultar(u"SELECT numcuota, itemcomun, importecobrado, numrecibo FROM ingresos"
                               " ORDER BY numcuota, itemcomun DESC"_s);
    ASSERT_EQ(lineas->RecordCount(), 3);
    Importe cobrado;
    QList<std::pair<int, bool>> partes;
    for (; !lineas->AtEOF(); lineas->MoveNext()) {
        partes << std::pair{int(lineas->Fields(u"numcuota"_s).toLong()), lineas->Fields(u"itemcomun"_s).toBool()};
        EXPECT_EQ(lineas->Fields(u"numrecibo"_s).toLong(), 1);
        cobrado = cobrado + lineas->Fields(u"importecobrado"_s).toCurrency();
    }
    // Descending order puts itemcomun true first: installment 1 gives its common line, then the
    // interest line, and installment 2 a common line alone.
    EXPECT_EQ(partes, (QList<std::pair<int, bool>>{{1, true}, {1, false}, {2, true}}));
    // If the interest were dropped or counted twice in the saved lines, their sum would differ
    // from the subtotal shown.
    EXPECT_EQ(cobrado.texto(), Importe::parsear(subtotal).value().texto());
    EXPECT_EQ(bd.consultar(u"SELECT count(*) AS n FROM cuotas WHERE fechacobro = :h"_s, {{u":h"_s, vto2}})
                  ->Fields(0)
                  .toLong(),
              2);
    // Two installments share one receipt, so the counter moves from 1 to 2 and not to 3.
    EXPECT_EQ(bd.consultar(u"SELECT ultimonumrecibo FROM configuracion"_s)->Fields(0).toLong(), 2);
    ASSERT_EQ(g.s.documentos.size(), 2u);
    // Comparing whole lists also fails if the total is printed more than once.
    EXPECT_EQ(g.s.documentos[1]->texts(u"SubReport1/FieldTotal"_s), QStringList{subtotal});

    // The credit sheet owes the ten installments left, with no late interest yet.
    auto resto = bd.consultar(u"SELECT sum(importevencimiento1) AS s FROM cuotas WHERE idcredito = 1 AND numcuota > 2"_s,
                              {}, {{u"s"_s, dao::FieldType::Currency}});
    // A sum() column has no declared type, so the query names it Currency for toCurrency() to
    // read.
    const Importe debe = resto->Fields(u"s"_s).toCurrency();
    // The expected figure is summed straight from the unpaid rows, independently of the balance
    // function being tested.
    EXPECT_EQ(ObtenerSaldoCredito(1, vto2), debe);
    ImprimirDatosCredito(1);
    ASSERT_EQ(g.s.documentos.size(), 3u);
    EXPECT_EQ(g.s.documentos[2]->texts(u"FieldSaldoTotal"_s), QStringList{debe.texto()});
    EXPECT_TRUE(g.s.errores().isEmpty()) << g.s.errores().join(u'\n').toStdString();

    // The screens are closed before the registrations they may use are removed. A failed ASSERT
    // above skips this cleanup; the two removals at the start clear what such a run leaves in
    // those registries.
    ScreenRegistry::instance().closeAll();
    QuitarReceptoresCliente();
    QuitarAperturas();
    FijarFormularioPadre(QString());
}
