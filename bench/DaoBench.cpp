// The data layer on the lookups that run once per installment: a cached statement with bound values,
// against the same lookup prepared afresh for each text.

#include "platform/dao/Dao.h"

#include <sqlcipher/sqlite3.h>

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {
constexpr int creditos = 1000, cuotasPorCredito = 12;

struct Base {
    QTemporaryDir dir;
    dao::Workspace* ws = nullptr;
    dao::Database* db = nullptr;

    Base()
    {
        const QString ruta = dir.filePath(QStringLiteral("bench.mdb"));
        sqlite3* crear = nullptr;
        sqlite3_open_v2(ruta.toUtf8().constData(), &crear, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        sqlite3_exec(crear,
                     "CREATE TABLE cuotas (numfactura INTEGER NOT NULL, idcredito INTEGER NOT NULL,"
                     " numcuota INTEGER NOT NULL, importevencimiento1 CURRENCY, fechavencimiento2 DATETEXT,"
                     " fechacobro DATETEXT, PRIMARY KEY (idcredito, numcuota));"
                     "CREATE TABLE ingresos (idingreso INTEGER PRIMARY KEY, idcredito INTEGER, numcuota INTEGER,"
                     " fechacobro DATETEXT, importecobrado CURRENCY, numrecibo INTEGER, itemcomun YESNO);"
                     "CREATE INDEX ix_ingresos_cuota ON ingresos (idcredito, numcuota);"
                     // The rest of the program's tables, empty: the data layer opens no other kind of file.
                     "CREATE TABLE configuracion (empresa TEXT); CREATE TABLE clientes (Idcliente INTEGER);"
                     "CREATE TABLE creditos (idcredito INTEGER); CREATE TABLE localidades (IDlocalidad INTEGER);"
                     "CREATE TABLE templistadeudores (idcliente INTEGER);",
                     nullptr, nullptr, nullptr);
        sqlite3_close(crear);
        ws = dao::DBEngine::CreateWorkspace(QStringLiteral("MiWorkspace"), QStringLiteral("Admin"), {});
        db = ws->OpenDatabase(ruta, true, false, {});
        ws->BeginTrans();
        int factura = 0;
        for (int c = 1; c <= creditos; ++c)
            for (int n = 1; n <= cuotasPorCredito; ++n)
                db->Execute(QStringLiteral("INSERT INTO cuotas VALUES (:f, :c, :n, :i, :v, NULL)"),
                            {{":f", ++factura}, {":c", c}, {":n", n}, {":i", Importe::desdePesos(1000 + n)},
                             {":v", QDate(2027, 1, 10).addMonths(n)}});
        ws->CommitTrans();
    }
    ~Base() { dao::DBEngine::releaseWorkspace(ws); }
};

Base& base()
{
    static Base b;
    return b;
}

void BM_ConsultaPorCuotaConParametros(benchmark::State& state)
{
    dao::Database* db = base().db;
    int i = 0;
    for (auto _ : state) {
        const int c = i % creditos + 1, n = i % cuotasPorCredito + 1;
        ++i;
        auto rs = db->OpenRecordset(
            QStringLiteral("SELECT importevencimiento1, fechavencimiento2, fechacobro FROM cuotas"
                           " WHERE idcredito = :c AND numcuota = :n"),
            {{":c", c}, {":n", n}});
        benchmark::DoNotOptimize(rs->Fields(0).toCurrency());
    }
}
BENCHMARK(BM_ConsultaPorCuotaConParametros);

// The old habit: the values written into the text, so every lookup is a new statement.
void BM_ConsultaPorCuotaConTextoNuevo(benchmark::State& state)
{
    dao::Database* db = base().db;
    int i = 0;
    for (auto _ : state) {
        const int c = i % creditos + 1, n = i % cuotasPorCredito + 1;
        ++i;
        auto rs = db->OpenRecordset(
            QStringLiteral("SELECT importevencimiento1, fechavencimiento2, fechacobro FROM cuotas"
                           " WHERE idcredito = %1 AND numcuota = %2")
                .arg(c)
                .arg(n));
        benchmark::DoNotOptimize(rs->Fields(0).toCurrency());
    }
}
BENCHMARK(BM_ConsultaPorCuotaConTextoNuevo);

// One collection: a few rows inserted and committed in one transaction.
void BM_GrabacionDeUnCobro(benchmark::State& state)
{
    Base& b = base();
    static int id = 0;  // the benchmark runs this more than once on the same table
    for (auto _ : state) {
        b.ws->BeginTrans();
        for (int k = 0; k < 3; ++k)
            b.db->Execute(QStringLiteral("INSERT INTO ingresos VALUES (:id, :c, :n, :f, :i, :r, 1)"),
                          {{":id", ++id}, {":c", 1}, {":n", k + 1}, {":f", QDate(2027, 3, 15)},
                           {":i", Importe::desdePesos(1001)}, {":r", id}});
        b.ws->CommitTrans();
    }
}
BENCHMARK(BM_GrabacionDeUnCobro);
}
