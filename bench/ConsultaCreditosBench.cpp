// The credit query screen over the synthetic portfolio (20,000 credits, 300,000 installments):
// the opening (every current credit with its nine totals and the installments of all of them), a
// mode that lists about 1,000 credits, those credits' installments, and a single credit's.
//   QT_QPA_PLATFORM=offscreen build/bench/ConsultaCreditosBench
#include "CarteraSintetica.h"
#include "MemoriaProceso.h"

#include "core/datos/Conexion.h"
#include "core/datos/Opciones.h"
#include "core/pantallas/ScreenRegistry.h"
#include "core/datos/LineasDeCobro.h"
#include "credits/ConsultaCreditos.h"
#include "credits/FrmConsultarCreditos.h"
#include "platform/widgets/DatePicker.h"
#include "platform/widgets/DropDownList.h"
#include "platform/widgets/ReportListModelView.h"
#include "platform/widgets/ReportListView.h"
#include "tests/support/BaseDatosDePrueba.h"
#include "tests/support/ServiciosGrabadora.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

// Members are built top to bottom, so the recording services and the database fixture exist before
// anything fills the portfolio.
struct Entorno {
    ConServiciosGrabadora g;
    BaseDatosDePrueba base{BaseDatosDePrueba::ConDatos};
    CarteraGenerada cartera;
    ParametrosCartera parametros;
    QDate desdeMil, hastaMil;  // a credit-date range of about 1,000 current credits
};

// The first call builds the portfolio and later calls return the same one, so every benchmark here
// shares its data. The object is not deleted.
Entorno& entorno()
{
    static Entorno* e = [] {
        auto* n = new Entorno;
        n->g.s.fijarHoy(n->parametros.hoy);
        n->cartera = GenerarCartera(*EspacioTrabajo, *BaseDatos, n->parametros);
        BaseDatos->Execute(u"UPDATE configuracion SET aplicarmora = 1, tasamora = 40"_s);
        // Sorting by date turns a position in the list into a date bound.
        auto rs = BaseDatos->OpenRecordset(
            u"SELECT fechacredito FROM creditos WHERE fechafinalizacion IS NULL AND fechabloqueo IS NULL"
            " ORDER BY fechacredito"_s);
        QList<QDate> fechas;
        for (; !rs->AtEOF(); rs->MoveNext()) fechas << rs->Fields(0).toDate();
        // Positions 2000 to 2999 span 1,000 current credits, but others dated the same as either
        // end can also fall in the range. The portfolio must hold at least 3,000 current credits,
        // or these indexes run past the list.
        n->desdeMil = fechas[2000];
        n->hastaMil = fechas[2999];
        return n;
    }();
    return *e;
}

// Leaves the screen open on the date range that entorno() worked out. The caller has to close it
// and process the pending events.
FrmConsultarCreditos* AbrirEnModoMil()
{
    Entorno& e = entorno();
    auto* f = ScreenRegistry::instance().open<FrmConsultarCreditos>();
    f->ComboOpciones->setListIndex(4);
    f->DTPicker2->setValue(e.hastaMil);
    f->DTPicker1->setValue(e.desdeMil);
    return f;
}

void BM_AbrirPantallaConTodosLosVigentes(benchmark::State& state)
{
    // Generates the portfolio before the loop, so its cost stays out of the first timed opening.
    entorno();
    int creditos = 0, cuotas = 0;
    for (auto _ : state) {
        auto* f = ScreenRegistry::instance().open<FrmConsultarCreditos>();
        creditos = f->lvCreditos->rowCount();
        cuotas = f->lvcuotas->rowCount();
        // Closing the screen and the events it leaves queued are not timed, and they are finished
        // before the next opening starts.
        state.PauseTiming();
        f->closeScreen();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["creditos"] = creditos;
    state.counters["cuotas"] = cuotas;
    // This peak belongs to the whole process, so it also covers generating the portfolio, not just
    // the opening.
    state.counters["rss_pico_MB"] = MemoriaMb("VmHWM:");
}
BENCHMARK(BM_AbrirPantallaConTodosLosVigentes)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ModoDeMilCreditosConTotales(benchmark::State& state)
{
    FrmConsultarCreditos* f = AbrirEnModoMil();
    // Reloads the credit list on a screen that is already open, so neither opening nor closing is
    // timed.
    for (auto _ : state) f->CargarListaCreditos();
    state.counters["creditos"] = f->lvCreditos->rowCount();
    f->closeScreen();
    QApplication::processEvents();
}
BENCHMARK(BM_ModoDeMilCreditosConTotales)->Unit(benchmark::kMillisecond);

void BM_CuotasDeMilCreditos(benchmark::State& state)
{
    FrmConsultarCreditos* f = AbrirEnModoMil();
    // Times only the installment list; the counters are read afterwards and show how many rows the
    // range really gave.
    for (auto _ : state) f->CargarListaCuotas();
    state.counters["creditos"] = f->lvCreditos->rowCount();
    state.counters["cuotas"] = f->lvcuotas->rowCount();
    f->closeScreen();
    QApplication::processEvents();
}
BENCHMARK(BM_CuotasDeMilCreditos)->Unit(benchmark::kMillisecond);

void BM_CuotasDeUnCredito(benchmark::State& state)
{
    FrmConsultarCreditos* f = AbrirEnModoMil();
    // Set before the loop, so each pass reloads the installments under the narrowed credit filter.
    f->ComboFiltroCreditos->setListIndex(1);
    for (auto _ : state) f->CargarListaCuotas();
    state.counters["cuotas"] = f->lvcuotas->rowCount();
    f->closeScreen();
    QApplication::processEvents();
}
BENCHMARK(BM_CuotasDeUnCredito)->Unit(benchmark::kMillisecond);

// The same three steps without the list control, to tell the data's share from the widget's.
void BM_DatosDeMilCreditosYSusCuotas(benchmark::State& state)
{
    Entorno& e = entorno();
    // Uses the same dates as AbrirEnModoMil(), passed straight to the readers with no screen open.
    const FiltroCreditos filtro{ModoConsulta::Todos, 0, e.desdeMil, e.hastaMil, false, false};
    std::size_t filas = 0;
    for (auto _ : state) {
        filas = LeerListaCreditos(filtro, e.parametros.hoy).filas.size();
        filas += LeerListaCuotas(filtro, {}, e.parametros.hoy).size();
    }
    state.counters["filas"] = double(filas);
}
BENCHMARK(BM_DatosDeMilCreditosYSusCuotas)->Unit(benchmark::kMillisecond);

// The pieces of the opening's data, every current credit.
void BM_VigentesPiezas(benchmark::State& state)
{
    Entorno& e = entorno();
    const FiltroCreditos filtro{ModoConsulta::Vigentes, 0, {}, {}, false, false};
    const QDate hoy = e.parametros.hoy;
    std::size_t n = 0;
    for (auto _ : state) {
        // The benchmark's argument picks one piece per run: 0 credits, 1 the installment
        // recordset, 2 collection lines, 3 installment rows.
        switch (state.range(0)) {
        case 0: n = LeerListaCreditos(filtro, hoy).filas.size(); break;
        case 1: n = CargarRecCuotas(filtro, {}, hoy, false)->RecordCount(); break;
        // Gives no count, so "filas" stays 0 for this piece.
        case 2: LineasDeCobro::DeCreditosQue(CondicionCreditos(filtro)); break;
        case 3: n = LeerListaCuotas(filtro, {}, hoy).size(); break;
        }
    }
    state.counters["filas"] = double(n);
    // The peak never drops between runs, so a later piece reports at least what the earlier ones
    // reached.
    state.counters["rss_pico_MB"] = MemoriaMb("VmHWM:");
}
BENCHMARK(BM_VigentesPiezas)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv)
{
    // Must come before QApplication, which picks its platform plugin when constructed; a value
    // already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
