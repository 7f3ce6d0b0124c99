/*
 * Answers yes/no questions, counts, sums and last values about credits, installments, receipts and
 * clients, and performs two writes: emptying a work table and finalizing a credit. The public
 * functions run their query inside Atrapar with a fallback such as false, 0 or an empty value, so
 * a caller cannot tell that fallback from a genuine answer by the result alone. The helpers in the
 * unnamed namespace let faults through, which matters where a decision to write depends on a
 * count.
 */
#include "core/datos/Consultas.h"

#include "core/datos/BaseAbierta.h"
#include "core/datos/CondicionesCuota.h"
#include "core/datos/LineasDeCobro.h"
#include "core/reglas/FechaCorta.h"
#include "core/servicios/Atrapar.h"
#include "core/servicios/Servicios.h"

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {
using dao::Params;


// The text is read as Latin-1, so SQL passed here should stay plain ASCII; values travel
// separately as bound parameters.
std::unique_ptr<dao::Recordset> Abrir(const char* sql, const Params& params)
{
    return BaseAbierta().OpenRecordset(QString::fromLatin1(sql), params);
}

// Only the presence of a first row is tested; no column is read, so a Null in it does not matter.
bool HayFila(const char* sql, const Params& params) { return !Abrir(sql, params)->AtEOF(); }

// True when the first row's column is set; no row is False.
bool PrimeraFilaConFecha(const char* sql, const Params& params, const char* columna)
{
    auto rs = Abrir(sql, params);
    // The end test must come first, since without a row there is no field to read.
    return !rs->AtEOF() && !rs->Fields(QString::fromLatin1(columna)).isNull();
}

std::int32_t Contar(const char* sql, const Params& params)
{
    // An aggregate count without GROUP BY yields one row even when nothing matches, so the field
    // is read without an end test.
    auto rs = Abrir(sql, params);
    return rs->Fields(u"cantidad"_s).toLong();
}

// Installments whose credit row is missing drop out through the join, and count(numfactura) passes
// over rows where that column is Null. Faults escape on purpose: CuotasImpagas traps them, while
// FinalizarCredito needs them to stop its update.
std::int32_t CuotasImpagasSinAtrapar(std::int32_t idcredito)
{
    return Contar("SELECT count(cuotas.numfactura) AS cantidad FROM creditos"
                  " INNER JOIN cuotas ON creditos.idcredito = cuotas.idcredito"
                  " WHERE cuotas.idcredito = :c AND " SQL_CUOTA_ADEUDADA,
                  {{u":c"_s, idcredito}});
}

// The operator becomes part of the SQL text because it cannot be bound, so pass only fixed
// literals. "<" and ">=" split the owed installments without overlap: with today at 10 May, one
// due on 9 May is overdue and one due on 10 May is pending. A Null fechavencimiento2 falls in
// neither group.
std::int32_t CuotasAbiertasAlDia(std::int32_t idcredito, const char* comparacion)
{
    const QString sql = u"SELECT count(numfactura) AS cantidad FROM cuotas WHERE idcredito = :c"
                         " AND " SQL_CUOTA_ADEUDADA " AND fechavencimiento2 "_s +
                        QString::fromLatin1(comparacion) + u" :hoy"_s;
    auto rs = BaseAbierta().OpenRecordset(sql, {{u":c"_s, idcredito}, {u":hoy"_s, Hoy()}});
    return rs->Fields(u"cantidad"_s).toLong();
}
}

bool ExisteRecibo(std::int32_t numrecibo)
{
    return Atrapar(u"Error en funcion ExisteRecibo"_s, false, [&] {
        return HayFila("SELECT numrecibo FROM ingresos WHERE numrecibo = :n", {{u":n"_s, numrecibo}});
    });
}

// False covers an installment that does not exist as well as one not yet collected.
bool CuotaCobrada(std::int32_t idcredito, std::int32_t numcuota)
{
    return Atrapar(u"Error en funcion CuotaCobrada"_s, false, [&] {
        return PrimeraFilaConFecha("SELECT fechacobro FROM cuotas WHERE idcredito = :c AND numcuota = :q",
                                   {{u":c"_s, idcredito}, {u":q"_s, numcuota}}, "fechacobro");
    });
}

bool ExisteCredito(std::int32_t idcredito)
{
    return Atrapar(u"Error en funcion ExisteCredito"_s, false, [&] {
        return HayFila("SELECT idcredito FROM creditos WHERE idcredito = :c", {{u":c"_s, idcredito}});
    });
}

// Looks the installment up by invoice number rather than by credit and installment number, as
// FacturaCobrada and FacturaEsComodin also do.
bool FacturaRefinanciada(std::int32_t numfactura)
{
    return Atrapar(u"Error en funcion FacturaRefinanciada"_s, false, [&] {
        return PrimeraFilaConFecha("SELECT fecharefinanciacion FROM cuotas WHERE numfactura = :f",
                                   {{u":f"_s, numfactura}}, "fecharefinanciacion");
    });
}

// A credit counts as blocked as soon as fechabloqueo holds a date; the date itself is not compared
// with today.
bool CreditoBloqueado1(std::int32_t idcredito)
{
    return Atrapar(u"Error en funcion CreditoBloqueado1"_s, false, [&] {
        return PrimeraFilaConFecha("SELECT fechabloqueo FROM creditos WHERE idcredito = :c",
                                   {{u":c"_s, idcredito}}, "fechabloqueo");
    });
}

bool CreditoFinalizado(std::int32_t idcredito)
{
    return Atrapar(u"Error en funcion CreditoFinalizado"_s, false, [&] {
        return PrimeraFilaConFecha("SELECT fechafinalizacion FROM creditos WHERE idcredito = :c",
                                   {{u":c"_s, idcredito}}, "fechafinalizacion");
    });
}

bool FacturaCobrada(std::int32_t numfactura)
{
    return Atrapar(u"Error en funcion FacturaCobrada"_s, false, [&] {
        return PrimeraFilaConFecha("SELECT fechacobro FROM cuotas WHERE numfactura = :f",
                                   {{u":f"_s, numfactura}}, "fechacobro");
    });
}

bool FacturaEsComodin(std::int32_t numfactura)
{
    return Atrapar(u"Error en funcion FacturaEsComodin"_s, false, [&] {
        auto rs = Abrir("SELECT cuotacomodin FROM cuotas WHERE numfactura = :f", {{u":f"_s, numfactura}});
        if (rs->AtEOF()) return false;
        const dao::Value v = rs->Fields(u"cuotacomodin"_s);
        // A Null flag counts as false, so it is tested before the conversion.
        return !v.isNull() && v.toBool();
    });
}

// One credit that is neither finalized nor blocked is enough, whatever the state of the client's
// others.
bool TieneCreditoVigente(std::int32_t idcliente)
{
    return Atrapar(u"Error en funcion TieneCreditoVigente"_s, false, [&] {
        return HayFila("SELECT idcredito FROM creditos WHERE idcliente = :id"
                       " AND fechafinalizacion IS NULL AND fechabloqueo IS NULL",
                       {{u":id"_s, idcliente}});
    });
}

bool TieneCreditoJudicial(std::int32_t idcliente)
{
    return Atrapar(u"Error en funcion TieneCreditoJudicial"_s, false, [&] {
        // fechafinalizacion is not examined, so a blocked credit that was also finalized still
        // makes this true.
        return HayFila("SELECT idcredito FROM creditos WHERE idcliente = :id AND fechabloqueo IS NOT NULL",
                       {{u":id"_s, idcliente}});
    });
}

bool ExisteCliente(std::int32_t idcliente)
{
    return Atrapar(u"Error en funcion ExisteCliente"_s, false, [&] {
        return HayFila("SELECT idcliente FROM clientes WHERE idcliente = :id", {{u":id"_s, idcliente}});
    });
}

std::int32_t CuotasImpagas(std::int32_t idcredito)
{
    return Atrapar(u"Error en funcion CuotasImpagas"_s, std::int32_t(0),
                   [&] { return CuotasImpagasSinAtrapar(idcredito); });
}

// Refinanced and wildcard installments are left out even when they carry a collection date, so
// this can be lower than the number of rows with fechacobro set.
std::int32_t ObtenerCuotasCobradas(std::int32_t idcredito)
{
    return Atrapar(u"Error en funcion ObtenerCuotasCobradas"_s, std::int32_t(0), [&] {
        return Contar("SELECT count(numfactura) AS cantidad FROM cuotas WHERE idcredito = :c AND " SQL_CUOTA_COBRADA,
                      {{u":c"_s, idcredito}});
    });
}

std::int32_t ObtenerCuotasVencidas(std::int32_t idcredito)
{
    return Atrapar(u"Error en funcion ObtenerCuotasVencidas"_s, std::int32_t(0),
                   [&] { return CuotasAbiertasAlDia(idcredito, "<"); });
}

std::int32_t ObtenerCuotasPendientes(std::int32_t idcredito)
{
    return Atrapar(u"Error en funcion ObtenerCuotasPendientes"_s, std::int32_t(0),
                   [&] { return CuotasAbiertasAlDia(idcredito, ">="); });
}

std::int32_t CheckRegistros(Tabla tabla)
{
    return Atrapar(u"Error en funcion CheckRegistros"_s, std::int32_t(0), [&] {
        // A table name cannot be a bound parameter; taking it from the Tabla enum keeps free text
        // out of the SQL.
        auto rs = BaseAbierta().OpenRecordset(u"SELECT count(*) AS total FROM "_s + NombreTabla(tabla));
        return rs->Fields(u"total"_s).toLong();
    });
}

Importe ObtenerImporteParcialX(std::int32_t idcredito, std::int32_t numcuota)
{
    // The same credit and installment numbers are given twice, once to obtain the lines and once
    // to select among them, and the two pairs must agree.
    return Atrapar(u"Error en funcion ObtenerImporteParcialX"_s, Importe(),
                   [&] { return LineasDeCobro::DeCuota(idcredito, numcuota).parcial(idcredito, numcuota); });
}

Importe ObtenerMoraCobrada(std::int32_t idcredito, std::int32_t numcuota, const QDate& fecha)
{
    return Atrapar(u"Error en funcion ObtenerMoraCobrada"_s, Importe(),
                   [&] { return LineasDeCobro::DeCuota(idcredito, numcuota).moraCobradaDespuesDe(idcredito, numcuota, fecha); });
}

Importe ObtenerTotalParcial(std::int32_t idcredito, std::int32_t numcuota)
{
    return Atrapar(u"Error en funcion ObtenerTotalParcial"_s, Importe(),
                   [&] { return LineasDeCobro::DeCuota(idcredito, numcuota).total(idcredito, numcuota); });
}

std::int32_t UltimoId(Numerador columna)
{
    return Atrapar(u"Error en funcion UltimoId"_s, std::int32_t(0), [&] {
        auto rs = BaseAbierta().OpenRecordset(u"SELECT MAX("_s + NombreColumna(columna) + u") AS Num FROM "_s +
                                              NombreTabla(TablaDe(columna)));
        // MAX over an empty table returns one row holding Null rather than no row, so the Null
        // test below is what gives 0 there.
        if (rs->AtEOF()) return std::int32_t(0);
        const dao::Value v = rs->Fields(u"Num"_s);
        return v.isNull() ? std::int32_t(0) : v.toLong();
    });
}

Importe ObtenerCapitalOtorgado(std::int32_t idcredito)
{
    return Atrapar(u"Error en funcion ObtenerCapitalOtorgado"_s, Importe(), [&] {
        auto rs = Abrir("SELECT importeafinanciar FROM creditos WHERE idcredito = :c", {{u":c"_s, idcredito}});
        // An unknown credit gives a default Importe, the same result as the fallback after a
        // fault.
        if (rs->AtEOF()) return Importe();
        return rs->Fields(u"importeafinanciar"_s).toCurrency();
    });
}

std::int32_t ObtenerUltimoLegajo()
{
    return Atrapar(u"Error en funcion ObtenerUltimoLegajo"_s, std::int32_t(0), [&] {
        // Takes the file number of the client with the highest idcliente, which need not be the
        // highest file number.
        auto rs = Abrir("SELECT numlegajo FROM clientes ORDER BY idcliente DESC LIMIT 1", {});
        if (rs->AtEOF()) return std::int32_t(0);
        const dao::Value v = rs->Fields(u"numlegajo"_s);
        if (v.isNull()) return std::int32_t(0);
        bool esNumero = false;
        // The column may hold text, so it is converted with a check: " 125 " gives 125, while
        // "A125", an empty text or a number too large for an int gives 0.
        const int n = v.toText().trimmed().toInt(&esNumero);
        return esNumero ? std::int32_t(n) : std::int32_t(0);
    });
}

QString ObtenerUltimaFechaCobro(std::int32_t idcredito)
{
    return Atrapar(u"Error en funcion ObtenerUltimaFechaCobro"_s, QString(), [&] {
        // Sorting newest first and keeping one row finds the latest date among installments
        // collected as themselves; without any, the answer is an empty string.
        auto rs = Abrir("SELECT fechacobro FROM cuotas WHERE idcredito = :c AND " SQL_CUOTA_COBRADA
                        " ORDER BY fechacobro DESC LIMIT 1",
                        {{u":c"_s, idcredito}});
        if (rs->AtEOF()) return QString();
        return FechaCorta(rs->Fields(u"fechacobro"_s).toDate());
    });
}

void LimpiarTabla(Tabla tabla)
{
    // The refusal is thrown inside the trapped block, so asking for another table ends as a fault
    // of this procedure and no DELETE runs.
    AtraparProcedimiento(u"Error en procedimiento LimpiarTabla"_s, [&] {
        // Client, credit and collection rows are never deleted; only a work table is emptied.
        if (tabla != Tabla::templistadeudores)
            throw std::invalid_argument("Solo se vacian las tablas de trabajo");
        BaseAbierta().Execute(u"DELETE FROM "_s + NombreTabla(tabla));
    });
}

void FinalizarCredito(std::int32_t idcredito)
{
    // A credit with no installments also counts zero unpaid and is therefore finalized. The date
    // is written without checking for an earlier one, so a repeated call on a paid-up credit
    // replaces it with today's.
    AtraparProcedimiento(u"Error en procedimiento FinalizarCredito"_s, [&] {
        // A count that faulted must not pass for "nothing unpaid".
        if (CuotasImpagasSinAtrapar(idcredito) != 0) return;
        BaseAbierta().Execute(u"UPDATE creditos SET fechafinalizacion = :hoy WHERE idcredito = :c"_s,
                              {{u":hoy"_s, Hoy()}, {u":c"_s, idcredito}});
    });
}
