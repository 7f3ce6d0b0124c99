#pragma once
// The checks a client must pass before a new credit. Each shows at most one warning (MsgE);
// after a fault they answer False: a check that could not run is not passed.

#include "platform/types/Importe.h"

#include <cstdint>

bool RequisitosGeneralesClienteOk(std::int32_t idcliente);
bool RequisitosBasicosClienteOk(std::int32_t idcliente, Importe importeSolicitado);
