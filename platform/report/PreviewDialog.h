#pragma once
// The modal report preview: pages, zoom, printing through the printer dialog and export to PDF.

#include "platform/report/Document.h"

#include <QDialog>
#include <functional>
#include <memory>

class QAction;
class QLabel;
class QPrinter;
class QPrintPreviewWidget;

namespace report {

class PrintSystem;

// Tells the operator that a print or an export did not happen; the program passes its own warning box.
using Warning = std::function<void(const QString& text)>;

class PreviewDialog : public QDialog {
    Q_OBJECT
public:
    // The title is the report's caption; "Vista previa" when it has none.
    PreviewDialog(const Document& doc, const QString& title, QWidget* parent = nullptr);
    ~PreviewDialog() override;

    QPrintPreviewWidget* preview() const { return preview_; }
    QAction* printAction() const { return print_; }
    QAction* pdfAction() const { return pdf_; }

    // The program's print system and a plain Qt warning until these say otherwise.
    void setPrintSystem(PrintSystem& system) { system_ = &system; }
    void setWarning(Warning warning) { warning_ = std::move(warning); }

    // Whenever nothing reaches a printer, one warning says so; no file is written that was not asked for.
    void printWithDialog();
    void exportPdf();  // asks for the file name, proposing one from the caption in the folder last used

    // The caption, or the document's job name when it has none: the print job's and the PDF's name.
    QString documentName() const;

private:
    void updatePageLabel();

    const Document& doc_;
    PrintSystem* system_;
    Warning warning_;
    std::unique_ptr<QPrinter> printer_;
    QPrintPreviewWidget* preview_ = nullptr;
    QLabel* pageLabel_ = nullptr;
    QAction* print_ = nullptr;
    QAction* pdf_ = nullptr;
};

// Where the preview opens inside a screen's free area (the window's frame left out).
QRect previewGeometry(const QRect& available);

// Shows the document modally; returns when the operator closes the preview.
void mostrarVistaPrevia(const Document& documento, const QString& titulo, QWidget* parent = nullptr,
                        Warning aviso = {});

}  // namespace report
