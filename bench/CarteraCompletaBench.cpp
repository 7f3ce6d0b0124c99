// The screens and prints that cover the whole portfolio, each beside its anchor: the set-based
// statements a careful engineer would write for the same rows, read through in the same process and
// file. Every row runs at ×1 (10k clients, 20k credits, 300k installments, 200k collection lines) and
// ×10 of the generator; the "ratio" counter of each row is its time over its anchor's, from the same run.
// The peak memory of the credit query's opening is measured in a fresh process of this program.
//   QT_QPA_PLATFORM=offscreen build/bench/CarteraCompletaBench --benchmark_repetitions=5 \
//       --benchmark_report_aggregates_only=true
//   build/bench/CarteraCompletaBench --memoria-apertura=1    (the fresh process alone)
#include "CarteraSintetica.h"
#include "MemoriaProceso.h"

#include "app/RegistroPrograma.h"
#include "clients/Clientes.h"
#include "clients/ImpresionClientes.h"
#include "collections/CobrosEntreFechas.h"
#include "core/datos/CondicionesCuota.h"
#include "core/datos/Conexion.h"
#include "core/datos/FigurasDeListas.h"
#include "core/datos/Opciones.h"
#include "core/datos/Saldos.h"
#include "core/servicios/Servicios.h"
#include "core/pantallas/ScreenRegistry.h"
#include "credits/ConsultaCreditos.h"
#include "credits/FrmConsultarCreditos.h"
#include "credits/ImpresionesConsulta.h"
#include "platform/report/Document.h"
#include "platform/widgets/DatePicker.h"
#include "platform/widgets/DropDownList.h"
#include "platform/widgets/ReportListModelView.h"
#include "platform/widgets/ReportListView.h"
#include "tests/support/BaseDatosDePrueba.h"
#include "tests/support/ServiciosGrabadora.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <map>

using namespace Qt::StringLiterals;

namespace {

struct Entorno {
    explicit Entorno(int escala) : escala(escala)
    {
        g.s.fijarHoy(p.hoy);
        p.clientes *= escala, p.creditos *= escala, p.cuotas *= escala, p.cobros *= escala;
        cartera = GenerarCartera(*EspacioTrabajo, *BaseDatos, p);
        BaseDatos->Execute(u"UPDATE configuracion SET aplicarmora = 1, tasamora = 40"_s);
        OpcionesSistema.aplicarmora = true;
        OpcionesSistema.tasamora = 40;
    }
    int escala;
    ConServiciosGrabadora g;
    BaseDatosDePrueba base{BaseDatosDePrueba::ConDatos};
    ParametrosCartera p;
    CarteraGenerada cartera;
};

// One portfolio at a time: the benchmarks of a scale run together. The last one is left to the
// process's end (the data layer's own statics may go first).
Entorno& entorno(int escala)
{
    static Entorno* e = nullptr;
    if (!e || e->escala != escala) {
        static bool registrado = false;
        if (!registrado) RegistrarPrograma();
        registrado = true;
        delete e;
        e = nullptr;
        e = new Entorno(escala);
    }
    return *e;
}

// Every value of every row, as the cheapest reader of the rows would touch them.
std::size_t Recorrer(const QString& sql, const dao::Params& valores = {})
{
    auto r = BaseDatos->OpenReader(sql, valores);
    std::size_t n = 0;
    for (; !r->AtEOF(); r->MoveNext(), ++n)
        for (int c = 0; c < r->FieldCount(); ++c) benchmark::DoNotOptimize(r->Fields(c));
    return n;
}

// The anchors' times by name, and the ratio of a measured row to its anchor from the same run.
std::map<std::string, double>& anclas()
{
    static std::map<std::string, double> m;
    return m;
}

template <class F>
double Medir(benchmark::State& state, F&& f)
{
    double total = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        f();
        const auto t1 = std::chrono::steady_clock::now();
        total += std::chrono::duration<double, std::milli>(t1 - t0).count();
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    }
    return state.iterations() ? total / double(state.iterations()) : 0;
}

void Ancla(benchmark::State& state, const std::string& nombre, const std::function<std::size_t()>& f)
{
    std::size_t filas = 0;
    const double ms = Medir(state, [&] { filas = f(); });
    anclas()[nombre + "/" + std::to_string(state.range(0))] = ms;
    state.counters["filas"] = double(filas);
}

void Razon(benchmark::State& state, const std::string& nombre, double ms)
{
    const auto it = anclas().find(nombre + "/" + std::to_string(state.range(0)));
    if (it != anclas().end() && it->second > 0) state.counters["ratio"] = ms / it->second;
}

// --- the credit query, opening in "vigentes" ---------------------------------------------------

const QString kCreditosVigentes =
    u"SELECT creditos.*, clientes.idcliente AS codcliente, clientes.apellido || ' ' || clientes.nombre AS cliente,"
    " clientes.domicilio AS domicilio FROM creditos CROSS JOIN clientes ON clientes.idcliente = creditos.idcliente"
    " WHERE creditos.fechafinalizacion IS NULL AND creditos.fechabloqueo IS NULL ORDER BY creditos.idcredito"_s;

// The credits, their installments and their collection lines, each read once.
std::size_t AnclaConsulta(const QString& condicion, const dao::Params& valores)
{
    const QString desde = u" FROM creditos CROSS JOIN clientes ON clientes.idcliente = creditos.idcliente"_s;
    std::size_t n = Recorrer(u"SELECT creditos.*, clientes.apellido || ' ' || clientes.nombre AS cliente"_s + desde +
                                 u" WHERE "_s + condicion + u" ORDER BY creditos.idcredito"_s,
                             valores);
    n += Recorrer(u"SELECT cuotas.idcredito, cuotas.numcuota, cuotas.fechavencimiento1, cuotas.importeamortizacion,"
                   " cuotas.importeinteres, cuotas.importevencimiento1, cuotas.importevencimiento2,"
                   " cuotas.fechacobro, cuotas.importecobrado, cuotas.numfactura, cuotas.importegastos,"
                   " cuotas.importeseguros, cuotas.importeimpuestos, cuotas.importesellados,"
                   " cuotas.fecharefinanciacion, cuotas.cuotacomodin, cuotas.cobrosparciales,"
                   " cuotas.fechacobromora, cuotas.fechavencimiento2"_s +
                      desde + u" CROSS JOIN cuotas ON creditos.idcredito = cuotas.idcredito WHERE "_s + condicion +
                      u" ORDER BY creditos.idcredito, cuotas.numcuota"_s,
                  valores);
    n += Recorrer(u"SELECT ingresos.idcredito, ingresos.numcuota, ingresos.fechacobro, ingresos.importecobrado,"
                   " ingresos.itemcomun"_s +
                      desde + u" CROSS JOIN ingresos ON creditos.idcredito = ingresos.idcredito WHERE "_s + condicion,
                  valores);
    return n;
}

void BM_AnclaAperturaVigentes(benchmark::State& state)
{
    entorno(int(state.range(0)));
    Ancla(state, "apertura", [] {
        return AnclaConsulta(u"creditos.fechafinalizacion IS NULL AND creditos.fechabloqueo IS NULL"_s, {});
    });
}

void BM_AperturaVigentes(benchmark::State& state)
{
    entorno(int(state.range(0)));
    int creditos = 0, cuotas = 0;
    FrmConsultarCreditos* f = nullptr;
    const double ms = Medir(state, [&] {
        f = ScreenRegistry::instance().open<FrmConsultarCreditos>();
        creditos = f->lvCreditos->rowCount();
        cuotas = f->lvcuotas->rowCount();
        f->closeScreen();
        QApplication::processEvents();
    });
    state.counters["creditos"] = creditos;
    state.counters["cuotas"] = cuotas;
    Razon(state, "apertura", ms);
}

// --- the blocked and finished modes --------------------------------------------------------------

const QDate kDesde(2020, 1, 1), kHasta(2027, 12, 31);

QString CondicionModo(int modo)
{
    return modo == 2 ? u"creditos.fechabloqueo IS NOT NULL AND creditos.fechabloqueo >= :d1 AND creditos.fechabloqueo <= :d2"_s
                     : u"creditos.fechafinalizacion IS NOT NULL AND creditos.fechafinalizacion >= :d1"
                       " AND creditos.fechafinalizacion <= :d2"_s;
}

void BM_AnclaModo(benchmark::State& state)
{
    entorno(int(state.range(0)));
    const int modo = int(state.range(1));
    Ancla(state, "modo" + std::to_string(modo),
          [&] { return AnclaConsulta(CondicionModo(modo), {{u":d1"_s, kDesde}, {u":d2"_s, kHasta}}); });
}

// The refresh the mode's choice runs: both lists and their totals.
void BM_Modo(benchmark::State& state)
{
    entorno(int(state.range(0)));
    const int modo = int(state.range(1));
    auto* f = ScreenRegistry::instance().open<FrmConsultarCreditos>();
    f->ComboOpciones->setListIndex(modo);
    f->ComboOpciones_Click();
    f->DTPicker1->setValue(kDesde);
    f->DTPicker2->setValue(kHasta);
    const double ms = Medir(state, [&] { f->RefrescarConsulta(); });
    state.counters["creditos"] = f->lvCreditos->rowCount();
    state.counters["cuotas"] = f->lvcuotas->rowCount();
    Razon(state, "modo" + std::to_string(modo), ms);
    f->closeScreen();
    QApplication::processEvents();
}

// --- collections between two dates over a year ---------------------------------------------------

FiltroCobros DelAnio(const Entorno& e) { return {e.p.hoy.addYears(-1), e.p.hoy, true, false, true}; }

void BM_AnclaCobrosDelAnio(benchmark::State& state)
{
    Entorno& e = entorno(int(state.range(0)));
    const FiltroCobros f = DelAnio(e);
    Ancla(state, "cobros", [&] {
        ConsultaCobros q = SqlCobros(f);
        q.sql.replace(u"ingresos.fechacobro >= :desde AND ingresos.fechacobro <= :hasta"_s,
                      u"+ingresos.fechacobro >= :desde AND +ingresos.fechacobro <= :hasta"_s);
        q.sql.replace(u" FROM clientes INNER JOIN creditos ON clientes.idcliente = creditos.idcliente"_s,
                      u" FROM creditos CROSS JOIN clientes ON clientes.idcliente = creditos.idcliente"_s);
        return Recorrer(q.sql, q.valores);
    });
}

// What the period screen reads: every line as its list row.
void BM_CobrosDelAnio(benchmark::State& state)
{
    Entorno& e = entorno(int(state.range(0)));
    const FiltroCobros f = DelAnio(e);
    std::size_t filas = 0;
    const double ms = Medir(state, [&] {
        filas = LeerCobros(f).size();
    });
    state.counters["filas"] = double(filas);
    Razon(state, "cobros", ms);
}

// --- the two list prints -------------------------------------------------------------------------

void BM_AnclaListaClientes(benchmark::State& state)
{
    entorno(int(state.range(0)));
    Ancla(state, "clientes", [] {
        std::size_t n = Recorrer(u"SELECT clientes.*, clientes.apellido || ' ' || clientes.nombre AS cliente FROM clientes"
                                  " ORDER BY clientes.apellido COLLATE JETTEXT, clientes.nombre COLLATE JETTEXT"_s);
        n += Recorrer(u"SELECT creditos.idcliente, SUM(cuotas.importevencimiento2) FROM creditos CROSS JOIN cuotas ON"
                       " creditos.idcredito = cuotas.idcredito WHERE creditos.fechafinalizacion IS NULL AND"
                       " creditos.fechabloqueo IS NULL AND " SQL_CUOTA_ADEUDADA " GROUP BY creditos.idcliente"_s);
        return n;
    });
}

// A print through its procedure to the (recorded) preview, beside its anchor.
void Impresion(benchmark::State& state, const std::string& ancla, const std::function<void()>& imprimir)
{
    Entorno& e = entorno(int(state.range(0)));
    int paginas = 0;
    const double ms = Medir(state, [&] {
        e.g.s.documentos.clear();
        imprimir();
        paginas = e.g.s.documentos.empty() ? 0 : e.g.s.documentos.front()->pageCount();
        e.g.s.documentos.clear();
    });
    state.counters["paginas"] = paginas;
    Razon(state, ancla, ms);
}

void BM_ImpresionListaClientes(benchmark::State& state)
{
    Impresion(state, "clientes", [] { ImprimirListaClientes(CriterioTodos()); });
}

// Pieces, to tell where a row's time goes: the client print's rows and their balances in one pass,
// and the credit query's data of its opening (without the widgets).
void BM_PiezasListaClientes(benchmark::State& state)
{
    entorno(1);
    Medir(state, [&] {
        switch (state.range(0)) {
        case 0: benchmark::DoNotOptimize(CargarRecClientes(CriterioTodos())); break;
        case 1: benchmark::DoNotOptimize(SaldosDeClientes(0, 1 << 30)); break;
        case 2: {
            const FiltroCuotas q;
            benchmark::DoNotOptimize(LeerListaCreditos({ModoConsulta::Vigentes, 0, {}, {}, false, false}, Hoy(), &q));
            break;
        }
        }
    });
}
BENCHMARK(BM_PiezasListaClientes)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_AnclaListaCreditos(benchmark::State& state)
{
    entorno(int(state.range(0)));
    Ancla(state, "creditos", [] {
        std::size_t n = Recorrer(kCreditosVigentes);
        n += Recorrer(u"SELECT cuotas.idcredito, SUM(cuotas.fechacobro IS NULL), SUM(cuotas.fechacobro IS NOT NULL),"
                       " MAX(cuotas.fechacobro), SUM(cuotas.importevencimiento2) FROM creditos CROSS JOIN cuotas ON"
                       " creditos.idcredito = cuotas.idcredito WHERE creditos.fechafinalizacion IS NULL AND"
                       " creditos.fechabloqueo IS NULL GROUP BY cuotas.idcredito"_s);
        return n;
    });
}

void BM_ImpresionListaCreditos(benchmark::State& state)
{
    Impresion(state, "creditos",
              [] { ImprimirListadoCreditos({{ModoConsulta::Vigentes, 0, {}, {}, false, false}, QString()}); });
}

// --- the opening's memory, in a fresh process ----------------------------------------------------

// Resident memory above the process before the opening: at the opening's peak, after it, and after
// a mode change that lists every credit of the portfolio.
int MemoriaApertura(int escala)
{
    entorno(escala);
    QApplication::processEvents();
    const double antes = MemoriaMb("VmRSS:");
    {
        QFile reinicio(u"/proc/self/clear_refs"_s);
        if (reinicio.open(QIODevice::WriteOnly)) reinicio.write("5");  // the peak starts again from here
    }
    auto* f = ScreenRegistry::instance().open<FrmConsultarCreditos>();
    const double pico = MemoriaMb("VmHWM:");
    const double despues = MemoriaMb("VmRSS:");
    f->ComboOpciones->setListIndex(4);
    f->ComboOpciones_Click();
    f->DTPicker1->setValue(kDesde);
    f->DTPicker2->setValue(kHasta);
    const double pico2 = MemoriaMb("VmHWM:");
    const double cambio = MemoriaMb("VmRSS:");
    std::printf("memoria antes=%.1f pico=%.1f despues=%.1f pico_cambio=%.1f despues_cambio=%.1f cuotas=%d\n", antes,
                pico - antes, despues - antes, pico2 - antes, cambio - antes, f->lvcuotas->rowCount());
    std::fflush(stdout);
    f->closeScreen();
    return 0;
}

void BM_MemoriaAperturaProcesoNuevo(benchmark::State& state)
{
    QString salida;
    for (auto _ : state) {
        QProcess p;
        p.start(QCoreApplication::applicationFilePath(), {u"--memoria-apertura=%1"_s.arg(state.range(0))});
        p.waitForFinished(-1);
        salida = QString::fromUtf8(p.readAllStandardOutput());
    }
    for (const QString& par : salida.trimmed().split(u' '))
        if (par.contains(u'=')) state.counters[par.section(u'=', 0, 0).toStdString()] = par.section(u'=', 1).toDouble();
}

void Escalas(benchmark::internal::Benchmark* b) { b->Unit(benchmark::kMillisecond)->UseManualTime(); }

}  // namespace

// ×1 first, then ×10: one portfolio in the file at a time.
#define FILA(escala)                                                                                        \
    BENCHMARK(BM_AnclaAperturaVigentes)->Arg(escala)->Apply([](auto* b) { Escalas(b); });                 \
    BENCHMARK(BM_AperturaVigentes)->Arg(escala)->Apply([](auto* b) { Escalas(b); })->Iterations(3);       \
    BENCHMARK(BM_AnclaModo)->Args({escala, 2})->Args({escala, 3})->Apply([](auto* b) { Escalas(b); });    \
    BENCHMARK(BM_Modo)->Args({escala, 2})->Args({escala, 3})->Apply([](auto* b) { Escalas(b); });         \
    BENCHMARK(BM_AnclaCobrosDelAnio)->Arg(escala)->Apply([](auto* b) { Escalas(b); });                    \
    BENCHMARK(BM_CobrosDelAnio)->Arg(escala)->Apply([](auto* b) { Escalas(b); });                         \
    BENCHMARK(BM_AnclaListaClientes)->Arg(escala)->Apply([](auto* b) { Escalas(b); });                    \
    BENCHMARK(BM_ImpresionListaClientes)->Arg(escala)->Apply([](auto* b) { Escalas(b); })->Iterations(2); \
    BENCHMARK(BM_AnclaListaCreditos)->Arg(escala)->Apply([](auto* b) { Escalas(b); });                    \
    BENCHMARK(BM_ImpresionListaCreditos)->Arg(escala)->Apply([](auto* b) { Escalas(b); })->Iterations(2);
FILA(1)
FILA(10)
BENCHMARK(BM_MemoriaAperturaProcesoNuevo)->Arg(1)->Arg(10)->Unit(benchmark::kSecond)->Iterations(1);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    for (int i = 1; i < argc; ++i)
        if (qstrncmp(argv[i], "--memoria-apertura=", 19) == 0) return MemoriaApertura(std::atoi(argv[i] + 19));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
