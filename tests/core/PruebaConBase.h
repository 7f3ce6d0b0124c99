#pragma once
// A fresh fixture database with the small portfolio, today pinned at 15/03/2027, late interest on
// at 36.5 % a year (1,000.00 earns 1.0000 a day), and the recording services.

#include "core/datos/Conexion.h"
#include "core/datos/Opciones.h"
#include "tests/core/CarteraDePrueba.h"
#include "tests/support/BaseDatosDePrueba.h"
#include "tests/support/OpcionesDePrueba.h"
#include "tests/support/ServiciosGrabadora.h"

#include <gtest/gtest.h>

class PruebaConBase : public ::testing::Test {
protected:
    void SetUp() override
    {
        g.s.fijarHoy(QDate(2027, 3, 15));
        OpcionesSistema.aplicarmora = true;
        OpcionesSistema.tasamora = 36.5;
        CargarCarteraChica();
    }

    // Runs `cuerpo` with no open connection, so every query faults.
    template <class F>
    auto SinConexion(F&& cuerpo)
    {
        dao::Database* abierta = BaseDatos;
        BaseDatos = nullptr;
        struct Restaurar {
            dao::Database* b;
            ~Restaurar() { BaseDatos = b; }
        } r{abierta};
        return cuerpo();
    }

    ConServiciosGrabadora g;
    BaseDatosDePrueba base;
    OpcionesDePrueba opciones;
};
