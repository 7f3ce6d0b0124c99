/*
 * Reads collection lines with one query per object and keeps them in two maps: a running sum per
 * credit and a list per credit and installment. The public loaders differ only in the FROM and
 * WHERE they put behind the shared column list; Leer runs the text and fills both maps in one
 * pass. The sums work from the maps alone, so they show the table as it was at loading, and a
 * credit or installment outside the query sums to zero.
 */
#include "core/datos/LineasDeCobro.h"

#include "core/datos/BaseAbierta.h"

namespace {
// The credit fills the high 32 bits and the installment the low 32: credit 5, installment 3 gives
// 5 * 2^32 + 3 = 21474836483. Going through uint32 keeps a negative installment from spreading its
// sign over the credit's half.
quint64 Clave(std::int32_t idcredito, std::int32_t numcuota)
{
    return (quint64(std::uint32_t(idcredito)) << 32) | std::uint32_t(numcuota);
}

// Leer takes these columns by position, 0 to 4, so their order must change together with it.
const char* const kColumnas =
    "SELECT ingresos.idcredito AS idcredito, ingresos.numcuota AS numcuota, ingresos.fechacobro AS fechacobro,"
    " ingresos.importecobrado AS importecobrado, ingresos.itemcomun AS itemcomun";
}

// Only this installment's lines are loaded, so totalDelCredito on the result covers them and not
// the whole credit.
LineasDeCobro LineasDeCobro::DeCuota(std::int32_t idcredito, std::int32_t numcuota)
{
    return Leer(QLatin1String(kColumnas) +
                    QLatin1String(" FROM ingresos WHERE ingresos.idcredito = :c AND ingresos.numcuota = :q"),
                {{QStringLiteral(":c"), idcredito}, {QStringLiteral(":q"), numcuota}});
}

LineasDeCobro LineasDeCobro::DeCredito(std::int32_t idcredito)
{
    return Leer(QLatin1String(kColumnas) + QLatin1String(" FROM ingresos WHERE ingresos.idcredito = :c"),
                {{QStringLiteral(":c"), idcredito}});
}

LineasDeCobro LineasDeCobro::DeCreditosVigentesDelCliente(std::int32_t idcliente)
{
    return Leer(QLatin1String(kColumnas) +
                    QLatin1String(" FROM creditos INNER JOIN ingresos ON creditos.idcredito = ingresos.idcredito"
                                  " WHERE creditos.idcliente = :id AND creditos.fechafinalizacion IS NULL"
                                  " AND creditos.fechabloqueo IS NULL"),
                {{QStringLiteral(":id"), idcliente}});
}

LineasDeCobro LineasDeCobro::DeConsulta(const QString& desdeDonde, const dao::Params& params)
{
    return Leer(QLatin1String(kColumnas) + QLatin1Char(' ') + desdeDonde, params);
}

LineasDeCobro LineasDeCobro::DeCreditosQue(const Condicion& creditos)
{
    return DeConsulta(QLatin1String("FROM creditos CROSS JOIN clientes ON clientes.idcliente = creditos.idcliente"
                                    " CROSS JOIN ingresos ON creditos.idcredito = ingresos.idcredito") +
                          creditos.donde(),
                      creditos.valores());
}

LineasDeCobro LineasDeCobro::Leer(const QString& sql, const dao::Params& params)
{
    auto rs = BaseAbierta().OpenRecordset(sql, params);
    LineasDeCobro l;
    for (; !rs->AtEOF(); rs->MoveNext()) {
        const dao::Value importe = rs->Fields(3);
        if (importe.isNull()) continue;
        const std::int32_t idcredito = rs->Fields(0).toLong();
        // Added before the installment test, so a line without an installment still counts in the
        // credit's total.
        l.porCredito_[idcredito] += importe.toCurrency();
        // A line that names no installment belongs to none of them.
        if (rs->Fields(1).isNull()) continue;
        // A line without a date is kept: parcial and total can count it, moraCobradaDespuesDe
        // cannot.
        const dao::Value fecha = rs->Fields(2);
        l.porCuota_[Clave(idcredito, rs->Fields(1).toLong())].append(
            {fecha.isNull() ? QDate() : fecha.toDate(), importe.toCurrency(), rs->Fields(4).toBool()});
    }
    return l;
}

const QList<LineasDeCobro::Linea>* LineasDeCobro::de(std::int32_t idcredito, std::int32_t numcuota) const
{
    const auto it = porCuota_.constFind(Clave(idcredito, numcuota));
    return it == porCuota_.constEnd() ? nullptr : &it.value();
}

Importe LineasDeCobro::parcial(std::int32_t idcredito, std::int32_t numcuota) const
{
    Importe suma;
    if (const auto* lineas = de(idcredito, numcuota))
        for (const Linea& l : *lineas)
            if (l.comun) suma += l.importe;
    return suma;
}

Importe LineasDeCobro::moraCobradaDespuesDe(std::int32_t idcredito, std::int32_t numcuota, const QDate& desde) const
{
    Importe suma;
    // An invalid QDate compares before every valid one, so without this test all dated
    // late-interest lines would be added.
    if (!desde.isValid()) return suma;
    if (const auto* lineas = de(idcredito, numcuota))
        for (const Linea& l : *lineas)
            if (!l.comun && l.fecha.isValid() && l.fecha > desde) suma += l.importe;
    return suma;
}

Importe LineasDeCobro::total(std::int32_t idcredito, std::int32_t numcuota) const
{
    Importe suma;
    if (const auto* lineas = de(idcredito, numcuota))
        for (const Linea& l : *lineas) suma += l.importe;
    return suma;
}
