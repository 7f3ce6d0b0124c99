/*
 * Draws the shared parts of the reports by adding ready-styled, named controls to a band the
 * caller owns. Report constructors call these functions while building their bands; texts left
 * empty here are filled later through the control names. ColumnasDeLista places the row fields and
 * passes the matching captions to BarraColumnas, so both keep the same positions.
 */
#include "reports/Apariencia.h"

#include "platform/report/Fonts.h"

#include <QPainter>
#include <QPainterPath>

using namespace report;

namespace apariencia {

// Read from a default PageSetup, not from a given report, so a report that changes its own margins
// does not alter this width.
Twips AnchoUtil() { return PageSetup{}.printableWidth(); }

const QImage& Logotipo()
{
    // Drawn on the first call and kept for the life of the program; callers share it by reference.
    static const QImage img = [] {
        QImage i(240, 180, QImage::Format_ARGB32);
        i.fill(Qt::transparent);
        QPainter p(&i);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath marco;
        marco.addRoundedRect(QRectF(6, 6, 228, 168), 28, 28);
        p.fillPath(marco, AzulAcero);
        p.setPen(QPen(Qt::white, 8));
        // Centred in the 240 by 180 image: (240 - 116) / 2 = 62 and (180 - 116) / 2 = 32.
        p.drawEllipse(QRectF(62, 32, 116, 116));
        QFont f = reportFont(100, true);
        // A pixel size ties the sign to the image and its circle, whatever the resolution.
        f.setPixelSize(84);
        p.setFont(f);
        p.drawText(QRectF(62, 32, 116, 116), Qt::AlignCenter, QStringLiteral("$"));
        return i;
    }();
    return img;
}

Control& PonerLogotipo(Band& b, Twips ancho, Twips arriba)
{
    // 1080 by 810 keeps the image's 4:3 shape, and the right edge ends 60 short of the band's.
    return b.image(QStringLiteral("Logotipo"), QRect(ancho - 1140, arriba, 1080, 810), Logotipo());
}

namespace {
void EtiquetaTitulo(Band& b, const QString& nombre, Twips arriba, Twips ancho)
{
    // The text is empty for the caller to fill by name. The width stops at ancho - 1400, left of
    // the logo.
    b.label(nombre, QRect(200, arriba, ancho - 1600, 300), QString(),
            TextStyle{}.size(100).setBold().aligned(Align::Center));
}
}

Twips BloqueTitulo(Band& b, Twips ancho)
{
    b.shape(QStringLiteral("ShapeMarco"), QRect(0, 0, ancho, 1000), {}, Qt::darkGray, 120);
    // The beige runs from 120 to 880 and holds both titles, at 180 to 480 and 520 to 820.
    b.shape(QStringLiteral("ShapeTitulo"), QRect(120, 120, ancho - 1440, 760), Beige, {}, 120);
    EtiquetaTitulo(b, QStringLiteral("LabelEmpresa"), 180, ancho);
    EtiquetaTitulo(b, QStringLiteral("LabelTitulo"), 520, ancho);
    PonerLogotipo(b, ancho, 95);
    return 1000;
}

Twips BloqueTituloBajoEmpresa(Band& b, Twips ancho, const QString& nombreMarco)
{
    // Hidden or not, the frame's 1000 counts in the returned height, so showing it moves nothing.
    b.shape(nombreMarco, QRect(0, 0, ancho, 1000), {}, Qt::darkGray, 120).visible = false;
    b.shape(QStringLiteral("ShapeTitulo"), QRect(120, 500, ancho - 1440, 400), Beige, {}, 120);
    EtiquetaTitulo(b, QStringLiteral("LabelTitulo"), 550, ancho);
    EtiquetaTitulo(b, QStringLiteral("LabelEmpresa"), 150, ancho);
    PonerLogotipo(b, ancho, 95);
    return 1000;
}

Band& BandaDetalle(Report& r, Twips alto, bool reglaArriba)
{
    Band& d = r.addBand(Section::Detail, alto);
    d.background = Celeste;
    // At the bottom the rule sits on the row's last twip: 399 for a height of 400.
    const Twips y = reglaArriba ? 0 : alto - 1;
    // Under a row that grows (a wrapped name), the rule keeps to the row's bottom.
    d.line(QStringLiteral("LineFila"), QPoint(0, y), QPoint(AnchoUtil(), y), 10, Qt::gray).followsBottom = !reglaArriba;
    return d;
}

void BarraColumnas(Band& b, Twips arriba, Twips alto, const std::vector<Columna>& columnas, int puntosDecimos,
                   const QString& prefijo)
{
    b.shape(prefijo + QStringLiteral("Barra"), QRect(0, arriba, AnchoUtil(), alto), AzulAcero);
    // Numbering starts at 1 in each call, so a second bar in the same band needs another prefix to
    // keep the names distinct.
    int n = 0;
    for (const Columna& c : columnas)
        b.label(prefijo + QString::number(++n), QRect(c.izquierda, arriba + 30, c.ancho, alto - 60), c.caption,
                TextStyle{}.size(puntosDecimos).setBold().colored(Qt::white).aligned(c.alineacion).middle().wrapped());
}

Control& CajaTotal(Band& b, const QString& nombreCaja, const QRect& caja, const QString& caption,
                   const QString& nombreCampo, Twips anchoCaption)
{
    b.shape(nombreCaja, caja, Verdeazulado, {}, 60);
    // A 4200 by 400 box leaves 4000 by 320 inside; with a caption of 1500 the field gets the
    // remaining 2500.
    const QRect interior = caja.adjusted(100, 40, -100, -40);
    b.label(nombreCaja + QStringLiteral("Caption"), QRect(interior.left(), interior.top(), anchoCaption, interior.height()),
            caption, TextStyle{}.size(90).setBold().colored(Qt::white).middle());
    // Bound to no column: the caller writes the total, through the returned reference or the name.
    return b.field(nombreCampo,
                   QRect(interior.left() + anchoCaption, interior.top(), interior.width() - anchoCaption,
                         interior.height()),
                   {}, QStringLiteral("#,##0.00"), TextStyle{}.size(90).setBold().aligned(Align::Right).middle());
}

void PiePagina(Report& r, const QString& nombreCampo, const QString& caption)
{
    Band& pf = r.addBand(Section::PageFooter, 400);
    const Twips ancho = AnchoUtil();
    pf.label(QStringLiteral("LabelPagina"), QRect(ancho - 2200, 100, 1300, 250), caption,
             TextStyle{}.size(80).setBold().aligned(Align::Right));
    pf.field(nombreCampo, QRect(ancho - 850, 100, 850, 250), {}, {}, TextStyle{}.size(80));
    // The name is captured by value because the hook runs long after this call. It is the footer's
    // only format hook, so assigning another one drops the page number.
    pf.onFormat = [nombreCampo](const BandContext& c) {
        c.band[nombreCampo].setText(QString::number(c.page));
    };
}

void ColumnasDeLista(Band& encabezado, Twips arriba, Twips alto, Band& detalle, const std::vector<ColumnaLista>& columnas,
                     Twips hueco, int puntosDecimos)
{
    std::vector<Columna> captions;
    // Caption and field take the same x and width. With widths 1000 and 2000 and a gap of 40, the
    // first is at 60, 960 wide, and the second at 1060, 1960 wide.
    Twips x = 60;
    for (const ColumnaLista& c : columnas) {
        captions.push_back({QString::fromUtf8(c.caption), x, c.ancho - hueco, c.alineacion});
        detalle.field(QString::fromLatin1(c.campo), QRect(x, 20, c.ancho - hueco, 260), QString::fromLatin1(c.columna),
                      QString::fromLatin1(c.formato),
                      TextStyle{}.size(80).middle().aligned(c.alineacion).wrapped(c.envuelve));
        x += c.ancho;
    }
    BarraColumnas(encabezado, arriba, alto, captions, puntosDecimos);
}

}  // namespace apariencia
