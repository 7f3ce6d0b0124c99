#pragma once
// The per-row figures of the client and credit list prints, read for a whole print in one set-based
// pass over a range of ids and fed to the balance routines' own step, so each figure is exactly what
// its single-row routine answers (ObtenerSaldoCliente; ObtenerSaldoCredito, ObtenerCapitalOtorgado,
// ObtenerCuotasCobradas, ObtenerCuotasVencidas, ObtenerCuotasPendientes, ObtenerUltimaFechaCobro).
// Each throws on any fault without reporting it: the print then asks the routines row by row, and
// they report as they always do.

#include "platform/types/Importe.h"

#include <QDate>
#include <QHash>
#include <cstdint>
#include <optional>

// ObtenerSaldoCliente of every client whose id lies in [desde, hasta]; a client without a current
// credit that owes anything is absent (its balance is 0).
QHash<std::int32_t, Importe> SaldosDeClientes(std::int32_t desde, std::int32_t hasta);

struct FigurasCredito {
    Importe saldo;
    std::optional<Importe> capital;  // none for a Null amount: its routine reports that
    std::int32_t cobradas = 0, vencidas = 0, pendientes = 0;
    QDate ultimoCobro;  // invalid when none was collected
};
// The figures of every credit whose id lies in [desde, hasta], at Hoy(); a credit that is absent has
// none of them (no such credit).
QHash<std::int32_t, FigurasCredito> FigurasDeCreditos(std::int32_t desde, std::int32_t hasta);
