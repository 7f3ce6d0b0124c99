// Late interest, payment code and amount in words run once per listed installment in every
// list and report: each must stay well under a microsecond per call.
#include "core/datos/Opciones.h"
#include "core/reglas/CalculosPrestamo.h"
#include "core/reglas/CodigoBarras.h"
#include "core/reglas/SonPesos.h"

#include <benchmark/benchmark.h>

namespace {
void BM_CalcularInteresMora(benchmark::State& state)
{
    OpcionesSistema.aplicarmora = true;
    OpcionesSistema.tasamora = 36.5;
    const QDate desde(2027, 1, 10);
    std::int64_t i = 0;
    for (auto _ : state) {
        const Importe importe = Importe::desdeDiezmilesimos(12345600 + (i & 1023) * 100);
        benchmark::DoNotOptimize(CalcularInteresMora(importe, desde, desde.addDays(1 + (i & 255))));
        ++i;
    }
}
BENCHMARK(BM_CalcularInteresMora);

void BM_GenerarCodigoBarras(benchmark::State& state)
{
    const QDate fecha(2027, 3, 10);
    std::int32_t factura = 1;
    for (auto _ : state) {
        // Two decimals, as the credit save passes them.
        const Importe importe = Importe::desdeDiezmilesimos(1773200 + (factura & 1023) * 100);
        const QString codigo = GenerarCodigoBarras(0, importe, fecha, factura, 1, importe, fecha);
        if (codigo.size() != 46) state.SkipWithError("code not built");
        benchmark::DoNotOptimize(codigo.constData());
        ++factura;
    }
}
BENCHMARK(BM_GenerarCodigoBarras);

void BM_SonPesos(benchmark::State& state)
{
    // Amounts of the size credits and receipts carry, with cents, so every clause is built.
    std::int64_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(SonPesos(Importe::desdeDiezmilesimos(14544547700 + (i & 4095) * 1234500)));
        ++i;
    }
}
BENCHMARK(BM_SonPesos);
}
