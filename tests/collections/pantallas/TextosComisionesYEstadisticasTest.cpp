/*
 * Opens two screens through the shared registry and checks that their texts can be read whole.
 */
#include "collections/FrmAdministrarCobradores.h"
#include "collections/FrmEstadisticas.h"
#include "core/pantallas/ScreenRegistry.h"
#include "tests/support/ServiciosGrabadora.h"
#include "tests/support/TextosEnteros.h"

#include <QCoreApplication>

TEST(TextosComisionesYEstadisticas, CadaTextoDeAmbasPantallasSeLeeEntero)
{
    ConServiciosGrabadora g;
    auto& r = ScreenRegistry::instance();
    for (QWidget* w : std::initializer_list<QWidget*>{r.open<FrmAdministrarCobradores>(), r.open<FrmEstadisticas>()}) {
        ASSERT_NE(w, nullptr);
        ComprobarTextosEnteros(w);
    }
    r.closeAll();
    // No event loop runs here, so deletions still pending are delivered by hand while g exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
