#include "core/datos/Saldos.h"

#include "core/datos/BaseAbierta.h"
#include "core/datos/CondicionesCuota.h"
#include "core/datos/LineasDeCobro.h"
#include "core/reglas/CalculosPrestamo.h"
#include "core/servicios/Atrapar.h"
#include "core/servicios/Servicios.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

using namespace Qt::StringLiterals;

// The sums read a credit's (or a client's) installments and collection lines in one query each and
// apply to every installment the same step as the single-installment routines.

namespace {

using Paso = AdeudadoCuota;

// The late-interest step for one unpaid installment at `fecha`, given its amount due; `Fila` is a
// recordset or a reader on the installment's row.
template <class Fila>
Paso PasoDeMora(const LineasDeCobro& lineas, std::int32_t idcredito, std::int32_t numcuota, Importe importeDebido,
                const Fila& fila, const QDate& fecha)
{
    return AdeudadoDeCuota(lineas, idcredito, numcuota, importeDebido, fila.Fields(u"fechacobromora"_s),
                           fila.Fields(u"fechavencimiento2"_s), fecha);
}

// Up to its first due date an installment owes its first amount; after it, the second.
template <class Fila>
Paso PasoDeCuota(const LineasDeCobro& lineas, std::int32_t idcredito, std::int32_t numcuota, const Fila& fila,
                 const QDate& fecha)
{
    const bool primerVencimiento = fila.Fields(u"fechavencimiento1"_s).toDate() >= fecha;
    const Importe debido = fila.Fields(QString::fromLatin1(primerVencimiento ? "importe1" : "importe2")).toCurrency();
    return PasoDeMora(lineas, idcredito, numcuota, debido, fila, fecha);
}

#define COLUMNAS_CUOTA                                                                                          \
    "cuotas.importevencimiento1 AS importe1, cuotas.importevencimiento2 AS importe2,"                          \
    " cuotas.fechavencimiento1 AS fechavencimiento1, cuotas.fechavencimiento2 AS fechavencimiento2,"           \
    " cuotas.fechacobromora AS fechacobromora"

// One installment by credit and number, paid or not; `soloVencida` keeps it only when its second due
// date lies before the date.
std::unique_ptr<dao::Recordset> LeerCuota(std::int32_t idcredito, std::int32_t numcuota, const QDate& fecha,
                                          bool soloVencida)
{
    const QString sql = u"SELECT " COLUMNAS_CUOTA ", cuotas.fechacobro AS fechacobro FROM cuotas"
                         " WHERE cuotas.idcredito = :c AND cuotas.numcuota = :q"_s;
    if (!soloVencida)
        return BaseAbierta().OpenRecordset(sql, {{u":c"_s, idcredito}, {u":q"_s, numcuota}});
    // Strictly before: on its second due date an installment is not overdue yet.
    return BaseAbierta().OpenRecordset(sql + u" AND cuotas.fechavencimiento2 < :d"_s,
                                       {{u":c"_s, idcredito}, {u":q"_s, numcuota}, {u":d"_s, fecha}});
}

// Nothing for a missing or paid installment.
std::optional<Paso> PasoDeUnaCuota(std::int32_t idcredito, std::int32_t numcuota, const QDate& fecha, bool soloVencida)
{
    auto rs = LeerCuota(idcredito, numcuota, fecha, soloVencida);
    // Tested before the collection lines are loaded, so a missing or paid installment costs no
    // second query. The callers turn the empty result into zero.
    if (rs->AtEOF() || !rs->Fields(u"fechacobro"_s).isNull()) return std::nullopt;
    return PasoDeCuota(LineasDeCobro::DeCuota(idcredito, numcuota), idcredito, numcuota, *rs, fecha);
}

// The credit's open installments overdue at `fecha`, while the credit is current.
std::unique_ptr<dao::Recordset> CuotasEnMora(std::int32_t idcredito, const QDate& fecha)
{
    // A finished or blocked credit gives no rows here, so the three routines that use this query
    // answer zero for it, even where ObtenerSaldoCredito still finds a balance.
    return BaseAbierta().OpenRecordset(
        u"SELECT cuotas.numcuota AS numcuota, " COLUMNAS_CUOTA
         " FROM creditos INNER JOIN cuotas ON creditos.idcredito = cuotas.idcredito"
         " WHERE cuotas.idcredito = :c AND " SQL_CUOTA_ADEUDADA " AND cuotas.fechavencimiento2 < :d"
         " AND creditos.fechafinalizacion IS NULL AND creditos.fechabloqueo IS NULL"_s,
        {{u":c"_s, idcredito}, {u":d"_s, fecha}});
}

template <class Fila>
std::int32_t NumCuota(const Fila& fila) { return fila.Fields(u"numcuota"_s).toLong(); }

// A date that is no date would be bound as Null (no installment overdue) or compare before every due
// date: a fault, never a balance.
void ComprobarFecha(const QDate& fecha)
{
    if (!fecha.isValid()) throw std::invalid_argument("Fecha no válida");
}
}

Importe MoraAdeudada(Importe calculada, Importe cobrada)
{
    // With 30 calculated and 12 collected, 18 is left; with 50 collected the answer is 0, not -20,
    // so late interest collected in excess never lowers the rest of the balance.
    return std::max(calculada - cobrada, Importe());
}

// An invalid date means that no start is fixed, and AdeudadoDeCuota then falls back on the second
// due date. Blank text counts as unset just like Null, so it never reaches the date conversion.
QDate InicioMoraFijado(const dao::Value& v)
{
    if (v.isNull()) return {};
    if (v.type() == dao::FieldType::Text && v.toText().trimmed().isEmpty()) return {};
    return v.toDate();
}

AdeudadoCuota AdeudadoDeCuota(const LineasDeCobro& lineas, std::int32_t idcredito, std::int32_t numcuota,
                              Importe debido, const dao::Value& fechacobromora, const dao::Value& fechavencimiento2,
                              const QDate& fecha)
{
    // Only installment parts lower the base; late-interest lines are set against the interest
    // below. With 1050 due and parts of 400, interest is calculated on 650.
    const Importe base = debido - lineas.parcial(idcredito, numcuota);
    QDate inicio = InicioMoraFijado(fechacobromora);
    if (!inicio.isValid()) inicio = fechavencimiento2.toDate();
    // The same start serves the interest and the collections set against it. Lines up to that day
    // belong to a stretch the calculation no longer covers; counting them would cancel interest
    // that arose later.
    const Importe cobrada = lineas.moraCobradaDespuesDe(idcredito, numcuota, inicio);
    const Importe calculada = SinFalloInformado([&] { return CalcularInteresMora(base, inicio, fecha); });
    return {base, MoraAdeudada(calculada, cobrada)};
}

Importe ObtenerSaldoCuota(std::int32_t idcredito, std::int32_t numcuota, const QDate& fecha)
{
    return Atrapar(u"Error en funcion ObtenerSaldoCuota"_s, Importe(), [&] {
        // Checked inside the trapped block, so an invalid date is reported and answered with zero
        // instead of being thrown at the caller.
        ComprobarFecha(fecha);
        const auto p = PasoDeUnaCuota(idcredito, numcuota, fecha, false);
        return p ? p->saldo() : Importe();
    });
}

Importe ObtenerMoraCuota(std::int32_t idcredito, std::int32_t numcuota, const QDate& fecha)
{
    return Atrapar(u"Error en funcion ObtenerMoraCuota"_s, Importe(), [&] {
        ComprobarFecha(fecha);
        // Asks only for an overdue installment, so late interest is zero up to and including the
        // second due date. ObtenerSaldoCuota passes false because an installment is owed before
        // that day too.
        const auto p = PasoDeUnaCuota(idcredito, numcuota, fecha, true);
        return p ? p->mora : Importe();
    });
}

Importe ObtenerSaldoCredito(std::int32_t idcredito, const QDate& fecha)
{
    return Atrapar(u"Error en funcion ObtenerSaldoCredito"_s, Importe(), [&] {
        ComprobarFecha(fecha);
        // The credit's own state is not tested: a finished or blocked credit still owes its open installments.
        auto rs = BaseAbierta().OpenRecordset(
            u"SELECT cuotas.numcuota AS numcuota, " COLUMNAS_CUOTA
             " FROM creditos INNER JOIN cuotas ON creditos.idcredito = cuotas.idcredito"
             " WHERE " SQL_CUOTA_ADEUDADA " AND cuotas.idcredito = :c"_s,
            {{u":c"_s, idcredito}});
        if (rs->AtEOF()) return Importe();
        const LineasDeCobro lineas = LineasDeCobro::DeCredito(idcredito);
        Importe suma;
        for (; !rs->AtEOF(); rs->MoveNext()) suma += PasoDeCuota(lineas, idcredito, NumCuota(*rs), *rs, fecha).saldo();
        return suma;
    });
}

// Takes the program's current date instead of a parameter and leaves out finished and blocked
// credits, so it can be lower than ObtenerSaldoCredito added over all the client's credits.
Importe ObtenerSaldoCliente(std::int32_t idcliente)
{
    return Atrapar(u"Error en funcion ObtenerSaldoCliente"_s, Importe(), [&] {
        auto rs = BaseAbierta().OpenRecordset(
            u"SELECT cuotas.idcredito AS idcredito, cuotas.numcuota AS numcuota, " COLUMNAS_CUOTA
             " FROM creditos INNER JOIN cuotas ON creditos.idcredito = cuotas.idcredito"
             " WHERE creditos.idcliente = :id AND " SQL_CUOTA_ADEUDADA " AND creditos.fechafinalizacion IS NULL"
             " AND creditos.fechabloqueo IS NULL"_s,
            {{u":id"_s, idcliente}});
        if (rs->AtEOF()) return Importe();
        // This loader repeats the client and credit-state conditions of the query above. Change
        // them together: an installment whose lines were not loaded would look as if nothing had
        // been collected on it.
        const LineasDeCobro lineas = LineasDeCobro::DeCreditosVigentesDelCliente(idcliente);
        Importe suma;
        for (; !rs->AtEOF(); rs->MoveNext())
            suma += PasoDeCuota(lineas, rs->Fields(u"idcredito"_s).toLong(), NumCuota(*rs), *rs, Hoy()).saldo();
        return suma;
    });
}

Importe ObtenerMoraCredito(std::int32_t idcredito, const QDate& fecha)
{
    return Atrapar(u"Error en funcion ObtenerMoraCredito"_s, Importe(), [&] {
        ComprobarFecha(fecha);
        auto rs = CuotasEnMora(idcredito, fecha);
        if (rs->AtEOF()) return Importe();
        const LineasDeCobro lineas = LineasDeCobro::DeCredito(idcredito);
        Importe suma;
        for (; !rs->AtEOF(); rs->MoveNext())
            suma += PasoDeCuota(lineas, idcredito, NumCuota(*rs), *rs, fecha).mora;
        return suma;
    });
}

// Covers the same installments as ObtenerMoraCredito but adds their whole balance, not just the
// late interest.
Importe ObtenerSaldoMoraCredito(std::int32_t idcredito, const QDate& fecha)
{
    return Atrapar(u"Error en funcion ObtenerSaldoMoraCredito"_s, Importe(), [&] {
        ComprobarFecha(fecha);
        auto rs = CuotasEnMora(idcredito, fecha);
        if (rs->AtEOF()) return Importe();
        const LineasDeCobro lineas = LineasDeCobro::DeCredito(idcredito);
        Importe suma;
        // Overdue installments owe their second amount, whatever their first due date.
        for (; !rs->AtEOF(); rs->MoveNext())
            suma += PasoDeMora(lineas, idcredito, NumCuota(*rs), rs->Fields(u"importe2"_s).toCurrency(), *rs, fecha)
                        .saldo();
        return suma;
    });
}

Importe ObtenerDiasMoraCredito(std::int32_t idcredito, const QDate& fecha)
{
    return Atrapar(u"Error en funcion ObtenerDiasMoraCredito"_s, Importe(), [&] {
        ComprobarFecha(fecha);
        auto rs = CuotasEnMora(idcredito, fecha);
        std::int64_t dias = 0;
        // Days are added over the installments, not taken from the oldest: second due dates of 1
        // and 11 March give 20 + 10 = 30 on 21 March. Partial collections and fechacobromora play
        // no part.
        for (; !rs->AtEOF(); rs->MoveNext()) dias += rs->Fields(u"fechavencimiento2"_s).toDate().daysTo(fecha);
        return Importe::desdePesos(dias);
    });
}

Importe ObtenerTotalCobrado(std::int32_t idcredito)
{
    return Atrapar(u"Error en funcion ObtenerTotalCobrado"_s, Importe(), [&] {
        // Installment parts and late-interest lines alike; the engine adds the stored
        // ten-thousandths exactly and fails rather than overflow.
        auto rs = BaseAbierta().OpenRecordset(u"SELECT SUM(importecobrado) AS suma FROM ingresos WHERE idcredito = :c"_s,
                                              {{u":c"_s, idcredito}}, {{u"suma"_s, dao::FieldType::Currency}});
        // SUM without GROUP BY gives one row even when no line matches, with Null as its value, so
        // the test is for Null and not for the end of the rows.
        const dao::Value suma = rs->Fields(u"suma"_s);
        return suma.isNull() ? Importe() : suma.toCurrency();
    });
}

QHash<std::int32_t, SaldosCredito> SaldosDeCreditos(const Condicion& creditos, const QDate& fecha, bool muchos)
{
    Condicion abiertas = creditos;
    abiertas.y(QStringLiteral(SQL_CUOTA_ADEUDADA));
    // Read by place: some 150,000 rows of a whole portfolio.
    enum { cIdcredito, cNumcuota, cImporte1, cImporte2, cVencimiento1, cVencimiento2, cFechacobromora, cFinalizacion,
           cBloqueo };
    auto rs = BaseAbierta().OpenReader(
        u"SELECT cuotas.idcredito AS idcredito, cuotas.numcuota AS numcuota, " COLUMNAS_CUOTA
         ", creditos.fechafinalizacion AS fechafinalizacion, creditos.fechabloqueo AS fechabloqueo"_s +
            // Over most of the portfolio the engine reads the installments through in their own order
            // and reaches each one's credit by key; otherwise it walks the credits and looks each one up.
            (muchos ? u" FROM cuotas CROSS JOIN creditos ON creditos.idcredito = cuotas.idcredito"
                       " CROSS JOIN clientes ON clientes.idcliente = creditos.idcliente"_s
                    : u" FROM creditos CROSS JOIN clientes ON clientes.idcliente = creditos.idcliente"
                       " CROSS JOIN cuotas ON creditos.idcredito = cuotas.idcredito"_s) +
            abiertas.donde(),
        abiertas.valores());
    const LineasDeCobro lineas = LineasDeCobro::DeCreditosQue(creditos, muchos);
    QHash<std::int32_t, SaldosCredito> saldos;
    for (; !rs->AtEOF(); rs->MoveNext()) {
        const dao::Reader& r = *rs;
        const std::int32_t idcredito = r.Fields(cIdcredito).toLong();
        // The step of PasoDeCuota: up to its first due date the first amount, after it the second.
        const bool primerVencimiento = r.Fields(cVencimiento1).toDate() >= fecha;
        const dao::Value vencimiento2 = r.Fields(cVencimiento2);
        const Paso p = AdeudadoDeCuota(lineas, idcredito, r.Fields(cNumcuota).toLong(),
                                       r.Fields(primerVencimiento ? cImporte1 : cImporte2).toCurrency(),
                                       r.Fields(cFechacobromora), vencimiento2, fecha);
        SaldosCredito& s = saldos[idcredito];
        s.saldo += p.saldo();
        // Late interest counts only on a current credit's installments past their second due date.
        const bool vigente = r.Fields(cFinalizacion).isNull() && r.Fields(cBloqueo).isNull();
        if (vigente && vencimiento2.toDate() < fecha) s.mora += p.mora;
    }
    lineas.paraCadaCredito([&](std::int32_t idcredito, Importe total) { saldos[idcredito].cobrado = total; });
    return saldos;
}
