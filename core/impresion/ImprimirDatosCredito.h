#pragma once
// The data sheet of a credit with its installments.

#include <cstdint>

void ImprimirDatosCredito(std::int32_t idcredito);
