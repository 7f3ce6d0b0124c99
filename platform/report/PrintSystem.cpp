#include "platform/report/PrintSystem.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#ifdef Q_OS_UNIX
#include <dlfcn.h>
#endif

namespace report {

namespace {

// Qt hands a job to CUPS and drops its answer; CUPS keeps the answer of this thread's last request, which
// for a job just drawn is the job's own. Read from the library Qt has already loaded: when it is not
// loaded, Qt did not print through CUPS and nothing is known.
bool queueTookLastJob()
{
#ifdef Q_OS_UNIX
    void* cups = dlopen("libcups.so.2", RTLD_LAZY | RTLD_NOLOAD);
    if (!cups) return true;
    using LastError = int (*)();
    const auto lastError = reinterpret_cast<LastError>(dlsym(cups, "cupsLastError"));
    const int status = lastError ? lastError() : 0;
    dlclose(cups);
    return status < 0x0100;  // IPP's successful answers
#else
    return true;
#endif
}

}  // namespace

QStringList PrintSystem::printers() const { return QPrinterInfo::availablePrinterNames(); }

std::optional<PrintChoice> PrintSystem::choose(QPrinter& printer, const PrintChoice& last, int pages, QWidget* parent)
{
    if (!last.printer.isEmpty() && printers().contains(last.printer)) printer.setPrinterName(last.printer);
    printer.setCopyCount(last.copies);
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Imprimir"));
    dialog.setMinMax(1, pages);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const bool toFile = printer.outputFormat() == QPrinter::PdfFormat;
    return PrintChoice{toFile ? QString() : printer.printerName(), printer.copyCount()};
}

bool PrintSystem::delivered(const QPrinter& printer) const
{
    if (printer.outputFormat() == QPrinter::PdfFormat) return QFileInfo(printer.outputFileName()).isFile();
    return queueTookLastJob();
}

QString PrintSystem::askPdfFile(const QString& proposed, QWidget* parent)
{
    return QFileDialog::getSaveFileName(parent, QStringLiteral("Exportar a PDF"), proposed,
                                        QStringLiteral("Documento PDF (*.pdf)"));
}

PrintSystem& printSystem()
{
    static PrintSystem system;
    return system;
}

}  // namespace report
