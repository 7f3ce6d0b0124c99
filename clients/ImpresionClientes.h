#pragma once
// The register's two prints, by the print protocol: the sheet of one client and the list of the
// clients a criterion selects. Both stop without a message when the query finds nothing, and report
// their own faults.

#include "core/datos/Condicion.h"

#include <cstdint>

void ImprimirFichaCliente(std::int32_t idcliente);
// The criterion of the last search that was run (or all clients), never the box's current text.
void ImprimirListaClientes(const Condicion& criterio);
