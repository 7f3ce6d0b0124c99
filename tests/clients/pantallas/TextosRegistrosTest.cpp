/*
 * Opens the four register screens over a database with data and has ComprobarTextosEnteros check
 * the texts of each.
 */
#include "clients/FrmCobradoresAbm.h"
#include "clients/FrmFeriadosAbm.h"
#include "clients/FrmLocalidadesAbm.h"
#include "clients/FrmTiposUsuariosAbm.h"
#include "core/pantallas/ScreenRegistry.h"
#include "tests/support/BaseDatosDePrueba.h"
#include "tests/support/ServiciosGrabadora.h"
#include "tests/support/TextosEnteros.h"

#include <QCoreApplication>

TEST(TextosRegistros, CadaTextoDeLasCuatroPantallasSeLeeEntero)
{
    ConServiciosGrabadora g;
    BaseDatosDePrueba base(BaseDatosDePrueba::ConDatos);
    auto& r = ScreenRegistry::instance();
    // The braces open all four screens, in the order written, before the first one is checked.
    for (QWidget* w : std::initializer_list<QWidget*>{r.open<FrmLocalidadesAbm>(), r.open<FrmCobradoresAbm>(),
                                                      r.open<FrmFeriadosAbm>(), r.open<FrmTiposUsuariosAbm>()}) {
        ASSERT_NE(w, nullptr);
        ComprobarTextosEnteros(w);
    }
    EXPECT_TRUE(g.s.cajas.isEmpty());
    r.closeAll();
    // Posted deletions run now, while base and g, which are destroyed on return, still exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
