/*
 * Makes two collection screens openable by name, pairing each class given as template argument
 * with the text key that callers must spell identically.
 */
#include "collections/RegistroPantallasCobros.h"

#include "collections/FrmAdministrarCobradores.h"
#include "collections/FrmEstadisticas.h"
#include "core/pantallas/AperturaPantallas.h"

void RegistrarPantallasCobros()
{
    RegistrarPantalla<FrmAdministrarCobradores>(QStringLiteral("FrmAdministrarCobradores"));
    RegistrarPantalla<FrmEstadisticas>(QStringLiteral("FrmEstadisticas"));
}
