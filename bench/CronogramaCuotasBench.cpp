// The new-credit screen rebuilds the schedule on every keystroke: a 99-installment schedule of
// any formula and due-date kind, rows and totals included, must stay under 20 µs.
#include "bench/ServiciosSilenciosos.h"
#include "core/datos/Opciones.h"
#include "credits/CronogramaCuotas.h"

#include <benchmark/benchmark.h>

namespace {
void BM_Cronograma99Cuotas(benchmark::State& state)
{
    OpcionesSistema.aplicargastos = true;
    OpcionesSistema.importegastosfijos = Importe::desdePesos(5);
    OpcionesSistema.aplicargastoscuota1 = false;
    const QString formula = QString::fromLatin1(NombresFormulas[std::size_t(state.range(0))]);
    const QString tipo = QString::fromLatin1(NombresVencimientos[std::size_t(state.range(1))]);
    state.SetLabel((formula + u' ' + tipo).toStdString());
    EntradasCronograma e{QStringLiteral("123456.78"), QStringLiteral("99"), QStringLiteral("48"), formula, tipo,
                         QDate(2027, 1, 31), QStringLiteral("2500")};
    Cronograma c;
    for (auto _ : state) {
        e.tasa = QStringLiteral("48");
        CalcularImportes(e, c);
        benchmark::DoNotOptimize(c.importeTotal.constData());
    }
    if (c.filas.size() != 99 || c.conFallos || serviciosSilenciosos().errores != 0)
        state.SkipWithError("schedule not built");
}
BENCHMARK(BM_Cronograma99Cuotas)->ArgsProduct({{0, 1, 2, 3, 4, 5, 6}, {0, 1, 2, 3, 4}})->Unit(benchmark::kMicrosecond);
}
