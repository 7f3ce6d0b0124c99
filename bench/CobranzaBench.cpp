// The debtors search and the collections of a month over the synthetic portfolio.
//   build/bench/CobranzaBench --benchmark_min_time=0.5
#include "CarteraSintetica.h"

#include "collections/DeudoresEnMora.h"
#include "collections/FrmConsultarIngresos.h"
#include "core/datos/Conexion.h"
#include "core/datos/Opciones.h"
#include "core/pantallas/ScreenRegistry.h"
#include "platform/widgets/DatePicker.h"
#include "platform/widgets/ReportListModelView.h"
#include "platform/widgets/TextBox.h"
#include "tests/support/BaseDatosDePrueba.h"
#include "tests/support/ServiciosGrabadora.h"

#include <QApplication>
#include <QSignalBlocker>
#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

struct Entorno {
    ConServiciosGrabadora g;
    BaseDatosDePrueba base;
    CarteraGenerada cartera;
    ParametrosCartera parametros;
};

// The first call builds the fixture and later calls return the same object, so all three
// benchmarks read one portfolio. The options are assigned directly in memory.
Entorno& entorno()
{
    static Entorno* e = [] {
        auto* n = new Entorno;
        n->g.s.fijarHoy(n->parametros.hoy);
        OpcionesSistema.aplicarmora = true;
        OpcionesSistema.tasamora = 40;
        n->cartera = GenerarCartera(*EspacioTrabajo, *BaseDatos, n->parametros);
        return n;
    }();
    return *e;
}

// The whole portfolio, every credit with one installment or more in arrears.
void BM_CargarTablaDeudores(benchmark::State& state)
{
    Entorno& e = entorno();
    BusquedaDeudores b;
    b.criterio = CriterioDeudores::PorCuotasAdeudadas;
    b.cuotas = 1;
    b.fecha = e.parametros.hoy;
    for (auto _ : state)
        if (!CargarTablaDeudores(b)) state.SkipWithError("la reconstruccion fallo");
    // Read after the loop, so outside the timing: it counts the table as the last rebuild left it.
    auto rs = BaseDatos->OpenRecordset(u"SELECT count(*) AS n FROM templistadeudores"_s);
    state.counters["deudores"] = rs->Fields(0).toLong();
    state.counters["creditos"] = e.cartera.creditos;
    state.counters["cuotas"] = e.cartera.cuotas;
    state.counters["ingresos"] = e.cartera.cobros;
}
BENCHMARK(BM_CargarTablaDeudores)->Unit(benchmark::kMillisecond);

// For scale: the engine counting the overdue installments of every current credit in one GROUP BY.
void BM_CuotasVencidasPorCreditoGroupBy(benchmark::State& state)
{
    Entorno& e = entorno();
    int filas = 0;
    for (auto _ : state) {
        // The conditions keep unpaid installments that are neither refinanced nor comodin, on
        // credits neither finished nor blocked. The date comparison is strict: an installment due
        // today isn't overdue.
        auto rs = BaseDatos->OpenRecordset(
            u"SELECT cuotas.idcredito, count(cuotas.numcuota) FROM creditos INNER JOIN cuotas"
             " ON creditos.idcredito = cuotas.idcredito WHERE cuotas.fechacobro IS NULL"
             " AND cuotas.fecharefinanciacion IS NULL AND NOT cuotas.cuotacomodin AND cuotas.fechavencimiento2 < :d"
             " AND creditos.fechafinalizacion IS NULL AND creditos.fechabloqueo IS NULL GROUP BY cuotas.idcredito"_s,
            {{u":d"_s, e.parametros.hoy}});
        // The grouping gives one row per credit, so the row count is the number of credits in
        // arrears.
        filas = rs->RecordCount();
    }
    state.counters["creditos_en_mora"] = filas;
}
BENCHMARK(BM_CuotasVencidasPorCreditoGroupBy)->Unit(benchmark::kMillisecond);

// The month with the most collection lines, listed on the screen with its total.
void BM_CobrosDeUnMesEnLaPantalla(benchmark::State& state)
{
    Entorno& e = entorno();
    // Found before the loop and not timed. fechacobro is cut to its first seven characters, such
    // as 2026-11, and -01 is added below to get the first day of that month.
    auto mes = BaseDatos->OpenRecordset(
        u"SELECT substr(fechacobro, 1, 7) AS mes, count(*) AS n FROM ingresos GROUP BY mes ORDER BY n DESC LIMIT 1"_s);
    const QDate desde = QDate::fromString(mes->Fields(0).toText() + u"-01"_s, u"yyyy-MM-dd"_s);
    FrmConsultarIngresos* f = ScreenRegistry::instance().open<FrmConsultarIngresos>();
    {
        // Signals are blocked so that moving the dates doesn't set off the pickers' handlers with
        // only one end of the range changed. The braces lift the block before the timed loop.
        const QSignalBlocker b1(f->DTPicker1), b2(f->DTPicker2);
        f->DTPicker1->setValue(desde);
        // One month on and one day back gives the last day: 1 February 2026 leads to 28 February
        // 2026.
        f->DTPicker2->setValue(desde.addMonths(1).addDays(-1));
    }
    for (auto _ : state) f->CargarListaCobros();
    state.counters["lineas"] = f->lvcuotas->rowCount();
    // A recorded box means the load did more than list the collections, so the result is marked as
    // an error.
    if (!e.g.s.cajas.isEmpty()) state.SkipWithError("hubo cajas");
    // The library may call this function several times to settle the number of iterations, and
    // each call opens the screen again.
    ScreenRegistry::instance().closeAll();
}
BENCHMARK(BM_CobrosDeUnMesEnLaPantalla)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // Set before QApplication reads it; an existing value is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
