/*
 * Creates the shared silent services on first use and installs them during static initialization.
 */
#include "bench/ServiciosSilenciosos.h"

ServiciosSilenciosos& serviciosSilenciosos()
{
    static ServiciosSilenciosos s;
    return s;
}

namespace {
const bool instalados = [] {
    instalarServicios(&serviciosSilenciosos());
    return true;
}();
}
