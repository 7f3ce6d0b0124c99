/*
 * Adds up what was collected for one installment, with three filters over the same table:
 * installment parts, late interest after a date, and everything. The public functions supply only
 * the SQL and bound values, while Sumar runs the query and does the adding.
 */
#include "core/LineasCobro.h"

#include "core/BaseAbierta.h"

namespace {
// Added one row at a time in the amount type (exact); Null amounts are skipped.
Importe Sumar(const QString& sql, const dao::Params& params)
{
    auto rs = BaseAbierta().OpenRecordset(sql, params);
    Importe suma;
    for (; !rs->AtEOF(); rs->MoveNext()) {
        const dao::Value v = rs->Fields(QStringLiteral("importecobrado"));
        if (!v.isNull()) suma += v.toCurrency();
    }
    // With no matching rows, or only Null amounts, this is the default Importe.
    return suma;
}
}

namespace lineas {

Importe ImporteParcial(std::int32_t idcredito, std::int32_t numcuota)
{
    return Sumar(QStringLiteral("SELECT importecobrado FROM ingresos WHERE idcredito = :c AND numcuota = :q"
                                " AND itemcomun"),
                 {{QStringLiteral(":c"), idcredito}, {QStringLiteral(":q"), numcuota}});
}

Importe MoraCobradaDespuesDe(std::int32_t idcredito, std::int32_t numcuota, const QDate& desde)
{
    // The comparison is strict, so a line collected on `desde` itself is left out. A line whose
    // itemcomun is Null satisfies neither this filter nor the one in ImporteParcial, yet
    // TotalParcial counts it.
    return Sumar(QStringLiteral("SELECT importecobrado FROM ingresos WHERE idcredito = :c AND numcuota = :q"
                                " AND NOT itemcomun AND fechacobro > :d"),
                 {{QStringLiteral(":c"), idcredito}, {QStringLiteral(":q"), numcuota}, {QStringLiteral(":d"), desde}});
}

Importe TotalParcial(std::int32_t idcredito, std::int32_t numcuota)
{
    return Sumar(QStringLiteral("SELECT importecobrado FROM ingresos WHERE idcredito = :c AND numcuota = :q"),
                 {{QStringLiteral(":c"), idcredito}, {QStringLiteral(":q"), numcuota}});
}

}  // namespace lineas
