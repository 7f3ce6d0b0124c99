#include "core/datos/Consultas.h"

#include "core/servicios/Atrapar.h"
#include "core/datos/BaseAbierta.h"
#include "core/datos/CondicionesCuota.h"
#include "core/reglas/FechaCorta.h"
#include "core/datos/LineasDeCobro.h"
#include "core/servicios/Servicios.h"

#include <stdexcept>

namespace {
using dao::Params;

QString P(const char* s) { return QString::fromLatin1(s); }

std::unique_ptr<dao::Recordset> Abrir(const char* sql, const Params& params)
{
    return BaseAbierta().OpenRecordset(P(sql), params);
}

bool HayFila(const char* sql, const Params& params) { return !Abrir(sql, params)->AtEOF(); }

// True when the first row's column is set; no row is False.
bool PrimeraFilaConFecha(const char* sql, const Params& params, const char* columna)
{
    auto rs = Abrir(sql, params);
    return !rs->AtEOF() && !rs->Fields(P(columna)).isNull();
}

std::int32_t Contar(const char* sql, const Params& params)
{
    auto rs = Abrir(sql, params);
    return rs->Fields(P("cantidad")).toLong();
}

std::int32_t CuotasImpagasSinAtrapar(std::int32_t idcredito)
{
    return Contar("SELECT count(cuotas.numfactura) AS cantidad FROM creditos"
                  " INNER JOIN cuotas ON creditos.idcredito = cuotas.idcredito"
                  " WHERE cuotas.idcredito = :c AND " SQL_CUOTA_ADEUDADA,
                  {{P(":c"), idcredito}});
}

std::int32_t CuotasAbiertasAlDia(std::int32_t idcredito, const char* comparacion)
{
    const QString sql = P("SELECT count(numfactura) AS cantidad FROM cuotas WHERE idcredito = :c"
                          " AND " SQL_CUOTA_ADEUDADA " AND fechavencimiento2 ") +
                        P(comparacion) + P(" :hoy");
    auto rs = BaseAbierta().OpenRecordset(sql, {{P(":c"), idcredito}, {P(":hoy"), Hoy()}});
    return rs->Fields(P("cantidad")).toLong();
}
}

bool ExisteRecibo(std::int32_t numrecibo)
{
    return Atrapar(P("Error en funcion ExisteRecibo"), false, [&] {
        return HayFila("SELECT numrecibo FROM ingresos WHERE numrecibo = :n", {{P(":n"), numrecibo}});
    });
}

bool CuotaCobrada(std::int32_t idcredito, std::int32_t numcuota)
{
    return Atrapar(P("Error en funcion CuotaCobrada"), false, [&] {
        return PrimeraFilaConFecha("SELECT fechacobro FROM cuotas WHERE idcredito = :c AND numcuota = :q",
                                   {{P(":c"), idcredito}, {P(":q"), numcuota}}, "fechacobro");
    });
}

bool ExisteCredito(std::int32_t idcredito)
{
    return Atrapar(P("Error en funcion ExisteCredito"), false, [&] {
        return HayFila("SELECT idcredito FROM creditos WHERE idcredito = :c", {{P(":c"), idcredito}});
    });
}

bool FacturaRefinanciada(std::int32_t numfactura)
{
    return Atrapar(P("Error en funcion FacturaRefinanciada"), false, [&] {
        return PrimeraFilaConFecha("SELECT fecharefinanciacion FROM cuotas WHERE numfactura = :f",
                                   {{P(":f"), numfactura}}, "fecharefinanciacion");
    });
}

bool CreditoBloqueado1(std::int32_t idcredito)
{
    return Atrapar(P("Error en funcion CreditoBloqueado1"), false, [&] {
        return PrimeraFilaConFecha("SELECT fechabloqueo FROM creditos WHERE idcredito = :c",
                                   {{P(":c"), idcredito}}, "fechabloqueo");
    });
}

bool CreditoFinalizado(std::int32_t idcredito)
{
    return Atrapar(P("Error en funcion CreditoFinalizado"), false, [&] {
        return PrimeraFilaConFecha("SELECT fechafinalizacion FROM creditos WHERE idcredito = :c",
                                   {{P(":c"), idcredito}}, "fechafinalizacion");
    });
}

bool FacturaCobrada(std::int32_t numfactura)
{
    return Atrapar(P("Error en funcion FacturaCobrada"), false, [&] {
        return PrimeraFilaConFecha("SELECT fechacobro FROM cuotas WHERE numfactura = :f",
                                   {{P(":f"), numfactura}}, "fechacobro");
    });
}

bool FacturaEsComodin(std::int32_t numfactura)
{
    return Atrapar(P("Error en funcion FacturaEsComodin"), false, [&] {
        auto rs = Abrir("SELECT cuotacomodin FROM cuotas WHERE numfactura = :f", {{P(":f"), numfactura}});
        if (rs->AtEOF()) return false;
        const dao::Value v = rs->Fields(P("cuotacomodin"));
        return !v.isNull() && v.toBool();
    });
}

bool TieneCreditoVigente(std::int32_t idcliente)
{
    return Atrapar(P("Error en funcion TieneCreditoVigente"), false, [&] {
        return HayFila("SELECT idcredito FROM creditos WHERE idcliente = :id"
                       " AND fechafinalizacion IS NULL AND fechabloqueo IS NULL",
                       {{P(":id"), idcliente}});
    });
}

bool TieneCreditoJudicial(std::int32_t idcliente)
{
    return Atrapar(P("Error en funcion TieneCreditoJudicial"), false, [&] {
        return HayFila("SELECT idcredito FROM creditos WHERE idcliente = :id AND fechabloqueo IS NOT NULL",
                       {{P(":id"), idcliente}});
    });
}

bool ExisteCliente(std::int32_t idcliente)
{
    return Atrapar(P("Error en funcion ExisteCliente"), false, [&] {
        return HayFila("SELECT idcliente FROM clientes WHERE idcliente = :id", {{P(":id"), idcliente}});
    });
}

std::int32_t CuotasImpagas(std::int32_t idcredito)
{
    return Atrapar(P("Error en funcion CuotasImpagas"), std::int32_t(0),
                   [&] { return CuotasImpagasSinAtrapar(idcredito); });
}

std::int32_t ObtenerCuotasCobradas(std::int32_t idcredito)
{
    return Atrapar(P("Error en funcion ObtenerCuotasCobradas"), std::int32_t(0), [&] {
        return Contar("SELECT count(numfactura) AS cantidad FROM cuotas WHERE idcredito = :c AND " SQL_CUOTA_COBRADA,
                      {{P(":c"), idcredito}});
    });
}

std::int32_t ObtenerCuotasVencidas(std::int32_t idcredito)
{
    return Atrapar(P("Error en funcion ObtenerCuotasVencidas"), std::int32_t(0),
                   [&] { return CuotasAbiertasAlDia(idcredito, "<"); });
}

std::int32_t ObtenerCuotasPendientes(std::int32_t idcredito)
{
    return Atrapar(P("Error en funcion ObtenerCuotasPendientes"), std::int32_t(0),
                   [&] { return CuotasAbiertasAlDia(idcredito, ">="); });
}

std::int32_t CheckRegistros(Tabla tabla)
{
    return Atrapar(P("Error en funcion CheckRegistros"), std::int32_t(0), [&] {
        auto rs = BaseAbierta().OpenRecordset(P("SELECT count(*) AS total FROM ") + NombreTabla(tabla));
        return rs->Fields(P("total")).toLong();
    });
}

Importe ObtenerImporteParcialX(std::int32_t idcredito, std::int32_t numcuota)
{
    return Atrapar(P("Error en funcion ObtenerImporteParcialX"), Importe(),
                   [&] { return LineasDeCobro::DeCuota(idcredito, numcuota).parcial(idcredito, numcuota); });
}

Importe ObtenerMoraCobrada(std::int32_t idcredito, std::int32_t numcuota, const QDate& fecha)
{
    return Atrapar(P("Error en funcion ObtenerMoraCobrada"), Importe(),
                   [&] { return LineasDeCobro::DeCuota(idcredito, numcuota).moraCobradaDespuesDe(idcredito, numcuota, fecha); });
}

Importe ObtenerTotalParcial(std::int32_t idcredito, std::int32_t numcuota)
{
    return Atrapar(P("Error en funcion ObtenerTotalParcial"), Importe(),
                   [&] { return LineasDeCobro::DeCuota(idcredito, numcuota).total(idcredito, numcuota); });
}

std::int32_t UltimoId(Numerador columna)
{
    return Atrapar(P("Error en funcion UltimoId"), std::int32_t(0), [&] {
        auto rs = BaseAbierta().OpenRecordset(P("SELECT MAX(") + NombreColumna(columna) + P(") AS Num FROM ") +
                                              NombreTabla(TablaDe(columna)));
        if (rs->AtEOF()) return std::int32_t(0);
        const dao::Value v = rs->Fields(P("Num"));
        return v.isNull() ? std::int32_t(0) : v.toLong();
    });
}

Importe ObtenerCapitalOtorgado(std::int32_t idcredito)
{
    return Atrapar(P("Error en funcion ObtenerCapitalOtorgado"), Importe(), [&] {
        auto rs = Abrir("SELECT importeafinanciar FROM creditos WHERE idcredito = :c", {{P(":c"), idcredito}});
        if (rs->AtEOF()) return Importe();
        return rs->Fields(P("importeafinanciar")).toCurrency();
    });
}

std::int32_t ObtenerUltimoLegajo()
{
    return Atrapar(P("Error en funcion ObtenerUltimoLegajo"), std::int32_t(0), [&] {
        auto rs = Abrir("SELECT numlegajo FROM clientes ORDER BY idcliente DESC LIMIT 1", {});
        if (rs->AtEOF()) return std::int32_t(0);
        const dao::Value v = rs->Fields(P("numlegajo"));
        if (v.isNull()) return std::int32_t(0);
        bool esNumero = false;
        const int n = v.toText().trimmed().toInt(&esNumero);
        return esNumero ? std::int32_t(n) : std::int32_t(0);
    });
}

QString ObtenerUltimaFechaCobro(std::int32_t idcredito)
{
    return Atrapar(P("Error en funcion ObtenerUltimaFechaCobro"), QString(), [&] {
        auto rs = Abrir("SELECT fechacobro FROM cuotas WHERE idcredito = :c AND " SQL_CUOTA_COBRADA
                        " ORDER BY fechacobro DESC LIMIT 1",
                        {{P(":c"), idcredito}});
        if (rs->AtEOF()) return QString();
        return FechaCorta(rs->Fields(P("fechacobro")).toDate());
    });
}

void LimpiarTabla(Tabla tabla)
{
    AtraparProcedimiento(P("Error en procedimiento LimpiarTabla"), [&] {
        // Client, credit and collection rows are never deleted; only a work table is emptied.
        if (tabla != Tabla::templistadeudores)
            throw std::invalid_argument("Solo se vacian las tablas de trabajo");
        BaseAbierta().Execute(P("DELETE FROM ") + NombreTabla(tabla));
    });
}

void FinalizarCredito(std::int32_t idcredito)
{
    AtraparProcedimiento(P("Error en procedimiento FinalizarCredito"), [&] {
        // A count that faulted must not pass for "nothing unpaid".
        if (CuotasImpagasSinAtrapar(idcredito) != 0) return;
        BaseAbierta().Execute(P("UPDATE creditos SET fechafinalizacion = :hoy WHERE idcredito = :c"),
                              {{P(":hoy"), Hoy()}, {P(":c"), idcredito}});
    });
}
