#pragma once
// The whole program over the fixture database, as tests/app drives it: the recording services, a fresh
// options record and every registration of the start-up, removed again at the end.

#include "app/RegistroPrograma.h"
#include "core/pantallas/AperturaPantallas.h"
#include "core/pantallas/ScreenRegistry.h"
#include "core/servicios/SelectorCliente.h"
#include "tests/support/BaseDatosDePrueba.h"
#include "tests/support/OpcionesDePrueba.h"
#include "tests/support/ServiciosGrabadora.h"

struct ProgramaDePrueba {
    ConServiciosGrabadora g;
    OpcionesDePrueba opciones;
    BaseDatosDePrueba bd{BaseDatosDePrueba::ConDatos};
    ProgramaDePrueba()
    {
        QuitarAperturas();
        QuitarReceptoresCliente();
        RegistrarPrograma();
    }
    ~ProgramaDePrueba()
    {
        ScreenRegistry::instance().closeAll();
        QuitarReceptoresCliente();
        QuitarAperturas();
    }
};
