/*
 * Checks the two gates a client passes before getting a credit: the general rules on current and
 * blocked credits, and the basic rule on the limit per credit. Each test runs on the small
 * portfolio of PruebaConBase and reads the recorded boxes as well as the result, because a refusal
 * by rule shows an alert while a failed query shows an error. Both kinds of refusal return false.
 */
#include "core/reglas/RequisitosCliente.h"
#include "core/servicios/Mensajes.h"
#include "tests/core/PruebaConBase.h"

using namespace Qt::StringLiterals;

namespace {
}

class RequisitosCliente : public PruebaConBase {};

TEST_F(RequisitosCliente, GeneralesConLasReglasActivas)
{
    // The fixture sets only the late interest options, so both client options are set here. False
    // keeps the matching rule active.
    OpcionesSistema.ClienteSimultaneo = false;
    OpcionesSistema.ClienteJudicial = false;
    struct Caso {
        std::int32_t cliente;
        bool esperado;
        const char* alerta;
    };
    const Caso casos[] = {
        {1, false, "El cliente ya tiene un credito vigente..."},
        {2, false, "El cliente es titular de un credito bloqueado"},
        {3, false, "El cliente es titular de un credito bloqueado"},  // blocked though finished
        {99, true, nullptr},
    };
    for (const Caso& c : casos) {
        g.s.cajas.clear();
        EXPECT_EQ(RequisitosGeneralesClienteOk(c.cliente), c.esperado) << c.cliente;
        const QStringList alertas = g.s.textos(CajaGrabada::Alerta);
        EXPECT_EQ(alertas, c.alerta ? QStringList{QString::fromUtf8(c.alerta)} : QStringList{}) << c.cliente;
        EXPECT_TRUE(g.s.errores().isEmpty());
    }
    // Each rule is switched off by its own option.
    OpcionesSistema.ClienteSimultaneo = true;
    EXPECT_TRUE(RequisitosGeneralesClienteOk(1));
    // Only the current credit rule was switched off, so client 2 is still refused for the blocked
    // credit.
    EXPECT_FALSE(RequisitosGeneralesClienteOk(2));
}

TEST_F(RequisitosCliente, GeneralesConAmbasOpcionesNoConsulta)
{
    OpcionesSistema.ClienteSimultaneo = true;
    OpcionesSistema.ClienteJudicial = true;
    // Without a connection any query would fault and leave a box, so a true result with no boxes
    // shows that no query ran.
    EXPECT_TRUE(SinConexion([] { return RequisitosGeneralesClienteOk(2); }));
    EXPECT_TRUE(g.s.cajas.isEmpty());
}

TEST_F(RequisitosCliente, GeneralesNoPasanSiLaConsultaFalla)
{
    OpcionesSistema.ClienteSimultaneo = false;
    OpcionesSistema.ClienteJudicial = false;
    // Client 99 passes these rules when the connection works, so the false here can come only from
    // the failed query.
    EXPECT_FALSE(SinConexion([] { return RequisitosGeneralesClienteOk(99); }));
    ASSERT_EQ(g.s.cajas.size(), 1);
    EXPECT_TRUE(g.s.errores()[0].startsWith(u"ORIGEN: Error en funcion TieneCreditoVigente.\r"_s));
}

TEST_F(RequisitosCliente, BasicosContraElLimitePorCredito)
{
    struct Caso {
        std::int32_t cliente;
        const char* importe;
        bool esperado;
        const char* alerta;
    };
    // The limit of client 1 is 5000 and is inclusive: 5000 passes and 5000.0001, one
    // ten-thousandth more, does not. There is no lower bound, as -1 passes. An unknown client and
    // a client with no limit loaded get different alerts.
    const Caso casos[] = {
        {1, "5000", true, nullptr},
        {1, "-1", true, nullptr},
        {1, "5000.0001", false, "El importe solicitado es superior al permitido para este cliente"},
        {99, "1", false, "El cliente no existe en la base de datos"},
        {2, "1", false, "El cliente no tiene cargado el limite por credito"},
    };
    for (const Caso& c : casos) {
        g.s.cajas.clear();
        EXPECT_EQ(RequisitosBasicosClienteOk(c.cliente, Pesos(c.importe)), c.esperado) << c.importe;
        EXPECT_EQ(g.s.textos(CajaGrabada::Alerta), c.alerta ? QStringList{QString::fromUtf8(c.alerta)} : QStringList{}) << c.importe;
        EXPECT_TRUE(g.s.errores().isEmpty());
    }
}

TEST_F(RequisitosCliente, BasicosNoPasanSiLaConsultaFalla)
{
    GuardiaFallos guardia;
    EXPECT_FALSE(SinConexion([] { return RequisitosBasicosClienteOk(1, Pesos("1")); }));
    EXPECT_TRUE(guardia.hubo());
    ASSERT_EQ(g.s.cajas.size(), 1);
    EXPECT_TRUE(g.s.errores()[0].startsWith(u"ORIGEN: Error en funcion RequisitosBasicosClienteOk.\r"_s));
}
