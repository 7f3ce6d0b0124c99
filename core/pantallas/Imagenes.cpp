/*
 * Paints the pictures at run time, so no image files are needed. Each public function makes a
 * pixmap of the requested size, fills it, and opens a Lienzo on it that maps a 100 x 100 grid onto
 * its pixels; all later coordinates, pen widths and font sizes are grid units. Small helpers draw
 * the plate, text, person and badge shared by the toolbar pictures. They leave their pen and brush
 * set on the painter, so each drawing step chooses its own before it starts.
 */
#include "core/pantallas/Imagenes.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace {
// Every picture is drawn on a 100 x 100 grid and scaled.
class Lienzo {
public:
    // The painter stays open on pm for the life of this object, so pm must be declared first and
    // outlive it.
    Lienzo(QPixmap& pm) : p(&pm)
    {
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        // Width and height scale separately: a picture 36 wide and 46 high uses 0.36 and 0.46, so
        // a circle on the grid comes out as an oval.
        p.scale(pm.width() / 100.0, pm.height() / 100.0);
    }
    QPainter p;
};

void fondo(QPainter& p, QColor arriba, QColor abajo)
{
    QLinearGradient g(0, 0, 0, 100);
    g.setColorAt(0, arriba);
    g.setColorAt(1, abajo);
    // The outline is the lower colour darkened. Two units wide, it reaches from 4 to 96 on the
    // grid and so is not clipped at the picture's edge.
    p.setPen(QPen(abajo.darker(140), 2));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(5, 5, 90, 90), 14, 14);
}

void texto(QPainter& p, const QRectF& r, const QString& t, int puntos, QColor color = Qt::white)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    // Despite the parameter's name this is a pixel size in grid units: 22 on a picture 50 pixels
    // high gives letters of about 11 pixels.
    f.setPixelSize(puntos);
    f.setBold(true);
    p.setFont(f);
    p.setPen(color);
    p.drawText(r, Qt::AlignCenter, t);
}

// centro is the middle of the shoulders' upper edge, not of the figure. With centro (50, 46) and
// escala 1.3 the head spans y from 13.5 to 42.1 and the body from 46 to 79.8.
void persona(QPainter& p, QPointF centro, double escala, QColor color)
{
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawEllipse(centro + QPointF(0, -14 * escala), 11 * escala, 11 * escala);
    QPainterPath cuerpo;
    cuerpo.addRoundedRect(QRectF(centro.x() - 20 * escala, centro.y(), 40 * escala, 26 * escala), 12 * escala,
                          12 * escala);
    p.drawPath(cuerpo);
}

// Drawn last by its callers, because it overlaps the lower right of the picture. The circle spans
// 58 to 90 both ways, the same square in which the text is centred.
void insignia(QPainter& p, QColor color, const QString& t)
{
    p.setPen(QPen(Qt::white, 2));
    p.setBrush(color);
    p.drawEllipse(QPointF(74, 74), 16, 16);
    texto(p, QRectF(58, 58, 32, 32), t, 22);
}
}

QPixmap DibujarImagenBarra(ImagenBarra cual, QSize tam)
{
    QPixmap pm(tam);
    // A new pixmap holds undefined pixels; the transparent fill also keeps the plate's rounded
    // corners see-through.
    pm.fill(Qt::transparent);
    Lienzo l(pm);
    QPainter& p = l.p;
    const QColor blanco(Qt::white);
    switch (cual) {
    case ImagenBarra::Opciones: {
        fondo(p, QColor(120, 130, 150), QColor(60, 70, 90));
        p.setPen(Qt::NoPen);
        p.setBrush(blanco);
        // With the origin in the centre, one tooth is drawn eight times, turning 45 degrees after
        // each. The full 360 degrees restore the direction, but the origin stays, so the discs
        // below are centred on (0, 0).
        p.translate(50, 50);
        for (int i = 0; i < 8; ++i) {
            p.drawRect(QRectF(-6, -32, 12, 14));
            p.rotate(45);
        }
        p.drawEllipse(QPointF(0, 0), 22, 22);
        p.setBrush(QColor(80, 90, 110));
        p.drawEllipse(QPointF(0, 0), 9, 9);
        break;
    }
    case ImagenBarra::Clientes:
        fondo(p, QColor(80, 160, 230), QColor(20, 80, 160));
        persona(p, QPointF(50, 46), 1.3, blanco);
        break;
    case ImagenBarra::NuevoCredito:
        fondo(p, QColor(90, 190, 110), QColor(20, 110, 50));
        p.setPen(QPen(QColor(255, 230, 120), 4));
        p.setBrush(QColor(240, 190, 40));
        p.drawEllipse(QPointF(42, 44), 26, 26);
        texto(p, QRectF(16, 18, 52, 52), QStringLiteral("$"), 36, QColor(120, 80, 0));
        insignia(p, QColor(0, 140, 60), QStringLiteral("+"));
        break;
    case ImagenBarra::ConsultarCreditos:
        fondo(p, QColor(230, 190, 90), QColor(170, 110, 20));
        p.setPen(Qt::NoPen);
        p.setBrush(blanco);
        p.drawRect(QRectF(22, 16, 44, 58));
        p.setPen(QPen(QColor(150, 150, 150), 3));
        for (int y = 28; y <= 60; y += 8) p.drawLine(QPointF(28, y), QPointF(60, y));
        p.setPen(QPen(QColor(40, 40, 40), 6));
        // Without a brush the lens stays clear and the text lines remain visible through it.
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(62, 62), 12, 12);
        p.drawLine(QPointF(71, 71), QPointF(84, 84));
        break;
    case ImagenBarra::Cobrar:
        fondo(p, QColor(60, 180, 170), QColor(0, 110, 100));
        p.setPen(QPen(QColor(0, 90, 60), 2));
        p.setBrush(QColor(190, 235, 190));
        p.drawRect(QRectF(14, 30, 72, 40));
        p.setBrush(QColor(120, 200, 130));
        p.drawEllipse(QPointF(50, 50), 13, 13);
        texto(p, QRectF(37, 37, 26, 26), QStringLiteral("$"), 20, QColor(0, 80, 40));
        break;
    case ImagenBarra::Deudores:
        fondo(p, QColor(200, 200, 200), QColor(120, 120, 120));
        persona(p, QPointF(44, 44), 1.2, QColor(60, 60, 60));
        insignia(p, QColor(210, 30, 30), QStringLiteral("!"));
        break;
    case ImagenBarra::Refinanciar: {
        fondo(p, QColor(170, 120, 210), QColor(90, 40, 140));
        p.setPen(QPen(blanco, 7, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        const QRectF r(24, 24, 52, 52);
        // Angles are in sixteenths of a degree, counter-clockwise from three o'clock. The arcs run
        // from 30 to 180 and from 210 to 360 degrees, so they end at the left and right, where the
        // arrowheads sit.
        p.drawArc(r, 30 * 16, 150 * 16);
        p.drawArc(r, 210 * 16, 150 * 16);
        p.setPen(Qt::NoPen);
        p.setBrush(blanco);
        p.drawPolygon(QPolygonF({QPointF(14, 50), QPointF(34, 50), QPointF(24, 62)}));
        p.drawPolygon(QPolygonF({QPointF(66, 50), QPointF(86, 50), QPointF(76, 38)}));
        break;
    }
    case ImagenBarra::Ingresos:
        fondo(p, QColor(240, 140, 80), QColor(190, 70, 20));
        p.setPen(Qt::NoPen);
        p.setBrush(blanco);
        p.drawRoundedRect(QRectF(18, 22, 64, 58), 6, 6);
        p.setBrush(QColor(200, 40, 40));
        p.drawRect(QRectF(18, 22, 64, 14));
        p.setBrush(QColor(120, 120, 120));
        // Three rows of four keys; the last one covers x 66 to 75 and y 66 to 74, inside the
        // body's 18 to 82 and 22 to 80.
        for (int f = 0; f < 3; ++f)
            for (int c = 0; c < 4; ++c) p.drawRect(QRectF(24 + c * 14, 42 + f * 12, 9, 8));
        break;
    case ImagenBarra::Estadisticas:
        fondo(p, QColor(250, 250, 250), QColor(190, 190, 200));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(30, 120, 200));
        // Each bar's top and height add up to 80, so all three stand on the base line drawn last.
        p.drawRect(QRectF(20, 50, 14, 30));
        p.setBrush(QColor(220, 60, 60));
        p.drawRect(QRectF(40, 30, 14, 50));
        p.setBrush(QColor(40, 170, 70));
        p.drawRect(QRectF(60, 40, 14, 40));
        p.setPen(QPen(QColor(60, 60, 60), 3));
        p.drawLine(QPointF(16, 82), QPointF(84, 82));
        break;
    case ImagenBarra::Ayuda:
        fondo(p, QColor(90, 120, 220), QColor(30, 50, 150));
        p.setPen(Qt::NoPen);
        p.setBrush(blanco);
        p.drawEllipse(QPointF(50, 50), 32, 32);
        texto(p, QRectF(18, 18, 64, 64), QStringLiteral("?"), 48, QColor(30, 50, 150));
        break;
    }
    return pm;
}

QPixmap EmblemaFiduna(QSize tam)
{
    QPixmap pm(tam);
    pm.fill(Qt::transparent);
    Lienzo l(pm);
    QPainter& p = l.p;
    QLinearGradient g(0, 0, 0, 100);
    g.setColorAt(0, QColor(0, 192, 192));
    g.setColorAt(1, QColor(0, 110, 120));
    p.setPen(QPen(QColor(0, 90, 100), 2));
    p.setBrush(g);
    p.drawEllipse(QRectF(4, 4, 92, 92));
    p.setPen(QPen(QColor(255, 255, 255, 200), 3));
    // The ring must not inherit the gradient brush, or it would be filled instead of outlined.
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(12, 12, 76, 76));
    texto(p, QRectF(0, 0, 100, 100), QStringLiteral("F"), 62);
    return pm;
}

QIcon IconoFiduna()
{
    QIcon icono;
    // Each size is painted anew, so small icons are not scaled down from a large one.
    for (int lado : {16, 24, 32, 48, 64}) icono.addPixmap(EmblemaFiduna(QSize(lado, lado)));
    return icono;
}

QPixmap ModeloCupon(int cuotasPorHoja, QSize tam)
{
    QPixmap pm(tam);
    pm.fill(Qt::white);
    Lienzo l(pm);
    QPainter& p = l.p;
    p.setPen(QPen(QColor(90, 90, 90), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(2, 2, 96, 96));
    // Zero and negative counts are treated as one coupon, which also keeps the division below
    // valid.
    const int filas = cuotasPorHoja > 1 ? cuotasPorHoja : 1;
    const qreal alto = 92.0 / filas;
    for (int i = 0; i < filas; ++i) {
        // With four rows alto is 23: coupons 20 high and 3 apart, with tops at 4, 27, 50 and 73. A
        // single coupon is 89 high.
        const QRectF cupon(6, 4 + i * alto, 88, alto - 3);
        p.setPen(QPen(QColor(0, 110, 120), 1));
        p.drawRect(cupon);
        // The stubs: one cut line per coupon, two on the single-coupon model.
        p.setPen(QPen(QColor(120, 120, 120), 0.8, Qt::DashLine));
        p.drawLine(QPointF(cupon.left() + 60, cupon.top()), QPointF(cupon.left() + 60, cupon.bottom()));
        if (filas == 1) p.drawLine(QPointF(cupon.left(), cupon.top() + 60), QPointF(cupon.right(), cupon.top() + 60));
        p.setPen(QPen(QColor(40, 40, 40), 1.5));
        for (int r = 1; r <= 3; ++r) {
            // The single coupon uses fixed steps of 12, giving y 16, 28 and 40, above its
            // horizontal cut at 64. Otherwise the lines fall at quarters of the height, 5, 10 and
            // 15 below the top of a coupon 20 high.
            const qreal y = cupon.top() + r * (filas == 1 ? 12 : cupon.height() / 4);
            p.drawLine(QPointF(cupon.left() + 4, y), QPointF(cupon.left() + 50, y));
        }
    }
    return pm;
}

QPixmap ImagenLupa(QSize tam)
{
    QPixmap pm(tam);
    pm.fill(Qt::transparent);
    Lienzo l(pm);
    QPainter& p = l.p;
    p.setPen(QPen(QColor(60, 60, 60), 12, Qt::SolidLine, Qt::RoundCap));
    // The handle goes first, so that the rim of the glass covers its inner end.
    p.drawLine(QPointF(60, 60), QPointF(88, 88));
    p.setPen(QPen(QColor(40, 70, 110), 8));
    p.setBrush(QColor(200, 230, 255));
    p.drawEllipse(QRectF(12, 12, 54, 54));
    return pm;
}
