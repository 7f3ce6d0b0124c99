/*
 * Drives a real preview dialog through its toolbar buttons while a scripted print system answers
 * in place of the print and save dialogs. A test sets the answers, opens a Preview over that
 * system, clicks print or export, and then reads back what the dialogs were offered, which
 * warnings came up and which files were written. Several previews can share one system, which is
 * how the tests see what carries over from one to the next. The system has to be declared before
 * the previews that use it, so that it outlives them.
 */
#include "platform/report/PreviewDialog.h"
#include "platform/report/PrintSystem.h"
#include "tests/platform/report/ReportTestRows.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

using namespace reporttest;
using report::PrintChoice;

namespace {

// A print system whose dialogs answer from a script; the "printer" draws into a file the test names.
class ScriptedPrintSystem : public report::PrintSystem {
public:
    QStringList installed{QStringLiteral("Oficina")};
    PrintChoice answer{QStringLiteral("Oficina"), 1};
    QString device;          // the file the chosen printer draws into
    bool queueTakes = true;  // false: the queue refuses the job
    QString pdfAnswer;       // the file the save dialog answers

    // Grows by one for each print dialog opened, so an empty list proves that none was.
    std::vector<PrintChoice> openedOn;  // the last choice each print dialog opened on
    QStringList jobNames, proposed;
    std::vector<int> pages;

    QStringList printers() const override { return installed; }
    // Records what the dialog was offered, then sends the printer's output to the file in device,
    // so no real printer is needed. The job name is read here, so it has to be set on the printer
    // before the dialog opens. An answer is returned each time; cancelling is not played.
    std::optional<PrintChoice> choose(QPrinter& printer, const PrintChoice& last, int n, QWidget*) override
    {
        openedOn.push_back(last);
        jobNames << printer.docName();
        pages.push_back(n);
        printer.setOutputFileName(device);
        return answer;
    }
    bool delivered(const QPrinter& printer) const override
    {
        // False forces a refusal; true leaves the verdict to the real check, so a device that
        // could not be opened is still reported.
        return queueTakes && PrintSystem::delivered(printer);
    }
    QString askPdfFile(const QString& path, QWidget*) override
    {
        proposed << path;
        return pdfAnswer;
    }
};

report::Document twoPages(const QString& caption, const QString& jobName = {})
{
    ListReport r;
    r.caption = caption;
    r.jobName = jobName;
    // 60 rows of 300 twips make 18000 twips, or 12.5 inches of detail, which the tests expect to
    // come out as two pages.
    r.setData(creditRows(60));
    return report::Engine().run(r);
}

// A preview as the operator has it on screen, its warnings collected.
struct Preview {
    Preview(const QString& caption, report::PrintSystem& system, const QString& jobName = {})
        : doc(twoPages(caption, jobName)), dialog(doc, caption)
    {
        dialog.setPrintSystem(system);
        dialog.setWarning([this](const QString& text) { warnings << text; });
        dialog.show();
        // The click needs a window that is on screen and laid out. A constructor cannot use the
        // ASSERT macros, so a timeout is recorded and the test goes on.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    }
    void click(QAction* action)
    {
        // Clicking the button, rather than triggering the action, also checks that the action is
        // on the toolbar and can be used.
        QWidget* button = dialog.findChild<QToolBar*>()->widgetForAction(action);
        QTest::mouseClick(button, Qt::LeftButton);
    }
    void print() { click(dialog.printAction()); }
    void exportPdf() { click(dialog.pdfAction()); }

    report::Document doc;
    report::PreviewDialog dialog;
    QStringList warnings;
};

QStringList filesIn(const QString& folder) { return QDir(folder).entryList(QDir::Files | QDir::NoDotAndDotDot); }

}  // namespace

TEST(PreviewPrint, WithoutAPrinterItWarnsAndWritesNoFile)
{
    QTemporaryDir work;
    const QString before = QDir::currentPath();
    QDir::setCurrent(work.path());  // where Qt's dialog would have put print.pdf
    ScriptedPrintSystem system;
    system.installed.clear();
    Preview p(QStringLiteral("Recibo Nº 000123"), system);
    p.print();
    // The working folder belongs to the whole process, so it is put back before the checks and
    // before the temporary folder is removed.
    QDir::setCurrent(before);
    EXPECT_EQ(p.warnings, QStringList{QStringLiteral("No hay ninguna impresora instalada: el documento no se "
                                                     "imprimió. Para guardarlo en un archivo use «Exportar a PDF».")});
    EXPECT_TRUE(system.openedOn.empty()) << "no print dialog opens";
    EXPECT_TRUE(filesIn(work.path()).isEmpty()) << filesIn(work.path()).join(u' ').toStdString();
}

TEST(PreviewPrint, AJobThatReachesNoPrinterIsReportedOnceNamingThePrinter)
{
    QTemporaryDir work;
    const QString oficina = QStringLiteral("La impresora \"Oficina\" no recibió el documento: no se imprimió nada.");
    // The parent folder is never created, so opening this file fails. The last check of the test
    // makes sure that printing did not create it either.
    const QString unreachable = QDir(work.path()).filePath(QStringLiteral("sin-carpeta/trabajo.pdf"));
    struct Case {
        const char* what;
        QString printer, device;
        bool queueTakes;
        QStringList warnings;
    };
    // An empty printer name stands for printing to a file, so that warning names the file instead
    // of a printer. The last case differs from the refused one in its queue answer and file name,
    // and expects no warning.
    const Case cases[] = {
        {"the printer cannot be opened", QStringLiteral("Oficina"), unreachable, true, {oficina}},
        {"the queue refuses the job", QStringLiteral("Oficina"), work.filePath(QStringLiteral("cola.pdf")), false,
         {oficina}},
        {"a print to a file that cannot be written", QString(), unreachable, true,
         {QStringLiteral("No se pudo escribir el archivo %1.").arg(unreachable)}},
        {"the queue takes the job", QStringLiteral("Oficina"), work.filePath(QStringLiteral("ok.pdf")), true, {}},
    };
    for (const Case& c : cases) {
        // A new system for each case keeps one case's choice and answers out of the next.
        ScriptedPrintSystem system;
        system.answer = {c.printer, 1};
        system.device = c.device;
        system.queueTakes = c.queueTakes;
        Preview p(QStringLiteral("Pagaré Nº 000123"), system);
        p.print();
        EXPECT_EQ(p.warnings, c.warnings) << c.what;
    }
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(unreachable).path()));
}

TEST(PreviewPrint, TheJobCarriesTheCaptionAndTheLastChoiceIsKeptForTheRun)
{
    QTemporaryDir work;
    ScriptedPrintSystem system;
    // The 3 differs from the initial 1, so a dialog that opens on 3 must have got it from an
    // earlier answer.
    system.answer = {QStringLiteral("Oficina"), 3};
    system.device = work.filePath(QStringLiteral("recibo.pdf"));
    {
        Preview p(QStringLiteral("Recibo Nº 000123"), system);
        p.print();
        p.print();  // the same preview
        EXPECT_TRUE(p.warnings.isEmpty()) << p.warnings.join(u'\n').toStdString();
    }
    Preview other(QStringLiteral("Pagaré Nº 000123"), system);
    other.print();
    // The first dialog opens on no printer and 1, the second on the answer just given. The third
    // belongs to a new preview, opened after the first was destroyed, and still gets that answer.
    const std::vector<PrintChoice> expected{{QString(), 1}, {QStringLiteral("Oficina"), 3}, {QStringLiteral("Oficina"), 3}};
    EXPECT_EQ(system.openedOn, expected);
    EXPECT_EQ(system.jobNames, (QStringList{QStringLiteral("Recibo Nº 000123"), QStringLiteral("Recibo Nº 000123"),
                                            QStringLiteral("Pagaré Nº 000123")}));
    EXPECT_EQ(system.pages, (std::vector<int>{2, 2, 2}));

    // The name reaches the job itself: a PDF printer shows it as the document's title.
    const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
    // The skip leaves out only the title check; the expectations above have already run. The three
    // jobs wrote to the same file, so the title to find is that of the last one.
    if (pdfinfo.isEmpty()) GTEST_SKIP() << "pdfinfo (poppler-utils) is not installed";
    QProcess info;
    info.start(pdfinfo, {system.device});
    ASSERT_TRUE(info.waitForFinished());
    EXPECT_TRUE(QString::fromUtf8(info.readAllStandardOutput()).contains(QStringLiteral("Pagaré Nº 000123")));
}

TEST(PreviewPrint, ExportProposesTheCaptionAsNameInTheFolderLastUsed)
{
    QTemporaryDir work;
    ScriptedPrintSystem system;
    // Given without an extension: the export adds it and writes hoja.pdf.
    system.pdfAnswer = work.filePath(QStringLiteral("hoja"));
    {
        Preview p(QStringLiteral("Datos del credito Nº:0000007"), system);
        p.exportPdf();
        EXPECT_TRUE(p.warnings.isEmpty());
    }
    EXPECT_TRUE(QFileInfo::exists(work.filePath(QStringLiteral("hoja.pdf"))));
    ASSERT_EQ(system.proposed.size(), 1);
    // The colon cannot stay in a file name: "Nº:0000007" becomes "Nº 0000007".
    EXPECT_EQ(QFileInfo(system.proposed[0]).fileName(), QStringLiteral("Datos del credito Nº 0000007.pdf"));
    // A folder that exists: for one that does not, the save dialog would open on the working folder.
    EXPECT_TRUE(QFileInfo(QFileInfo(system.proposed[0]).path()).isDir()) << system.proposed[0].toStdString();

    // The export to hoja succeeded, so work is now the folder last used. Both later proposals must
    // still point there and not to sin-carpeta, where writing fails.
    const QString unreachable = work.filePath(QStringLiteral("sin-carpeta/lista.pdf"));
    system.pdfAnswer = unreachable;
    Preview list(QStringLiteral("Historial de cobros del credito Nº 000007 / cliente \"X\""), system);
    list.exportPdf();
    list.exportPdf();  // a failed export leaves the folder as it was
    // The slash and the quotes go and the spaces around them shrink to one: "000007 / cliente "X""
    // becomes "000007 cliente X".
    EXPECT_EQ(system.proposed.mid(1),
              QStringList(2, work.filePath(QStringLiteral("Historial de cobros del credito Nº 000007 cliente X.pdf"))));
    // Each failed attempt warns once, so two exports give two equal warnings.
    EXPECT_EQ(list.warnings, QStringList(2, QStringLiteral("No se pudo escribir el archivo %1.").arg(unreachable)));
}

// The note and the receipt show no caption; their jobs and PDFs take the document's own name instead of
// "Vista previa", and a caption, where there is one, still wins.
TEST(PreviewPrint, ADocumentWithoutCaptionIsNamedByItsJobName)
{
    QTemporaryDir work;
    ScriptedPrintSystem system;
    system.device = work.filePath(QStringLiteral("recibo.pdf"));
    system.pdfAnswer = work.filePath(QStringLiteral("recibo-exportado.pdf"));
    {
        Preview p(QString(), system, QStringLiteral("Recibo Nº 000015"));
        // The job name does not reach the window title, which keeps the general text.
        EXPECT_EQ(p.dialog.windowTitle(), QStringLiteral("Vista previa"));
        p.print();
        p.exportPdf();
        EXPECT_TRUE(p.warnings.isEmpty()) << p.warnings.join(u'\n').toStdString();
    }
    Preview captioned(QStringLiteral("Datos del credito Nº:0000007"), system, QStringLiteral("otro nombre"));
    captioned.print();
    // The job name keeps the caption's colon; only proposed file names are cleaned. The second
    // preview never exports, hence a single proposal.
    EXPECT_EQ(system.jobNames, (QStringList{QStringLiteral("Recibo Nº 000015"), QStringLiteral("Datos del credito Nº:0000007")}));
    ASSERT_EQ(system.proposed.size(), 1);
    EXPECT_EQ(QFileInfo(system.proposed[0]).fileName(), QStringLiteral("Recibo Nº 000015.pdf"));
}
