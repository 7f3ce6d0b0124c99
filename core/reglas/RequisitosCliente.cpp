/*
 * Decides whether a client may take a new credit: one function looks at the credits already held,
 * the other at the limit stored for the client. The checks run in sequence, and the first that
 * fails shows its warning and ends the function.
 */
#include "core/reglas/RequisitosCliente.h"

#include "core/datos/BaseAbierta.h"
#include "core/datos/Consultas.h"
#include "core/datos/Opciones.h"
#include "core/servicios/Atrapar.h"
#include "core/servicios/Mensajes.h"

bool RequisitosGeneralesClienteOk(std::int32_t idcliente)
{
    return Atrapar(QStringLiteral("Error en funcion RequisitosGeneralesClienteOk"), false, [&] {
        // The option is tested first, so the query is skipped when simultaneous credits are
        // allowed. SinFalloInformado matters because the neutral answer of a query that failed
        // could otherwise be taken for a real one.
        if (!OpcionesSistema.ClienteSimultaneo && SinFalloInformado([&] { return TieneCreditoVigente(idcliente); })) {
            MsgE(QStringLiteral("El cliente ya tiene un credito vigente..."));
            return false;
        }
        if (!OpcionesSistema.ClienteJudicial && SinFalloInformado([&] { return TieneCreditoJudicial(idcliente); })) {
            MsgE(QStringLiteral("El cliente es titular de un credito bloqueado"));
            return false;
        }
        return true;
    });
}

bool RequisitosBasicosClienteOk(std::int32_t idcliente, Importe importeSolicitado)
{
    return Atrapar(QStringLiteral("Error en funcion RequisitosBasicosClienteOk"), false, [&] {
        auto rs = BaseAbierta().OpenRecordset(
            QStringLiteral("SELECT idcliente, creditomaximo FROM clientes WHERE idcliente = :id"),
            {{QStringLiteral(":id"), idcliente}});
        if (rs->AtEOF()) {
            MsgE(QStringLiteral("El cliente no existe en la base de datos"));
            return false;
        }
        const dao::Value limite = rs->Fields(QStringLiteral("creditomaximo"));
        // Without a stored limit there is nothing to lend against.
        if (limite.isNull()) {
            MsgE(QStringLiteral("El cliente no tiene cargado el limite por credito"));
            return false;
        }
        // A request equal to the limit passes: with 1000.00 stored, 1000.00 is accepted and
        // 1000.01 is refused.
        if (importeSolicitado > limite.toCurrency()) {
            MsgE(QStringLiteral("El importe solicitado es superior al permitido para este cliente"));
            return false;
        }
        return true;
    });
}
