#pragma once
// A fresh fixture database for the client register, today pinned at 15/03/2027, with the recording
// services; clients are added with only the columns a test names.

#include "clients/Clientes.h"
#include "core/datos/Conexion.h"
#include "core/datos/Opciones.h"
#include "tests/support/BaseDatosDePrueba.h"
#include "tests/support/ServiciosGrabadora.h"

#include <gtest/gtest.h>
#include <ostream>

// Readable failures of QString and QStringList comparisons.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os) { *os << '[' << l.join(" | ").toStdString() << ']'; }
inline void PrintTo(const Rechazo& r, std::ostream* os)
{
    *os << r.control.toStdString() << ": " << r.mensaje.toStdString();
}

class ClientesDePrueba : public ::testing::Test {
protected:
    void SetUp() override
    {
        g.s.fijarHoy(hoy);
        OpcionesSistema = TOpcionesSistema{};
    }
    void TearDown() override { OpcionesSistema = TOpcionesSistema{}; }

    void cliente(std::int32_t id, const QString& apellido, const QString& nombre, const QString& legajo,
                 dao::Params otros = {})
    {
        otros.insert(otros.begin(), {{"Idcliente", id}, {"apellido", apellido}, {"nombre", nombre}, {"numlegajo", legajo}});
        base.insertar("clientes", otros);
    }
    // A client as the register holds it after "Nuevo cliente" and typing the required fields.
    static DatosCliente valido()
    {
        DatosCliente d;
        for (const CampoCliente& c : CamposCliente()) {
            if (c.clase == ClaseCampo::SiNo) d.marcas.insert(c.columna, false);
            else d.textos.insert(c.columna, c.clase == ClaseCampo::Texto ? QString() : QStringLiteral("0"));
        }
        d.texto("nombre") = "JUAN";
        d.texto("apellido") = "PEREZ";
        d.texto("numlegajo") = "500";
        d.texto("numdocumento") = "20111222";
        d.texto("domicilio") = "SAN MARTIN 100";
        d.texto("cadciudad") = "CORDOBA";
        d.texto("creditomaximo") = "5000";
        d.fechanacimiento = QDate(1980, 5, 20);
        return d;
    }

    const QDate hoy{2027, 3, 15};
    ConServiciosGrabadora g;
    BaseDatosDePrueba base;
};
