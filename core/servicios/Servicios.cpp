#include "core/servicios/Servicios.h"

#include <stdexcept>

namespace {
Servicios* actual = nullptr;
}

Servicios& servicios()
{
    // Running without a bundle is a programming error, not an operator's one.
    if (!actual) throw std::logic_error("no service bundle installed");
    return *actual;
}

void instalarServicios(Servicios* s) { actual = s; }
