// The verified backup of the synthetic portfolio's database (×1 and ×10), beside its anchor: a plain
// copy of a file of the same size, in the same run. Counters: the anchor's time and the ratio.
#include "CarteraSintetica.h"

#include "core/datos/Conexion.h"
#include "settings/Respaldo.h"
#include "tests/support/BaseDatosDePrueba.h"
#include "tests/support/ServiciosGrabadora.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>

namespace {
struct Entorno {
    explicit Entorno(int escala)
    {
        BaseDatos->Execute(QStringLiteral("DELETE FROM localidades"));
        ParametrosCartera p;
        p.clientes *= escala, p.creditos *= escala, p.cuotas *= escala, p.cobros *= escala;
        GenerarCartera(*EspacioTrabajo, *BaseDatos, p);
    }
    ConServiciosGrabadora g;
    BaseDatosDePrueba base{BaseDatosDePrueba::ConDatos};
    QTemporaryDir destino;
};

// One portfolio at a time (the fixture owns the program's one connection); the last one is left to the
// process's end, as the data layer's own statics go before it.
Entorno& entorno(int escala)
{
    static Entorno* actual = nullptr;
    static int suya = 0;
    if (suya != escala) {
        delete actual;
        actual = new Entorno(escala);
        suya = escala;
    }
    return *actual;
}

double Segundos(std::chrono::steady_clock::time_point desde)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - desde).count();
}

// The anchor copies the finished backup (a file of the same size), never the open database: a handle of
// our own on that file would drop the engine's lock when closed.
void BM_CopiaVerificada(benchmark::State& state)
{
    Entorno& e = entorno(int(state.range(0)));
    const QString archivo = QDir(e.destino.path()).filePath(QStringLiteral("copia.mdb"));
    const QString plana = QDir(e.destino.path()).filePath(QStringLiteral("plana.mdb"));
    double verificada = 0, ancla = 0;
    for (auto _ : state) {
        auto inicio = std::chrono::steady_clock::now();
        if (!CopiarBaseDatos(archivo, false, BaseDatosDePrueba::clave())) state.SkipWithError("la copia falló");
        const double t = Segundos(inicio);
        state.SetIterationTime(t);
        verificada += t;
        QFile::remove(plana);
        inicio = std::chrono::steady_clock::now();
        QFile::copy(archivo, plana);
        ancla += Segundos(inicio);
    }
    state.counters["MB"] = double(QFile(archivo).size()) / 1e6;
    state.counters["ancla_ms"] = ancla * 1000 / double(state.iterations());
    state.counters["proporcion"] = ancla > 0 ? verificada / ancla : 0;
}
BENCHMARK(BM_CopiaVerificada)->Arg(1)->Arg(10)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
}
