#include "credits/RegistroPantallasCreditos.h"

#include "core/AperturaPantallas.h"
#include "credits/FrmReFinanciarCreditos.h"

void RegistrarPantallasCreditos()
{
    RegistrarPantalla<FrmReFinanciarCreditos>(QStringLiteral("FrmReFinanciarCreditos"));
}
