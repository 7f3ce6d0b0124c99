// The data layer on the lookups that run once per installment: a cached statement with bound values,
// against the same lookup prepared afresh for each text.

#include "core/datos/Conexion.h"
#include "platform/dao/Dao.h"
#include "tests/support/BaseDatosDePrueba.h"

#include <benchmark/benchmark.h>

namespace {
constexpr int creditos = 1000, cuotasPorCredito = 12;

// The program's own tables (a fixture database as the program opens it), its installments filled in.
struct Base {
    BaseDatosDePrueba fixture;
    dao::Workspace* ws = EspacioTrabajo;
    dao::Database* db = BaseDatos;

    Base()
    {
        ws->BeginTrans();
        int factura = 0;
        for (int c = 1; c <= creditos; ++c)
            for (int n = 1; n <= cuotasPorCredito; ++n)
                db->Execute(QStringLiteral("INSERT INTO cuotas (numfactura, idcredito, numcuota, importevencimiento1,"
                                           " fechavencimiento2) VALUES (:f, :c, :n, :i, :v)"),
                            {{":f", ++factura}, {":c", c}, {":n", n}, {":i", Importe::desdePesos(1000 + n)},
                             {":v", QDate(2027, 1, 10).addMonths(n)}});
        ws->CommitTrans();
    }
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
            b.db->Execute(QStringLiteral("INSERT INTO ingresos (idingreso, idcredito, numcuota, fechacobro,"
                                         " importecobrado, numrecibo, itemcomun) VALUES (:id, :c, :n, :f, :i, :r, 1)"),
                          {{":id", ++id}, {":c", 1}, {":n", k + 1}, {":f", QDate(2027, 3, 15)},
                           {":i", Importe::desdePesos(1001)}, {":r", id}});
        b.ws->CommitTrans();
    }
}
BENCHMARK(BM_GrabacionDeUnCobro);
}
