#include "reports/RegistroLayouts.h"

#include "core/impresion/RegistroReportes.h"
#include "reports/ARCreditosDatos.h"
#include "reports/ARCreditosLista.h"
#include "reports/ARDeudoresLista.h"
#include "reports/ARHistorialCredito.h"
#include "reports/ARIngresosLista.h"
#include "reports/ARPagare.h"
#include "reports/ARRecibo.h"

namespace {
template <class T>
void Registrar(const char* nombre)
{
    RegistrarReporte(QString::fromLatin1(nombre), [] { return std::make_unique<T>(); });
}
}

void RegistrarReportes()
{
    Registrar<ARPagare>("ARPagare");
    Registrar<ARRecibo>("ARRecibo");
    Registrar<ARCreditosDatos>("ARCreditosDatos");
    Registrar<ARCreditosLista>("ARCreditosLista");
    Registrar<ARHistorialCredito>("ARHistorialCredito");
    Registrar<ARDeudoresLista>("ARDeudoresLista");
    Registrar<ARIngresosLista>("ARIngresosLista");
}
