#include "core/datos/Saldos.h"

#include "core/servicios/Atrapar.h"
#include "core/datos/BaseAbierta.h"
#include "core/datos/CondicionesCuota.h"
#include "core/reglas/CalculosPrestamo.h"
#include "core/datos/LineasDeCobro.h"
#include "core/servicios/Servicios.h"

#include <algorithm>
#include <optional>

// The sums read a credit's (or a client's) installments and collection lines in one query each and
// apply to every installment the same step as the single-installment routines.

namespace {
QString P(const char* s) { return QString::fromLatin1(s); }

// An empty text in fechacobromora means "not set", like Null.
QDate InicioMoraFijado(const dao::Value& v)
{
    if (v.isNull()) return {};
    if (v.type() == dao::FieldType::Text && v.toText().trimmed().isEmpty()) return {};
    return v.toDate();
}

struct Paso {
    Importe base;
    Importe moraAdeudada;
    Importe saldo() const { return base + moraAdeudada; }
};

// The late-interest step for one unpaid installment at `fecha`, given its amount due.
Paso PasoDeMora(const LineasDeCobro& lineas, std::int32_t idcredito, std::int32_t numcuota, Importe importeDebido,
                const dao::Recordset& fila, const QDate& fecha)
{
    const Importe base = importeDebido - lineas.parcial(idcredito, numcuota);
    QDate inicio = InicioMoraFijado(fila.Fields(P("fechacobromora")));
    if (!inicio.isValid()) inicio = fila.Fields(P("fechavencimiento2")).toDate();
    const Importe cobrada = lineas.moraCobradaDespuesDe(idcredito, numcuota, inicio);
    const Importe calculada = SinFalloInformado([&] { return CalcularInteresMora(base, inicio, fecha); });
    return {base, MoraAdeudada(calculada, cobrada)};
}

// Up to its first due date an installment owes its first amount; after it, the second.
Paso PasoDeCuota(const LineasDeCobro& lineas, std::int32_t idcredito, std::int32_t numcuota,
                 const dao::Recordset& fila, const QDate& fecha)
{
    const bool primerVencimiento = fila.Fields(P("fechavencimiento1")).toDate() >= fecha;
    const Importe debido = fila.Fields(P(primerVencimiento ? "importe1" : "importe2")).toCurrency();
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
    const QString sql = P("SELECT " COLUMNAS_CUOTA ", cuotas.fechacobro AS fechacobro FROM cuotas"
                          " WHERE cuotas.idcredito = :c AND cuotas.numcuota = :q");
    if (!soloVencida)
        return BaseAbierta().OpenRecordset(sql, {{P(":c"), idcredito}, {P(":q"), numcuota}});
    return BaseAbierta().OpenRecordset(sql + P(" AND cuotas.fechavencimiento2 < :d"),
                                       {{P(":c"), idcredito}, {P(":q"), numcuota}, {P(":d"), fecha}});
}

// Nothing for a missing or paid installment.
std::optional<Paso> PasoDeUnaCuota(std::int32_t idcredito, std::int32_t numcuota, const QDate& fecha, bool soloVencida)
{
    auto rs = LeerCuota(idcredito, numcuota, fecha, soloVencida);
    if (rs->AtEOF() || !rs->Fields(P("fechacobro")).isNull()) return std::nullopt;
    return PasoDeCuota(LineasDeCobro::DeCuota(idcredito, numcuota), idcredito, numcuota, *rs, fecha);
}

// The credit's open installments overdue at `fecha`, while the credit is current.
std::unique_ptr<dao::Recordset> CuotasEnMora(std::int32_t idcredito, const QDate& fecha)
{
    return BaseAbierta().OpenRecordset(
        P("SELECT cuotas.numcuota AS numcuota, " COLUMNAS_CUOTA
          " FROM creditos INNER JOIN cuotas ON creditos.idcredito = cuotas.idcredito"
          " WHERE cuotas.idcredito = :c AND " SQL_CUOTA_ADEUDADA " AND cuotas.fechavencimiento2 < :d"
          " AND creditos.fechafinalizacion IS NULL AND creditos.fechabloqueo IS NULL"),
        {{P(":c"), idcredito}, {P(":d"), fecha}});
}

std::int32_t NumCuota(const dao::Recordset& fila) { return fila.Fields(P("numcuota")).toLong(); }
}

Importe MoraAdeudada(Importe calculada, Importe cobrada)
{
    return std::max(calculada - cobrada, Importe());
}

Importe ObtenerSaldoCuota(std::int32_t idcredito, std::int32_t numcuota, const QDate& fecha)
{
    return Atrapar(P("Error en funcion ObtenerSaldoCuota"), Importe(), [&] {
        const auto p = PasoDeUnaCuota(idcredito, numcuota, fecha, false);
        return p ? p->saldo() : Importe();
    });
}

Importe ObtenerMoraCuota(std::int32_t idcredito, std::int32_t numcuota, const QDate& fecha)
{
    return Atrapar(P("Error en funcion ObtenerMoraCuota"), Importe(), [&] {
        const auto p = PasoDeUnaCuota(idcredito, numcuota, fecha, true);
        return p ? p->moraAdeudada : Importe();
    });
}

Importe ObtenerSaldoCredito(std::int32_t idcredito, const QDate& fecha)
{
    return Atrapar(P("Error en funcion ObtenerSaldoCredito"), Importe(), [&] {
        // The credit's own state is not tested: a finished or blocked credit still owes its open installments.
        auto rs = BaseAbierta().OpenRecordset(
            P("SELECT cuotas.numcuota AS numcuota, " COLUMNAS_CUOTA
              " FROM creditos INNER JOIN cuotas ON creditos.idcredito = cuotas.idcredito"
              " WHERE cuotas.idcredito = :c AND " SQL_CUOTA_ADEUDADA),
            {{P(":c"), idcredito}});
        if (rs->AtEOF()) return Importe();
        const LineasDeCobro lineas = LineasDeCobro::DeCredito(idcredito);
        Importe suma;
        for (; !rs->AtEOF(); rs->MoveNext()) suma += PasoDeCuota(lineas, idcredito, NumCuota(*rs), *rs, fecha).saldo();
        return suma;
    });
}

Importe ObtenerSaldoCliente(std::int32_t idcliente)
{
    return Atrapar(P("Error en funcion ObtenerSaldoCliente"), Importe(), [&] {
        auto rs = BaseAbierta().OpenRecordset(
            P("SELECT cuotas.idcredito AS idcredito, cuotas.numcuota AS numcuota, " COLUMNAS_CUOTA
              " FROM creditos INNER JOIN cuotas ON creditos.idcredito = cuotas.idcredito"
              " WHERE creditos.idcliente = :id AND " SQL_CUOTA_ADEUDADA " AND creditos.fechafinalizacion IS NULL"
              " AND creditos.fechabloqueo IS NULL"),
            {{P(":id"), idcliente}});
        if (rs->AtEOF()) return Importe();
        const LineasDeCobro lineas = LineasDeCobro::DeCreditosVigentesDelCliente(idcliente);
        Importe suma;
        for (; !rs->AtEOF(); rs->MoveNext())
            suma += PasoDeCuota(lineas, rs->Fields(P("idcredito")).toLong(), NumCuota(*rs), *rs, Hoy()).saldo();
        return suma;
    });
}

Importe ObtenerMoraCredito(std::int32_t idcredito, const QDate& fecha)
{
    return Atrapar(P("Error en funcion ObtenerMoraCredito"), Importe(), [&] {
        auto rs = CuotasEnMora(idcredito, fecha);
        if (rs->AtEOF()) return Importe();
        const LineasDeCobro lineas = LineasDeCobro::DeCredito(idcredito);
        Importe suma;
        for (; !rs->AtEOF(); rs->MoveNext())
            suma += PasoDeCuota(lineas, idcredito, NumCuota(*rs), *rs, fecha).moraAdeudada;
        return suma;
    });
}

Importe ObtenerSaldoMoraCredito(std::int32_t idcredito, const QDate& fecha)
{
    return Atrapar(P("Error en funcion ObtenerSaldoMoraCredito"), Importe(), [&] {
        auto rs = CuotasEnMora(idcredito, fecha);
        if (rs->AtEOF()) return Importe();
        const LineasDeCobro lineas = LineasDeCobro::DeCredito(idcredito);
        Importe suma;
        // Overdue installments owe their second amount, whatever their first due date.
        for (; !rs->AtEOF(); rs->MoveNext())
            suma += PasoDeMora(lineas, idcredito, NumCuota(*rs), rs->Fields(P("importe2")).toCurrency(), *rs, fecha)
                        .saldo();
        return suma;
    });
}

Importe ObtenerDiasMoraCredito(std::int32_t idcredito, const QDate& fecha)
{
    return Atrapar(P("Error en funcion ObtenerDiasMoraCredito"), Importe(), [&] {
        auto rs = CuotasEnMora(idcredito, fecha);
        std::int64_t dias = 0;
        for (; !rs->AtEOF(); rs->MoveNext()) dias += rs->Fields(P("fechavencimiento2")).toDate().daysTo(fecha);
        return Importe::desdePesos(dias);
    });
}

Importe ObtenerTotalCobrado(std::int32_t idcredito)
{
    return Atrapar(P("Error en funcion ObtenerTotalCobrado"), Importe(), [&] {
        // Installment parts and late-interest lines alike; the engine adds the stored
        // ten-thousandths exactly and fails rather than overflow.
        auto rs = BaseAbierta().OpenRecordset(P("SELECT SUM(importecobrado) AS suma FROM ingresos WHERE idcredito = :c"),
                                              {{P(":c"), idcredito}}, {{P("suma"), dao::FieldType::Currency}});
        const dao::Value suma = rs->Fields(P("suma"));
        return suma.isNull() ? Importe() : suma.toCurrency();
    });
}
