#pragma once
// Gives each test its own copy of the options record and puts the previous one back afterwards.

#include "core/datos/Opciones.h"

class OpcionesDePrueba {
public:
    OpcionesDePrueba() : guardadas_(OpcionesSistema) { OpcionesSistema = TOpcionesSistema{}; }
    ~OpcionesDePrueba() { OpcionesSistema = guardadas_; }
    OpcionesDePrueba(const OpcionesDePrueba&) = delete;
    OpcionesDePrueba& operator=(const OpcionesDePrueba&) = delete;

private:
    TOpcionesSistema guardadas_;
};
