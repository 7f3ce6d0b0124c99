/*
 * Computes list figures for a whole range of ids at once. Each function gets the balances from
 * SaldosDeCreditos, keyed by credit id, then runs one query under the same condition and matches
 * its rows to those balances. Nothing is trapped here, so a fault leaves no partial result.
 */
#include "core/datos/FigurasDeListas.h"

#include "core/datos/BaseAbierta.h"
#include "core/datos/CondicionesCuota.h"
#include "core/datos/Saldos.h"
#include "core/servicios/Servicios.h"

using namespace Qt::StringLiterals;

namespace {
// Both ends count: 10 to 20 includes 10 and 20, and a start above the end matches nothing. The
// column enters the SQL text, so it must come from code.
Condicion Rango(const QString& columna, std::int32_t desde, std::int32_t hasta)
{
    return Condicion(columna + u" >= :desde AND "_s + columna + u" <= :hasta"_s, {{u":desde"_s, desde}, {u":hasta"_s, hasta}});
}
}  // namespace

QHash<std::int32_t, Importe> SaldosDeClientes(std::int32_t desde, std::int32_t hasta)
{
    // The client's balance adds its current credits' balances at today's date.
    Condicion vigentes = Rango(u"creditos.idcliente"_s, desde, hasta);
    vigentes.y(u"creditos.fechafinalizacion IS NULL AND creditos.fechabloqueo IS NULL"_s);
    const QHash<std::int32_t, SaldosCredito> saldos = SaldosDeCreditos(vigentes, Hoy(), true);
    // In SQLite, CROSS JOIN keeps creditos as the outer table; the ON still drops credits without
    // a clientes row.
    auto rs = BaseAbierta().OpenReader(u"SELECT creditos.idcredito, creditos.idcliente"
                                        " FROM creditos CROSS JOIN clientes ON clientes.idcliente = creditos.idcliente"_s +
                                           vigentes.donde(),
                                       vigentes.valores());
    QHash<std::int32_t, Importe> porCliente;
    for (; !rs->AtEOF(); rs->MoveNext()) {
        const auto s = saldos.constFind(rs->Fields(0).toLong());
        // Credits of 100 and 50 for one client add up to 150; a credit without a balance creates
        // no entry.
        if (s != saldos.constEnd()) porCliente[rs->Fields(1).toLong()] += s->saldo;
    }
    return porCliente;
}

QHash<std::int32_t, FigurasCredito> FigurasDeCreditos(std::int32_t desde, std::int32_t hasta)
{
    // Read once, so that balances and counts share one date even across midnight.
    const QDate hoy = Hoy();
    const Condicion rango = Rango(u"creditos.idcredito"_s, desde, hasta);
    const QHash<std::int32_t, SaldosCredito> saldos = SaldosDeCreditos(rango, hoy, true);
    // The counts and the last collection as their routines ask for them, per credit.
    Condicion c = rango;
    // An installment whose second due date is today counts as pendiente, one from yesterday as
    // vencida. The LEFT JOIN keeps a credit without installments: its joined columns are Null, so
    // the counts are 0 and ultimocobro is Null.
    auto rs = BaseAbierta().OpenReader(
        u"SELECT creditos.idcredito AS idcredito, creditos.importeafinanciar AS importeafinanciar,"
         " SUM(CASE WHEN " SQL_CUOTA_COBRADA " THEN 1 ELSE 0 END) AS cobradas,"
         " SUM(CASE WHEN " SQL_CUOTA_ADEUDADA " AND cuotas.fechavencimiento2 < :hoy THEN 1 ELSE 0 END) AS vencidas,"
         " SUM(CASE WHEN " SQL_CUOTA_ADEUDADA " AND cuotas.fechavencimiento2 >= :hoy THEN 1 ELSE 0 END) AS pendientes,"
         " MAX(CASE WHEN " SQL_CUOTA_COBRADA " THEN cuotas.fechacobro END) AS ultimocobro"
         " FROM creditos LEFT JOIN cuotas ON creditos.idcredito = cuotas.idcredito"_s +
            c.donde() + u" GROUP BY creditos.idcredito"_s,
        [&] {
            dao::Params p = c.valores();
            p.push_back({u":hoy"_s, hoy});
            return p;
        }(),
        {{u"cobradas"_s, dao::FieldType::Long}, {u"vencidas"_s, dao::FieldType::Long},
         {u"pendientes"_s, dao::FieldType::Long}, {u"ultimocobro"_s, dao::FieldType::Date}});
    QHash<std::int32_t, FigurasCredito> figuras;
    for (; !rs->AtEOF(); rs->MoveNext()) {
        const std::int32_t id = rs->Fields(0).toLong();
        FigurasCredito& f = figuras[id];
        f.saldo = saldos.value(id).saldo;
        const dao::Value capital = rs->Fields(1);
        if (!capital.isNull()) f.capital = capital.toCurrency();
        f.cobradas = rs->Fields(2).toLong();
        f.vencidas = rs->Fields(3).toLong();
        f.pendientes = rs->Fields(4).toLong();
        const dao::Value ultimo = rs->Fields(5);
        if (!ultimo.isNull()) f.ultimoCobro = ultimo.toDate();
    }
    return figuras;
}
