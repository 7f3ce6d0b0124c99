#pragma once
// A laid-out report: pages of positioned texts, boxes, lines and images in twips. Produced by the
// engine before anything is shown; painted as it is, never laid out again.

#include "platform/report/Geometry.h"
#include "platform/report/Style.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <vector>

namespace report {

enum class Section { ReportHeader, PageHeader, GroupHeader1, Detail, GroupFooter1, PageFooter, ReportFooter };
QString sectionName(Section s);

struct Item {
    enum class Kind { Text, Box, Line, Image } kind = Kind::Text;
    // The control it comes from; controls of a sub-report by path, e.g. "SubReport1/FieldTotal".
    QString control;
    // One number per printed control instance: the lines of one wrapped text share it.
    int instance = 0;
    QRect rect;  // the control's box on the page (for a text line: the line's box)

    // Text: one line, drawn from `origin` (the baseline start), rotated about it, clipped to `clip`.
    QString text;
    QPoint origin;
    int sizeTenths = 80;
    bool bold = false;
    QColor color = Qt::black;
    int rotation = 0;
    QRect clip;
    // The line does not print whole: it runs past its control's box (printing clips it there), or
    // lines of its text were left out under the box. A figure marked so would lose digits on paper.
    bool cut = false;

    // Box: fill and border (an invalid colour draws none), rounded corners.
    QColor fill, stroke;
    Twips strokeWidth = 0, radius = 0;

    // Line, from p1 to p2 (colour and width in `stroke`, `strokeWidth`).
    QPoint p1, p2;

    QImage image;
};

struct PlacedBand {
    Section section;
    QString path;  // "" for the main report, the sub-report control's path inside one
    QRect rect;
};

struct Page {
    std::vector<Item> items;  // in paint order
    std::vector<PlacedBand> bands;
};

class Document {
public:
    QString caption;
    QString jobName;  // the print job's name when there is no caption
    PageSetup page;
    std::vector<Page> pages;

    int pageCount() const { return int(pages.size()); }
    // Texts of a control, one entry per printed instance (the lines of a wrapped text joined by "\n").
    // Pages are numbered from 0.
    QStringList texts(const QString& control) const;
    QStringList texts(int page, const QString& control) const;
    // Every item of a control on a page, in paint order.
    std::vector<const Item*> find(int page, const QString& control) const;
    // The text lines of a page that do not print whole (see Item::cut), in paint order.
    std::vector<const Item*> cutTexts(int page) const;
    // The page's texts as lines read top to bottom, left to right (items on one baseline joined by blanks).
    QString pageText(int page) const;
};

}  // namespace report
