/*
 * Lays out one receipt copy in its constructor: a group header with the lender, the client and the
 * receipt number, a detail row for each collected line, and a group footer with the total in
 * figures and in words. The hooks set there fill the fields at print time. They share total_: the
 * report start sets it to zero, the detail hook adds each line's subtotal and the footer hook
 * prints the sum, so the footer must be formatted after the rows. The field names given at layout
 * must match those the hooks look up.
 */
#include "reports/CopiaRecibo.h"

#include "core/datos/Opciones.h"
#include "core/reglas/Ceros.h"
#include "core/reglas/SonPesos.h"
#include "reports/Apariencia.h"
#include "reports/FilasQueCrecen.h"

using namespace report;
using namespace apariencia;

namespace {

// The never-written amount columns count as 0 when a delivered row holds Null.
Importe ImporteOCero(const dao::Recordset& rs, const QString& columna)
{
    const dao::Value v = rs.Fields(columna);
    return v.isNull() ? Importe() : v.toCurrency();
}

// The client number is numeric text; anything else prints as it was typed.
QString Legajo(const dao::Value& v)
{
    const QString t = v.toText().trimmed();
    bool numero = false;
    // Padding is for non-negative numbers that fit an int: "12a", "-5" and 99999999999, on which
    // toInt fails, come back as the trimmed text.
    const int n = t.toInt(&numero);
    return numero && n >= 0 ? Ceros(n, 6) : t;
}

// Installment 3 of 12 prints as "3/12"; both numbers come from the current row.
QString Contador(const dao::Recordset& rs)
{
    return QString::number(rs.Fields(QStringLiteral("numcuota")).toLong()) + QLatin1Char('/') +
           QString::number(rs.Fields(QStringLiteral("numcuotas")).toLong());
}

}  // namespace

// `copia` decides the logo's offset and the number in the error origins; the rest of the layout is
// common to both copies.
CopiaRecibo::CopiaRecibo(int copia, const QString& captionTotal)
{
    const Twips ancho = AnchoUtil();
    // total_ belongs to the object, so without this reset a second run would add its lines to the
    // sum of the first.
    onReportStart = [this](Report&) { total_ = Importe(); };
    const QString sufijo = QString::number(copia);

    Band& gh = addBand(Section::GroupHeader1, 3050);
    // A receipt that continues on a further page repeats who and which receipt it is.
    gh.repeatOnEachPage = true;
    // The box stops 1300 short of the right edge to leave room for the logo, and the label over it
    // uses the same rectangle.
    gh.shape(QStringLiteral("ShapeEmpresa"), QRect(0, 0, ancho - 1300, 520), Beige, {}, 120);
    // The lender's name heads the receipt; without one the heading keeps its printed caption, not a blank.
    const QString empresa = OpcionesSistema.empresa.trimmed().isEmpty()
                                ? QStringLiteral("Nombre de su empresa de creditos")
                                : OpcionesSistema.empresa;
    gh.label(QStringLiteral("LabelEmpresa"), QRect(0, 0, ancho - 1300, 520), empresa,
             TextStyle{}.size(115).setBold().aligned(Align::Center).middle());
    // Both copies keep the same heights, so they hold the same lines; only the logo sits a little apart.
    PonerLogotipo(gh, copia == 1 ? ancho : ancho - 60, 0);
    gh.label(QStringLiteral("LabelRecibo"), QRect(0, 650, 1300, 300), QStringLiteral("RECIBO Nº:"),
             TextStyle{}.size(100).setBold());
    // A field given no column name here gets its text from gh.onFormat instead.
    gh.field(QStringLiteral("FieldNumRecibo"), QRect(1350, 650, 1500, 300), {}, {},
             TextStyle{}.size(100).setBold());

    // The rows and the column bar are placed from yCaja, so changing it moves them together. The
    // bar ends at 1050 + 1600 + 320 = 2970, inside the band's 3050.
    const Twips yCaja = 1050;
    gh.shape(QStringLiteral("ShapeDatos"), QRect(0, yCaja, ancho, 1500), Celeste, {}, 90);
    const TextStyle caption = TextStyle{}.size(90).setBold().colored(AzulMarino);
    const TextStyle valor = TextStyle{}.size(80);
    // The client's name and address take two lines in the design and more where they need them, never cut
    // at the box's edge.
    const TextStyle dosLineas = TextStyle(valor).wrapped();
    // The tops are 1110, 1490, 1870 and 2250; the last row ends at 2250 + 280 = 2530, just within
    // the box's bottom at 2550.
    const Twips filas[] = {yCaja + 60, yCaja + 440, yCaja + 820, yCaja + 1200};
    auto fila = [&](int i) { return filas[i]; };
    // Controls of the first two rows need exactly the tops fila(0) and fila(1), because
    // FilasQueCrecen assigns them to a row by equal top.
    gh.label(QStringLiteral("LabelCliente"), QRect(100, fila(0), 1550, 280), QStringLiteral("Cliente:"), caption);
    gh.field(QStringLiteral("FieldLegajo"), QRect(1700, fila(0), 860, 280), {}, {}, valor);  // nine digits
    gh.field(QStringLiteral("FieldCliente"), QRect(2600, fila(0), 4000, 380), {}, {}, dosLineas);
    // 1110 + 380 is 1490, the same top as fila(1), so this field counts with the address row.
    gh.field(QStringLiteral("FieldMensaje"), QRect(100, fila(0) + 380, 200, 20), {}, {}, valor);
    gh.label(QStringLiteral("LabelDomicilio"), QRect(100, fila(1), 1550, 280), QStringLiteral("Domicilio:"), caption);
    gh.field(QStringLiteral("FieldDomicilio"), QRect(1700, fila(1), 2900, 380), {}, {}, dosLineas);
    gh.field(QStringLiteral("FieldLocalidad"), QRect(4700, fila(1), 1900, 380), {}, {}, dosLineas);
    gh.label(QStringLiteral("LabelTelefono"), QRect(100, fila(2), 1550, 280), QStringLiteral("Telefono:"), caption);
    gh.field(QStringLiteral("FieldTelefono"), QRect(1700, fila(2), 4900, 280), {}, {}, valor);
    gh.label(QStringLiteral("LabelFecha"), QRect(100, fila(3), 1550, 280), QStringLiteral("Fecha de Pago:"), caption);
    gh.field(QStringLiteral("FieldFecha"), QRect(1700, fila(3), 1500, 280), {}, QStringLiteral("dd/mm/yyyy"), valor);
    gh.label(QStringLiteral("LabelObservaciones"), QRect(6700, fila(0), 2000, 280), QStringLiteral("Observaciones:"),
             caption);
    // The frame ends 100 before the edge of the blue box; the field inside it is inset 60 at the
    // sides and 40 above and below.
    gh.shape(QStringLiteral("ShapeObservaciones"), QRect(6700, fila(1), ancho - 6800, 1000), Qt::white, Qt::gray, 40);
    gh.field(QStringLiteral("FieldObservaciones"), QRect(6760, fila(1) + 40, ancho - 6920, 920), {}, {},
             TextStyle(valor).wrapped());

    // The lefts and widths repeat those of the detail fields below; change both together or
    // captions and figures no longer line up. The last column ends at 8600 + ancho - 8750 = ancho
    // - 150, mirroring the left margin of 150.
    BarraColumnas(gh, yCaja + 1600, 320,
                  {{QStringLiteral("Credito"), 150, 1400},
                   {QStringLiteral("Cuota"), 1700, 1200},
                   {QStringLiteral("Vencimiento"), 3000, 1700},
                   {QStringLiteral("Descuentos"), 4800, 1800, Align::Right},
                   {QStringLiteral("Recargos"), 6700, 1800, Align::Right},
                   {QStringLiteral("Subtotal"), 8600, ancho - 8750, Align::Right}});

    // Copy 1 gives "Error en ARSubRecibo-1-3": first the copy, then a number that differs for
    // header, detail and footer.
    gh.formatOrigin = QStringLiteral("Error en ARSubRecibo-") + sufijo + QStringLiteral("-3");
    gh.onFormat = [](const BandContext& c) {
        if (!c.row) return;
        const dao::Recordset& rs = *c.row;
        c.band[QStringLiteral("FieldCliente")].setText(rs.Fields(QStringLiteral("cliente")).toText());
        c.band[QStringLiteral("FieldLegajo")].setText(Legajo(rs.Fields(QStringLiteral("numlegajo"))));
        c.band[QStringLiteral("FieldDomicilio")].setText(rs.Fields(QStringLiteral("domicilio")).toText());
        c.band[QStringLiteral("FieldTelefono")].setText(rs.Fields(QStringLiteral("telefono")).toText());
        c.band[QStringLiteral("FieldLocalidad")].setText(rs.Fields(QStringLiteral("localidad")).toText());
        // The day the money was received; a number shared by two collections shows the later one.
        QDate pago;
        // rs is const, so the walk moves a separate object. It covers every row, skips Null dates
        // and starts from an invalid QDate, which compares lower than a valid one: the 3rd, Null
        // and the 7th give the 7th.
        dao::Recordset filas = rs;
        for (filas.MoveFirst(); !filas.AtEOF(); filas.MoveNext()) {
            const dao::Value f = filas.Fields(QStringLiteral("fechacobro2"));
            if (!f.isNull() && f.toDate() > pago) pago = f.toDate();
        }
        c.band[QStringLiteral("FieldFecha")].setValue(dao::Value(pago));
        c.band[QStringLiteral("FieldNumRecibo")].setText(Ceros(rs.Fields(QStringLiteral("numrecibo")).toLong(), 6));
        c.band[QStringLiteral("FieldObservaciones")].setText(rs.Fields(QStringLiteral("observaciones")).toText());
    };
    // The telephone and date rows are not listed, since their fields do not wrap; they only move
    // down when a row above them grows.
    FilasQueCrecen(gh, {fila(0), fila(1)});

    Band& d = BandaDetalle(*this, 400);
    const TextStyle linea = TextStyle{}.size(90).middle();
    // Credit and due date are bound to their columns; the other four fields get their text in
    // d.onFormat. With 55 above and a height of 290, 55 remain below in the 400 row.
    d.field(QStringLiteral("FieldOperacion"), QRect(150, 55, 1400, 290), QStringLiteral("midcredito"),
            QStringLiteral("000000"), linea);
    d.field(QStringLiteral("FieldCuota"), QRect(1700, 55, 1200, 290), {}, {}, linea);
    d.field(QStringLiteral("FieldVencimiento"), QRect(3000, 55, 1700, 290), QStringLiteral("fechavencimiento1"),
            QStringLiteral("dd/mm/yyyy"), linea);
    d.field(QStringLiteral("FieldDescuentos"), QRect(4800, 55, 1800, 290), {}, {}, TextStyle(linea).aligned(Align::Right));
    d.field(QStringLiteral("FieldRecargos"), QRect(6700, 55, 1800, 290), {}, {}, TextStyle(linea).aligned(Align::Right));
    d.field(QStringLiteral("FieldSubtotal"), QRect(8600, 55, ancho - 8750, 290), {}, {},
            TextStyle(linea).aligned(Align::Right));
    d.formatOrigin = QStringLiteral("Error en ARSubRecibo-") + sufijo + QStringLiteral("-1");
    d.onFormat = [this](const BandContext& c) {
        if (!c.row) return;
        const dao::Recordset& rs = *c.row;
        c.band[QStringLiteral("FieldCuota")].setText(Contador(rs));
        const Importe subtotal = rs.Fields(QStringLiteral("importecobrado2")).toCurrency();
        // The total is the sum of the Subtotal column as printed; discounts and surcharges do not
        // enter it separately. This adds at each call, so a line must be formatted once per run.
        total_ += subtotal;
        c.band[QStringLiteral("FieldDescuentos")].setText(ImporteOCero(rs, QStringLiteral("importedescuentos")).texto());
        // Two columns share Recargos: a surcharge of 100 with a Null refinancing amount prints
        // 100, and with 50 it prints 150.
        c.band[QStringLiteral("FieldRecargos")].setText((ImporteOCero(rs, QStringLiteral("importerecargos")) +
                                                         ImporteOCero(rs, QStringLiteral("importerefinanciacion")))
                                                            .texto());
        c.band[QStringLiteral("FieldSubtotal")].setText(subtotal.texto());
    };

    Band& gf = addBand(Section::GroupFooter1, 1000);
    CajaTotal(gf, QStringLiteral("ShapeTotal"), QRect(ancho - 4200, 100, 4200, 400), captionTotal,
              QStringLiteral("FieldTotal"), 1500);
    gf.label(QStringLiteral("LabelPesos"), QRect(0, 600, 900, 300), QStringLiteral("Pesos:"),
             TextStyle{}.size(90).setBold());
    gf.field(QStringLiteral("FieldPesos"), QRect(900, 600, ancho - 900, 380), {}, {}, TextStyle{}.size(80).wrapped());
    gf.formatOrigin = QStringLiteral("Error en ARSubRecibo-") + sufijo + QStringLiteral("-2");
    // Needs no row, as it reads only total_; figures and words come from the same amount and
    // cannot differ.
    gf.onFormat = [this](const BandContext& c) {
        c.band[QStringLiteral("FieldTotal")].setText(total_.texto());
        c.band[QStringLiteral("FieldPesos")].setText(SonPesos(total_));
    };
}
