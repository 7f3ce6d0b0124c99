/*
 * Ties five screen classes to the names they are opened by. A new screen needs its own line here,
 * and its text must match the name the opener asks for, letter by letter.
 */
#include "clients/RegistroPantallasClientes.h"

#include "clients/FrmClientesAbm.h"
#include "clients/FrmCobradoresAbm.h"
#include "clients/FrmFeriadosAbm.h"
#include "clients/FrmLocalidadesAbm.h"
#include "clients/FrmTiposUsuariosAbm.h"
#include "core/pantallas/AperturaPantallas.h"

void RegistrarPantallasClientes()
{
    RegistrarPantalla<FrmClientesAbm>(QStringLiteral("FrmClientesAbm"));
    RegistrarPantalla<FrmLocalidadesAbm>(QStringLiteral("FrmLocalidadesAbm"));
    RegistrarPantalla<FrmCobradoresAbm>(QStringLiteral("FrmCobradoresAbm"));
    RegistrarPantalla<FrmFeriadosAbm>(QStringLiteral("FrmFeriadosAbm"));
    RegistrarPantalla<FrmTiposUsuariosAbm>(QStringLiteral("FrmTiposUsuariosAbm"));
}
