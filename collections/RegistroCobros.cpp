/*
 * Ties the mass-collection screen to its opening name and routes a client picked under the key
 * COBROSMASIVOS to it. The receiver looks the screen up when the pick arrives, so it holds no
 * pointer that could outlive the window.
 */
#include "collections/RegistroCobros.h"

#include "collections/FrmCobrosMasivos.h"
#include "core/pantallas/AperturaPantallas.h"
#include "core/pantallas/ScreenRegistry.h"
#include "core/servicios/SelectorCliente.h"

void RegistrarCobrosMasivos()
{
    RegistrarPantalla<FrmCobrosMasivos>(QStringLiteral("FrmCobrosMasivos"));
    // A pick for a screen closed meanwhile is dropped.
    RegistrarReceptorCliente(QStringLiteral("COBROSMASIVOS"), [](std::int32_t idcliente, const QString& nombre) {
        if (auto* f = ScreenRegistry::instance().find<FrmCobrosMasivos>()) f->RecibirCliente(idcliente, nombre);
    });
}
