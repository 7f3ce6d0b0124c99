// Stands in for the options record until core/ defines it; remove together with that change.
#include "core/Opciones.h"

TOpcionesSistema OpcionesSistema;
