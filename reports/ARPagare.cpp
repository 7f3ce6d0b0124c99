/*
 * Lays out a promissory note in the constructor: a title band, a group header with the note text
 * and the boxes of both parties, one detail row per installment and a footer with two signature
 * lines. Controls are placed in twips as if the texts were short. AcomodarAlTexto then records
 * that layout and hangs a hook on the group header, which measures the real texts at print time
 * and pushes the lower controls down. Constructor and hook share the positions kYPartes and
 * kAltoFila and the control names, so a change to one has to be matched in the other.
 */
#include "reports/ARPagare.h"

#include "platform/report/TextLayout.h"
#include "reports/Apariencia.h"

#include <QHash>
#include <memory>

using namespace report;
using namespace apariencia;

namespace {

// Caption and field pairs of one party's box, top to bottom.
void Parte(Band& b, Twips izquierda, Twips arriba, Twips ancho, const QStringList& captions, const QStringList& campos)
{
    // Text sizes are in tenths of a point, so 80 prints at 8 points.
    const TextStyle caption = TextStyle{}.size(80).setBold().colored(AzulMarino);
    // A long name or address wraps onto further lines instead of being cut at the box's edge.
    const TextStyle valor = TextStyle{}.size(80).wrapped();
    // Rows start 270 twips apart and are 250 high, leaving 20 between them. The loop runs over the
    // captions and indexes the field names with the same i, so both lists need the same length and
    // order.
    for (int i = 0; i < captions.size(); ++i) {
        const Twips y = arriba + 80 + i * 270;
        // The name "Label" plus the field's name is a rule: AcomodarAlTexto finds a row's caption
        // through it.
        b.label(QStringLiteral("Label") + campos[i], QRect(izquierda + 100, y, 900, 250), captions[i], caption);
        b.field(campos[i], QRect(izquierda + 1000, y, ancho - 1100, 250), {}, {}, valor);
    }
}

// kYPartes is the top of the two party titles and the limit the hook uses to decide what moves.
// kAltoFila repeats the 250 that Parte gives each row; if they differ, the computed shifts are
// wrong.
const Twips kYPartes = 2350, kAltoFila = 250;

// Measures against the control's current rect, so the designed rect has to be back in place before
// the call.
Twips AltoNecesario(const Control& c)
{
    const QString t = c.kind() == Control::Kind::RichText ? c.mergedText() : c.text();
    return layoutText(t, c.style, c.rect, true).height;
}

// The note text and the party data are the opener's, of any length: the paragraph's frame and each
// party row take the height their texts need, and everything under them moves down, so no line is
// cut and none prints over another.
void AcomodarAlTexto(Band& gh)
{
    // The layout as the constructor left it. The pointers are keys to controls owned by the band,
    // so no control may be removed from it once this is filled.
    struct Diseno {
        QHash<Control*, QRect> rects;
        QHash<Control*, int> filas;  // the party row of a caption or field
        std::vector<std::pair<Control*, Control*>> campos;  // debtor and guarantor field of each row
        Twips alto = 0;
    };
    // The hook keeps a copy of this pointer, so the recorded layout outlives this function and
    // serves every later format.
    auto diseno = std::make_shared<Diseno>();
    diseno->alto = gh.height;
    // Only controls already in the band are recorded. One added afterwards would neither be reset
    // nor moved.
    for (const auto& c : gh.controls()) diseno->rects.insert(c.get(), c->rect);
    // Listed from top to bottom, because the shift of a row is the sum of the growth of the rows
    // before it.
    const char* filas[][2] = {{"FieldCliente", "FieldGarante"},
                              {"FieldDocumento", "FieldDocumentoGarante"},
                              {"FieldDomicilio", "FieldDomicilioGarante"},
                              {"FieldTelCliente", "FieldTelGarante"}};
    for (int i = 0; i < 4; ++i) {
        Control& deudor = gh[QString::fromLatin1(filas[i][0])];
        Control& garante = gh[QString::fromLatin1(filas[i][1])];
        diseno->campos.emplace_back(&deudor, &garante);
        // Both fields and both captions of a row share one index, which keeps debtor and guarantor
        // on the same line even if only one of them wraps.
        for (Control* c : {&deudor, &garante, &gh[QStringLiteral("Label") + deudor.name()],
                           &gh[QStringLiteral("Label") + garante.name()]})
            diseno->filas.insert(c, i);
    }

    gh.onFormat = [diseno](const BandContext& ctx) {
        Band& b = ctx.band;
        // Back to the designed rects first: the hook changes them in place, so without this a
        // second note would start from the growth of the first and drift further down.
        for (auto it = diseno->rects.cbegin(); it != diseno->rects.cend(); ++it) it.key()->rect = it.value();
        Control& rtf = b[QStringLiteral("rtf")];
        // Never negative, so a short paragraph keeps the designed frame. A text needing 2400 in
        // the designed 1850 gives 550.
        const Twips masParrafo = std::max(0, AltoNecesario(rtf) - rtf.rect.height());
        // corrimiento[i] is the growth above row i, and its last entry the growth of all rows. If
        // only the third row needs 500, altos is 250, 250, 500, 250 and corrimiento 0, 0, 0, 250,
        // 250: the fourth row moves down 250 and the boxes grow by 250.
        std::vector<Twips> altos, corrimiento{0};
        for (const auto& [deudor, garante] : diseno->campos) {
            altos.push_back(std::max({kAltoFila, AltoNecesario(*deudor), AltoNecesario(*garante)}));
            corrimiento.push_back(corrimiento.back() + altos.back() - kAltoFila);
        }
        const Twips masFilas = corrimiento.back();
        // The hash has no fixed order, which does no harm because each control is adjusted from
        // its own rect alone. The order of the branches does matter: rows and boxes also lie below
        // the last two limits and must be caught before them.
        for (auto it = diseno->rects.cbegin(); it != diseno->rects.cend(); ++it) {
            Control& c = *it.key();
            if (&c == &rtf || c.name() == QLatin1String("ShapeParrafo")) {
                c.rect.setHeight(c.rect.height() + masParrafo);
            } else if (const auto fila = diseno->filas.constFind(&c); fila != diseno->filas.cend()) {
                c.rect.translate(0, masParrafo + corrimiento[size_t(*fila)]);
                // Fields take the full height of their row; captions keep one line at its top.
                if (c.kind() == Control::Kind::Field) c.rect.setHeight(altos[size_t(*fila)]);
            } else if (c.name().startsWith(QLatin1String("ShapeCaja"))) {
                // The box starts above the rows, so it moves with the paragraph only and stretches
                // by what the rows grew.
                c.rect.translate(0, masParrafo);
                c.rect.setHeight(c.rect.height() + masFilas);
            } else if (c.rect.top() >= kYPartes + 320) {
                c.rect.translate(0, masParrafo + masFilas);
            } else if (c.rect.top() >= kYPartes) {
                c.rect.translate(0, masParrafo);
            }
        }
        // Added to the designed height, not to the current one, for the same reason the rects are
        // reset.
        b.height = diseno->alto + masParrafo + masFilas;
    };
}

}  // namespace

ARPagare::ARPagare()
{
    const Twips ancho = AnchoUtil();

    Band& ph = addBand(Section::PageHeader, 1750);
    ph.shape(QStringLiteral("ShapeEncabezado"), QRect(0, 0, ancho, 1100), {}, Qt::darkGray, 120);
    // Runs from 200 to ancho - 1400, which keeps the text clear of the logo that starts at ancho -
    // 1140.
    ph.label(QStringLiteral("LabelEncabezado"), QRect(200, 200, ancho - 1600, 350), QString(),
             TextStyle{}.size(140).setBold().aligned(Align::Center));
    ph.label(QStringLiteral("LabelLugarFecha"), QRect(200, 700, ancho - 1600, 280), QString(),
             TextStyle{}.size(90).aligned(Align::Right));
    PonerLogotipo(ph, ancho, 145);
    ph.shape(QStringLiteral("ShapePagare"), QRect(0, 1200, ancho, 450), Beige, {}, 120);
    ph.label(QStringLiteral("LabelPagare"), QRect(0, 1200, ancho, 450), QStringLiteral("PAGARE"),
             TextStyle{}.size(120).setBold().aligned(Align::Center).middle());

    Band& gh = addBand(Section::GroupHeader1, 4660);
    gh.groupField = QStringLiteral("idcredito");
    gh.shape(QStringLiteral("ShapeParrafo"), QRect(0, 100, ancho, 2100), CianClaro, Qt::darkGray, 120);
    gh.richText(QStringLiteral("rtf"), QRect(200, 250, ancho - 400, 1850), QStringLiteral("[!PARRAFO1]"),
                TextStyle{}.size(100));

    // Two equal halves with a gap of 200 between them.
    const Twips mitad = (ancho - 200) / 2;
    const Twips yPartes = kYPartes;
    gh.shape(QStringLiteral("ShapeDeudor"), QRect(0, yPartes, mitad, 300), AzulAcero);
    gh.label(QStringLiteral("LabelDeudor"), QRect(0, yPartes, mitad, 300), QStringLiteral("DEUDOR"),
             TextStyle{}.size(80).setBold().colored(Qt::white).aligned(Align::Center).middle());
    gh.shape(QStringLiteral("ShapeGarante"), QRect(mitad + 200, yPartes, mitad, 300), AzulAcero);
    gh.label(QStringLiteral("LabelGarante"), QRect(mitad + 200, yPartes, mitad, 300), QStringLiteral("GARANTE"),
             TextStyle{}.size(80).setBold().colored(Qt::white).aligned(Align::Center).middle());
    // Four rows end at 80 + 3 * 270 + 250 = 1140, so a height of 1240 leaves 100 under the last
    // one. The name has to begin with "ShapeCaja" for the hook to stretch it.
    gh.shape(QStringLiteral("ShapeCajaDeudor"), QRect(0, yPartes + 320, mitad, 1240), Celeste, {}, 60);
    gh.shape(QStringLiteral("ShapeCajaGarante"), QRect(mitad + 200, yPartes + 320, mitad, 1240), Celeste, {}, 60);
    // Same order as the rows in AcomodarAlTexto and as both field lists below.
    const QStringList captions{QStringLiteral("Nombre"), QStringLiteral("N° DNI"), QStringLiteral("Domicilio"),
                               QStringLiteral("Telefono")};
    Parte(gh, 0, yPartes + 320, mitad, captions,
          {QStringLiteral("FieldCliente"), QStringLiteral("FieldDocumento"), QStringLiteral("FieldDomicilio"),
           QStringLiteral("FieldTelCliente")});
    Parte(gh, mitad + 200, yPartes + 320, mitad, captions,
          {QStringLiteral("FieldGarante"), QStringLiteral("FieldDocumentoGarante"),
           QStringLiteral("FieldDomicilioGarante"), QStringLiteral("FieldTelGarante")});

    // Kept for the opener but never printed.
    gh.label(QStringLiteral("LabelNacionalidad"), QRect(100, yPartes + 1200, 900, 250), QStringLiteral("Barrio/zona:"))
        .visible = false;
    gh.field(QStringLiteral("FieldNacionalidad"), QRect(1000, yPartes + 1200, 2000, 250)).visible = false;
    gh.label(QStringLiteral("LabelNacionalidadGarante"), QRect(mitad + 300, yPartes + 1200, 900, 250),
             QStringLiteral("Nacionalidad"))
        .visible = false;
    gh.field(QStringLiteral("FieldNacionalidadGarante"), QRect(mitad + 1200, yPartes + 1200, 2000, 250)).visible =
        false;
    gh.field(QStringLiteral("txtdeuda"), QRect(0, yPartes + 1300, 1500, 250), QStringLiteral("importetotal"),
             QStringLiteral("$#,##0.00"))
        .visible = false;

    // Gives 4000; the column bar then ends at 4000 + 350 + 300 = 4650, just inside the 4660 of the
    // band.
    const Twips yDetalle = kYPartes + 1650;
    gh.label(QStringLiteral("LabelDetalleDeuda"), QRect(0, yDetalle, ancho, 300), QStringLiteral("DETALLE DE DEUDA"),
             TextStyle{}.size(100).setBold().aligned(Align::Center));
    BarraColumnas(gh, yDetalle + 350, 300,
                  {{QStringLiteral("Credito Nº"), 200, 1800},
                   {QStringLiteral("Cuota Nº"), 2400, 1800, Align::Center},
                   {QStringLiteral("Vencimiento"), 4800, 2200, Align::Center},
                   {QStringLiteral("Importe"), 8000, 2570, Align::Right}});
    // Hidden in the place of the "Cuota Nº" caption, as TxtNumFactura is hidden under TxtNumCuota
    // in the rows.
    gh.label(QStringLiteral("LabelCupon"), QRect(2400, yDetalle + 380, 1800, 240), QStringLiteral("Cupon Nº"))
        .visible = false;

    // Has to stay after the last control of this band, since it records what it finds.
    AcomodarAlTexto(gh);

    Band& d = BandaDetalle(*this, 300, true);
    const TextStyle fila = TextStyle{}.size(90).middle();
    d.field(QStringLiteral("TxtIdCredito"), QRect(200, 20, 1800, 260), QStringLiteral("idcredito"),
            QStringLiteral("000000"), fila);
    d.field(QStringLiteral("TxtNumCuota"), QRect(2400, 20, 1800, 260), {}, {}, TextStyle(fila).aligned(Align::Center));
    d.field(QStringLiteral("TxtNumFactura"), QRect(2400, 20, 1800, 260), QStringLiteral("numfactura"),
            QStringLiteral("0000000000"), fila)
        .visible = false;
    d.field(QStringLiteral("TxtVencimiento1"), QRect(4800, 20, 2200, 260), QStringLiteral("fechavencimiento2"),
            QStringLiteral("dd/mm/yyyy"), TextStyle(fila).aligned(Align::Center));
    // The sign stands apart at a fixed place while the amount aligns right, ending at 9200 + 1370
    // = 10570, the same edge as its caption (8000 + 2570).
    d.label(QStringLiteral("LabelPesos"), QRect(8900, 20, 300, 260), QStringLiteral("$"), fila);
    d.field(QStringLiteral("TxtImporte1"), QRect(9200, 20, 1370, 260), QStringLiteral("importetotal"),
            QStringLiteral("#,##0.00"), TextStyle(fila).aligned(Align::Right));
    d.formatOrigin = QStringLiteral("Error en reporte ARPagare-1");
    // The field has no column of its own; it joins two, so installment 3 of 12 prints as 3/12.
    d.onFormat = [](const BandContext& c) {
        c.band[QStringLiteral("TxtNumCuota")].setText(QString::number(c.row->Fields(QStringLiteral("numcuota")).toLong()) +
                                                      QLatin1Char('/') +
                                                      QString::number(c.row->Fields(QStringLiteral("numcuotas")).toLong()));
    };

    Band& gf = addBand(Section::GroupFooter1, 1500);
    // Each credit's group ends its page, so the next note starts on a fresh one.
    gf.newPageAfter = true;
    const Twips firma = 3600;
    // Centres a 3600 line under each half: with a mitad of 5000, x1 is 700 and x2 is 5900.
    const Twips x1 = (mitad - firma) / 2, x2 = mitad + 200 + (mitad - firma) / 2;
    gf.line(QStringLiteral("LineFirmaDeudor"), QPoint(x1, 1100), QPoint(x1 + firma, 1100));
    gf.line(QStringLiteral("LineFirmaGarante"), QPoint(x2, 1100), QPoint(x2 + firma, 1100));
    gf.label(QStringLiteral("LabelFirmaDeudor"), QRect(x1, 1150, firma, 250), QStringLiteral("Firma deudor"),
             TextStyle{}.size(80).aligned(Align::Center));
    gf.label(QStringLiteral("LabelFirmaGarante"), QRect(x2, 1150, firma, 250), QStringLiteral("Firma Garante"),
             TextStyle{}.size(80).aligned(Align::Center));

    addBand(Section::PageFooter, 0);
}
