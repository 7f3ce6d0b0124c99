#include "reports/ARDeudoresLista.h"

#include "platform/report/Row.h"
#include "reports/Apariencia.h"

using namespace report;
using namespace apariencia;
using namespace Qt::StringLiterals;

ARDeudoresLista::ARDeudoresLista()
{
    const Twips ancho = AnchoUtil();

    addBand(Section::ReportHeader, 0);

    Band& ph = addBand(Section::PageHeader, 1640);
    BloqueTitulo(ph, ancho);

    // Long names and telephone lists take further lines; the row's rule stays under them.
    Band& d = BandaDetalle(*this, 300);
    d.canGrow = true;
    // Two lines for the longer captions.
    ColumnasDeLista(ph, 1080, 520, d,
                    {{"Cliente Nº", "FieldLegajo", "", "", 1000, Align::Left},
                     {"Apellido y Nombres", "FieldCliente", "cliente", "", 3000, Align::Left, true},
                     {"Telefono", "FieldTelefono", "telefono", "", 1500, Align::Left, true},
                     {"Credito Nº", "FieldCredito", "idcredito", "000000", 1000, Align::Left},
                     {"Fecha Credito", "FieldFechaCredito", "fechacredito", "dd/mm/yyyy", 1200, Align::Left},
                     {"Cuotas en mora", "FieldCuotasMora", "cuotasenmora", "000", 1000, Align::Center},
                     {"Saldo en mora", "FieldSaldoMora", "saldoenmora", "#,##0.00", ancho - 8760, Align::Right}});
    d.formatOrigin = u"Error en reporte ARListadoDeudores-1"_s;
    d.onFormat = [this](const BandContext& c) {
        // The client number is stored as text; a numeric one prints padded, as on the screen.
        const QString legajo = text(c.row, u"numlegajo"_s);
        bool numero = false;
        const int n = legajo.trimmed().toInt(&numero);
        c.band[u"FieldLegajo"_s].setText(numero ? u"%1"_s.arg(n, 6, 10, QLatin1Char('0')) : legajo);
        // A missing amount is a fault of the line, never a 0 in the total.
        total_ += c.row->Fields(u"saldoenmora"_s).toCurrency();
    };

    PiePagina(*this, u"FieldPagina"_s);

    Band& rf = addBand(Section::ReportFooter, 600);
    CajaTotal(rf, u"ShapeTotal"_s, QRect(ancho - 4600, 100, 4600, 400), u"Importe total   $:"_s, u"FieldTotal"_s, 2000);
    rf.onFormat = [this](const BandContext& c) { c.band[u"FieldTotal"_s].setText(total_.texto()); };
}
