/*
 * Converts by the screen's dpi, read anew on each call and taken as 96 when there is none.
 */
#include "platform/widgets/Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace widgets {
namespace {
double dpi()
{
    const QScreen* s = QGuiApplication::primaryScreen();
    const double d = s ? s->logicalDotsPerInchY() : 96.0;
    return d > 0 ? d : 96.0;
}
}

int twips(int tw) { return int(std::lround(tw * dpi() / 1440.0)); }
// Rounding makes the round trip inexact: at 96 dpi 1000 twips give 67 pixels, which read back as
// 1005.
int toTwips(int px) { return int(std::lround(px * 1440.0 / dpi())); }

void placeTw(QWidget* w, int left, int top, int width, int height)
{
    w->setGeometry(twips(left), twips(top), twips(width), twips(height));
}

}  // namespace widgets
