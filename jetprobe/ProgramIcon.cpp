/*
 * Paints the icon in code from one drawing on a 32 by 32 grid, repeated at five pixel sizes and
 * collected into one QIcon.
 */
#include "jetprobe/ProgramIcon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace jetprobe {

namespace {

QPixmap Draw(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // Coordinates and pen widths below are in grid units; at size 48 the factor is 1.5, so the 1.2
    // outline comes out 1.8 pixels wide.
    p.scale(size / 32.0, size / 32.0);

    const QColor body(40, 90, 170);
    const QColor top(110, 160, 230);
    p.setPen(QPen(QColor(20, 45, 90), 1.2));
    p.setBrush(body);
    QPainterPath drum;
    drum.moveTo(4, 7);
    drum.lineTo(4, 25);
    // Runs from the left edge at (4, 25) through the bottom to (28, 25).
    drum.arcTo(QRectF(4, 21, 24, 8), 180, 180);
    drum.lineTo(28, 7);
    drum.closeSubpath();
    p.drawPath(drum);
    p.setBrush(top);
    p.drawEllipse(QRectF(4, 3, 24, 8));

    p.setPen(QPen(QColor(60, 200, 80), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({QPointF(10, 17), QPointF(15, 22), QPointF(24, 12)}));
    return pixmap;
}

} // namespace

QIcon ProgramIcon()
{
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64})
        icon.addPixmap(Draw(size));
    return icon;
}

} // namespace jetprobe
