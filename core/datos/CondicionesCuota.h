#pragma once
// The installment states the queries ask for, written once. Literals, so that a query can join them
// into its own text: "... WHERE cuotas.idcredito = :c AND " SQL_CUOTA_ADEUDADA.

// Still owed: not collected, not refinanced, not a wildcard installment.
#define SQL_CUOTA_ADEUDADA \
    "cuotas.fechacobro IS NULL AND cuotas.fecharefinanciacion IS NULL AND NOT cuotas.cuotacomodin"
// Collected as itself: neither refinanced nor a wildcard installment.
#define SQL_CUOTA_COBRADA \
    "cuotas.fechacobro IS NOT NULL AND cuotas.fecharefinanciacion IS NULL AND NOT cuotas.cuotacomodin"
