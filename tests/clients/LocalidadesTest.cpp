/*
 * Checks the listing and the single reading of cities against a test database, with message boxes
 * recorded instead of shown. Each test fills the table through the fixture, calls
 * ListarLocalidades or LeerLocalidad and then looks at both the result and the recorded boxes. The
 * two go together: an empty table gives an empty list and an unknown id gives no value, both
 * silently, while a lost connection gives no value and one error box.
 */
#include "clients/Localidades.h"
#include "core/datos/Conexion.h"
#include "tests/support/BaseDatosDePrueba.h"
#include "tests/support/ServiciosGrabadora.h"

#include <gtest/gtest.h>

namespace {
QString S(const char* t) { return QString::fromUtf8(t); }

struct Localidades : ::testing::Test {
    ConServiciosGrabadora g;
    BaseDatosDePrueba base;

    // A default-built value stands for a column without data, which is a different case from an
    // empty text; the tests use both.
    void ciudad(int id, const dao::Value& nombre, const dao::Value& cp = {}, const dao::Value& provincia = {},
                bool predeterminada = false)
    {
        base.insertar(S("localidades"), {{S("IDlocalidad"), id},
                                          {S("nombre"), nombre},
                                          {S("Codigopostal"), cp},
                                          {S("provincia"), provincia},
                                          {S("predeterminada"), predeterminada}});
    }
    // True when the one recorded box is an error whose text starts with the given origin. The
    // sizes are tested before first() is called, and the final dot keeps a longer origin with the
    // same beginning from matching.
    bool soloError(const char* origen) const
    {
        return g.s.cajas.size() == 1 && g.s.errores().size() == 1 &&
               g.s.errores().first().startsWith(S("ORIGEN: ") + S(origen) + u'.');
    }
};
}

TEST_F(Localidades, PorNombreSinMayusculasNiAcentosConLaEnieDespuesDeLaEne)
{
    // Inserted out of order; the id breaks ties between names that compare equal.
    ciudad(1, S("ÑORQUINCO"));
    ciudad(2, S("Oberá"));
    ciudad(3, S("NUEVA POMPEYA"));
    ciudad(4, S("Ávila"));
    ciudad(5, S("azul"));
    ciudad(6, S("AVELLANEDA"));
    ciudad(7, S("Neuquen"));
    ciudad(8, S("AVILA"));
    ciudad(9, S("ñandubay"));
    ciudad(10, S("OBERA"));
    ciudad(11, {});  // a city without a name
    ciudad(13, S("salta"));
    ciudad(12, S("SALTA"));

    const auto filas = ListarLocalidades();
    ASSERT_TRUE(filas.has_value());
    QStringList vistas;
    for (const FilaLocalidad& f : *filas) vistas << QStringLiteral("%1 %2").arg(f.id).arg(f.nombre);
    // The nameless city reads as empty text and comes first. AVILA (8) precedes Ávila (4) despite
    // its higher id, so the id does not decide that pair; it does agree with SALTA, 12 before 13,
    // though 13 was inserted first. Treating Ñ as a plain N would put ñandubay before Neuquen.
    EXPECT_EQ(vistas, QStringList({S("11 "), S("6 AVELLANEDA"), S("8 AVILA"), S("4 Ávila"), S("5 azul"), S("7 Neuquen"),
                                   S("3 NUEVA POMPEYA"), S("9 ñandubay"), S("1 ÑORQUINCO"), S("10 OBERA"),
                                   S("2 Oberá"), S("12 SALTA"), S("13 salta")}));
    EXPECT_TRUE(g.s.cajas.isEmpty());
}

TEST_F(Localidades, UnaTablaVaciaDaUnaListaVacia)
{
    const auto filas = ListarLocalidades();
    // An empty table is a successful reading: the result holds a list, and the list has no rows.
    ASSERT_TRUE(filas.has_value());
    EXPECT_TRUE(filas->empty());
    EXPECT_TRUE(g.s.cajas.isEmpty());
}

TEST_F(Localidades, DatosDeUnaCiudad)
{
    ciudad(7, S("SAN MIGUEL DE TUCUMÁN"), S("4000"), S("TUCUMAN"), true);
    ciudad(8, S("TAFI VIEJO"), {}, {}, false);
    ciudad(9, {}, S(""), S("SALTA"), false);
    struct Caso {
        std::int32_t id;
        const char *nombre, *cp, *provincia;
        bool predeterminada;
    };
    const Caso casos[] = {
        {7, "SAN MIGUEL DE TUCUMÁN", "4000", "TUCUMAN", true},
        {8, "TAFI VIEJO", "", "", false},  // empty postcode and province read as empty text
        {9, "", "", "SALTA", false},
    };
    for (const Caso& c : casos) {
        const auto d = LeerLocalidad(c.id);
        ASSERT_TRUE(d.has_value()) << c.id;
        EXPECT_EQ(d->nombre, S(c.nombre)) << c.id;
        EXPECT_EQ(d->codigoPostal, S(c.cp)) << c.id;
        EXPECT_EQ(d->provincia, S(c.provincia)) << c.id;
        EXPECT_EQ(d->predeterminada, c.predeterminada) << c.id;
    }
    // An id that is not in the table gives no value and, as the next check shows, no box.
    EXPECT_FALSE(LeerLocalidad(70).has_value());
    EXPECT_TRUE(g.s.cajas.isEmpty());
}

TEST_F(Localidades, SinConexionUnaCajaConSuOrigenYNingunDato)
{
    ciudad(1, S("SALTA"));
    // The connection is a global pointer, so it is kept here and put back at the end. The checks
    // in between are EXPECT, which carry on after a failure, so the restoring line is reached.
    dao::Database* abierta = BaseDatos;
    BaseDatos = nullptr;
    const auto filas = ListarLocalidades();
    EXPECT_FALSE(filas.has_value());
    EXPECT_TRUE(soloError("Error cargando la lista de localidades")) << g.s.errores().join(u'|').toStdString();
    // soloError accepts a single box, so the first error has to go before the second call.
    g.s.cajas.clear();
    EXPECT_FALSE(LeerLocalidad(1).has_value());
    EXPECT_TRUE(soloError("Error cargando datos de localidades")) << g.s.errores().join(u'|').toStdString();
    BaseDatos = abierta;
}
