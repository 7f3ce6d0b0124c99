/*
 * Loads collection lines from the database and answers sums over them in memory, without a further
 * query. The public loaders differ in their FROM and WHERE text; they all end in Leer, which
 * builds a per-credit total and a flat vector sorted by credit and installment. The sums find an
 * installment's lines in that vector by binary search through de(), so they depend on the order
 * Leer leaves behind.
 */
#include "core/datos/LineasDeCobro.h"

#include "core/datos/BaseAbierta.h"

#include <algorithm>

namespace {
quint64 Clave(std::int32_t idcredito, std::int32_t numcuota)
{
    // The credit fills the high 32 bits and the installment the low 32, so credit 5, installment 3
    // gives 5 * 4294967296 + 3 = 21474836483. The casts through uint32 keep a negative number from
    // spreading its sign bits over the other half.
    return (quint64(std::uint32_t(idcredito)) << 32) | std::uint32_t(numcuota);
}

// Leer reads these columns by position, 0 to 4, so their order here must match the indexes there.
const char* const kColumnas =
    "SELECT ingresos.idcredito AS idcredito, ingresos.numcuota AS numcuota, ingresos.fechacobro AS fechacobro,"
    " ingresos.importecobrado AS importecobrado, ingresos.itemcomun AS itemcomun";
}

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

LineasDeCobro LineasDeCobro::DeCreditosQue(const Condicion& creditos, bool muchos)
{
    // The unary plus bars the engine from using an index on idcredito. Here and below, donde() is
    // appended with no space before it, so its text must bring its own separator.
    if (muchos)
        return DeConsulta(QLatin1String("FROM ingresos WHERE +ingresos.idcredito IN (SELECT creditos.idcredito FROM creditos"
                                        " CROSS JOIN clientes ON clientes.idcliente = creditos.idcliente") +
                              creditos.donde() + QLatin1Char(')'),
                          creditos.valores());
    // CROSS JOIN fixes the join order: credits first, then each one's client, then its collection
    // lines.
    return DeConsulta(QLatin1String("FROM creditos CROSS JOIN clientes ON clientes.idcliente = creditos.idcliente"
                                    " CROSS JOIN ingresos ON creditos.idcredito = ingresos.idcredito") +
                          creditos.donde(),
                      creditos.valores());
}

LineasDeCobro LineasDeCobro::Leer(const QString& sql, const dao::Params& params)
{
    auto rs = BaseAbierta().OpenReader(sql, params);
    LineasDeCobro l;
    for (; !rs->AtEOF(); rs->MoveNext()) {
        const dao::Value importe = rs->Fields(3);
        if (importe.isNull()) continue;
        const std::int32_t idcredito = rs->Fields(0).toLong();
        // Added before the installment test, so the credit's total can exceed the sum of its
        // installments. A credit whose lines all lack an amount gets no entry here.
        l.porCredito_[idcredito] += importe.toCurrency();
        // A line that names no installment belongs to none of them.
        const dao::Value numcuota = rs->Fields(1);
        if (numcuota.isNull()) continue;
        const dao::Value fecha = rs->Fields(2);
        l.lineas_.push_back({Clave(idcredito, numcuota.toLong()), importe.toCurrency(),
                             fecha.isNull() ? 0 : std::int32_t(fecha.toDate().toJulianDay()), rs->Fields(4).toBool()});
    }
    // Only the key is compared; stability is what keeps an installment's lines in reading order.
    std::stable_sort(l.lineas_.begin(), l.lineas_.end(),
                     [](const Linea& a, const Linea& b) { return a.clave < b.clave; });
    l.lineas_.shrink_to_fit();
    return l;
}

std::pair<const LineasDeCobro::Linea*, const LineasDeCobro::Linea*> LineasDeCobro::de(std::int32_t idcredito,
                                                                                   std::int32_t numcuota) const
{
    const quint64 clave = Clave(idcredito, numcuota);
    const auto [a, b] = std::equal_range(lineas_.begin(), lineas_.end(), Linea{clave, {}, 0, false},
                                         [](const Linea& x, const Linea& y) { return x.clave < y.clave; });
    // Goes through data() and offsets because the end iterator must not be dereferenced. With no
    // match both pointers are equal and the callers' loops do not run. The pointers are valid only
    // while this object lives.
    return {lineas_.data() + (a - lineas_.begin()), lineas_.data() + (b - lineas_.begin())};
}

LineasDeCobro::DeCuotaSumas LineasDeCobro::sumas(std::int32_t idcredito, std::int32_t numcuota,
                                                 const QDate& moraDesde) const
{
    DeCuotaSumas s;
    // With a start of 10 March, a common line of 100 and late-interest lines of 5 on 10 March and
    // 7 on 11 March give parcial 100 and moraCobrada 7.
    const std::int32_t desde = moraDesde.isValid() ? std::int32_t(moraDesde.toJulianDay()) : 0;
    const auto [a, b] = de(idcredito, numcuota);
    for (const Linea* l = a; l != b; ++l) {
        if (l->comun) s.parcial += l->importe;
        // Late-interest lines collected strictly after the start (none after an unset start).
        else if (desde != 0 && l->fecha != 0 && l->fecha > desde) s.moraCobrada += l->importe;
    }
    return s;
}

Importe LineasDeCobro::parcial(std::int32_t idcredito, std::int32_t numcuota) const
{
    return sumas(idcredito, numcuota, {}).parcial;
}

Importe LineasDeCobro::moraCobradaDespuesDe(std::int32_t idcredito, std::int32_t numcuota, const QDate& desde) const
{
    return sumas(idcredito, numcuota, desde).moraCobrada;
}

Importe LineasDeCobro::total(std::int32_t idcredito, std::int32_t numcuota) const
{
    Importe suma;
    const auto [a, b] = de(idcredito, numcuota);
    // Counts late-interest lines whatever their date, even undated ones, so it can exceed the two
    // figures of sumas together: 112 against 107 for the lines in the example there.
    for (const Linea* l = a; l != b; ++l) suma += l->importe;
    return suma;
}
