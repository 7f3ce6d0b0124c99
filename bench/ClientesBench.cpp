// The client register over the synthetic portfolio (10,000 clients): search, full list, one record,
// the client list layout, and a new client's save.
#include "CarteraSintetica.h"

#include "clients/Clientes.h"
#include "clients/FrmClientesAbm.h"
#include "core/datos/Conexion.h"
#include "core/datos/Opciones.h"
#include "core/impresion/RegistroReportes.h"
#include "core/pantallas/ScreenRegistry.h"
#include "platform/report/Engine.h"
#include "platform/widgets/ReportListView.h"
#include "platform/widgets/TextBox.h"
#include "reports/RegistroLayouts.h"
#include "tests/support/BaseDatosDePrueba.h"
#include "tests/support/ServiciosGrabadora.h"

#include <QApplication>
#include <QStyleFactory>
#include <benchmark/benchmark.h>

namespace {

struct Entorno {
    ConServiciosGrabadora g;
    BaseDatosDePrueba base;
    CarteraGenerada cartera;
    ParametrosCartera parametros;
    FrmClientesAbm* registro = nullptr;
};

// Builds the fixture on the first call and hands the same one to every benchmark. Each benchmark
// calls this before its loop, so generating the portfolio is paid once and stays out of the
// timings. The object is never deleted.
Entorno& entorno()
{
    static Entorno* e = [] {
        auto* n = new Entorno;
        n->g.s.fijarHoy(n->parametros.hoy);
        OpcionesSistema.aplicarmora = true;
        OpcionesSistema.tasamora = 40;
        // The portfolio is dated from the same parametros.hoy just given to the services, so both
        // agree on what is overdue.
        n->cartera = GenerarCartera(*EspacioTrabajo, *BaseDatos, n->parametros);
        // BM_DocumentoListaClientes creates its report by name, so the layouts have to be
        // registered first.
        RegistrarReportes();
        n->registro = ScreenRegistry::instance().open<FrmClientesAbm>();
        return n;
    }();
    return *e;
}

// Surnames are drawn evenly from ten, so about 1,000 of the 10,000 clients carry PEREZ. The screen
// is shared, so the search text is still there for the benchmarks that follow.
void BM_BuscarPorApellido(benchmark::State& state)
{
    Entorno& e = entorno();
    for (auto _ : state) {
        e.registro->TxtCampo->setText(QStringLiteral("PEREZ"));
        e.registro->CmdFiltrar_Click();
    }
    state.counters["filas"] = e.registro->lv->rowCount();
}
BENCHMARK(BM_BuscarPorApellido)->Unit(benchmark::kMillisecond);

void BM_ListaCompleta(benchmark::State& state)
{
    Entorno& e = entorno();
    for (auto _ : state) e.registro->CmdTodos_Click();
    state.counters["filas"] = e.registro->lv->rowCount();
}
BENCHMARK(BM_ListaCompleta)->Unit(benchmark::kMillisecond);

void BM_MostrarCliente(benchmark::State& state)
{
    Entorno& e = entorno();
    // One untimed load puts the register on the full list, whatever an earlier benchmark left in
    // it; only showing the record is measured.
    e.registro->CmdTodos_Click();
    for (auto _ : state) e.registro->CargarDatosCliente();
}
BENCHMARK(BM_MostrarCliente)->Unit(benchmark::kMicrosecond);

void BM_DocumentoListaClientes(benchmark::State& state)
{
    entorno();
    int paginas = 0;
    for (auto _ : state) {
        // Creating the report, reading the clients and paginating are all repeated in each pass,
        // so the time covers the three together.
        std::unique_ptr<report::Report> r = CrearReporte(QStringLiteral("ARClientesLista"));
        r->setData(CargarRecClientes(CriterioTodos()));
        paginas = report::Engine().run(*r).pageCount();
    }
    state.counters["paginas"] = paginas;
}
BENCHMARK(BM_DocumentoListaClientes)->Unit(benchmark::kMillisecond)->Iterations(3);

// Client data in which only numlegajo varies. Each column first gets a neutral value by its kind
// (false, empty text or "0"), so a column added to CamposCliente is covered too; the assignments
// after the loop then replace some of them. Numbers start at 900000001, far above the 1 to 10,000
// of the portfolio.
DatosCliente Nuevo(int n)
{
    DatosCliente d;
    for (const CampoCliente& c : CamposCliente()) {
        if (c.clase == ClaseCampo::SiNo) d.marcas.insert(c.columna, false);
        else d.textos.insert(c.columna, c.clase == ClaseCampo::Texto ? QString() : QStringLiteral("0"));
    }
    d.texto(QStringLiteral("nombre")) = QStringLiteral("NUEVO");
    d.texto(QStringLiteral("apellido")) = QStringLiteral("CLIENTE");
    d.texto(QStringLiteral("numlegajo")) = QString::number(900000000 + n);
    d.texto(QStringLiteral("numdocumento")) = QStringLiteral("30111222");
    d.texto(QStringLiteral("domicilio")) = QStringLiteral("CALLE 1");
    d.texto(QStringLiteral("cadciudad")) = QStringLiteral("CORDOBA");
    d.texto(QStringLiteral("creditomaximo")) = QStringLiteral("5000");
    d.fechanacimiento = QDate(1980, 1, 1);
    return d;
}

// The checks, the number lookup by value, the insert and its commit (the list reload is BM_ListaCompleta).
void BM_GrabarClienteNuevo(benchmark::State& state)
{
    Entorno& e = entorno();
    static int n = 0;  // the benchmark runs this more than once: every number stays new
    for (auto _ : state) {
        DatosCliente d = Nuevo(++n);
        // A value here is a rejection. The range loop doesn't stop by itself after SkipWithError,
        // hence the break in each failure branch.
        if (const auto r = DatosOk(d, e.parametros.hoy)) {
            state.SkipWithError(("rechazado: " + r->mensaje + e.g.s.errores().join(' ')).toStdString().c_str());
            break;
        }
        // Anything but a plain false stops the run.
        if (ExisteLegajoCliente(d.texto(QStringLiteral("numlegajo"))) != false) {
            state.SkipWithError(("repetido " + e.g.s.errores().join(' ')).toStdString().c_str());
            break;
        }
        if (InsertarCliente(d, e.parametros.hoy) == 0) {
            state.SkipWithError(("no grabado " + e.g.s.errores().join(' ')).toStdString().c_str());
            break;
        }
    }
}
BENCHMARK(BM_GrabarClienteNuevo)->Unit(benchmark::kMillisecond);

// The commit's share: an empty-handed transaction that writes one row.
void BM_SoloTransaccion(benchmark::State& state)
{
    entorno();
    for (auto _ : state) {
        EspacioTrabajo->BeginTrans();
        // Assigning the column to itself writes the row without changing the data, so it can be
        // repeated any number of times.
        BaseDatos->Execute(QStringLiteral("UPDATE clientes SET telefono = telefono WHERE Idcliente = 1"));
        EspacioTrabajo->CommitTrans();
    }
}
BENCHMARK(BM_SoloTransaccion)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // Has to come before QApplication, which picks the platform plugin when constructed. A value
    // already set in the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
