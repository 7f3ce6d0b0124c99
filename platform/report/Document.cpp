/*
 * Reads a finished Document back as texts and items, leaving it unchanged. The page queries scan
 * that page's items in paint order, and a page number out of range makes pages.at throw. The item
 * pointers returned point into the document's own vectors, so they last only while those stay
 * unmodified.
 */
#include "platform/report/Document.h"

#include <algorithm>
#include <map>

namespace report {

QString sectionName(Section s)
{
    switch (s) {
    case Section::ReportHeader: return QStringLiteral("ReportHeader");
    case Section::PageHeader: return QStringLiteral("PageHeader");
    case Section::GroupHeader1: return QStringLiteral("GroupHeader1");
    case Section::Detail: return QStringLiteral("Detail");
    case Section::GroupFooter1: return QStringLiteral("GroupFooter1");
    case Section::PageFooter: return QStringLiteral("PageFooter");
    case Section::ReportFooter: return QStringLiteral("ReportFooter");
    }
    return {};
}

QStringList Document::texts(int page, const QString& control) const
{
    QStringList out;
    // No printed instance has this number, as the engine counts from 1, so the first match always
    // starts an entry.
    int last = -1;
    for (const Item& it : pages.at(page).items) {
        if (it.kind != Item::Kind::Text || it.control != control) continue;
        // Joins only neighbours among this control's texts, so the lines of one instance must be
        // stored one after another.
        if (it.instance == last)
            out.last() += QStringLiteral("\n") + it.text;
        else
            out.append(it.text);
        last = it.instance;
    }
    return out;
}

QStringList Document::texts(const QString& control) const
{
    QStringList out;
    for (int p = 0; p < pageCount(); ++p) out += texts(p, control);
    return out;
}

std::vector<const Item*> Document::find(int page, const QString& control) const
{
    std::vector<const Item*> out;
    for (const Item& it : pages.at(page).items)
        if (it.control == control) out.push_back(&it);
    return out;
}

std::vector<const Item*> Document::cutTexts(int page) const
{
    std::vector<const Item*> out;
    for (const Item& it : pages.at(page).items)
        if (it.kind == Item::Kind::Text && it.cut) out.push_back(&it);
    return out;
}

QString Document::pageText(int page) const
{
    std::vector<const Item*> lines;
    for (const Item& it : pages.at(page).items)
        if (it.kind == Item::Kind::Text && !it.text.isEmpty()) lines.push_back(&it);
    // Items at the same point keep their paint order, so the result does not vary between runs.
    std::stable_sort(lines.begin(), lines.end(), [](const Item* a, const Item* b) {
        return a->origin.y() != b->origin.y() ? a->origin.y() < b->origin.y() : a->origin.x() < b->origin.x();
    });
    QStringList rows;
    int y = 0;
    for (const Item* it : lines) {
        // Baselines must match exactly; a difference of one twip starts a new row.
        if (rows.isEmpty() || it->origin.y() != y)
            rows.append(it->text);
        else
            rows.last() += QStringLiteral(" ") + it->text;
        y = it->origin.y();
    }
    return rows.join(QStringLiteral("\n"));
}

}  // namespace report
