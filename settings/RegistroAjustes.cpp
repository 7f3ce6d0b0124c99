/*
 * Ties each screen class to the text name that AbrirPantalla is later given.
 */
#include "settings/RegistroAjustes.h"

#include "core/pantallas/AperturaPantallas.h"
#include "settings/FrmBackup.h"
#include "settings/FrmOpciones.h"

void RegistrarPantallasAjustes()
{
    RegistrarPantalla<FrmOpciones>(QStringLiteral("FrmOpciones"));
    RegistrarPantalla<FrmBackup>(QStringLiteral("FrmBackup"));
}
