// The verified backup of the synthetic portfolio's database, beside a plain file copy for scale.
#include "CarteraSintetica.h"

#include "core/datos/Conexion.h"
#include "settings/Respaldo.h"
#include "tests/support/BaseDatosDePrueba.h"
#include "tests/support/ServiciosGrabadora.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {
struct Entorno {
    ConServiciosGrabadora g;
    BaseDatosDePrueba base{BaseDatosDePrueba::ConDatos};
    QTemporaryDir destino;
};

Entorno& entorno()
{
    // Built on first use, shared by both benchmarks and never deleted, so destino and its copies
    // are not removed at exit by its destructor.
    static Entorno* e = [] {
        auto* n = new Entorno;
        // Emptied before the portfolio is generated, so localities that came with the base do not
        // mix with generated ones.
        BaseDatos->Execute(QStringLiteral("DELETE FROM localidades"));
        GenerarCartera(*EspacioTrabajo, *BaseDatos);
        return n;
    }();
    return *e;
}

void BM_CopiaVerificada(benchmark::State& state)
{
    Entorno& e = entorno();
    const QString archivo = QDir(e.destino.path()).filePath(QStringLiteral("copia.mdb"));
    for (auto _ : state)
        if (!CopiarBaseDatos(archivo, false, BaseDatosDePrueba::clave())) state.SkipWithError("la copia falló");
    // Size of the last copy, in millions of bytes.
    state.counters["MB"] = double(QFile(archivo).size()) / 1e6;
}
BENCHMARK(BM_CopiaVerificada)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_CopiaDeArchivoSimple(benchmark::State& state)
{
    Entorno& e = entorno();
    const QString archivo = QDir(e.destino.path()).filePath(QStringLiteral("plana.mdb"));
    for (auto _ : state) {
        // QFile::copy does not overwrite an existing file, so without this removal every pass
        // after the first would copy nothing and look fast.
        QFile::remove(archivo);
        QFile::copy(RutaBaseDatos, archivo);
    }
}
BENCHMARK(BM_CopiaDeArchivoSimple)->Unit(benchmark::kMillisecond)->Iterations(3);
}
