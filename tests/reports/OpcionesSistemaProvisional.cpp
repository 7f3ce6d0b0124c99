// The options record until core/ defines it; weak, so core's own definition wins once it is linked.
#include "core/Opciones.h"

__attribute__((weak)) TOpcionesSistema OpcionesSistema;
