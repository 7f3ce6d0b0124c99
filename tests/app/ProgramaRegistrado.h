#pragma once
// The whole program as start-up registers it, over a fixture database with the delivered rows and the
// recording services; the registrations go again with it.
//
//   ProgramaRegistrado p;   // then MDIPrincipal m; m.show(); ...

#include "app/RegistroPrograma.h"
#include "core/pantallas/AperturaPantallas.h"
#include "core/pantallas/ScreenRegistry.h"
#include "core/servicios/SelectorCliente.h"
#include "tests/support/BaseDatosDePrueba.h"
#include "tests/support/OpcionesDePrueba.h"
#include "tests/support/ServiciosGrabadora.h"

struct ProgramaRegistrado {
    ConServiciosGrabadora g;
    OpcionesDePrueba opciones;
    BaseDatosDePrueba bd{BaseDatosDePrueba::ConDatos};

    ProgramaRegistrado()
    {
        QuitarAperturas();
        QuitarReceptoresCliente();
        RegistrarPrograma();
    }
    ~ProgramaRegistrado()
    {
        ScreenRegistry::instance().closeAll();
        QuitarReceptoresCliente();
        QuitarAperturas();
    }
    ProgramaRegistrado(const ProgramaRegistrado&) = delete;
    ProgramaRegistrado& operator=(const ProgramaRegistrado&) = delete;
};
