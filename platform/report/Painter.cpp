/*
 * Draws the positioned items of a finished document through Qt. Printer, PDF and image output
 * differ only in how they set up the device and its scale; all three end in the same page routine,
 * which works in twips. Items are painted in list order, so later ones cover earlier ones. The two
 * paged outputs share a loop that asks the device for new pages.
 */
#include "platform/report/Painter.h"

#include "platform/report/Fonts.h"

#include <QFile>
#include <QPageRanges>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QPrinter>

namespace report {
namespace {

constexpr double twipsPerInch = 1440.0;

void paintBox(QPainter& p, const Item& it)
{
    p.setBrush(it.fill.isValid() ? QBrush(it.fill) : QBrush(Qt::NoBrush));
    // The width test matters because Qt draws a zero-width pen as a one-pixel line instead of
    // nothing.
    if (it.stroke.isValid() && it.strokeWidth > 0)
        p.setPen(QPen(it.stroke, it.strokeWidth));
    else
        p.setPen(Qt::NoPen);
    if (it.radius > 0)
        p.drawRoundedRect(it.rect, it.radius, it.radius);
    else
        p.drawRect(it.rect);
}

void paintText(QPainter& p, const Item& it)
{
    if (it.text.isEmpty()) return;
    p.save();
    // The clip is in page coordinates, so it has to be set before the translation below. Rotated
    // text is not clipped.
    if (it.rotation == 0) p.setClipRect(it.clip);
    p.setFont(reportFont(it.sizeTenths, it.bold));
    p.setPen(it.color);
    p.translate(it.origin);
    // Qt turns clockwise for positive angles, so the negation makes a rotation of 90 read upwards.
    if (it.rotation != 0) p.rotate(-it.rotation);
    p.drawText(QPointF(0, 0), it.text);
    p.restore();
}

void paintImage(QPainter& p, const Item& it)
{
    if (it.image.isNull()) return;
    QSize s = it.image.size();
    s.scale(it.rect.size(), Qt::KeepAspectRatio);
    // Centres the scaled image in its box: a 400 x 200 image in a 1000 x 1000 box becomes 1000 x
    // 500, placed 250 down.
    const QRect target(it.rect.topLeft() + QPoint((it.rect.width() - s.width()) / 2, (it.rect.height() - s.height()) / 2), s);
    p.drawImage(target, it.image);
}

// Paints the pages (all, or those of `chosen`, numbered from 1) on a device whose painter has been
// scaled to twips.
bool paintAll(const Document& doc, QPainter& p, QPagedPaintDevice& device, const QPageRanges& chosen = {})
{
    bool first = true;
    for (int i = 0; i < doc.pageCount(); ++i) {
        if (!chosen.isEmpty() && !chosen.contains(i + 1)) continue;
        // Starting the painter already opened the first sheet, so a new one is requested only
        // before the second and later painted pages. Skipped pages leave no blank sheet.
        if (!first && !device.newPage()) return false;
        paintPage(p, doc.pages[i]);
        first = false;
    }
    // Ending the painter finishes the output, which has to happen before writePdf looks for the
    // file.
    return p.end();
}

}  // namespace

void paintPage(QPainter& p, const Page& page)
{
    // Pens, brushes and hints set by the items stay inside this page; the caller's twip scale
    // survives for the next one.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    for (const Item& it : page.items) {
        switch (it.kind) {
        case Item::Kind::Box: paintBox(p, it); break;
        case Item::Kind::Line:
            p.setPen(QPen(it.stroke, it.strokeWidth, Qt::SolidLine, Qt::FlatCap));
            p.drawLine(it.p1, it.p2);
            break;
        case Item::Kind::Image: paintImage(p, it); break;
        case Item::Kind::Text: paintText(p, it); break;
        }
    }
    p.restore();
}

bool printDocument(const Document& doc, QPrinter& printer)
{
    printer.setFullPage(true);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    QPainter p;
    if (!p.begin(&printer)) return false;
    // Maps twips to device dots: at 1200 dpi one twip is 1200 / 1440, about 0.83 of a dot.
    p.scale(printer.logicalDpiX() / twipsPerInch, printer.logicalDpiY() / twipsPerInch);
    // The print dialog leaves the pages the operator asked for; printing the rest is up to us.
    const QPageRanges chosen = printer.printRange() == QPrinter::PageRange ? printer.pageRanges() : QPageRanges();
    return paintAll(doc, p, printer, chosen);
}

bool writePdf(const Document& doc, const QString& path)
{
    QPdfWriter pdf(path);
    pdf.setResolution(int(twipsPerInch));  // one device unit is one twip
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    pdf.setTitle(doc.caption);
    pdf.setCreator(QStringLiteral("Fiduna"));
    QPainter p;
    if (!p.begin(&pdf)) return false;
    if (!paintAll(doc, p, pdf)) return false;
    return QFile::exists(path);
}

QImage renderPage(const Document& doc, int page, int dpi)
{
    const double k = dpi / twipsPerInch;
    // Adding 0.5 rounds to the nearest pixel: A4 at 96 dpi gives 794 x 1123.
    QImage img(int(doc.page.paperWidth * k + 0.5), int(doc.page.paperHeight * k + 0.5), QImage::Format_RGB32);
    img.fill(Qt::white);
    img.setDotsPerMeterX(int(dpi / 0.0254));
    img.setDotsPerMeterY(int(dpi / 0.0254));
    QPainter p(&img);
    p.scale(k, k);
    paintPage(p, doc.pages.at(page));
    // The painter must let go of the image before it is returned.
    p.end();
    return img;
}

}  // namespace report
