/*
 * Checks what a report document becomes at each way out: PDF file, printer, image, preview window
 * and test recorder. Apart from the font check, the tests run the same 60-row list through the
 * engine and hand the resulting document to one of these. PDF output is judged by passing the file
 * to the external tool pdftotext and searching the text it returns, where a form feed closes each
 * page, so counting form feeds counts pages. The tests that need the tool skip themselves when it
 * is absent.
 */
#include "platform/report/Fonts.h"
#include "platform/report/Painter.h"
#include "platform/report/PreviewDialog.h"
#include "tests/platform/report/ReportTestRows.h"
#include "tests/support/ServiciosGrabadora.h"

#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace reporttest;

namespace {

report::Document twoPageList()
{
    ListReport r;
    r.caption = QStringLiteral("Lista de creditos");
    r.control(QStringLiteral("LabelTitulo")).setText(QStringLiteral("Financiera Ñandú S.A."));
    r.setData(creditRows(60));
    // The report object ends with this function, so the returned document has to stand on its own,
    // with its texts already formatted.
    return report::Engine().run(r);
}

}  // namespace

TEST(ReportOutput, DocumentsUseLiberationSans)
{
    // Without it, text measures differently and page breaks move from machine to machine.
    ASSERT_TRUE(report::primaryFontInstalled())
        << "The font \"Liberation Sans\" is not installed (Debian package fonts-liberation2).";
    const QFont f = report::reportFont(80, true);
    EXPECT_EQ(f.family(), QStringLiteral("Liberation Sans"));
    // The size argument of 80 comes back as 160 pixels, a factor of two.
    EXPECT_EQ(f.pixelSize(), 160);
    // Without hinting, glyph widths are not rounded to the pixel grid, which keeps measured text
    // in step between resolutions.
    EXPECT_EQ(f.hintingPreference(), QFont::PreferNoHinting);
}

TEST(ReportOutput, APdfOfATwoPageListReadsBack)
{
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("lista.pdf"));
    ASSERT_TRUE(report::writePdf(twoPageList(), pdf));
    // The temporary directory is deleted with the test, so this variable names a path where a copy
    // survives for inspection. QFile::copy does not overwrite, so that path must be free.
    if (qEnvironmentVariableIsSet("REPORT_KEEP_PDF")) QFile::copy(pdf, qEnvironmentVariable("REPORT_KEEP_PDF"));

    QProcess p;
    // With -layout a label and its value stay on one line, which the page-number pattern below
    // relies on; the final dash sends the text to standard output.
    p.start(pdftotext, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    // The title sits in the page header, so two pages give two hits.
    EXPECT_EQ(text.count(QStringLiteral("Financiera Ñandú S.A.")), 2) << text.toStdString();
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Pagina Nº:\\s+2\\b"))));
    // Saldo is 10.25 * i, so the total is 10.25 * (1 + ... + 60) = 10.25 * 1830 = 18757.50. Either
    // way of writing the thousands is accepted.
    EXPECT_TRUE(text.contains(QStringLiteral("18,757.50")) || text.contains(QStringLiteral("18757.50")));
    EXPECT_TRUE(text.contains(QStringLiteral("000060")));
    EXPECT_EQ(text.count(u'\f'), 2);  // one form feed after each page
}

TEST(ReportOutput, PrintingPutsEveryPageOnA4)
{
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("impreso.pdf")));
    printer.setPageSize(QPageSize(QPageSize::Letter));  // the printer's own default must not win
    ASSERT_TRUE(report::printDocument(twoPageList(), printer));

    QProcess p;
    p.start(pdftotext, {printer.outputFileName(), QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_EQ(text.count(u'\f'), 2);
    EXPECT_TRUE(text.contains(QStringLiteral("000048")));
    // The caller's own printer reports A4 afterwards: printDocument changes the page size on the
    // object it is given.
    EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::A4);
}

TEST(ReportOutput, PrintingKeepsToThePagesChosenInThePrintDialog)
{
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("pagina2.pdf")));
    // What the dialog leaves in the printer when the operator asks for page 2 only.
    printer.setPrintRange(QPrinter::PageRange);
    // Page numbers here count from 1 and both ends are included, so (2, 2) means a single page.
    printer.setFromTo(2, 2);
    ASSERT_TRUE(report::printDocument(twoPageList(), printer));

    QProcess p;
    p.start(pdftotext, {QStringLiteral("-layout"), printer.outputFileName(), QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_EQ(text.count(u'\f'), 1);
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Pagina Nº:\\s+2\\b")))) << text.toStdString();
    // Row 1 belongs to page 1, so its number must not turn up when only page 2 is printed.
    EXPECT_FALSE(text.contains(QStringLiteral("000001")));
}

TEST(ReportOutput, APageRendersToAnImageOfA4Proportions)
{
    const report::Document doc = twoPageList();
    // Pages are indexed from 0 here, and 96 is the resolution in dots per inch: A4 is 210 x 297
    // mm, so 210 / 25.4 * 96 = 793.7 and 297 / 25.4 * 96 = 1122.5, rounded to 794 x 1123.
    const QImage img = report::renderPage(doc, 0, 96);
    EXPECT_EQ(img.width(), 794);
    EXPECT_EQ(img.height(), 1123);
    // The light-blue detail band shows at the first row.
    const QColor band = img.pixelColor(img.width() / 2, int((567 + 800 + 290) * 96.0 / 1440));
    // The sample lies 567 + 800 + 290 = 1657 twips down, pixel 110. That is past the 800 of the
    // page header and 290 into a row 300 high, below the fields, which end at 250, so no text
    // covers the background.
    EXPECT_EQ(band, QColor(219, 234, 242));
}

TEST(ReportOutput, ThePreviewShowsEveryPageUnderTheCaption)
{
    const report::Document doc = twoPageList();
    report::PreviewDialog dialog(doc, doc.caption);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Lista de creditos"));
    EXPECT_EQ(dialog.printAction()->text(), QStringLiteral("Imprimir"));
    // The dialog is never shown, so the pages are generated explicitly before they are counted.
    dialog.preview()->updatePreview();
    EXPECT_EQ(dialog.preview()->pageCount(), 2);

    // An empty caption falls back to a general window title.
    report::PreviewDialog untitled(doc, QString());
    EXPECT_EQ(untitled.windowTitle(), QStringLiteral("Vista previa"));
}

TEST(ReportOutput, ThePreviewOpensInsideTheScreensFreeArea)
{
    struct Caso {
        QRect libre;
        QSize esperado;
    };
    const Caso casos[] = {
        {{0, 0, 1920, 1080}, {900, 1000}},  // room for the design size
        {{0, 0, 1366, 728}, {900, 680}},    // 1366x768 with a task bar: as tall as the room is
        {{0, 0, 800, 560}, {784, 512}},
        {{1366, 0, 1280, 984}, {900, 936}},  // a second screen to the right
    };
    for (const Caso& c : casos) {
        // The cases follow one rule: at most 900 x 1000, and no more than the free area less 16
        // across and 48 down. For 800 x 560 that gives 784 x 512. The last case starts at x =
        // 1366, so the position has to follow the area's origin as well as its size.
        const QRect r = report::previewGeometry(c.libre);
        EXPECT_EQ(r.size(), c.esperado) << c.libre.width() << "x" << c.libre.height();
        // Title bar and frame included, nothing is off the free area.
        EXPECT_TRUE(c.libre.contains(r.adjusted(-8, -40, 8, 8))) << c.libre.width() << "x" << c.libre.height();
    }
    const report::Document doc = twoPageList();
    report::PreviewDialog dialog(doc, doc.caption);
    // geometry() leaves out the window frame, so this covers the dialog's inner area on whichever
    // screen it was given.
    EXPECT_TRUE(dialog.screen()->availableGeometry().contains(dialog.geometry()));
}

TEST(ReportOutput, TheTestRecorderKeepsEachPreviewedDocument)
{
    ConServiciosGrabadora g;
    {
        // The document dies at the end of this block, before the recorder is read, so what the
        // recorder keeps must not depend on it.
        const report::Document doc = twoPageList();
        servicios().vistaPrevia(doc, doc.caption);
    }
    ASSERT_EQ(g.s.documentos.size(), 1u);
    EXPECT_EQ(g.s.titulosVistaPrevia, QStringList{QStringLiteral("Lista de creditos")});
    EXPECT_EQ(g.s.documentos[0]->pageCount(), 2);
    EXPECT_EQ(g.s.documentos[0]->texts(QStringLiteral("FieldPagina")).last(), QStringLiteral("2"));
}
