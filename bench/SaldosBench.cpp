// Balances over the synthetic portfolio, as the lists call them once per row.
#include "CarteraSintetica.h"

#include "core/datos/Conexion.h"
#include "core/datos/Opciones.h"
#include "core/datos/Saldos.h"
#include "tests/support/BaseDatosDePrueba.h"
#include "tests/support/ServiciosGrabadora.h"

#include <benchmark/benchmark.h>

namespace {

// The services in g are built before base and destroyed after it.
struct Entorno {
    ConServiciosGrabadora g;
    BaseDatosDePrueba base;
    CarteraGenerada cartera;
    ParametrosCartera parametros;
};

Entorno& entorno()
{
    // Built on the first call and shared by every benchmark here; it is never deleted.
    static Entorno* e = [] {
        auto* n = new Entorno;
        // The same date is passed to the balance functions that take one, so both notions of today
        // agree.
        n->g.s.fijarHoy(n->parametros.hoy);
        // Late interest is switched on with a nonzero rate, so its cost is part of what the
        // balances measure.
        OpcionesSistema.aplicarmora = true;
        OpcionesSistema.tasamora = 40;
        n->cartera = GenerarCartera(*EspacioTrabajo, *BaseDatos, n->parametros);
        return n;
    }();
    return *e;
}

void BM_ObtenerSaldoCliente(benchmark::State& state)
{
    Entorno& e = entorno();
    // DoNotOptimize keeps the compiler from dropping a call whose result is not used.
    for (auto _ : state) benchmark::DoNotOptimize(ObtenerSaldoCliente(e.cartera.clienteCincoCreditos));
    state.counters["cuotas_cartera"] = e.cartera.cuotas;
    state.counters["ingresos_cartera"] = e.cartera.cobros;
}
BENCHMARK(BM_ObtenerSaldoCliente)->Unit(benchmark::kMicrosecond);

void BM_ObtenerSaldoCredito(benchmark::State& state)
{
    Entorno& e = entorno();
    for (auto _ : state)
        benchmark::DoNotOptimize(ObtenerSaldoCredito(e.cartera.creditoVeinticuatroCuotas, e.parametros.hoy));
}
BENCHMARK(BM_ObtenerSaldoCredito)->Unit(benchmark::kMicrosecond);

void BM_ObtenerDiasMoraCredito(benchmark::State& state)
{
    Entorno& e = entorno();
    for (auto _ : state)
        benchmark::DoNotOptimize(ObtenerDiasMoraCredito(e.cartera.creditoVeinticuatroCuotas, e.parametros.hoy));
}
BENCHMARK(BM_ObtenerDiasMoraCredito)->Unit(benchmark::kMicrosecond);

void BM_ObtenerSaldoMoraCredito(benchmark::State& state)
{
    Entorno& e = entorno();
    for (auto _ : state)
        benchmark::DoNotOptimize(ObtenerSaldoMoraCredito(e.cartera.creditoVeinticuatroCuotas, e.parametros.hoy));
}
BENCHMARK(BM_ObtenerSaldoMoraCredito)->Unit(benchmark::kMicrosecond);

// Opening the generated file as the program does, key derivation included.
void BM_AbrirBaseGenerada(benchmark::State& state)
{
    Entorno& e = entorno();
    for (auto _ : state) {
        state.PauseTiming();
        // Closing is left out of the timing. Each pass ends with the base open again, so the next
        // one has something to close and later users of the environment find it open.
        e.base.cerrar();
        state.ResumeTiming();
        e.base.abrir();
    }
}
// Ten fixed passes, as each one repeats the key derivation.
BENCHMARK(BM_AbrirBaseGenerada)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
