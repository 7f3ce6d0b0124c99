#pragma once
// What an installment, a credit or a client owes at a date, the late interest still owed,
// the days in arrears and the total collected on a credit.
// Each routine traps its own faults, reports them once and answers 0; a sum whose inner step
// faulted answers 0 as a whole, never a smaller partial figure. A caller that shows the figure
// wraps the call in a GuardiaFallos to tell a fault from a real 0. An invalid date is such a fault.

#include "core/datos/Condicion.h"
#include "platform/dao/Dao.h"
#include "platform/types/Importe.h"

#include <QDate>
#include <QHash>
#include <cstdint>

// Late interest still owed: computed less collected, never below zero. Every screen and report
// that subtracts collected late interest uses this one rule.
Importe MoraAdeudada(Importe calculada, Importe cobrada);

class LineasDeCobro;

// An installment's own late-interest start (`fechacobromora`); an empty text counts as not set, like Null.
QDate InicioMoraFijado(const dao::Value& fechacobromora);

// What one unpaid installment owes at `fecha` when its amount due is `debido`: the base (the amount
// less its partial payments) and the late interest still owed from its start (its own, else the second
// due date). The balance routines and the lists that compute the same figures use this one step.
struct AdeudadoCuota {
    Importe base, mora;
    Importe saldo() const { return base + mora; }
};
AdeudadoCuota AdeudadoDeCuota(const LineasDeCobro& lineas, std::int32_t idcredito, std::int32_t numcuota,
                              Importe debido, const dao::Value& fechacobromora, const dao::Value& fechavencimiento2,
                              const QDate& fecha);

Importe ObtenerSaldoCuota(std::int32_t idcredito, std::int32_t numcuota, const QDate& fecha);
Importe ObtenerMoraCuota(std::int32_t idcredito, std::int32_t numcuota, const QDate& fecha);
Importe ObtenerSaldoCredito(std::int32_t idcredito, const QDate& fecha);
// At today's date, over the client's current credits only.
Importe ObtenerSaldoCliente(std::int32_t idcliente);
// The three arrears figures count only while the credit is current.
Importe ObtenerMoraCredito(std::int32_t idcredito, const QDate& fecha);
Importe ObtenerSaldoMoraCredito(std::int32_t idcredito, const QDate& fecha);
// A whole number of days, carried in the amount type.
Importe ObtenerDiasMoraCredito(std::int32_t idcredito, const QDate& fecha);
Importe ObtenerTotalCobrado(std::int32_t idcredito);

// ObtenerSaldoCredito, ObtenerMoraCredito and ObtenerTotalCobrado at once for every credit that
// `creditos` admits (a condition over clientes JOIN creditos), from one query of installments and
// one load of collection lines. A credit with nothing to add is absent. Throws on a fault, after
// reporting it where a step already did, so a list never shows a partial figure as a real one.
struct SaldosCredito {
    Importe saldo, mora, cobrado;
};
// `muchos`: the condition admits most of the portfolio (see LineasDeCobro::DeCreditosQue).
QHash<std::int32_t, SaldosCredito> SaldosDeCreditos(const Condicion& creditos, const QDate& fecha, bool muchos = false);
