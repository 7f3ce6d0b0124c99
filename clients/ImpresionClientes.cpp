/*
 * Prints one client's sheet or a list of clients along the same path. Each public function fills a
 * PedidoImpresion with a function that opens the rows, a function that creates the report, and the
 * titles, then hands it to ImprimirConProtocolo. Neither the query nor the report is made while
 * the request is being filled in.
 */
#include "clients/ImpresionClientes.h"

#include "clients/Clientes.h"
#include "core/servicios/Atrapar.h"
#include "core/reglas/FechaCorta.h"
#include "core/datos/Opciones.h"
#include "core/impresion/ProtocoloImpresion.h"
#include "core/impresion/RegistroReportes.h"
#include "core/servicios/Servicios.h"
#include "platform/report/Report.h"

using namespace Qt::Literals::StringLiterals;

namespace {
// The register's query; a fault there was reported already, so the print ends without a second box.
std::function<std::unique_ptr<dao::Recordset>()> Filas(const Condicion& criterio)
{
    // The criterion is captured by copy, because the returned function is called after Filas has
    // ended.
    return [criterio] {
        std::unique_ptr<dao::Recordset> rs = CargarRecClientes(criterio);
        if (!rs) throw FalloInformado{};
        return rs;
    };
}
}

void ImprimirFichaCliente(std::int32_t idcliente)
{
    AtraparProcedimiento(u"Error imprimiendo datos de clientes"_s, [&] {
        PedidoImpresion p;
        p.abrir = Filas(CriterioCliente(idcliente));
        p.crear = [] { return CrearReporte(u"ARClientesDatos"_s); };
        p.caption = u"Imprimir ficha de cliente"_s;
        p.empresa = OpcionesSistema.empresa;
        p.titulo = u"Ficha de cliente"_s;
        ImprimirConProtocolo(p);
    });
}

void ImprimirListaClientes(const Condicion& criterio)
{
    AtraparProcedimiento(u"Error imprimiendo la lista de clientes"_s, [&] {
        PedidoImpresion p;
        p.abrir = Filas(criterio);
        p.crear = [] { return CrearReporte(u"ARClientesLista"_s); };
        p.caption = u"Imprimir lista de clientes"_s;
        p.empresa = OpcionesSistema.empresa;
        // The date in the title is the day of printing and plays no part in the selection.
        p.titulo = u"Lista de clientes a la fecha "_s + FechaCorta(Hoy());
        ImprimirConProtocolo(p);
    });
}
