#include "reports/ARClientesLista.h"

#include "core/servicios/Atrapar.h"
#include "core/datos/FigurasDeListas.h"
#include "core/datos/Saldos.h"
#include "platform/types/NumberText.h"
#include "reports/Apariencia.h"
#include "reports/LecturaDeConjunto.h"

using namespace report;
using namespace apariencia;
using namespace Qt::Literals::StringLiterals;

ARClientesLista::ARClientesLista()
{
    const Twips ancho = AnchoUtil();

    Band& rh = addBand(Section::ReportHeader, 0);
    rh.onFormat = [this](const BandContext&) { saldos_.olvidar(); };

    Band& ph = addBand(Section::PageHeader, 1500);
    BloqueTitulo(ph, ancho);

    // A client's balance adds all its credits: up to 99,999,999,999.99.
    const Twips anchoSaldo = 1700;
    // Long names, documents, telephones and addresses take further lines; the row's rule stays under them.
    Band& d = BandaDetalle(*this, 300);
    d.canGrow = true;
    ColumnasDeLista(ph, 1100, 340, d,
                    {{"Cliente Nº", "FieldNumLegajo", "numlegajo", "000000", 1000, Align::Left},
                     {"Apellido y Nombres", "FieldCliente", "cliente", "", 3000, Align::Left, true},
                     {"D.N.I", "FieldDocumento", "numdocumento", "", 1300, Align::Left, true},
                     {"Telefono", "FieldTelefono", "telefono", "", 1300, Align::Left, true},
                     {"Domicilio", "FieldDomicilio", "domicilio", "", ancho - 60 - 6600 - anchoSaldo, Align::Left, true},
                     {"Saldo $", "FieldSaldo", "", "$#,##0.00", anchoSaldo, Align::Right}},
                    60, 90);
    d.formatOrigin = u"Error en reporte ARListadoClientes-2"_s;
    d.onFormat = [this](const BandContext& c) {
        // The client number is kept as text; one that is a number prints in six digits.
        if (const std::optional<Importe> n = parseAmount(c.row->Fields(u"numlegajo"_s).toText()))
            c.band[u"FieldNumLegajo"_s].setValue(*n);
        // A print of most clients reads every balance in one pass first.
        const QHash<std::int32_t, Importe>* saldos = saldos_.de(c.report.data(), u"idcliente"_s, SaldosDeClientes);
        const std::int32_t id = c.row->Fields(u"idcliente"_s).toLong();
        const Importe saldo = saldos ? saldos->value(id) : SinFalloInformado([&] { return ObtenerSaldoCliente(id); });
        c.band[u"FieldSaldo"_s].setValue(saldo);
        total_ += saldo;
    };

    PiePagina(*this, u"FieldPagina"_s, u"Pagina:"_s);

    Band& rf = addBand(Section::ReportFooter, 1000);
    CajaTotal(rf, u"ShapeTotal"_s, QRect(ancho - 4600, 100, 4600, 400), u"Importe total $:"_s, u"FieldTotal"_s, 2000);
    rf[u"FieldTotal"_s].format = u"#,##0.00"_s;
    rf.label(u"LabelNota"_s, QRect(0, 600, ancho, 260),
             u"(*)[Saldo] es la suma de los saldos de todos los creditos vigentes de cada cliente."_s,
             TextStyle{}.size(80));
    rf.onFormat = [this](const BandContext& c) { c.band[u"FieldTotal"_s].setValue(total_); };
}
