/*
 * Prints each row as one self-contained coupon. The constructor places boxes, captions and bound
 * fields at fixed offsets, and creates one blank block of captions and values at the right of the
 * amounts. For each row the handler first hides that block, then picks its content from
 * fechacobro: the collection when there is one, otherwise today's balance if the cobrosparciales
 * flag is set or the second due date has passed. The handler carries nothing from one coupon to
 * the next.
 */
#include "reports/ARCuotasCupones.h"

#include "core/datos/Saldos.h"
#include "core/reglas/FechaCorta.h"
#include "core/servicios/Atrapar.h"
#include "core/servicios/Servicios.h"
#include "platform/report/Row.h"
#include "reports/Apariencia.h"

using namespace report;
using namespace apariencia;
using namespace Qt::StringLiterals;

namespace {

// These names must match the ones given to the controls in the constructor, since the lookup goes
// by name alone.
const char* const ImporteActualizado[] = {"LabelImporte", "FieldImporte", "LabelFecha", "FieldFecha"};

// Switches captions and values together, so that neither prints without the other.
void MostrarImporteActualizado(Band& b, bool visible)
{
    for (const char* nombre : ImporteActualizado) b[QString::fromLatin1(nombre)].visible = visible;
}

}  // namespace

ARCuotasCupones::ARCuotasCupones()
{
    const Twips ancho = AnchoUtil();
    const Twips cupon = ancho - 500;  // the rest is the "TALON CLIENTE" edge

    // One coupon a quarter of the printable height: four to a page, nothing else on it.
    Band& d = addBand(Section::Detail, page.printableHeight() / 4);
    const TextStyle dato = TextStyle{}.size(80);
    const TextStyle dosLineas = TextStyle(dato).wrapped();
    const TextStyle caption = TextStyle{}.size(90).setBold();
    const TextStyle numero = TextStyle{}.size(90);

    // The lender's block; each option text takes two lines where it needs them.
    d.shape(u"ShapeEmpresa"_s, QRect(0, 40, cupon, 1510), CianClaro, {}, 120);
    d.shape(u"FrameDatosEmpresa"_s, QRect(60, 80, cupon - 1320, 1430), {}, Qt::lightGray);
    d.label(u"LabelEmpresa"_s, QRect(140, 100, cupon - 1480, 280), {}, TextStyle{}.size(100).setBold());
    // Three columns share the frame, each 60 narrower than its third to leave a gap. With ancho
    // 10980, cupon is 10480 and tercio (10480 - 1480) / 3 = 3000: the columns start at 140, 3140
    // and 6140, are 2940 wide, and the last ends at 9080, inside the frame's 9220.
    const Twips tercio = (cupon - 1480) / 3;
    // Each pair of lines ends above the next.
    d.label(u"LabelCuit"_s, QRect(140, 390, tercio - 60, 370), {}, dosLineas);
    d.label(u"LabelIngresosBrutos"_s, QRect(140 + tercio, 390, tercio - 60, 370), {}, dosLineas);
    d.label(u"LabelIva"_s, QRect(140 + 2 * tercio, 390, tercio - 60, 370), {}, dosLineas);
    // Each row is 370 high and starts where the one before ends: 390, 760, 1130. The last ends at
    // 1500 and the frame at 1510, so there is no room to make one taller.
    d.label(u"LabelLugaresPago"_s, QRect(140, 760, cupon - 1480, 370), {}, dosLineas);
    d.label(u"LabelHorarioAtencion"_s, QRect(140, 1130, cupon - 1480, 370), {}, dosLineas);
    PonerLogotipo(d, cupon, 360);

    // The client: a name of 101 characters and a telephone list of 50 take two lines each.
    const Twips yCli = 1590, xCre = 6900;
    d.shape(u"ShapeCliente"_s, QRect(0, yCli, xCre - 100, 1250), {}, Qt::darkGray, 90);
    d.label(u"LabelSrSra"_s, QRect(100, yCli + 50, 880, 250), u"Sr / Sra"_s, caption);
    d.field(u"FieldCliente"_s, QRect(1000, yCli + 60, xCre - 1200, 370), u"cliente"_s, {}, dosLineas);
    d.label(u"LabelDomicilio"_s, QRect(100, yCli + 450, 880, 250), u"Domicilio"_s, caption);
    d.field(u"FieldDomicilio"_s, QRect(1000, yCli + 460, xCre - 1200, 370), u"domicilio"_s, {}, dosLineas);
    d.label(u"LabelCiudad"_s, QRect(100, yCli + 850, 880, 250), u"Ciudad"_s, caption);
    d.field(u"FieldLocalidad"_s, QRect(1000, yCli + 860, 2700, 370), u"localidad"_s, {}, dosLineas);
    d.label(u"LabelTel"_s, QRect(3750, yCli + 850, 450, 250), u"Tel:"_s, caption);
    d.field(u"FieldTelefono"_s, QRect(4200, yCli + 860, xCre - 4400, 370), u"telefono"_s, {}, dosLineas);

    // The credit: numbers of seven digits.
    d.shape(u"ShapeCredito"_s, QRect(xCre, yCli, cupon - xCre, 1250), {}, Qt::darkGray, 90);
    d.label(u"LabelCredito"_s, QRect(xCre + 120, yCli + 100, 1300, 280), u"Credito Nº"_s, caption);
    d.field(u"FieldCredito"_s, QRect(xCre + 1500, yCli + 100, 1500, 280), u"idcredito"_s, u"0000000"_s, numero);
    d.label(u"LabelCuota"_s, QRect(xCre + 120, yCli + 480, 1300, 280), u"Cuota   Nº"_s, caption);
    // Number, slash and count touch each other: the first ends at xCre + 1950, the slash at xCre +
    // 2100. Installment 7 of 12 prints as 07/12, since the two-digit format is on the first
    // number.
    d.field(u"FieldCuota"_s, QRect(xCre + 1500, yCli + 480, 450, 280), u"numcuota"_s, u"00"_s, numero);
    d.label(u"LabelBarra"_s, QRect(xCre + 1950, yCli + 480, 150, 280), u"/"_s, numero);
    d.field(u"FieldNumCuotas"_s, QRect(xCre + 2100, yCli + 480, 700, 280), u"numcuotas"_s, {}, numero);
    d.label(u"LabelCupon"_s, QRect(xCre + 120, yCli + 860, 1300, 280), u"Cupon  Nº"_s, caption);
    d.field(u"FieldCupon"_s, QRect(xCre + 1500, yCli + 860, 1500, 280), u"numfactura"_s, u"0000000"_s, numero);

    // Along the right edge, read from the bottom up.
    d.label(u"LabelTalon"_s, QRect(ancho - 420, 120, 380, 3600), u"TALON CLIENTE"_s,
            TextStyle{}.size(100).setBold().colored(AzulMarino).aligned(Align::Center).rotated(90));

    // The amounts: the first due date always; the second stays hidden; the right-hand pair only when
    // the band code shows it. Amounts up to 999,999,999.99 fit.
    const Twips yImp = 2920;
    d.shape(u"ShapeImportes"_s, QRect(0, yImp, cupon, 800), {}, Qt::darkGray);
    d.label(u"LabelVencimiento1"_s, QRect(100, yImp + 80, 1900, 280), u"1º Vencimiento"_s, caption);
    d.field(u"FieldVencimiento1"_s, QRect(2050, yImp + 80, 1800, 280), u"fechavencimiento1"_s, u"dd/mm/yyyy"_s,
            TextStyle(numero).aligned(Align::Right));
    d.label(u"LabelImporte1"_s, QRect(100, yImp + 440, 1900, 280), u"Importe 1º vto $"_s, caption);
    d.field(u"FieldImporte1"_s, QRect(2050, yImp + 440, 1800, 280), u"importetotal"_s, u"#,##0.00"_s,
            TextStyle(numero).aligned(Align::Right));
    d.shape(u"FrameVencimiento2"_s, QRect(3950, yImp + 40, 2500, 720), {}, Qt::lightGray).visible = false;
    d.label(u"LabelVencimiento2"_s, QRect(4000, yImp + 80, 1300, 280), u"2º Vencimiento"_s, caption).visible = false;
    d.field(u"FieldVencimiento2"_s, QRect(5300, yImp + 80, 1100, 280), u"fechavencimiento2"_s, u"dd/mm/yyyy"_s,
            numero)
        .visible = false;
    d.label(u"LabelImporte2"_s, QRect(4000, yImp + 440, 1300, 280), u"Importe 2º vto $"_s, caption).visible = false;
    d.field(u"FieldImporte2"_s, QRect(5300, yImp + 440, 1100, 280), u"importevencimiento2"_s, u"#,##0.00"_s,
            TextStyle(numero).aligned(Align::Right))
        .visible = false;
    // Has no text of its own: the handler writes one of two captions here, with the matching
    // amount beside it and the date on the line below.
    d.label(u"LabelImporte"_s, QRect(6500, yImp + 80, 1650, 280), {}, caption);
    d.field(u"FieldImporte"_s, QRect(8150, yImp + 80, cupon - 8250, 280), {}, u"#,##0.00"_s,
            TextStyle(numero).aligned(Align::Right));
    d.label(u"LabelFecha"_s, QRect(6500, yImp + 440, 1650, 280), {}, caption);
    d.field(u"FieldFecha"_s, QRect(8150, yImp + 440, cupon - 8250, 280), {}, u"dd/mm/yyyy"_s,
            TextStyle(numero).aligned(Align::Right));
    // Looks the four controls up by name, so it has to come after they are created.
    MostrarImporteActualizado(d, false);

    // The cut line.
    d.line(u"LineCorte"_s, QPoint(0, d.height - 60), QPoint(ancho, d.height - 60), 10, Qt::gray);

    d.formatOrigin = u"Error en reporte ARCuotasCredito-2-1"_s;
    d.onFormat = [](const BandContext& c) {
        // Undoes what an earlier row may have switched on; without it a coupon with nothing to
        // show could still print the block.
        MostrarImporteActualizado(c.band, false);
        const dao::Recordset& rs = *c.row;
        // Read once, so that the balance, the comparison and the printed date use the same day.
        const QDate hoy = Hoy();
        const dao::Value cobro = rs.Fields(u"fechacobro"_s);
        if (cobro.isNull()) {
            const std::int32_t credito = rs.Fields(u"idcredito"_s).toLong();
            const std::int32_t cuota = rs.Fields(u"numcuota"_s).toLong();
            const Importe saldo = SinFalloInformado([&] { return ObtenerSaldoCuota(credito, cuota, hoy); });
            const dao::Value vto2 = rs.Fields(u"fechavencimiento2"_s);
            // Strictly later: with a second due date of 10 March the block stays hidden that day
            // and appears on the 11th. A null second date never counts as passed, and its test has
            // to come before toDate. With cobrosparciales set, the block shows whatever the dates
            // are.
            if (report::flag(&rs, u"cobrosparciales"_s) || (!vto2.isNull() && hoy > vto2.toDate())) {
                MostrarImporteActualizado(c.band, true);
                c.band[u"LabelImporte"_s].setText(u"Imp.Actualizado:"_s);
                c.band[u"FieldImporte"_s].setText(saldo.texto());
                c.band[u"LabelFecha"_s].setText(u"A la Fecha:"_s);
                c.band[u"FieldFecha"_s].setText(FechaCorta(hoy));
            }
        } else {
            MostrarImporteActualizado(c.band, true);
            c.band[u"LabelImporte"_s].setText(u"Imp.Cobrado $:"_s);
            // A collected installment prints what was collected, whatever the flag or the due
            // dates say, and needs no balance lookup.
            c.band[u"FieldImporte"_s].setText(rs.Fields(u"importecobrado"_s).toCurrency().texto());
            c.band[u"LabelFecha"_s].setText(u"Fecha Cobro"_s);
            c.band[u"FieldFecha"_s].setText(FechaCorta(cobro.toDate()));
        }
    };
}
