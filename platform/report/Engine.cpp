/*
 * Lays out a report as pages of positioned items. Engine::run starts one Pass over the printable
 * area, which walks the rows and takes each band through binding, hooks, measuring, building a
 * Snapshot and placing it at the cursor. A sub-report is a nested Pass, run while its parent's
 * band is built; its pages become slices that the parent spreads over successive pages. Each Pass
 * keeps its own pages, cursor and carried-over headers, but all share one instance counter. A page
 * has to be open before a band is placed, and closing it prints the page footer.
 */
#include "platform/report/Engine.h"

#include "platform/report/TextLayout.h"

#include <optional>

namespace report {
namespace {

// The child's items are relative to its own top left corner; place() adds `at` and the band's
// position.
struct SubReportSlices {
    QPoint at;                // the sub-report's place inside its band
    std::vector<Page> pages;  // one slice per page the child needed
};

// One band instance, laid out in band coordinates (x from the area's left, y from the band's top).
struct Snapshot {
    Section section = Section::Detail;
    std::vector<Item> items;
    std::vector<SubReportSlices> subs;
    int height = 0;

    // A band without sub-reports still has one slice. Sub-reports of 3 and 1 pages give 3, and the
    // shorter one adds nothing after the first.
    int slices() const
    {
        std::size_t n = 1;
        for (const auto& s : subs) n = std::max(n, s.pages.size());
        return int(n);
    }
};

// Moves every position whatever the item's kind. A new position field in Item has to be added
// here, or it would stay in band coordinates.
void translate(Item& it, QPoint d)
{
    it.rect.translate(d);
    it.origin += d;
    it.clip.translate(d);
    it.p1 += d;
    it.p2 += d;
}

// A band with height but no visible control still takes its space, and one of height 0 with a
// visible control is still printed. Asked after onFormat, which may have changed either.
bool printsNothing(const Band& b)
{
    if (b.height > 0) return false;
    for (const auto& c : b.controls())
        if (c->visible) return false;
    return true;
}

// The type goes before the text, so equal texts of different types form separate groups. Null gets
// a key of its own, distinct from an empty text.
QString groupKey(const dao::Value& v)
{
    if (v.isNull()) return QStringLiteral("\u0001");
    return QString::number(int(v.type())) + u':' + v.toText();
}

// One run of one report (the main one, or a sub-report inside its control's rectangle).
class Pass {
public:
    Pass(Report& r, const Engine::ErrorReporter& reporter, QString prefix, QRect area, int& instances)
        : r_(r), reporter_(reporter), prefix_(std::move(prefix)), area_(area), instances_(instances)
    {
    }

    // Good for one call, since the pages are moved out at the end.
    std::vector<Page> run()
    {
        // Runs before the bands and the data are fetched, so what it sets on the report takes
        // effect in this run.
        if (r_.onReportStart) trapped(r_.reportStartOrigin, [&] { r_.onReportStart(r_); });

        Band* gh = r_.band(Section::GroupHeader1);
        Band* gf = r_.band(Section::GroupFooter1);
        Band* detail = r_.band(Section::Detail);
        dao::Recordset* rs = r_.data();
        QStringList keys;
        int n = 0;
        if (rs) {
            n = rs->RecordCount();
            rs->MoveFirst();
            // The keys are read ahead because the end of a group depends on the next row, while
            // the bands need the current one. The record set is then put back on its first row.
            if (gh && !gh->groupField.isEmpty()) {
                for (int i = 0; i < n; ++i, rs->MoveNext()) keys.append(groupKey(rs->Fields(gh->groupField)));
                rs->MoveFirst();
            }
        }
        // Without a current row, bound fields are cleared and hooks receive a null row.
        row_ = (rs && n > 0) ? rs : nullptr;
        // Keys A, A, B start groups at rows 0 and 2 and end them at rows 1 and 2. Nothing is
        // sorted here, so A, B, A makes three groups. Without keys all rows are one group.
        auto newGroup = [&](int i) { return keys.isEmpty() ? i == 0 : i == 0 || keys[i] != keys[i - 1]; };
        auto groupEnds = [&](int i) { return keys.isEmpty() ? i == n - 1 : i == n - 1 || keys[i + 1] != keys[i]; };

        // Comes after row_ is set, so that the headers of the first page can show the first row.
        openPage(true);
        // A report without a record set prints its body bands once. An empty record set skips the
        // loop instead, leaving the report's header and footer and the page bands.
        if (!rs) {
            printGroupHeader(gh);
            printBody(detail);
            printGroupFooter(gf);
        } else {
            for (int i = 0; i < n; ++i) {
                if (newGroup(i)) printGroupHeader(gh);
                printBody(detail);
                if (groupEnds(i)) printGroupFooter(gf);
                // The record set stays on the last row, so the report footer and the last page
                // footer can still show its values.
                if (i + 1 < n) rs->MoveNext();
            }
        }
        printBody(r_.band(Section::ReportFooter));
        // A page header whose sub-report outlasts the body gets extra pages. Each openPage places
        // one slice, so the loop ends: 3 slices over a one-page body add two pages.
        while (continuedHeader_) {
            closePage();
            openPage(false);
        }
        closePage();
        return std::move(pages_);
    }

private:
    template <class F>
    void trapped(const QString& origin, F&& f)
    {
        // Without an origin the exception goes to the caller as it is, neither reported nor turned
        // into Aborted.
        if (origin.isEmpty()) {
            f();
            return;
        }
        try {
            f();
        } catch (const Aborted&) {
            throw;
        } catch (...) {
            // Called inside the handler, so the reporter can still inspect the exception being
            // handled. Aborted then ends the run and passes through any outer trapped() without a
            // second report.
            if (reporter_) reporter_(origin);
            throw Aborted(origin);
        }
    }

    void hook(const Hook& h, const QString& origin, Band& b)
    {
        if (!h) return;
        trapped(origin, [&] { h(BandContext{r_, b, row_, page_}); });
    }

    // Runs before the band's hooks, so they see the current row's values and may replace them.
    // Fields without a dataField keep what they were given.
    void bind(Band& b)
    {
        for (const auto& c : b.controls()) {
            if (c->kind() != Control::Kind::Field || c->dataField.isEmpty()) continue;
            // A column the row set lacks prints nothing.
            c->setValue(row_ && row_->HasField(c->dataField) ? row_->Fields(c->dataField) : dao::Value());
        }
    }

    static QString textOf(const Control& c)
    {
        return c.kind() == Control::Kind::RichText ? c.mergedText() : c.text();
    }

    static bool isText(const Control& c)
    {
        return c.kind() == Control::Kind::Label || c.kind() == Control::Kind::Field ||
               c.kind() == Control::Kind::RichText;
    }

    // The band only grows, never shrinks. With height 300 and a box at 50 of height 200, a text
    // needing 450 gives 50 + 450 + 50 = 550.
    int measure(const Band& b) const
    {
        int h = b.height;
        if (!b.canGrow) return h;
        // A text that takes more lines pushes the band's bottom down and keeps the margin the design gave
        // under its box, so the next row does not start right under its last line.
        for (const auto& c : b.controls())
            if (c->visible && isText(*c) && c->style.wrap)
                h = std::max(h, c->rect.top() + layoutText(textOf(*c), c->style, c->rect, true).height +
                                    std::max(0, b.height - c->rect.top() - c->rect.height()));
        return h;
    }

    // Runs the band's sub-reports with their hooks, so it is called once per printed instance,
    // whereas measure() can be repeated.
    Snapshot build(Band& b)
    {
        Snapshot s;
        s.section = b.section;
        // Measured again because onBeforePrint may have changed a text since printBody measured
        // the band.
        s.height = measure(b);
        if (b.background.isValid()) {
            Item bg;
            bg.kind = Item::Kind::Box;
            bg.control = prefix_ + sectionName(b.section);
            bg.instance = ++instances_;
            bg.rect = QRect(0, 0, area_.width(), s.height);
            bg.fill = b.background;
            s.items.push_back(bg);
        }
        for (const auto& cp : b.controls()) {
            Control& c = *cp;
            if (!c.visible) continue;
            Item it;
            it.control = prefix_ + c.name();
            it.instance = ++instances_;
            // The control moves down by what the band grew: 250 when it went from 300 to 550.
            it.rect = c.followsBottom ? c.rect.translated(0, s.height - b.height) : c.rect;
            switch (c.kind()) {
            case Control::Kind::Shape:
                it.kind = Item::Kind::Box;
                it.fill = c.fill;
                it.stroke = c.stroke;
                it.strokeWidth = c.strokeWidth;
                it.radius = c.radius;
                s.items.push_back(it);
                break;
            case Control::Kind::Line:
                it.kind = Item::Kind::Line;
                it.p1 = it.rect.topLeft();
                it.p2 = it.rect.bottomRight();
                it.stroke = c.stroke;
                it.strokeWidth = c.strokeWidth;
                s.items.push_back(it);
                break;
            case Control::Kind::Image:
                it.kind = Item::Kind::Image;
                it.image = c.image;
                s.items.push_back(it);
                break;
            case Control::Kind::SubReport:
                if (c.report()) {
                    // The child gets the control's box as its page area, so content beyond the
                    // box's height goes into another slice. Its prefix gives items names such as
                    // "SubReport1/FieldTotal".
                    Pass child(*c.report(), reporter_, prefix_ + c.name() + u'/',
                               QRect(0, 0, c.rect.width(), c.rect.height()), instances_);
                    s.subs.push_back({c.rect.topLeft(), child.run()});
                }
                break;
            case Control::Kind::Label:
            case Control::Kind::Field:
            case Control::Kind::RichText: {
                // Growth is allowed under the same conditions as in measure(), so the text and the
                // band's height agree.
                const TextBlock block = layoutText(textOf(c), c.style, c.rect, b.canGrow && c.style.wrap);
                for (const TextLine& line : block.lines) {
                    // Each line copies the control's name and instance number, by which the lines
                    // of one wrapped text are recognised as belonging together.
                    Item t = it;
                    t.kind = Item::Kind::Text;
                    t.text = line.text;
                    t.origin = line.origin;
                    t.rect = line.box;
                    // The clip uses the laid-out height, so lines of a grown text below the design
                    // box stay visible.
                    t.clip = QRect(c.rect.left(), c.rect.top(), c.rect.width(), block.height);
                    t.sizeTenths = c.style.sizeTenths;
                    t.bold = c.style.bold;
                    t.color = c.style.color;
                    t.rotation = c.style.rotation;
                    t.cut = line.cut;
                    s.items.push_back(t);
                }
                break;
            }
            }
        }
        return s;
    }

    // Puts slice k of a band instance at the cursor and moves the cursor under it.
    void place(const Snapshot& s, int k)
    {
        Page& page = pages_.back();
        const QPoint at(area_.left(), y_);
        // The prefix loses its final slash: "SubReport1/" becomes "SubReport1", and the main
        // report keeps "".
        page.bands.push_back({s.section, prefix_.chopped(prefix_.isEmpty() ? 0 : 1),
                              QRect(at, QSize(area_.width(), s.height))});
        // Works on copies, because the same snapshot may be placed again for another slice or as a
        // repeated header. The band's own items are drawn with every slice; only the sub-report
        // content changes.
        for (Item it : s.items) {
            translate(it, at);
            page.items.push_back(std::move(it));
        }
        for (const auto& sub : s.subs) {
            if (k >= int(sub.pages.size())) continue;
            for (Item it : sub.pages[k].items) {
                translate(it, at + sub.at);
                page.items.push_back(std::move(it));
            }
            for (PlacedBand pb : sub.pages[k].bands) {
                pb.rect.translate(at + sub.at);
                page.bands.push_back(pb);
            }
        }
        y_ += s.height;
    }

    // The lowest position a body band may reach: an area from 500 with height 10000 and a footer
    // of 400 give 10100.
    int limit() const
    {
        const Band* pf = r_.band(Section::PageFooter);
        return area_.top() + area_.height() - (pf ? pf->height : 0);
    }

    // Prints one instance of a body band; answers what it printed (nothing for an empty band).
    std::optional<Snapshot> printBody(Band* b)
    {
        if (!b) return std::nullopt;
        bind(*b);
        hook(b->onFormat, b->formatOrigin, *b);
        if (printsNothing(*b)) {
            // The hook runs even for a band that prints nothing, so code attached to an empty band
            // still takes effect.
            hook(b->onBeforePrint, b->beforePrintOrigin, *b);
            return std::nullopt;
        }
        const int h = measure(*b);
        // With a limit of 10100 and the cursor at 9800, a height of 300 still fits and 301 opens a
        // new page. A band too tall for any page is placed on a fresh one, since bodyOnPage_ is
        // false there; without that test it would leave an empty page behind.
        if (pendingBreak_ || (bodyOnPage_ && y_ + h > limit())) {
            closePage();
            openPage(false);
        }
        hook(b->onBeforePrint, b->beforePrintOrigin, *b);
        Snapshot s = build(*b);
        place(s, 0);
        for (int k = 1; k < s.slices(); ++k) {
            closePage();
            openPage(false);
            place(s, k);
        }
        bodyOnPage_ = true;
        // The break waits for the next printed body band, so a last band with newPageAfter leaves
        // no blank page at the end.
        if (b->newPageAfter) pendingBreak_ = true;
        return s;
    }

    void printGroupHeader(Band* gh)
    {
        if (!gh) return;
        std::optional<Snapshot> printed = printBody(gh);
        // Stored only after the header has printed, so a page break before it does not print it
        // twice. A header that printed nothing is not repeated.
        if (gh->repeatOnEachPage && printed) {
            // Repeated as printed: its hooks and sub-reports do not run again.
            repeatedHeader_ = std::move(printed);
            repeatedHeader_->subs.clear();
        }
    }

    void printGroupFooter(Band* gf)
    {
        // A footer pushed onto a new page still gets its group's header above it.
        printBody(gf);
        // Done even without a footer band; otherwise this group's header would appear on pages
        // opened for the next group.
        repeatedHeader_.reset();
    }

    void openPage(bool first)
    {
        pages_.emplace_back();
        // Raised before any band prints, so hooks see 1 on the first page. A sub-report counts its
        // own pages.
        ++page_;
        y_ = area_.top();
        bodyOnPage_ = false;
        pendingBreak_ = false;
        // On the first page the report header comes above the page header. It goes through
        // printBody and so counts as body content.
        if (first) printBody(r_.band(Section::ReportHeader));
        if (continuedHeader_) {
            // The same page-header instance continues with its sub-reports' next slice.
            place(*continuedHeader_, continuedSlice_);
            // The header is dropped once its last slice is placed; the page after that builds a
            // new one and runs its hooks again.
            if (++continuedSlice_ >= continuedHeader_->slices()) continuedHeader_.reset();
        } else if (Band* ph = r_.band(Section::PageHeader)) {
            bind(*ph);
            hook(ph->onFormat, ph->formatOrigin, *ph);
            hook(ph->onBeforePrint, ph->beforePrintOrigin, *ph);
            Snapshot s = build(*ph);
            place(s, 0);
            if (s.slices() > 1) {
                continuedHeader_ = std::move(s);
                continuedSlice_ = 1;
            }
        }
        // Placed without setting bodyOnPage_, so headers alone do not make the next band move to
        // another page.
        if (repeatedHeader_) place(*repeatedHeader_, 0);
    }

    void closePage()
    {
        Band* pf = r_.band(Section::PageFooter);
        // The page is already in pages_, so without a footer nothing is left to do.
        if (!pf) return;
        bind(*pf);
        hook(pf->onFormat, pf->formatOrigin, *pf);
        hook(pf->onBeforePrint, pf->beforePrintOrigin, *pf);
        const Snapshot s = build(*pf);
        const int cursor = y_;
        // The footer sits at the bottom of the area, however little the page holds, at the same
        // position limit() keeps the body above.
        y_ = area_.top() + area_.height() - pf->height;
        place(s, 0);
        y_ = cursor;
    }

    Report& r_;
    const Engine::ErrorReporter& reporter_;
    const QString prefix_;
    const QRect area_;
    // Shared with the sub-reports: separate counters would give the same number to different
    // controls' printed instances.
    int& instances_;

    std::vector<Page> pages_;
    dao::Recordset* row_ = nullptr;
    int page_ = 0;
    int y_ = 0;
    bool bodyOnPage_ = false;
    bool pendingBreak_ = false;
    std::optional<Snapshot> repeatedHeader_;
    std::optional<Snapshot> continuedHeader_;
    int continuedSlice_ = 0;
};

}  // namespace

// Hooks and binding change the report's controls as it runs. An exception from a hook leaves
// through here, so no partial document is returned.
Document Engine::run(Report& report) const
{
    Document doc;
    doc.caption = report.caption;
    doc.jobName = report.jobName;
    doc.page = report.page;
    const PageSetup& p = report.page;
    int instances = 0;
    // The area starts at the margins, so items of the main report come out in page coordinates.
    Pass pass(report, reporter_, QString(),
              QRect(p.marginLeft, p.marginTop, p.printableWidth(), p.printableHeight()), instances);
    doc.pages = pass.run();
    return doc;
}

}  // namespace report
