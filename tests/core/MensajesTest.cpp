/*
 * Checks which box MostrarError shows for each kind of fault, using a recorder that stands in for
 * the screen. Engine errors add a line each, other faults leave the origin line alone, and a
 * cancelled transaction shows nothing. GuardiaFallos and MsgP are checked against the same
 * recorder.
 */
#include "core/servicios/Mensajes.h"
#include "platform/dao/Dao.h"
#include "tests/support/ServiciosGrabadora.h"

#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

TEST(MostrarError, SinFalloDelMotorSoloLaLineaDeOrigen)
{
    ConServiciosGrabadora g;
    // The text already ends in a point and MostrarError adds its own, hence the two in the
    // expected line.
    MostrarError(QStringLiteral("Error en funcion OPEN_MODULE."));
    ASSERT_EQ(g.s.errores().size(), 1);
    EXPECT_EQ(g.s.errores().first(), QStringLiteral("ORIGEN: Error en funcion OPEN_MODULE..\r"));
}

TEST(MostrarError, MuestraSoloLosErroresDeLaOperacionQueFallo)
{
    ConServiciosGrabadora g;
    try {
        throw dao::Exception(QList<dao::Error>{{2067, QStringLiteral("Clave duplicada")}, {1, QStringLiteral("otro")}});
    } catch (...) {
        // Only the origin text is passed. The error list comes from the fault being handled, so
        // the call stands inside the catch block.
        MostrarError(QStringLiteral("Error en procedimiento X"));
    }
    ASSERT_EQ(g.s.errores().size(), 1);
    EXPECT_EQ(g.s.errores()[0], QStringLiteral("ORIGEN: Error en procedimiento X.\rERROR:  2067 = Clave duplicada.\r"
                                               "ERROR:  1 = otro.\r"));
}

// A fault that is not the engine's shows the origin line alone, even right after an engine error.
TEST(MostrarError, UnFalloQueNoEsDelMotorSoloMuestraElOrigen)
{
    ConServiciosGrabadora g;
    try {
        throw dao::Exception(QStringLiteral("Clave duplicada"), 2067);
    } catch (...) {
        MostrarError(QStringLiteral("Error en procedimiento Anterior"));
    }
    const std::vector<std::function<void()>> fallos{
        [] { throw std::runtime_error("Desbordamiento"); },
        [] { throw dao::Exception(QStringLiteral("No hay una base de datos abierta")); },  // the layer's own, number 0
        [] { throw 42; },
    };
    for (const auto& fallo : fallos) {
        try {
            fallo();
        } catch (...) {
            MostrarError(QStringLiteral("Error en procedimiento Y"));
        }
    }
    // One box from the engine error above plus three from the loop, which is why the check below
    // starts at index 1.
    ASSERT_EQ(g.s.errores().size(), 4);
    for (int i = 1; i < 4; ++i) EXPECT_EQ(g.s.errores()[i], QStringLiteral("ORIGEN: Error en procedimiento Y.\r")) << i;
}

TEST(GuardiaFallos, DistingueUnResultadoNeutroDeUnFallo)
{
    ConServiciosGrabadora g;
    // The guard is created before the fault, and hubo() turns true once MostrarError has run
    // during its life.
    GuardiaFallos sinFallo;
    EXPECT_FALSE(sinFallo.hubo());
    MostrarError(QStringLiteral("x"));
    EXPECT_TRUE(sinFallo.hubo());
}

TEST(MsgP, SinRespuestaEsNo)
{
    ConServiciosGrabadora g;
    // One answer is queued. The first MsgP uses it up and the second finds none, which counts as
    // no.
    g.s.responder(true);
    EXPECT_TRUE(MsgP(QStringLiteral("¿Seguro?")));
    EXPECT_FALSE(MsgP(QStringLiteral("¿Seguro?")));
}

TEST(MostrarError, UnaGrabacionAnuladaPorUnFalloAnteriorNoMuestraUnaSegundaCaja)
{
    ConServiciosGrabadora g;
    try {
        throw dao::TransactionFailed();
    } catch (...) {
        MostrarError(QStringLiteral("Error en procedimiento Grabar"));
    }
    // No box was shown earlier in this test, so the exception type alone is what keeps
    // MostrarError silent.
    EXPECT_TRUE(g.s.errores().isEmpty());
}
