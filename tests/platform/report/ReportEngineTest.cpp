/*
 * Builds small reports in memory, runs them through the engine and checks where the bands landed,
 * what they print and how often their hooks ran. A test adds bands with fields, lines and hooks,
 * hands over rows with setData where it needs them, then calls run and searches the returned
 * Document by control name. The hooks are lambdas that often capture locals of the test, which the
 * assertions read once the run is over. Other tests make a hook throw and check who gets to see
 * the fault. Positions and sizes are in twips.
 */
#include "platform/report/Row.h"
#include "tests/platform/report/ReportTestRows.h"

#include <gtest/gtest.h>

using namespace reporttest;
using report::Align;
using report::BandContext;
using report::Document;
using report::Engine;
using report::Item;
using report::TextStyle;

namespace {

// Edges of the printable area: 16271 - 567 leaves 15704 twips between the margins. bottom is the
// first twip past that area, while QRect::bottom() is the last one inside a rectangle, hence the +
// 1 wherever the two are compared.
const report::Twips top = 567, bottom = 16838 - 567;

// Picks the bands of section s on one page, in the document's order, leaving out those with a
// non-empty path. The pointers refer into doc, so they are valid only as long as it lives; a
// temporary document will do only when the result is used up within the same expression.
std::vector<const report::PlacedBand*> bandsOf(const Document& doc, int page, Section s)
{
    std::vector<const report::PlacedBand*> out;
    for (const auto& b : doc.pages.at(page).bands)
        if (b.section == s && b.path.isEmpty()) out.push_back(&b);
    return out;
}

}  // namespace

TEST(ReportEngine, TwoPageListRepeatsItsHeaderNumbersPagesAndTotalsEveryRowOnce)
{
    // Sixty rows split into 48 and 12. The expected figures fit a balance of 10.25 times the row
    // number: 615.00 for row 60 and 10.25 × 1830 = 18757.50 for the total, so a row skipped or
    // added twice at the page break would show up in it.
    ListReport r;
    r.setData(creditRows(60));
    const Document doc = Engine().run(r);

    ASSERT_EQ(doc.pageCount(), 2);
    EXPECT_EQ(doc.texts(0, QStringLiteral("LabelTitulo")), QStringList{QStringLiteral("Listado de prueba")});
    EXPECT_EQ(doc.texts(1, QStringLiteral("LabelTitulo")), QStringList{QStringLiteral("Listado de prueba")});
    EXPECT_EQ(doc.texts(QStringLiteral("FieldPagina")), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    EXPECT_EQ(doc.texts(QStringLiteral("FieldTotal")), QStringList{QStringLiteral("18757.50")});
    EXPECT_EQ(doc.texts(QStringLiteral("FieldNumero")).size(), 60);
    EXPECT_EQ(doc.texts(QStringLiteral("FieldNumero")).first(), QStringLiteral("000001"));
    EXPECT_EQ(doc.texts(QStringLiteral("FieldSaldo")).last(), QStringLiteral("615.00"));  // written text, unformatted
    // The report footer is placed before the page footer closes the page, so the total comes just
    // ahead of the page number.
    EXPECT_TRUE(doc.pageText(1).endsWith(QStringLiteral("18757.50\nPagina Nº: 2"))) << doc.pageText(1).toStdString();

    EXPECT_EQ(r.calls[QStringLiteral("Detail")], 60);
    EXPECT_EQ(r.calls[QStringLiteral("PageHeader")], 2);
    EXPECT_EQ(r.calls[QStringLiteral("PageFooter")], 2);
    EXPECT_EQ(r.calls[QStringLiteral("ReportFooter")], 1);

    // Rows stay above the page footer's reserved place; the footer sits at the bottom.
    for (int p = 0; p < 2; ++p) {
        // The footer's top is fixed at 16271 - 300 = 15971 on both pages, even on the second,
        // where the rows end far above it.
        const auto footer = bandsOf(doc, p, Section::PageFooter);
        ASSERT_EQ(footer.size(), 1u);
        EXPECT_EQ(footer[0]->rect.top(), bottom - 300);
        for (const auto* d : bandsOf(doc, p, Section::Detail)) EXPECT_LE(d->rect.bottom() + 1, bottom - 300);
    }
    // 14604 twips between header and footer hold 48 rows of 300.
    EXPECT_EQ(bandsOf(doc, 0, Section::Detail).size(), 48u);
    // Row 49 starts below the 800 twips of the repeated page header, not at the top margin.
    EXPECT_EQ(bandsOf(doc, 1, Section::Detail).front()->rect.top(), top + 800);
}

TEST(ReportEngine, ASecondRunOfAFreshInstanceStartsFromZero)
{
    for (int run = 0; run < 2; ++run) {
        // A new instance for each run: a total surviving from the first one would print 123.00 the
        // second time instead of 61.50.
        ListReport r;
        r.setData(creditRows(3));
        EXPECT_EQ(Engine().run(r).texts(QStringLiteral("FieldTotal")), QStringList{QStringLiteral("61.50")});
    }
}

TEST(ReportEngine, FourQuarterPageBandsFillAPageAndTheFifthGoesToTheNext)
{
    report::Report r;
    // 15704 / 4 = 3926 with nothing left over. The assertion below guards that, since a remainder
    // would leave a gap and the check that the fourth band ends exactly at the bottom edge would
    // fail.
    const report::Twips quarter = r.page.printableHeight() / 4;
    ASSERT_EQ(quarter * 4, r.page.printableHeight());
    auto& d = r.addBand(Section::Detail, quarter);
    d.field(QStringLiteral("FieldNumero"), {0, 0, 1000, 250}, QStringLiteral("idcredito"), QStringLiteral("0000000"));
    d.line(QStringLiteral("LineCorte"), {0, quarter - 10}, {10772, quarter - 10});
    r.setData(creditRows(5));

    const Document doc = Engine().run(r);
    ASSERT_EQ(doc.pageCount(), 2);
    const auto first = bandsOf(doc, 0, Section::Detail);
    ASSERT_EQ(first.size(), 4u);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(first[k]->rect.top(), top + k * quarter);
    // An exact fit still counts as fitting: the fourth band ends on the last printable twip, and
    // only the fifth opens a new page.
    EXPECT_EQ(first[3]->rect.bottom() + 1, bottom);
    EXPECT_EQ(doc.texts(1, QStringLiteral("FieldNumero")), QStringList{QStringLiteral("0000005")});
    EXPECT_EQ(bandsOf(doc, 1, Section::Detail).front()->rect.top(), top);
}

TEST(ReportEngine, NewPageAfterLeavesNoEmptyPageAtTheEnd)
{
    report::Report r;
    auto& d = r.addBand(Section::Detail, 2000);
    d.field(QStringLiteral("FieldNumero"), {0, 0, 1000, 250}, QStringLiteral("idcredito"));
    // The break asked for after a row must wait until something with height follows. Row 2 also
    // asks for one, but only a zero-height footer comes after it, so the document ends at two
    // pages instead of three.
    d.newPageAfter = true;
    r.addBand(Section::ReportFooter, 0);  // empty: no page of its own
    r.setData(creditRows(2));
    const Document doc = Engine().run(r);
    ASSERT_EQ(doc.pageCount(), 2);
    EXPECT_EQ(doc.texts(0, QStringLiteral("FieldNumero")), QStringList{QStringLiteral("1")});
    EXPECT_EQ(doc.texts(1, QStringLiteral("FieldNumero")), QStringList{QStringLiteral("2")});
}

// Installments grouped by a field the opener sets at run time; the footer shows what Detail wrote
// last (its own group's month) and a subtotal that BeforePrint writes and then sets back to zero.
TEST(ReportEngine, GroupFooterComesBeforeTheNextGroupsDetailAndItsSubtotalStartsFromZero)
{
    report::Report r;
    // Shared by two hooks: Detail adds to it and the group footer's BeforePrint prints and clears
    // it. It is captured by reference, so it has to outlive the run.
    Importe subtotal;
    QStringList order;
    auto& gh = r.addBand(Section::GroupHeader1, 100);
    gh.onFormat = [&](const BandContext&) { order << QStringLiteral("GH"); };
    auto& d = r.addBand(Section::Detail, 300);
    d.field(QStringLiteral("FieldCuota"), {0, 0, 1000, 250}, QStringLiteral("numcuota"), QStringLiteral("00"));
    d.onFormat = [&](const BandContext& c) {
        order << QStringLiteral("D");
        subtotal += c.row->Fields(QStringLiteral("saldo")).toCurrency();
        // FieldPeriodo sits in the group footer, not in this band, so it is looked up through the
        // whole report. Each row overwrites it, and the footer prints what the last row of its
        // group left there.
        c.report.control(QStringLiteral("FieldPeriodo")).setText(c.row->Fields(QStringLiteral("periodo")).toText());
    };
    auto& gf = r.addBand(Section::GroupFooter1, 300);
    gf.field(QStringLiteral("FieldPeriodo"), {0, 0, 2000, 250});
    gf.field(QStringLiteral("FieldTotalSaldo"), {3000, 0, 2000, 250}, {}, QStringLiteral("#,##0.00"));
    gf.onFormat = [&](const BandContext&) { order << QStringLiteral("GF"); };
    gf.beforePrintOrigin = QStringLiteral("Error en prueba-1-2");
    // The reset must come after the text is written. Without it the second group would print
    // 150.00, its own 50 on top of the first group's 100.
    gf.onBeforePrint = [&](const BandContext& c) {
        c.band[QStringLiteral("FieldTotalSaldo")].setText(subtotal.texto());
        subtotal = Importe();
    };
    // The group field is set on a band that already exists and before the run. A change in periodo
    // between two rows is what closes one group and opens the next.
    r.section(Section::GroupHeader1).groupField = QStringLiteral("periodo");
    r.setData(dao::Recordset::fromRows(
        {QStringLiteral("periodo"), QStringLiteral("numcuota"), QStringLiteral("saldo")},
        {{Value("201503"), Value(1), Value(pesos("60"))},
         {Value("201503"), Value(2), Value(pesos("40"))},
         {Value("201504"), Value(3), Value(pesos("50"))}}));

    const Document doc = Engine().run(r);
    // The first footer comes between rows 2 and 3. Had row 3's Detail run before it, the footer
    // would show 201504 and a subtotal of 150.00.
    EXPECT_EQ(order.join(u' '), QStringLiteral("GH D D GF GH D GF"));
    EXPECT_EQ(doc.texts(QStringLiteral("FieldPeriodo")), (QStringList{QStringLiteral("201503"), QStringLiteral("201504")}));
    EXPECT_EQ(doc.texts(QStringLiteral("FieldTotalSaldo")), (QStringList{QStringLiteral("100.00"), QStringLiteral("50.00")}));
    EXPECT_EQ(doc.texts(QStringLiteral("FieldCuota")), (QStringList{QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03")}));
}

TEST(ReportEngine, ABandThatDoesNotFitMovesWholeAndItsHooksRunOnce)
{
    // The argument makes each row 5000 high. The header and footer leave 14604 twips, so two rows
    // take 10000 and a third would need 15000.
    ListReport r(5000);  // 2 rows fit under the header, the third moves
    r.setData(creditRows(3));
    const Document doc = Engine().run(r);
    ASSERT_EQ(doc.pageCount(), 2);
    EXPECT_EQ(doc.texts(1, QStringLiteral("FieldNumero")), QStringList{QStringLiteral("000003")});
    EXPECT_EQ(doc.texts(1, QStringLiteral("LabelTitulo")).size(), 1);
    EXPECT_EQ(r.calls[QStringLiteral("Detail")], 3);
    // The moved row has a balance of 30.75; formatting it again on the new page would raise the
    // total to 92.25.
    EXPECT_EQ(doc.texts(QStringLiteral("FieldTotal")), QStringList{QStringLiteral("61.50")});
}

TEST(ReportEngine, WithoutADataSourceTheReportRunsOnePass)
{
    report::Report r;
    QStringList order;
    for (Section s : {Section::PageHeader, Section::GroupHeader1, Section::Detail, Section::GroupFooter1,
                      Section::PageFooter, Section::ReportFooter}) {
        auto& b = r.addBand(s, 100);
        // s is captured by value because the loop variable is gone by the time the hook runs. The
        // +row suffix would reveal a row being passed, and its absence from the expected order
        // shows that c.row is null without data.
        b.onFormat = [&order, s](const BandContext& c) {
            order << report::sectionName(s) + (c.row ? QStringLiteral("+row") : QString());
        };
    }
    r.onReportStart = [&](report::Report&) { order << QStringLiteral("ReportStart"); };
    const Document doc = Engine().run(r);
    EXPECT_EQ(doc.pageCount(), 1);
    // Group header, detail and group footer run once even with no rows, and the page footer comes
    // last because it closes the page after the report footer.
    EXPECT_EQ(order.join(u' '), QStringLiteral("ReportStart PageHeader GroupHeader1 Detail GroupFooter1 ReportFooter PageFooter"));
}

TEST(ReportEngine, BindsColumnsWithoutRegardToCaseAndKeepsWhatCodeWrote)
{
    report::Report r;
    auto& d = r.addBand(Section::Detail, 300);
    d.field(QStringLiteral("FieldVto"), {0, 0, 1500, 250}, QStringLiteral("FechaVencimiento1"), QStringLiteral("dd/mm/yyyy"));
    // A field bound to a column the data lacks prints empty instead of stopping the report.
    d.field(QStringLiteral("FieldLocal"), {1500, 0, 1500, 250}, QStringLiteral("local"));  // no such column
    d.field(QStringLiteral("FieldNota"), {3000, 0, 1500, 250});
    d.field(QStringLiteral("FieldFecha"), {4500, 0, 1500, 250}, {}, QStringLiteral("dd/mm/yyyy"));
    d.label(QStringLiteral("LabelImporte"), {6000, 0, 1500, 250}, QStringLiteral("Imp.Cobrado $:"));
    d.onFormat = [](const BandContext& c) {
        // Written on the first row only: later rows keep it. The label hides from the second row on.
        if (c.row->Fields(QStringLiteral("numcuota")).toLong() == 1) {
            c.band[QStringLiteral("FieldNota")].setText(QStringLiteral("primera"));
            c.band[QStringLiteral("FieldFecha")].setValue(QDate(2027, 3, 15));  // a value: formatted
        } else {
            c.band[QStringLiteral("LabelImporte")].visible = false;
        }
    };
    r.setData(dao::Recordset::fromRows({QStringLiteral("fechavencimiento1"), QStringLiteral("numcuota")},
                                       {{Value(QDate(2027, 4, 10)), Value(1)}, {Value(), Value(2)}}));
    const Document doc = Engine().run(r);
    // A bound field is refreshed on each row, so the Null in row 2 prints empty rather than
    // repeating the date of row 1. Only unbound fields keep what a hook wrote.
    EXPECT_EQ(doc.texts(QStringLiteral("FieldVto")), (QStringList{QStringLiteral("10/04/2027"), QString()}));
    EXPECT_EQ(doc.texts(QStringLiteral("FieldLocal")), (QStringList{QString(), QString()}));
    EXPECT_EQ(doc.texts(QStringLiteral("FieldNota")), (QStringList{QStringLiteral("primera"), QStringLiteral("primera")}));
    // setValue goes through the field's format, so the date prints as dd/mm/yyyy, and it stays for
    // row 2, where the hook doesn't touch it.
    EXPECT_EQ(doc.texts(QStringLiteral("FieldFecha")), (QStringList{QStringLiteral("15/03/2027"), QStringLiteral("15/03/2027")}));
    // One entry for two rows: a hidden control adds nothing to the document, whereas an empty
    // field still adds an empty text, as FieldLocal does above.
    EXPECT_EQ(doc.texts(QStringLiteral("LabelImporte")), QStringList{QStringLiteral("Imp.Cobrado $:")});
}

TEST(ReportEngine, AFaultInATrappedHookIsReportedOnceAndStopsThePrint)
{
    ListReport r;
    // Row 2 has a Null balance, which cannot be read as an amount; row 3 is there to show that the
    // print doesn't go on to it.
    r.setData(dao::Recordset::fromRows({QStringLiteral("idcredito"), QStringLiteral("saldo")},
                                       {{Value(1), Value(pesos("5"))}, {Value(2), Value()}, {Value(3), Value(pesos("7"))}}));
    QStringList reported;
    const Engine engine([&](const QString& origin) {
        // Called from inside the handler: the fault itself is still at hand.
        EXPECT_TRUE(std::current_exception() != nullptr);
        reported << origin;
    });
    // After reporting the fault the engine throws Aborted with the same origin, so the opener can
    // tell a fault already reported from a new one.
    try {
        engine.run(r);
        FAIL() << "the print went on";
    } catch (const report::Aborted& a) {
        EXPECT_EQ(a.origin(), QStringLiteral("Error en reporte prueba-1"));
    }
    EXPECT_EQ(reported, QStringList{QStringLiteral("Error en reporte prueba-1")});
    // Row 2 is counted although its hook failed; row 3 and the report footer are never reached.
    EXPECT_EQ(r.calls[QStringLiteral("Detail")], 2);
    EXPECT_EQ(r.calls[QStringLiteral("ReportFooter")], 0);
}

TEST(ReportEngine, AFaultInAnUntrappedHookIsLeftToTheOpener)
{
    ListReport r;
    r.setData(creditRows(2));
    // Replaces the list's own footer hook with one that throws. The exception must come out of run
    // with its own type, not as Aborted, and without a call to the reporter.
    r.section(Section::ReportFooter).onFormat = [](const BandContext&) { throw std::runtime_error("pie"); };
    int reported = 0;
    EXPECT_THROW(Engine([&](const QString&) { ++reported; }).run(r), std::runtime_error);
    EXPECT_EQ(reported, 0);
}

TEST(ReportEngine, AGrownRowKeepsTheMarginUnderItsLastLine)
{
    report::Report r;
    auto& d = r.addBand(Section::Detail, 300);
    // The field ends 20 twips above the band's edge (20 + 260 = 280 of 300). Growth has to add
    // height for the extra lines and still keep that gap.
    d.canGrow = true;
    d.field(QStringLiteral("FieldCliente"), {0, 20, 1500, 260}, {}, {}, TextStyle().wrapped())
        .setText(QStringLiteral("FERNANDEZ DE LA SERNA GUTIERREZ MARIA DE LOS ANGELES"));
    d.field(QStringLiteral("FieldCorto"), {1600, 20, 1500, 260}, {}, {}, TextStyle().wrapped())
        .setText(QStringLiteral("PEREZ"));
    const Document doc = Engine().run(r);
    const auto band = bandsOf(doc, 0, Section::Detail).front()->rect;
    // Wrapped text is stored as one item per printed line, so the last item gives the lowest edge
    // of the text.
    const auto lineas = doc.find(0, QStringLiteral("FieldCliente"));
    ASSERT_GT(lineas.size(), 2u);
    EXPECT_EQ(band.bottom() - lineas.back()->rect.bottom(), 20);
    // A row whose texts fit keeps its height.
    d[QStringLiteral("FieldCliente")].setText(QStringLiteral("GOMEZ"));
    // Runs the same report again: the growth of the first run must not stay in the band, which
    // goes back to its design height of 300.
    EXPECT_EQ(bandsOf(Engine().run(r), 0, Section::Detail).front()->rect.height(), 300);
}

TEST(ReportEngine, ACanGrowBandHoldsItsWholeParagraph)
{
    report::Report r;
    auto& gh = r.addBand(Section::Detail, 600);
    gh.canGrow = true;
    auto& rtf = gh.richText(QStringLiteral("rtf"), {0, 0, 3000, 600}, QStringLiteral("[!PARRAFO1]"), TextStyle().size(100));
    QString parrafo;
    for (int i = 0; i < 40; ++i) parrafo += QStringLiteral("palabra%1 ").arg(i);
    // The replacement takes the place of the [!PARRAFO1] mark. Its explicit line break must
    // survive next to the breaks added by wrapping, which is why the printed text has to end with
    // fin on a line of its own.
    rtf.replaceField(QStringLiteral("PARRAFO1"), parrafo.trimmed() + QStringLiteral("\nfin"));
    const Document doc = Engine().run(r);
    const QString printed = doc.texts(QStringLiteral("rtf")).value(0);
    EXPECT_TRUE(printed.startsWith(QStringLiteral("palabra0 palabra1")));
    EXPECT_TRUE(printed.endsWith(QStringLiteral("palabra39\nfin")));
    EXPECT_GT(printed.count(u'\n'), 4);
    const auto band = bandsOf(doc, 0, Section::Detail);
    EXPECT_GT(band.front()->rect.height(), 600);
    // Growing the band is not enough: each line must also stay inside the 3000 twips of the box's
    // width and above the band's lower edge.
    for (const Item* it : doc.find(0, QStringLiteral("rtf"))) {
        EXPECT_LE(it->rect.right(), band.front()->rect.left() + 3000);
        EXPECT_LE(it->rect.bottom(), band.front()->rect.bottom());
    }
}

TEST(ReportRow, FlagsAndTextsReadNullLeniently)
{
    auto rs = dao::Recordset::fromRows({QStringLiteral("CobrosParciales"), QStringLiteral("veraz"), QStringLiteral("cliente")},
                                       {{Value(), Value(true), Value()}});
    // Column names match without regard to case. Null reads as false for a flag and as an empty
    // text, and a missing recordset also gives a false flag, so hooks can ask without checking
    // first.
    EXPECT_FALSE(report::flag(rs.get(), QStringLiteral("cobrosparciales")));
    EXPECT_TRUE(report::flag(rs.get(), QStringLiteral("VERAZ")));
    EXPECT_EQ(report::text(rs.get(), QStringLiteral("cliente")), QString());
    EXPECT_FALSE(report::flag(nullptr, QStringLiteral("veraz")));
    EXPECT_THROW(rs->Fields(QStringLiteral("cliente")).toCurrency(), dao::Exception);  // amounts stay strict
}

TEST(ReportEngine, ARepeatedGroupHeaderPrintsOnTheContinuedPageWithoutRunningAgain)
{
    report::Report r;
    int headerCalls = 0;
    auto& gh = r.addBand(Section::GroupHeader1, 500);
    // On page 2 the header is placed again without calling its hook. A second call would repeat
    // whatever the hook does, such as clearing a subtotal in the middle of a group.
    gh.repeatOnEachPage = true;
    gh.label(QStringLiteral("LabelColumnas"), {0, 0, 3000, 250}, QStringLiteral("Credito"));
    gh.onFormat = [&](const BandContext&) { ++headerCalls; };
    auto& d = r.addBand(Section::Detail, 1000);
    d.field(QStringLiteral("FieldNumero"), {0, 0, 1000, 250}, QStringLiteral("idcredito"));
    r.setData(creditRows(20));  // 15 rows under the header on the first page
    const Document doc = Engine().run(r);
    ASSERT_EQ(doc.pageCount(), 2);
    // 15704 - 500 leaves 15204 twips, enough for 15 rows of 1000; the other 5 go to the second
    // page under the repeated header.
    EXPECT_EQ(doc.texts(0, QStringLiteral("FieldNumero")).size(), 15);
    EXPECT_EQ(doc.texts(1, QStringLiteral("LabelColumnas")), QStringList{QStringLiteral("Credito")});
    EXPECT_EQ(bandsOf(doc, 1, Section::Detail).front()->rect.top(), top + 500);
    EXPECT_EQ(headerCalls, 1);
}

TEST(ReportEngine, AGroupFooterPushedOntoANewPageKeepsItsRepeatedHeaderAbove)
{
    report::Report r;
    auto& gh = r.addBand(Section::GroupHeader1, 500);
    gh.repeatOnEachPage = true;
    gh.label(QStringLiteral("LabelColumnas"), {0, 0, 3000, 250}, QStringLiteral("Credito"));
    r.addBand(Section::Detail, 1000).field(QStringLiteral("FieldNumero"), {0, 0, 1000, 250}, QStringLiteral("idcredito"));
    r.addBand(Section::GroupFooter1, 1000).label(QStringLiteral("LabelTotal"), {0, 0, 3000, 250}, QStringLiteral("Total"));
    // 500 + 15 × 1000 = 15500, which leaves 204 twips: too few for a footer of 1000. The second
    // page then holds no rows, yet the group is still open and its header must be repeated above
    // the total.
    r.setData(creditRows(15));  // the rows fill the first page; the footer does not fit below them
    const Document doc = Engine().run(r);
    ASSERT_EQ(doc.pageCount(), 2);
    EXPECT_EQ(doc.texts(1, QStringLiteral("LabelTotal")), QStringList{QStringLiteral("Total")});
    EXPECT_EQ(doc.texts(1, QStringLiteral("LabelColumnas")), QStringList{QStringLiteral("Credito")});
}

TEST(ReportEngine, ABoundFieldInThePageHeaderShowsTheFirstRecordOfItsPage)
{
    ListReport r;
    // The page header is laid out before any row of its page, so the engine has to bind it to the
    // row about to open that page. With 48 rows on the first page, the second must show 49, not
    // the 48 printed last.
    r.section(Section::PageHeader).field(QStringLiteral("FieldDesde"), {6000, 0, 1000, 300}, QStringLiteral("idcredito"));
    r.setData(creditRows(60));
    EXPECT_EQ(Engine().run(r).texts(QStringLiteral("FieldDesde")), (QStringList{QStringLiteral("1"), QStringLiteral("49")}));
}

// What prints clipped or left out is marked, so a figure that would lose digits cannot go unseen.
TEST(ReportEngine, MarksTheTextsThatDoNotFitTheirBox)
{
    struct Caso {
        const char* nombre;
        QRect caja;
        TextStyle estilo;
        const char* texto;
        // Whether the engine must report the text as cut. Empty text and trailing blank lines lose
        // nothing, so they are not marked however small the box is.
        bool cortado;
    };
    const TextStyle derecha = TextStyle().aligned(Align::Right);
    const Caso casos[] = {
        {"cifra que entra", {0, 0, 1130, 250}, derecha, "999,999,999.99", false},
        {"cifra mas ancha que su caja", {0, 0, 960, 250}, derecha, "12,500,000.00", true},
        {"cifra centrada mas ancha", {0, 0, 500, 250}, TextStyle().aligned(Align::Center), "12,500,000.00", true},
        {"caja mas baja que la linea", {0, 0, 3000, 100}, TextStyle(), "PEREZ", true},
        {"caja chica sin texto", {0, 0, 200, 20}, TextStyle(), "", false},
        {"lineas que no caben debajo", {0, 0, 1500, 380}, TextStyle().wrapped(),
         "FERNANDEZ DE LA SERNA GUTIERREZ MARIA DE LOS ANGELES", true},
        {"lineas que caben", {0, 0, 1500, 760}, TextStyle().wrapped(), "FERNANDEZ DE LA SERNA GUTIERREZ MARIA", false},
        {"renglones vacios de mas", {0, 0, 1500, 250}, TextStyle(), "PEREZ\n\n", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        report::Report r;
        // The band is 1000 high, more than any box in the table, and it cannot grow. Only the box
        // itself can therefore cut the text, and with a single field any entry in cutTexts belongs
        // to it.
        r.addBand(Section::Detail, 1000).field(QStringLiteral("Campo"), c.caja).setText(QString::fromUtf8(c.texto));
        r.section(Section::Detail)[QStringLiteral("Campo")].style = c.estilo;
        const Document doc = Engine().run(r);
        EXPECT_EQ(!doc.cutTexts(0).empty(), c.cortado);
    }
}

TEST(ReportEngine, AGrownRowKeepsItsRuleUnderItsLastLine)
{
    report::Report r;
    auto& d = r.addBand(Section::Detail, 300);
    d.canGrow = true;
    d.field(QStringLiteral("FieldCliente"), {0, 20, 1500, 260}, {}, {}, TextStyle().wrapped())
        .setText(QStringLiteral("FERNANDEZ DE LA SERNA GUTIERREZ MARIA DE LOS ANGELES"));
    // Drawn at 299, the last twip of a 300-high band. followsBottom moves it down with the growth;
    // left at 299 it would cross the wrapped text.
    d.line(QStringLiteral("LineFila"), {0, 299}, {3000, 299}).followsBottom = true;
    d.line(QStringLiteral("LineArriba"), {0, 0}, {3000, 0});
    const Document doc = Engine().run(r);
    EXPECT_TRUE(doc.cutTexts(0).empty());
    const auto band = bandsOf(doc, 0, Section::Detail).front()->rect;
    ASSERT_GT(band.height(), 300);
    EXPECT_EQ(doc.find(0, QStringLiteral("LineFila")).front()->p1.y(), band.bottom());
    // A line without followsBottom keeps its distance from the band's top however much the band
    // grows.
    EXPECT_EQ(doc.find(0, QStringLiteral("LineArriba")).front()->p1.y(), band.top());
    EXPECT_LE(doc.find(0, QStringLiteral("FieldCliente")).back()->rect.bottom(), band.bottom());
}
