#pragma once
// The modal report preview: pages, zoom, printing through the printer dialog and export to PDF.

#include "platform/report/Document.h"

#include <QDialog>
#include <memory>

class QAction;
class QLabel;
class QPrinter;
class QPrintPreviewWidget;

namespace report {

class PreviewDialog : public QDialog {
    Q_OBJECT
public:
    // The title is the report's caption; "Vista previa" when it has none.
    PreviewDialog(const Document& doc, const QString& title, QWidget* parent = nullptr);
    ~PreviewDialog() override;

    QPrintPreviewWidget* preview() const { return preview_; }
    QAction* printAction() const { return print_; }
    QAction* pdfAction() const { return pdf_; }

    void printWithDialog();
    void exportPdf();  // asks for the file name

private:
    void updatePageLabel();

    const Document& doc_;
    std::unique_ptr<QPrinter> printer_;
    QPrintPreviewWidget* preview_ = nullptr;
    QLabel* pageLabel_ = nullptr;
    QAction* print_ = nullptr;
    QAction* pdf_ = nullptr;
};

// Where the preview opens inside a screen's free area (the window's frame left out).
QRect previewGeometry(const QRect& available);

// Shows the document modally; returns when the operator closes the preview.
void mostrarVistaPrevia(const Document& documento, const QString& titulo, QWidget* parent = nullptr);

}  // namespace report
