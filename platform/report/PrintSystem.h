#pragma once
// What the preview prints and exports through: the system's printers, the print dialog, the queue's
// answer to a job and the save dialog. Tests put a scripted one in its place.

#include <QString>
#include <QStringList>
#include <optional>

class QPrinter;
class QWidget;

namespace report {

// What the operator chose in the print dialog. An empty printer is a print to file.
struct PrintChoice {
    QString printer;
    int copies = 1;
    bool operator==(const PrintChoice&) const = default;
};

class PrintSystem {
public:
    virtual ~PrintSystem() = default;

    // The printers the system offers; none without a running print system.
    virtual QStringList printers() const;
    // The print dialog over the printer, opened on the last choice; nothing when the operator cancels.
    virtual std::optional<PrintChoice> choose(QPrinter& printer, const PrintChoice& last, int pages, QWidget* parent);
    // After a job was drawn: whether it reached the printer's queue (or its file).
    virtual bool delivered(const QPrinter& printer) const;
    // The save dialog for a PDF, on the proposed path; empty when the operator cancels.
    virtual QString askPdfFile(const QString& proposed, QWidget* parent);

    // Kept for the rest of the run.
    PrintChoice last;
    QString pdfFolder;
};

// The program's own, one for the whole run.
PrintSystem& printSystem();

}  // namespace report
