/*
 * Calls each module's own registration function in turn and keeps no state itself; a module added
 * to the program needs its header included here and its call placed in RegistrarPrograma, or this
 * sequence won't register it.
 */
#include "app/RegistroPrograma.h"

#include "clients/RegistroPantallasClientes.h"
#include "collections/RegistroCobros.h"
#include "collections/RegistroConsultas.h"
#include "collections/RegistroPantallasCobros.h"
#include "credits/FrmRegistrarCreditos.h"
#include "credits/RegistroConsultaCreditos.h"
#include "credits/RegistroPantallasCreditos.h"
#include "reports/RegistroLayouts.h"
#include "settings/RegistroAjustes.h"

void RegistrarPrograma()
{
    RegistrarReportes();
    RegistrarPantallasClientes();
    RegistrarFrmRegistrarCreditos();
    RegistrarPantallasCreditos();
    RegistrarConsultaCreditos();
    RegistrarCobrosMasivos();
    RegistrarPantallasCobros();
    RegistrarConsultasCobros();
    RegistrarPantallasAjustes();
}
