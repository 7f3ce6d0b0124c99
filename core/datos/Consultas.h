#pragma once
// Shared lookups and counts on credits, installments, receipts and clients.
// Each routine traps its own faults, reports them through MostrarError and answers its neutral
// result (False, 0, empty text); a fault inside an open save also marks it failed, so it rolls back.
// A caller that must tell a fault from a neutral answer wraps the call in a GuardiaFallos.

#include "core/datos/NombresSql.h"
#include "platform/types/Importe.h"

#include <QDate>
#include <QString>
#include <cstdint>

// Existence and state predicates (first row of the query; no row is False).
bool ExisteRecibo(std::int32_t numrecibo);
bool CuotaCobrada(std::int32_t idcredito, std::int32_t numcuota);
bool ExisteCredito(std::int32_t idcredito);
bool FacturaRefinanciada(std::int32_t numfactura);
bool CreditoBloqueado1(std::int32_t idcredito);
bool CreditoFinalizado(std::int32_t idcredito);
bool FacturaCobrada(std::int32_t numfactura);
bool FacturaEsComodin(std::int32_t numfactura);
bool TieneCreditoVigente(std::int32_t idcliente);
bool TieneCreditoJudicial(std::int32_t idcliente);
bool ExisteCliente(std::int32_t idcliente);

// Counts of a credit's installments; "today" is the program's clock.
std::int32_t CuotasImpagas(std::int32_t idcredito);
std::int32_t ObtenerCuotasCobradas(std::int32_t idcredito);
std::int32_t ObtenerCuotasVencidas(std::int32_t idcredito);
std::int32_t ObtenerCuotasPendientes(std::int32_t idcredito);
std::int32_t CheckRegistros(Tabla tabla);

// Sums of an installment's collection lines.
Importe ObtenerImporteParcialX(std::int32_t idcredito, std::int32_t numcuota);
Importe ObtenerMoraCobrada(std::int32_t idcredito, std::int32_t numcuota, const QDate& fecha);
Importe ObtenerTotalParcial(std::int32_t idcredito, std::int32_t numcuota);

// The column's current maximum (0 for an empty table); the caller proposes it plus one.
// After a fault it also answers 0, so a caller outside a save must check a GuardiaFallos.
std::int32_t UltimoId(Numerador columna);
Importe ObtenerCapitalOtorgado(std::int32_t idcredito);
std::int32_t ObtenerUltimoLegajo();
QString ObtenerUltimaFechaCobro(std::int32_t idcredito);  // dd/MM/yyyy, or empty

// The only deletion the program makes: its work tables.
void LimpiarTabla(Tabla tabla);
// Marks the credit finished today when none of its installments is unpaid.
void FinalizarCredito(std::int32_t idcredito);
