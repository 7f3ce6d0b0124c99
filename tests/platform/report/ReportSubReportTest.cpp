/*
 * Checks subreports placed side by side in a page header, the way a receipt is printed twice on
 * one sheet. TwoCopies creates two Copy reports when the run starts and binds rows to both when
 * its page header is formatted; each Copy then prints its lines and adds up its own total. The
 * tests compare the two copies by the path of their texts, such as SubReport1/FieldTotal, and
 * count hook calls to show that no row or header is formatted twice, even when the copies run on
 * to a second page.
 */
#include "tests/platform/report/ReportTestRows.h"

#include <gtest/gtest.h>

using namespace reporttest;
using report::BandContext;
using report::Document;
using report::Engine;

namespace {

// A copy: a header once per copy (repeated on a continued page), one line per row, the total.
class Copy : public report::Report {
public:
    // The counter belongs to the enclosing report, so both copies add to the same number.
    explicit Copy(int& detailCalls)
    {
        auto& gh = addBand(Section::GroupHeader1, 600);
        gh.repeatOnEachPage = true;
        gh.label(QStringLiteral("LabelRecibo"), {0, 0, 2000, 250}, QStringLiteral("RECIBO Nº:"));
        auto& d = addBand(Section::Detail, 300);
        d.field(QStringLiteral("FieldOperacion"), {0, 0, 1000, 250}, QStringLiteral("idcredito"), QStringLiteral("000000"));
        // The sum is built while rows are formatted, so the hook must run exactly once per row; a
        // second pass over a row would raise both the total and the counter.
        d.onFormat = [this, &detailCalls](const BandContext& c) {
            ++detailCalls;
            total += c.row->Fields(QStringLiteral("saldo")).toCurrency();
        };
        auto& gf = addBand(Section::GroupFooter1, 300);
        gf.field(QStringLiteral("FieldTotal"), {0, 0, 2000, 250});
        // The total is read here, after the detail rows of this copy have gone through their hook.
        gf.onFormat = [this](const BandContext& c) { c.band[QStringLiteral("FieldTotal")].setText(total.texto()); };
    }
    Importe total;
};

// A page holding two copies, upper and lower, each bound by the page header's hook.
class TwoCopies : public report::Report {
public:
    // Vertical layout for a copy height of 4000: upper copy from 0 to 4000, cut line at 4100,
    // lower copy from 4200 to 8200, which is the full band height of 2 * 4000 + 200.
    TwoCopies(int rows, report::Twips copyHeight)
    {
        auto& ph = addBand(Section::PageHeader, 2 * copyHeight + 200);
        ph.line(QStringLiteral("Line2"), {0, copyHeight + 100}, {10772, copyHeight + 100});
        ph.subReport(QStringLiteral("SubReport1"), {0, 0, 10772, copyHeight});
        ph.subReport(QStringLiteral("SubReport2"), {0, copyHeight + 200, 10772, copyHeight});
        // The copies are built at the start of a run because nothing resets a Copy's total; a new
        // object starts its sum afresh.
        onReportStart = [this](report::Report&) {
            control(QStringLiteral("SubReport1")).setReport(std::make_unique<Copy>(copyDetails));
            control(QStringLiteral("SubReport2")).setReport(std::make_unique<Copy>(copyDetails));
        };
        // Needs the copies from onReportStart to be in place. Each copy receives a row set of its
        // own, since both read the rows from first to last.
        ph.onFormat = [this, rows](const BandContext& c) {
            ++headerCalls;
            for (const char* name : {"SubReport1", "SubReport2"})
                c.band[QString::fromLatin1(name)].report()->setData(creditRows(rows));
        };
        // Detail and page footer have no height, because everything printed lives in the page
        // header.
        addBand(Section::Detail, 0);
        addBand(Section::PageFooter, 0);
    }
    int headerCalls = 0;
    int copyDetails = 0;
};

}  // namespace

TEST(ReportSubReport, TwoCopiesOnOnePagePrintTheSameLinesAndTotal)
{
    TwoCopies r(3, 4000);
    const Document doc = Engine().run(r);
    ASSERT_EQ(doc.pageCount(), 1);
    for (const char* f : {"FieldOperacion", "FieldTotal", "LabelRecibo"}) {
        const QString name = QString::fromLatin1(f);
        EXPECT_EQ(doc.texts(QStringLiteral("SubReport1/") + name), doc.texts(QStringLiteral("SubReport2/") + name)) << f;
    }
    EXPECT_EQ(doc.texts(QStringLiteral("SubReport1/FieldOperacion")),
              (QStringList{QStringLiteral("000001"), QStringLiteral("000002"), QStringLiteral("000003")}));
    // 10.25 * (1 + 2 + 3) = 61.50.
    EXPECT_EQ(doc.texts(QStringLiteral("SubReport2/FieldTotal")), QStringList{QStringLiteral("61.50")});
    EXPECT_EQ(r.headerCalls, 1);
    // Three rows in each of two copies.
    EXPECT_EQ(r.copyDetails, 6);

    // The lower copy lies in the lower half, under the cut line.
    const auto upper = doc.find(0, QStringLiteral("SubReport1/LabelRecibo"));
    const auto lower = doc.find(0, QStringLiteral("SubReport2/LabelRecibo"));
    const auto cut = doc.find(0, QStringLiteral("Line2"));
    ASSERT_EQ(cut.size(), 1u);
    EXPECT_LT(upper.front()->rect.bottom(), cut.front()->p1.y());
    // The page content starts 567 down, and the lower copy begins 4000 + 200 below that.
    EXPECT_EQ(lower.front()->rect.top(), 567 + 4200);
}

TEST(ReportSubReport, CopiesTooLongForTheirHalfContinueOnTheNextPageWithTheTotalOnTheLast)
{
    // 600 header + 300 a line: a half of 2000 holds 4 lines; 7 lines and the total need 2 slices.
    TwoCopies r(7, 2000);
    // On page 1 the band takes 600 + 4 * 300 = 1800, and a fifth line would reach 2100. Page 2
    // repeats the copy's header and holds 600 + 3 * 300 + 300 = 1800, total included.
    const Document doc = Engine().run(r);
    ASSERT_EQ(doc.pageCount(), 2);
    for (int p = 0; p < 2; ++p) {
        EXPECT_EQ(doc.texts(p, QStringLiteral("SubReport1/LabelRecibo")).size(), 1) << p;
        EXPECT_EQ(doc.texts(p, QStringLiteral("SubReport1/FieldOperacion")),
                  doc.texts(p, QStringLiteral("SubReport2/FieldOperacion")));
        EXPECT_EQ(doc.find(p, QStringLiteral("Line2")).size(), 1u);
    }
    EXPECT_EQ(doc.texts(0, QStringLiteral("SubReport1/FieldOperacion")).size(), 4);
    EXPECT_EQ(doc.texts(1, QStringLiteral("SubReport1/FieldOperacion")).size(), 3);
    EXPECT_TRUE(doc.texts(0, QStringLiteral("SubReport1/FieldTotal")).isEmpty());
    // The total covers the lines of both pages: 10.25 * 28 = 287.00.
    EXPECT_EQ(doc.texts(1, QStringLiteral("SubReport1/FieldTotal")), QStringList{QStringLiteral("287.00")});
    // A continued page must not run the header hook again, because that hook binds the rows anew.
    EXPECT_EQ(r.headerCalls, 1);
    EXPECT_EQ(r.copyDetails, 14);
}
