/*
 * Loads one client with a partly paid credit, opens the collection screen, hands it that client
 * and works it as an operator would: two rows ticked by keyboard, the amount typed, the collect
 * button's handler run. The screen is saved before and after, and the receipt is taken from the
 * recorder's documents. The recording services answer the questions, so no box waits for anyone.
 * The screen's registration and the database must be ready beforehand.
 */
#include "tools/screenshots/FotosCobro.h"

#include "collections/FrmCobrosMasivos.h"
#include "collections/RegistroCobros.h"
#include "core/pantallas/AperturaPantallas.h"
#include "core/datos/Opciones.h"
#include "core/pantallas/ScreenRegistry.h"
#include "core/servicios/SelectorCliente.h"
#include "platform/widgets/ReportListView.h"
#include "platform/widgets/TextBox.h"
#include "reports/RegistroLayouts.h"
#include "tests/support/BaseDatosDePrueba.h"
#include "tests/support/ServiciosGrabadora.h"
#include "tools/screenshots/Impresos.h"

#include <QApplication>
#include <QTest>

namespace {
Importe Pesos(const char* t) { return *Importe::parsear(QString::fromLatin1(t)); }

void asentar()
{
    // Several passes, because handling one event can queue others, such as a repaint after a
    // layout.
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
}

// A client with a twelve-installment credit from October 2026; the first two are overdue at today.
void CargarCliente(BaseDatosDePrueba& bd)
{
    bd.ejecutar(QStringLiteral("UPDATE configuracion SET aplicarmora = 1, tasamora = 36.5, ultimonumrecibo = 41,"
                               " empresa = 'CREDITOS DEL SUR', ciudad = 'CORDOBA'"));
    bd.insertar(QStringLiteral("clientes"), {{"Idcliente", 61}, {"apellido", "PEREZ"}, {"nombre", "JUAN CARLOS"},
                                             {"numlegajo", "42"}, {"domicilio", "SAN MARTIN 123"},
                                             {"cadciudad", "VILLA MARIA"}, {"telefono", "4567890"}});
    bd.insertar(QStringLiteral("creditos"), {{"idcredito", 67}, {"idcliente", 61}, {"numcuotas", 12},
                                             {"importeafinanciar", Pesos("10000")}, {"importesellado", Pesos("0")}});
    for (int n = 1; n <= 12; ++n) {
        // Due dates run from 10/12/2026 to 10/11/2027, one a month.
        const QDate vto = QDate(2026, 12, 10).addMonths(n - 1);
        bd.insertar(QStringLiteral("cuotas"),
                    {{"numfactura", 6700 + n}, {"idcredito", 67}, {"numcuota", n}, {"fechavencimiento1", vto},
                     {"fechavencimiento2", vto}, {"importevencimiento1", Pesos("1200")},
                     {"importevencimiento2", Pesos("1200")}, {"importeamortizacion", Pesos("833.33")},
                     {"importeinteres", Pesos("366.67")}, {"importegastos", Pesos("0")},
                     {"importeseguros", Pesos("0")}, {"importeimpuestos", Pesos("0")}});
    }
    // Plain SQL bypasses the amount type, so the figure is written in the column's own scale:
    // 12000000 here goes with the 1200 of the collection row below, a factor of 10000.
    bd.ejecutar(QStringLiteral("UPDATE cuotas SET fechacobro = '2026-12-10', importecobrado = 12000000 WHERE idcredito = 67 AND numcuota = 1"));
    bd.insertar(QStringLiteral("ingresos"), {{"idingreso", 6001}, {"idcredito", 67}, {"numcuota", 1},
                                             {"fechacobro", QDate(2026, 12, 10)}, {"importecobrado", Pesos("1200")},
                                             {"numrecibo", 40}, {"itemcomun", true}});
}

void Tildar(FrmCobrosMasivos* f, int fila)
{
    f->lvcuotas->selectRow(fila);
    QTest::keyClick(f->lvcuotas, Qt::Key_Space);
}
}

void FotosCobro(BaseDatosDePrueba& bd, ServiciosGrabadora& servicios, const QString& carpeta,
                const std::function<void(const QImage&, const QString&)>& guardar)
{
    // A full copy, put back at the end, so that option values changed during this run don't reach
    // the pictures taken later.
    const TOpcionesSistema antes = OpcionesSistema;
    CargarCliente(bd);
    AbrirPantalla(QStringLiteral("FrmCobrosMasivos"));
    auto* f = ScreenRegistry::instance().find<FrmCobrosMasivos>();
    if (!f) return;
    EntregarCliente(QStringLiteral("COBROSMASIVOS"), 61, QStringLiteral("PEREZ JUAN CARLOS"));
    Tildar(f, 1);
    Tildar(f, 2);
    // Two installments of 1200 come to 2400, which leaves 200 of the amount received for late
    // interest.
    QTest::keyClicks(f->TxtImporteRecibido, QStringLiteral("2600"));
    asentar();
    guardar(f->grab().toImage(), QStringLiteral("FrmCobrosMasivos"));

    // The answers have to be waiting before the button's handler runs, in the order in which the
    // questions come.
    servicios.responder(true);  // confirm
    servicios.responder(true);  // print the receipt
    const std::size_t impresos = servicios.documentos.size();
    f->GGCmdCobrar_Click();
    asentar();
    guardar(f->grab().toImage(), QStringLiteral("FrmCobrosMasivos-cobrado"));
    GuardarImpresos(servicios, impresos, {QStringLiteral("ARRecibo")}, carpeta, guardar);
    f->closeScreen();
    asentar();
    OpcionesSistema = antes;
}
