/*
 * Registers the credit refinancing screen under the name used to open it.
 */
#include "credits/RegistroPantallasCreditos.h"

#include "core/pantallas/AperturaPantallas.h"
#include "credits/FrmReFinanciarCreditos.h"

void RegistrarPantallasCreditos()
{
    RegistrarPantalla<FrmReFinanciarCreditos>(QStringLiteral("FrmReFinanciarCreditos"));
}
