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

struct Entorno {
    ConServiciosGrabadora g;
    BaseDatosDePrueba base;
    CarteraGenerada cartera;
    ParametrosCartera parametros;
};

Entorno& entorno()
{
    static Entorno* e = [] {
        auto* n = new Entorno;
        n->parametros.clientes = 500;
        n->parametros.creditos = 1000;
        n->parametros.cuotas = 15000;
        n->parametros.cobros = 10000;
        n->g.s.fijarHoy(n->parametros.hoy);
        OpcionesSistema.aplicarmora = true;
        OpcionesSistema.tasamora = 40;
        RegistrarReportes();
        n->cartera = GenerarCartera(*EspacioTrabajo, *BaseDatos, n->parametros);
        return n;
    }();
    return *e;
}

report::Document Maquetar(const char* layout, const Condicion& c)
{
    std::unique_ptr<report::Report> r = CrearReporte(QString::fromLatin1(layout));
    r->setData(BaseDatos->OpenRecordset(SelectCuotasConsulta() + c.donde() + TextoOrdenCuotas(OrdenCuotas::CreditoCuota),
                                        c.valores()));
    return report::Engine([](const QString& origen) { MostrarError(origen); }).run(*r);
}

void BM_ARCuotasLista15000(benchmark::State& state)
{
    Entorno& e = entorno();
    int paginas = 0;
    for (auto _ : state) paginas = Maquetar("ARCuotasLista", {}).pageCount();
    state.counters["cuotas"] = e.cartera.cuotas;
    state.counters["paginas"] = paginas;
}
BENCHMARK(BM_ARCuotasLista15000)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ARCuotasCupones24(benchmark::State& state)
{
    Entorno& e = entorno();
    const Condicion credito(u"cuotas.idcredito = :c"_s, {{u":c"_s, e.cartera.creditoVeinticuatroCuotas}});
    int paginas = 0;
    for (auto _ : state) paginas = Maquetar("ARCuotasCupones", credito).pageCount();
    state.counters["paginas"] = paginas;
}
BENCHMARK(BM_ARCuotasCupones24)->Unit(benchmark::kMillisecond);

}  // namespace

// The layouts measure text with the report fonts, which need a GUI application (offscreen will do).
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
