/*
 * Works the main window's collection menu as a user would: it registers the screens, shows the
 * window, then triggers two menu actions and an image button, and ComprobarApertura checks the
 * screen that results. The registered openings are shared state, so QuitarAperturas runs before
 * and after.
 */
#include "collections/RegistroPantallasCobros.h"
#include "core/pantallas/AperturaPantallas.h"
#include "tests/support/AperturaDesdeMenu.h"
#include "tests/support/BaseDatosDePrueba.h"
#include "tests/support/ServiciosGrabadora.h"

#include <QAction>
#include <QTest>
#include <QToolButton>

TEST(MenuCobros, LasEntradasYLaImagenAbrenSuPantallaUnaVezCentradaYLaCierran)
{
    ConServiciosGrabadora g;
    BaseDatosDePrueba base(BaseDatosDePrueba::ConDatos);
    QuitarAperturas();
    RegistrarPantallasCobros();
    {
        MDIPrincipal m;
        m.show();
        m.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m));
        for (QAction* a : {m.madmcobradores, m.mestadisticas}) EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();
        EXPECT_TRUE(m.Image9->isEnabled());
        EXPECT_FALSE(m.mmorosidad->isEnabled());
        ComprobarApertura(m, [&] { m.madmcobradores->trigger(); }, QStringLiteral("FrmAdministrarCobradores"));
        ComprobarApertura(m, [&] { m.mestadisticas->trigger(); }, QStringLiteral("FrmEstadisticas"));
        ComprobarApertura(m, [&] { m.Image9->click(); }, QStringLiteral("FrmEstadisticas"));
        // The screens are closed while m still exists, since m is destroyed at the end of this
        // block.
        ScreenRegistry::instance().closeAll();
    }
    QuitarAperturas();
    EXPECT_TRUE(g.s.cajas.isEmpty());
}
