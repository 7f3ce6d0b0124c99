/*
 * Triggers four register entries of the main menu and has ComprobarApertura check the screen each
 * one opens.
 */
#include "clients/RegistroPantallasClientes.h"
#include "core/pantallas/AperturaPantallas.h"
#include "tests/support/AperturaDesdeMenu.h"
#include "tests/support/BaseDatosDePrueba.h"
#include "tests/support/ServiciosGrabadora.h"

#include <QAction>
#include <QTest>

TEST(MenuRegistros, CadaEntradaAbreSuPantallaUnaVezCentradaYLaCierra)
{
    ConServiciosGrabadora g;
    BaseDatosDePrueba base(BaseDatosDePrueba::ConDatos);
    // Registered openings outlive a test, so they are removed before registering and again at the
    // end.
    QuitarAperturas();
    RegistrarPantallasClientes();
    {
        // The inner block destroys the main window before the openings are removed and while the
        // database and services still exist.
        MDIPrincipal m;
        m.show();
        m.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m));
        struct Caso {
            // A pointer to member lets the table name an action without a window; it is resolved
            // against m in the loop.
            QAction* MDIPrincipal::*entrada;
            const char* pantalla;
        };
        const Caso casos[] = {
            {&MDIPrincipal::AbmLocalidades, "FrmLocalidadesAbm"},
            {&MDIPrincipal::mcobradores, "FrmCobradoresAbm"},
            {&MDIPrincipal::AbmFeriados, "FrmFeriadosAbm"},
            {&MDIPrincipal::mtiposusuarios, "FrmTiposUsuariosAbm"},
        };
        for (const Caso& c : casos) {
            QAction* entrada = m.*c.entrada;
            EXPECT_TRUE(entrada->isEnabled()) << c.pantalla;
            ComprobarApertura(m, [entrada] { entrada->trigger(); }, QString::fromLatin1(c.pantalla));
        }
        EXPECT_TRUE(g.s.cajas.isEmpty());
        ScreenRegistry::instance().closeAll();
    }
    QuitarAperturas();
}
