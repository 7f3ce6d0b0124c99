#include "platform/report/TextLayout.h"

#include "platform/report/Fonts.h"

#include <QFontMetricsF>
#include <QHash>
#include <algorithm>
#include <cmath>

namespace report {
namespace {

// A font's metrics and the widths already measured with it: a list print shapes the same names,
// amounts and captions, and every candidate line of a wrapped text, again and again.
struct Medidas {
    QFontMetricsF fm;
    QHash<QString, qreal> anchos;

    qreal ancho(const QString& s)
    {
        const auto it = anchos.constFind(s);
        if (it != anchos.constEnd()) return *it;
        if (anchos.size() >= 200000) anchos.clear();
        return *anchos.insert(s, fm.horizontalAdvance(s));
    }
};

QStringList wrapParagraph(const QString& paragraph, Medidas& m, double width)
{
    QStringList out;
    QString current;
    auto fits = [&](const QString& s) { return m.ancho(s) <= width; };
    for (const QString& word : paragraph.split(u' ', Qt::KeepEmptyParts)) {
        const QString candidate = current.isEmpty() ? word : current + u' ' + word;
        if (fits(candidate) || current.isEmpty()) {
            current = candidate;
        } else {
            out.append(current);
            current = word;
        }
        // A single word wider than the box is cut where it stops fitting.
        while (!fits(current) && current.size() > 1) {
            qsizetype n = current.size() - 1;
            while (n > 1 && !fits(current.left(n))) --n;
            out.append(current.left(n));
            current = current.mid(n);
        }
    }
    out.append(current);
    return out;
}

// Metrics are asked for every text of every band: build them once per size and weight.
Medidas& metrics(int sizeTenths, bool bold)
{
    static QHash<int, Medidas> cache;
    const int key = sizeTenths * 2 + (bold ? 1 : 0);
    auto it = cache.find(key);
    if (it == cache.end()) it = cache.insert(key, Medidas{QFontMetricsF(reportFont(sizeTenths, bold)), {}});
    return *it;
}

}  // namespace

bool TextBlock::cut() const
{
    return std::any_of(lines.begin(), lines.end(), [](const TextLine& l) { return l.cut; });
}

TextBlock layoutText(const QString& text, const TextStyle& style, const QRect& box, bool grow)
{
    Medidas& m = metrics(style.sizeTenths, style.bold);
    const QFontMetricsF& fm = m.fm;
    const int ascent = int(std::lround(fm.ascent()));
    const int descent = int(std::lround(fm.descent()));
    const int lineHeight = ascent + descent;

    QString plain = text;
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    QStringList raw;
    if (style.rotation != 0) {
        raw.append(plain.split(u'\n').join(u' '));
    } else {
        for (const QString& p : plain.split(u'\n'))
            raw += style.wrap ? wrapParagraph(p, m, box.width()) : QStringList{p};
    }

    TextBlock block;
    block.height = box.height();
    if (style.rotation != 0) {
        const QString& s = raw.first();
        const int advance = int(std::lround(fm.horizontalAdvance(s)));
        const int x = box.left() + (box.width() + ascent - descent) / 2;
        int y = box.bottom() + 1;  // runs upwards from the bottom
        if (style.align == Align::Center) y -= (box.height() - advance) / 2;
        if (style.align == Align::Right) y = box.top() + advance;
        block.lines.push_back({s, QPoint(x, y), box, advance > box.height()});
        return block;
    }

    const int wanted = int(raw.size());
    int count = wanted;
    if (grow) {
        block.height = std::max(box.height(), count * lineHeight);
    } else {
        count = std::max(1, std::min(count, box.height() / std::max(1, lineHeight)));
    }
    bool leftOut = false;
    for (int i = count; i < wanted; ++i) leftOut = leftOut || !raw[i].trimmed().isEmpty();
    int top = box.top();
    if (style.valign == VAlign::Middle) top += (block.height - count * lineHeight) / 2;
    for (int i = 0; i < count; ++i) {
        const QString& s = raw[i];
        const int advance = int(std::lround(m.ancho(s)));
        int x = box.left();
        if (style.align == Align::Center) x += (box.width() - advance) / 2;
        if (style.align == Align::Right) x += box.width() - advance;
        const int lineTop = top + i * lineHeight;
        // Printing clips to the box: a line wider or lower than it loses characters, and lines left
        // out under it lose whole words, so either marks the line.
        const bool clipped = advance > box.width() || lineTop < box.top() || lineTop + lineHeight > box.top() + block.height;
        const bool cut = (!s.trimmed().isEmpty() && clipped) || (i == count - 1 && leftOut);
        block.lines.push_back({s, QPoint(x, lineTop + ascent), QRect(box.left(), lineTop, box.width(), lineHeight), cut});
    }
    return block;
}

}  // namespace report
