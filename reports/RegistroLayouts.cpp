/*
 * Fills the core registry with the printed layouts, handing over for each a text key and a factory
 * instead of a built report.
 */
#include "reports/RegistroLayouts.h"

#include "core/impresion/RegistroReportes.h"
#include "reports/ARClientesDatos.h"
#include "reports/ARClientesLista.h"
#include "reports/ARCreditosDatos.h"
#include "reports/ARCreditosLista.h"
#include "reports/ARCuotasCupones.h"
#include "reports/ARCuotasLista.h"
#include "reports/ARCuotasListaMes.h"
#include "reports/ARDeudoresLista.h"
#include "reports/ARHistorialCredito.h"
#include "reports/ARIngresosLista.h"
#include "reports/ARPagare.h"
#include "reports/ARRecibo.h"

namespace {
// T needs a default constructor, and each call of the lambda gives its caller a new instance to
// own. The lambda captures nothing, so it does not depend on `nombre` outliving this call.
template <class T>
void Registrar(const char* nombre)
{
    RegistrarReporte(QString::fromLatin1(nombre), [] { return std::make_unique<T>(); });
}
}

// The keys are plain text, so the compiler does not notice one that differs from its class.
void RegistrarReportes()
{
    Registrar<ARPagare>("ARPagare");
    Registrar<ARRecibo>("ARRecibo");
    Registrar<ARCreditosDatos>("ARCreditosDatos");
    Registrar<ARCreditosLista>("ARCreditosLista");
    Registrar<ARHistorialCredito>("ARHistorialCredito");
    Registrar<ARClientesDatos>("ARClientesDatos");
    Registrar<ARClientesLista>("ARClientesLista");
    Registrar<ARCuotasLista>("ARCuotasLista");
    Registrar<ARCuotasListaMes>("ARCuotasListaMes");
    Registrar<ARCuotasCupones>("ARCuotasCupones");
    Registrar<ARDeudoresLista>("ARDeudoresLista");
    Registrar<ARIngresosLista>("ARIngresosLista");
}
