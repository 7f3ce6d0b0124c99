#include "collections/RegistroConsultas.h"

#include "collections/FrmConsultarIngresos.h"
#include "collections/FrmCreditosConsultarDeudores2.h"
#include "core/pantallas/AperturaPantallas.h"
#include "core/servicios/SelectorCliente.h"
#include "platform/widgets/TextBox.h"

using namespace Qt::StringLiterals;

void RegistrarConsultasCobros()
{
    RegistrarPantalla<FrmCreditosConsultarDeudores2>(u"FrmCreditosConsultarDeudores2"_s);
    RegistrarPantalla<FrmConsultarIngresos>(u"FrmConsultarIngresos"_s);
    // The id first, then the name: the box's Change already sees the new client. A screen closed while
    // the picker was open takes no pick.
    RegistrarReceptorCliente(u"CONSULTARDEUDORES"_s, [](std::int32_t idcliente, const QString& nombre) {
        auto* f = ScreenRegistry::instance().find<FrmCreditosConsultarDeudores2>();
        if (!f) return;
        f->IdCliente2 = idcliente;
        f->TxtCliente->setText(nombre);
    });
}
