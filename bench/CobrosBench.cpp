// The collection screen over the synthetic portfolio: filling the list of a client with five credits
// of 24 installments, and recording a collection of ten installments on the disk folder of the
// fixture (the program's own connection settings).
#include "CarteraSintetica.h"

#include "collections/CobroCuotas.h"
#include "collections/FrmCobrosMasivos.h"
#include "core/datos/Conexion.h"
#include "core/datos/Opciones.h"
#include "platform/widgets/ReportListView.h"
#include "platform/widgets/TextBox.h"
#include "tests/support/BaseDatosDePrueba.h"
#include "tests/support/ServiciosGrabadora.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <chrono>

namespace {

// Creates the one QApplication on first use. argc and argv are static because QApplication needs
// them to stay valid for as long as it lives, and nombre is a writable array because argv takes
// char pointers.
QApplication& aplicacion()
{
    static int argc = 1;
    static char nombre[] = "CobrosBench";
    static char* argv[] = {nombre, nullptr};
    static QApplication* app = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    return *app;
}

struct Entorno {
    ConServiciosGrabadora g;
    BaseDatosDePrueba base;
    CarteraGenerada cartera;
    ParametrosCartera parametros;
};

Entorno& entorno()
{
    static Entorno* e = [] {
        // Comes before the fixture and the forms, since widgets can't be created without a
        // QApplication.
        aplicacion();
        auto* n = new Entorno;
        n->g.s.fijarHoy(n->parametros.hoy);
        n->cartera = GenerarCartera(*EspacioTrabajo, *BaseDatos, n->parametros);
        // The same settings go into the table and, just below, into OpcionesSistema, so code
        // reading either one finds the same values. 500000 is also the number Deshacer puts back.
        BaseDatos->Execute(QStringLiteral("INSERT INTO configuracion (aplicarmora, tasamora, aplicarrecibo, ultimonumrecibo)"
                                          " VALUES (1, 40, 1, 500000)"));
        OpcionesSistema.aplicarmora = true;
        OpcionesSistema.tasamora = 40;
        OpcionesSistema.aplicarrecibo = true;
        return n;
    }();
    return *e;
}

void BM_ListaCobroCincoCreditos(benchmark::State& state)
{
    Entorno& e = entorno();
    std::size_t filas = 0;
    for (auto _ : state) {
        const ListaCobro l = CargarListaCuotasCobro(e.cartera.clienteCincoCreditos, true, e.parametros.hoy);
        filas = l.filas.size();
        // Keeps the compiler from discarding work on a list of which only the size is used.
        benchmark::DoNotOptimize(l);
    }
    state.counters["filas"] = double(filas);
    state.counters["errores"] = e.g.s.errores().size();
}
BENCHMARK(BM_ListaCobroCincoCreditos)->Unit(benchmark::kMillisecond);

// The same list with the widget filled, as the screen shows it.
void BM_PantallaCobroCincoCreditos(benchmark::State& state)
{
    Entorno& e = entorno();
    // The form is built once and given its client directly; the loop times only the refill.
    FrmCobrosMasivos f;
    f.IdCliente = e.cartera.clienteCincoCreditos;
    f.TxtCliente->setText(QStringLiteral("CLIENTE"));
    for (auto _ : state) f.ActualizarPantalla();
    state.counters["filas"] = f.lvcuotas->rowCount();
}
BENCHMARK(BM_PantallaCobroCincoCreditos)->Unit(benchmark::kMillisecond);

// Ten unpaid installments of the client, as the screen's rows hold them.
EntradasCobro DiezCuotas(Entorno& e)
{
    const ListaCobro l = CargarListaCuotasCobro(e.cartera.clienteCincoCreditos, false, e.parametros.hoy);
    EntradasCobro en;
    en.cliente = QStringLiteral("CLIENTE");
    en.idcliente = e.cartera.clienteCincoCreditos;
    en.fecha = e.parametros.hoy;
    en.numRecibo = QStringLiteral("900001");
    for (const FilaCobro& f : l.filas) {
        // A list with fewer than ten rows gives a smaller collection, which the cuotas counter
        // would show.
        if (en.cuotas.size() == 10) break;
        en.cuotas.push_back({true, f.celdas[CobCredito], f.celdas[CobCuota], f.celdas[CobSaldo], f.celdas[CobComprobante],
                             f.celdas[CobMora], f.celdas[CobFechaCobro]});
    }
    return en;
}

// Puts back what a collection changed: the installments become unpaid, the rows added to ingresos
// go and the receipt counter returns to its start. Each credit of this client has at least 12
// installments not yet due, so ten collected ones can't complete it.
void Deshacer(const EntradasCobro& en, std::int32_t ultimoIngreso)
{
    for (const CuotaACobrar& c : en.cuotas)
        BaseDatos->Execute(QStringLiteral("UPDATE cuotas SET fechacobro = NULL, importecobrado = NULL"
                                          " WHERE idcredito = :c AND numcuota = :q"),
                           {{QStringLiteral(":c"), c.credito.toInt()}, {QStringLiteral(":q"), c.cuota.toInt()}});
    // Relies on new rows getting ids above the maximum read before the first save.
    BaseDatos->Execute(QStringLiteral("DELETE FROM ingresos WHERE idingreso > :id"), {{QStringLiteral(":id"), ultimoIngreso}});
    BaseDatos->Execute(QStringLiteral("UPDATE configuracion SET ultimonumrecibo = 500000"));
}

std::int32_t UltimoIngreso()
{
    return BaseDatos->OpenRecordset(QStringLiteral("SELECT MAX(idingreso) AS m FROM ingresos"))->Fields(0).toLong();
}

void BM_RegistrarCobroDiezCuotas(benchmark::State& state)
{
    Entorno& e = entorno();
    const EntradasCobro en = DiezCuotas(e);
    // Taken before any save of this run, so the same mark serves every undo in the loop.
    const std::int32_t ultimo = UltimoIngreso();
    int fallos = 0;
    for (auto _ : state) {
        // Two answers are queued afresh on each pass, in the order of the questions.
        e.g.s.responder(true);   // confirm
        e.g.s.responder(false);  // no receipt
        if (GrabarCobro(en) != ResultadoCobro::Cobrado) ++fallos;
        // The undo stays out of the timing and makes the same ten installments collectable again;
        // without it the second pass would find them already paid.
        state.PauseTiming();
        Deshacer(en, ultimo);
        state.ResumeTiming();
    }
    state.counters["cuotas"] = double(en.cuotas.size());
    // A failed save doesn't stop the run, so a figure other than 0 means the time includes saves
    // that didn't go through.
    state.counters["fallos"] = fallos;
}
BENCHMARK(BM_RegistrarCobroDiezCuotas)->Unit(benchmark::kMillisecond)->Iterations(50);

// The share of a save that is the commit itself: one small write, then CommitTrans, timed apart.
void BM_SoloElCommit(benchmark::State& state)
{
    entorno();
    for (auto _ : state) {
        state.PauseTiming();
        EspacioTrabajo->BeginTrans();
        // Adding 0 keeps the counter's value while still giving the transaction something to
        // write.
        BaseDatos->Execute(QStringLiteral("UPDATE configuracion SET ultimonumrecibo = ultimonumrecibo + 0"));
        state.ResumeTiming();
        EspacioTrabajo->CommitTrans();
    }
}
BENCHMARK(BM_SoloElCommit)->Unit(benchmark::kMillisecond)->Iterations(50);

}  // namespace
