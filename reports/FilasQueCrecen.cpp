/*
 * Makes a band's rows fit their wrapped text each time the band is formatted. The design
 * rectangles and height are saved once in a shared record, and the band's format hook is wrapped:
 * its own code runs first and may fill the controls, then the layout is worked out afresh from the
 * saved design. Growth from one instance therefore does not add to the next.
 */
#include "reports/FilasQueCrecen.h"

#include "platform/report/TextLayout.h"

#include <QHash>
#include <algorithm>
#include <memory>

using namespace report;

namespace {

struct Diseno {
    std::vector<Twips> filas;
    QHash<Control*, QRect> rects;
    Twips alto = 0;
};

bool Envuelve(const Control& c)
{
    return (c.kind() == Control::Kind::Field || c.kind() == Control::Kind::Label) && c.style.wrap && c.visible;
}

void Acomodar(Band& b, const Diseno& d)
{
    for (auto it = d.rects.cbegin(); it != d.rects.cend(); ++it) it.key()->rect = it.value();
    // The zero start keeps a row at its design height when its text needs less.
    std::vector<Twips> extra(d.filas.size(), 0);
    for (std::size_t i = 0; i < d.filas.size(); ++i)
        for (auto it = d.rects.cbegin(); it != d.rects.cend(); ++it)
            if (it.value().top() == d.filas[i] && Envuelve(*it.key()))
                extra[i] = std::max(extra[i], layoutText(it.key()->text(), it.key()->style, it.value(), true).height -
                                                  it.value().height());
    for (auto it = d.rects.cbegin(); it != d.rects.cend(); ++it) {
        Control& c = *it.key();
        const QRect& r = it.value();
        Twips baja = 0, crece = 0;
        // With rows at 100 and 400 and 200 extra in the first, a control at 400 moves to 600, and
        // a box from 0 that is 700 high grows by 200.
        for (std::size_t i = 0; i < d.filas.size(); ++i) {
            if (d.filas[i] < r.top()) baja += extra[i];
            else if (d.filas[i] == r.top() && Envuelve(c)) crece += extra[i];
            else if (d.filas[i] > r.top() && d.filas[i] <= r.bottom()) crece += extra[i];  // a box around later rows
        }
        if (c.kind() == Control::Kind::Line) {
            c.rect.translate(0, baja);
            continue;
        }
        c.rect = QRect(r.left(), r.top() + baja, r.width(), r.height() + crece);
    }
    Twips total = 0;
    for (Twips e : extra) total += e;
    b.height = d.alto + total;
}

}  // namespace

void FilasQueCrecen(Band& banda, const std::vector<Twips>& filas)
{
    auto d = std::make_shared<Diseno>();
    d->filas = filas;
    d->alto = banda.height;
    for (const auto& c : banda.controls()) d->rects.insert(c.get(), c->rect);
    Hook propio = banda.onFormat;
    banda.onFormat = [propio, d](const BandContext& ctx) {
        if (propio) propio(ctx);
        Acomodar(ctx.band, *d);
    };
}
