// The new-credit screen's two hot paths: the recompute that follows every keystroke of the amount
// (99 installments, list refilled, totals written; target < 10 ms) and the save of a 99-installment
// credit on the synthetic portfolio, checks and commit included, on a disk folder with the program's
// own sync settings (target < 25 ms). The save reports the commit's share.
//   QT_QPA_PLATFORM=offscreen build/bench/RegistrarCreditoBench
#include "CarteraSintetica.h"

#include "core/datos/Conexion.h"
#include "core/datos/Opciones.h"
#include "core/pantallas/ScreenRegistry.h"
#include "credits/FrmRegistrarCreditos.h"
#include "credits/GrabacionCredito.h"
#include "platform/widgets/ReportListView.h"
#include "platform/widgets/TextBox.h"
#include "tests/support/BaseDatosDePrueba.h"
#include "tests/support/ServiciosGrabadora.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <sqlcipher/sqlite3.h>

namespace {
using Reloj = std::chrono::steady_clock;

// The services in g are built before the database and destroyed after it.
struct Entorno {
    ConServiciosGrabadora g;
    BaseDatosDePrueba base{BaseDatosDePrueba::ConDatos};  // the delivered options row
    CarteraGenerada cartera;
    ParametrosCartera parametros;
};

Entorno& entorno()
{
    // Built once, on the first call, and shared by both benchmarks. It is never deleted, so no
    // destructor of it runs after main has destroyed the QApplication.
    static Entorno* e = [] {
        auto* n = new Entorno;
        n->g.s.fijarHoy(n->parametros.hoy);
        n->cartera = GenerarCartera(*EspacioTrabajo, *BaseDatos, n->parametros);
        // The client under whom BM_GrabarCredito99Cuotas saves; the id must stay equal to the
        // idCliente set there.
        n->base.insertar(QStringLiteral("clientes"), {{"idcliente", 900000}, {"apellido", "PEREZ"}, {"nombre", "JUAN"},
                                                     {"creditomaximo", Importe::desdePesos(10000000)}});
        // Comes after the data is in place, so the global options match the database before a
        // screen opens or a schedule is computed.
        RefrescarOpcionesSistema();
        return n;
    }();
    return *e;
}

void BM_RecalculoAlCambiarElImporte(benchmark::State& state)
{
    Entorno& e = entorno();
    auto* f = ScreenRegistry::instance().open<FrmRegistrarCreditos>();
    // Rate, amount and count are filled before the loop, so each timed change recomputes a
    // complete schedule.
    f->TxtTasaFinanciacion->setText(QStringLiteral("48"));
    f->TxtImporteAFinanciar->setText(QStringLiteral("123456.78"));
    f->TxtCantidadCuotas->setText(QStringLiteral("99"));
    // The box already holds 123456.78, so the loop starts with 123456.7 and alternates. Each pass
    // is then a real change of text, never the same value set again.
    const QString importes[] = {QStringLiteral("123456.7"), QStringLiteral("123456.78")};
    int i = 0;
    for (auto _ : state) f->TxtImporteAFinanciar->setText(importes[i++ & 1]);
    // Checked after the timing: a recompute that failed early would otherwise pass for a fast one.
    if (f->lvcuotas->rowCount() != 99 || !e.g.s.errores().isEmpty()) {
        for (const QString& t : e.g.s.errores()) std::fprintf(stderr, "%s\n", qPrintable(t));
        for (const CajaGrabada& c : e.g.s.cajas) std::fprintf(stderr, "caja: %s\n", qPrintable(c.texto));
        state.SkipWithError("schedule not built");
    }
    f->closeScreen();
}
BENCHMARK(BM_RecalculoAlCambiarElImporte)->Unit(benchmark::kMillisecond);

// Written by the commit hook and read by the save loop after each save.
Reloj::time_point inicioCommit;
// SQLite calls this as a commit begins. Returning zero lets the commit go on; any other value
// would turn it into a rollback.
int AlConfirmar(void*)
{
    inicioCommit = Reloj::now();
    return 0;
}

void BM_GrabarCredito99Cuotas(benchmark::State& state)
{
    Entorno& e = entorno();
    // The schedule is computed once, outside the loop, so the benchmark times the checks and the
    // save but not the calculation.
    EntradasCronograma en{QStringLiteral("123456.78"), QStringLiteral("99"), QStringLiteral("48"),
                          QStringLiteral("SISTEMA FRANCES"), QStringLiteral("MENSUAL"), QDate(2027, 4, 15), {}};
    Cronograma c;
    CalcularImportes(en, c);
    DatosCredito d;
    d.titular = QStringLiteral("PEREZ JUAN");
    d.idCliente = 900000;
    d.fechaCredito = e.parametros.hoy;
    d.primerVencimiento = en.primerVencimiento;
    d.tasa = en.tasa;
    d.importe = en.importe;
    d.cantidadCuotas = en.cantidadCuotas;
    d.formula = en.formula;
    d.tipoVencimiento = en.tipoVencimiento;
    d.importeFinanciado = c.importeFinanciado;
    d.totalGastos = c.totalGastos;
    d.totalSeguros = c.totalSeguros;
    d.totalImpuestos = c.totalImpuestos;
    d.importeTotal = c.importeTotal;
    d.sonPesos = c.sonPesos;
    d.filas = c.filas;
    // The hook belongs to this connection and stays until it is cleared after the loop, so other
    // benchmarks do not run with it.
    sqlite3_commit_hook(BaseDatos->handle(), AlConfirmar, nullptr);
    std::int32_t id = 5000000;
    double totalCommit = 0;
    bool ok = true;
    for (auto _ : state) {
        state.PauseTiming();
        // Each pass needs its own credit number: the first is 5000001 and the fiftieth 5000050.
        // The number and the scripted answer are prepared with the clock stopped.
        d.numCredito = QString::number(++id);
        e.g.s.responder(true);
        state.ResumeTiming();
        FocoCredito foco;
        // After one failure the && skips both calls in the later passes, and the run is reported
        // as an error below.
        ok = ok && DatosOk(d, foco) && GrabarCredito(d, foco);
        // Runs from the start of the last commit to the return of GrabarCredito, so work done
        // after the commit counts as well.
        totalCommit += std::chrono::duration<double, std::milli>(Reloj::now() - inicioCommit).count();
    }
    sqlite3_commit_hook(BaseDatos->handle(), nullptr, nullptr);
    // Divides the sum by the number of passes: 400 ms over 50 saves shows as 8.
    state.counters["commit_ms"] = benchmark::Counter(totalCommit, benchmark::Counter::kAvgIterations);
    state.counters["cuotas_cartera"] = e.cartera.cuotas;
    if (!ok || !e.g.s.errores().isEmpty()) {
        for (const CajaGrabada& c : e.g.s.cajas) std::fprintf(stderr, "caja: %s\n", qPrintable(c.texto));
        state.SkipWithError("credit not saved");
    }
}
// A fixed count bounds how far the credit tables grow while they are being measured.
BENCHMARK(BM_GrabarCredito99Cuotas)->Unit(benchmark::kMillisecond)->Iterations(50);
}

int main(int argc, char** argv)
{
    // Must be set before QApplication is built, which is when Qt chooses its platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
