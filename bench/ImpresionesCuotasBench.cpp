// The installment prints laid out (the Document built, not painted) over a synthetic portfolio: the
// list calls the installment balance once per row.
#include "CarteraSintetica.h"

#include "core/datos/Conexion.h"
#include "core/datos/Opciones.h"
#include "core/impresion/RegistroReportes.h"
#include "core/servicios/Mensajes.h"
#include "credits/ImpresionesConsulta.h"
#include "platform/report/Engine.h"
#include "platform/report/Report.h"
#include "reports/RegistroLayouts.h"
#include "tests/support/BaseDatosDePrueba.h"
#include "tests/support/ServiciosGrabadora.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

// Members are built in this order and destroyed in reverse, so the services in g exist before base
// and outlast it.
struct Entorno {
    ConServiciosGrabadora g;
    BaseDatosDePrueba base;
    CarteraGenerada cartera;
    ParametrosCartera parametros;
};

Entorno& entorno()
{
    // The first call builds the environment and later calls share it. It is never deleted, so its
    // database and services are not torn down after main has destroyed the QGuiApplication.
    static Entorno* e = [] {
        auto* n = new Entorno;
        n->parametros.clientes = 500;
        n->parametros.creditos = 1000;
        n->parametros.cuotas = 15000;
        n->parametros.cobros = 10000;
        // Fixes today at the date Maquetar passes to the query, so overdue days do not depend on
        // the day of the run.
        n->g.s.fijarHoy(n->parametros.hoy);
        OpcionesSistema.aplicarmora = true;
        OpcionesSistema.tasamora = 40;
        RegistrarReportes();
        n->cartera = GenerarCartera(*EspacioTrabajo, *BaseDatos, n->parametros);
        return n;
    }();
    return *e;
}

// The installments of every credit of all dates, or of one credit, in credit order.
report::Document Maquetar(const char* layout, std::int32_t credito = 0)
{
    FiltroCreditos creditos;
    creditos.modo = ModoConsulta::Todos;
    // A range this wide keeps the credit date from narrowing the list.
    creditos.desde = QDate(1900, 1, 1), creditos.hasta = QDate(2999, 12, 31);
    creditos.incluirBloqueados = creditos.incluirFinalizados = true;
    FiltroCuotas cuotas;
    // Zero stands for every credit, so a real credit must have a nonzero number here.
    cuotas.soloCreditoSeleccionado = credito != 0, cuotas.idcreditoSeleccionado = credito;
    // The call to entorno() also has to come first because it registers the layouts and fills the
    // database used below.
    const Sentencia s = SentenciaCuotas(creditos, cuotas, entorno().parametros.hoy, false);
    std::unique_ptr<report::Report> r = CrearReporte(QString::fromLatin1(layout));
    r->setData(BaseDatos->OpenRecordset(s.sql, s.valores));
    return report::Engine([](const QString& origen) { MostrarError(origen); }).run(*r);
}

void BM_ARCuotasLista15000(benchmark::State& state)
{
    // Built before the loop, so that generating the portfolio is not timed.
    Entorno& e = entorno();
    int paginas = 0;
    for (auto _ : state) paginas = Maquetar("ARCuotasLista").pageCount();
    state.counters["cuotas"] = e.cartera.cuotas;
    state.counters["paginas"] = paginas;
}
// Three fixed passes, since each one lays out the whole portfolio.
BENCHMARK(BM_ARCuotasLista15000)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ARCuotasCupones24(benchmark::State& state)
{
    Entorno& e = entorno();
    int paginas = 0;
    for (auto _ : state) paginas = Maquetar("ARCuotasCupones", e.cartera.creditoVeinticuatroCuotas).pageCount();
    state.counters["paginas"] = paginas;
}
BENCHMARK(BM_ARCuotasCupones24)->Unit(benchmark::kMillisecond);

}  // namespace

// The layouts measure text with the report fonts, which need a GUI application (offscreen will do).
int main(int argc, char** argv)
{
    // Qt picks its platform while the application object is built, so this must come before it. A
    // value already set wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Qt and then the benchmark library have removed their own arguments by now; whatever is left
    // is a mistake and ends the run.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
