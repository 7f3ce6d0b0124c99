#include "core/servicios/Mensajes.h"
#include "platform/dao/Dao.h"
#include "tests/support/ServiciosGrabadora.h"

#include <gtest/gtest.h>

TEST(MostrarError, SinFalloDelMotorSoloLaLineaDeOrigen)
{
    ConServiciosGrabadora g;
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
        MostrarError(QStringLiteral("Error en procedimiento X"));
    }
    try {
        throw std::runtime_error("Desbordamiento");
    } catch (...) {
        MostrarError(QStringLiteral("Error en procedimiento Y"));
    }
    ASSERT_EQ(g.s.errores().size(), 2);
    EXPECT_EQ(g.s.errores()[0], QStringLiteral("ORIGEN: Error en procedimiento X.\rERROR:  2067 = Clave duplicada.\r"
                                               "ERROR:  1 = otro.\r"));
    EXPECT_EQ(g.s.errores()[1], QStringLiteral("ORIGEN: Error en procedimiento Y.\rERROR:  0 = Desbordamiento.\r"));
}

TEST(GuardiaFallos, DistingueUnResultadoNeutroDeUnFallo)
{
    ConServiciosGrabadora g;
    GuardiaFallos sinFallo;
    EXPECT_FALSE(sinFallo.hubo());
    MostrarError(QStringLiteral("x"));
    EXPECT_TRUE(sinFallo.hubo());
}

TEST(MsgP, SinRespuestaEsNo)
{
    ConServiciosGrabadora g;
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
    EXPECT_TRUE(g.s.errores().isEmpty());
}
