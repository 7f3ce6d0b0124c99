/*
 * Paints the two corner pictures and the sample chart, each into a pixmap of the requested size.
 * The corner pictures work on a 100 x 100 grid stretched to that size, while the chart works in
 * real pixels and takes its positions as fractions of width and height. Later shapes cover earlier
 * ones, so the order of the drawing calls is part of each picture.
 */
#include "core/pantallas/ImagenesPantallas.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>

namespace {
// Drawn on a 100 x 100 grid, scaled to the picture.
void escalar(QPainter& p, const QPixmap& pm)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Set before anything is drawn; coordinates, pen widths and font sizes that follow are then in
    // grid units.
    p.scale(pm.width() / 100.0, pm.height() / 100.0);
}

// The size is in the painter's current units: grid units in the calendar, true pixels in the
// chart.
QFont negrita(int pixeles)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(pixeles);
    f.setBold(true);
    return f;
}

void persona(QPainter& p, QPointF c, double e, QColor color)
{
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    // c marks the middle of the shoulders' upper edge; the head's centre lies 14 units above it,
    // times e.
    p.drawEllipse(c + QPointF(0, -14 * e), 10 * e, 10 * e);
    p.drawRoundedRect(QRectF(c.x() - 18 * e, c.y(), 36 * e, 24 * e), 11 * e, 11 * e);
}
}

QPixmap ImagenFeriados(QSize tam)
{
    QPixmap pm(tam);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    escalar(p, pm);
    // A calendar sheet with its rings and a red day.
    p.setPen(QPen(QColor(120, 120, 120), 1.5));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(10, 14, 80, 78), 6, 6);
    p.setBrush(QColor(200, 30, 30));
    p.drawRoundedRect(QRectF(10, 14, 80, 22), 6, 6);
    // The red header has rounded lower corners; this square strip from 28 to 36 fills them, so it
    // meets the white sheet in a straight line.
    p.drawRect(QRectF(10, 28, 80, 8));
    p.setPen(QPen(QColor(80, 80, 80), 4, Qt::SolidLine, Qt::RoundCap));
    for (double x : {30.0, 50.0, 70.0}) p.drawLine(QPointF(x, 8), QPointF(x, 20));
    p.setFont(negrita(34));
    p.setPen(QColor(200, 30, 30));
    p.drawText(QRectF(10, 36, 80, 56), Qt::AlignCenter, QStringLiteral("25"));
    return pm;
}

QPixmap ImagenUsuarios(QSize tam)
{
    QPixmap pm(tam);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    escalar(p, pm);
    // The figure behind comes first: it reaches x 55.8 and the front one starts at 39.5, so the
    // second covers part of it.
    persona(p, QPointF(36, 44), 1.1, QColor(110, 140, 190));
    persona(p, QPointF(62, 52), 1.25, QColor(30, 80, 160));
    // A key in front of them.
    p.setPen(QPen(QColor(170, 120, 0), 5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(QColor(240, 190, 40));
    p.drawEllipse(QPointF(22, 80), 9, 9);
    p.drawLine(QPointF(31, 80), QPointF(62, 80));
    p.drawLine(QPointF(54, 80), QPointF(54, 88));
    p.drawLine(QPointF(46, 80), QPointF(46, 86));
    return pm;
}

QPixmap GraficoDeEjemplo(QSize tam)
{
    QPixmap pm(tam);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = pm.width(), h = pm.height();
    // Leaves a margin on all sides; the plot ends at 0.86 of the height and the caption uses the
    // band from 0.88 to 0.98.
    const QRectF area(w * 0.08, h * 0.08, w * 0.86, h * 0.78);
    p.setPen(QPen(QColor(215, 215, 215), 1));
    for (int i = 0; i <= 4; ++i) {
        // The height is a double and is multiplied first, so i / 4 is not cut to a whole number:
        // the lines fall at 0, 25, 50, 75 and 100 percent.
        const double y = area.bottom() - area.height() * i / 4;
        p.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
    }
    // Bars with a lighter top and side face, drawn as a three-dimensional bar chart.
    const double alturas[] = {0.35, 0.55, 0.45, 0.7, 0.6, 0.85, 0.5, 0.75, 0.65, 0.9, 0.8, 0.6};
    const int n = int(std::size(alturas));
    // Of a slot 100 wide, the front takes 55 and the side face 18; the remaining 27 is split into
    // 13.5 on either side.
    const double paso = area.width() / n, ancho = paso * 0.55, fondo = paso * 0.18;
    for (int i = 0; i < n; ++i) {
        const double x = area.left() + paso * i + (paso - ancho - fondo) / 2;
        // The 0.9 leaves headroom for the top face, which rises above the front by fondo. The
        // tallest bar reaches 0.9 * 0.9 = 0.81 of the plot.
        const double alto = area.height() * alturas[i] * 0.9;
        const QRectF frente(x, area.bottom() - alto, ancho, alto);
        QLinearGradient g(frente.topLeft(), frente.topRight());
        g.setColorAt(0, QColor(40, 110, 200));
        g.setColorAt(1, QColor(20, 70, 150));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawRect(frente);
        p.setBrush(QColor(110, 170, 235));
        p.drawPolygon(QPolygonF({frente.topLeft(), frente.topLeft() + QPointF(fondo, -fondo),
                                 frente.topRight() + QPointF(fondo, -fondo), frente.topRight()}));
        p.setBrush(QColor(15, 55, 120));
        p.drawPolygon(QPolygonF({frente.topRight(), frente.topRight() + QPointF(fondo, -fondo),
                                 frente.bottomRight() + QPointF(fondo, -fondo), frente.bottomRight()}));
    }
    // The axes follow the bars so that no bar covers them.
    p.setPen(QPen(QColor(90, 90, 90), 1.5));
    p.drawLine(area.bottomLeft(), area.bottomRight());
    p.drawLine(area.bottomLeft(), area.topLeft());
    QFont f = negrita(int(h * 0.06));
    p.setFont(f);
    p.setPen(QColor(120, 120, 120));
    p.drawText(QRectF(0, area.bottom() + h * 0.02, w, h * 0.1), Qt::AlignCenter,
               QStringLiteral("Grafico de ejemplo"));
    return pm;
}
