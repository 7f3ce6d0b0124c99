/*
 * Registers the credit query screen under its name and a receiver for the customer picker's
 * answer. The receiver looks the screen up when the answer arrives, so it keeps no pointer to one.
 */
#include "credits/RegistroConsultaCreditos.h"

#include "core/pantallas/AperturaPantallas.h"
#include "core/servicios/SelectorCliente.h"
#include "credits/FrmConsultarCreditos.h"

using namespace Qt::StringLiterals;

void RegistrarConsultaCreditos()
{
    RegistrarPantalla<FrmConsultarCreditos>(u"FrmConsultarCreditos"_s);
    // A screen closed while the register was open takes nothing.
    RegistrarReceptorCliente(u"CONSULTARCREDITOS"_s, [](std::int32_t idcliente, const QString& nombre) {
        if (auto* pantalla = ScreenRegistry::instance().find<FrmConsultarCreditos>())
            pantalla->RecibirCliente(idcliente, nombre);
    });
}
