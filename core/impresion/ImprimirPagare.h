#pragma once
// The promissory note of a credit.

#include "platform/dao/Dao.h"
#include "platform/types/Importe.h"

#include <QDate>
#include <cstdint>
#include <memory>

// One row per installment of the credit, with the credit's and the client's columns; no recordset
// after a reported failure.
std::unique_ptr<dao::Recordset> CargarRecPagare(std::int32_t idcredito);

// Every printed value is read from the database; the four credit values the callers pass are not used.
void ImprimirPagare(std::int32_t idcliente, std::int32_t idcredito, Importe total, std::int32_t numcuotas,
                    Importe importecuota, const QDate& primerVencimiento);
