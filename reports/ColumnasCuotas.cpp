/*
 * Adds the columns of an installment list to bands the caller has built: EncabezadoCuotas the
 * caption bar, FilaCuotas the bound fields under it. Both must get the same column list, since
 * each places its controls from the positions in it.
 */
#include "reports/ColumnasCuotas.h"

#include "reports/Apariencia.h"

using namespace report;
using namespace Qt::StringLiterals;

namespace apariencia {

void EncabezadoCuotas(Band& encabezado, const std::vector<ColumnaCuota>& columnas)
{
    std::vector<Columna> captions;
    for (const ColumnaCuota& c : columnas)
        captions.push_back({QString::fromUtf8(c.caption), c.izquierda, c.ancho, c.alineacion});
    // Starting at 1080 leaves 80 free under a title block of 1000.
    BarraColumnas(encabezado, 1080, 340, captions);
    int n = 0;
    // Numbered LabelOculta1 to LabelOculta6, all in one spot. The order differs from the hidden
    // fields of FilaCuotas, and "Sucursal" has no field there, so the two cannot be paired by
    // number.
    for (const char* oculta : {"Capital", "Interes", "Impuestos", "Gastos", "Seguro", "Sucursal"})
        encabezado
            .label(u"LabelOculta"_s + QString::number(++n), QRect(0, 1110, 1000, 280), QString::fromLatin1(oculta))
            .visible = false;
}

void FilaCuotas(Band& detalle, const std::vector<ColumnaCuota>& columnas, const ColumnaCuota& saldo)
{
    const TextStyle fila = TextStyle{}.size(80);
    for (const ColumnaCuota& c : columnas)
        detalle.field(QString::fromLatin1(c.campo), QRect(c.izquierda, 40, c.ancho, 240), QString::fromLatin1(c.columna),
                      QString::fromLatin1(c.formato), TextStyle(fila).aligned(c.alineacion).wrapped(c.dosLineas));
    // Each is named FieldOculto plus its column, as in FieldOcultoimporteinteres, and is bound to
    // that column although hidden.
    for (const char* columna : {"importeinteres", "importeamortizacion", "importeimpuestos", "importegastos",
                                "importeseguros"})
        detalle
            .field(u"FieldOculto"_s + QString::fromLatin1(columna), QRect(saldo.izquierda, 40, saldo.ancho, 240),
                   QString::fromLatin1(columna), u"#,##0.00"_s)
            .visible = false;
}

}  // namespace apariencia
