/*
 * Shows a finished document in a modal window with a toolbar for paging, zoom, printing and PDF
 * export. The preview widget asks for its pages through a signal, and the answer is the same
 * drawing routine that real printing uses. Printing and export work from the document itself, not
 * from the preview, so the zoom and current page have no effect on them. The dialog holds the
 * document by reference, so the document must outlive it.
 */
#include "platform/report/PreviewDialog.h"

#include "platform/report/Painter.h"

#include <QAction>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScreen>
#include <QToolBar>
#include <QVBoxLayout>

namespace report {

QRect previewGeometry(const QRect& available)
{
    // Room for the title bar and the frame, which the window system adds around the dialog.
    const QRect room = available.adjusted(8, 40, -8, -8);
    // On a free area of 1366 x 728 the room is 1350 x 680, so the dialog gets 900 x 680: each side
    // is limited separately.
    const QSize size = QSize(900, 1000).boundedTo(room.size());
    QRect r(QPoint(), size);
    r.moveCenter(room.center());
    return r;
}

PreviewDialog::PreviewDialog(const Document& doc, const QString& title, QWidget* parent)
    : QDialog(parent), doc_(doc), printer_(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    setWindowTitle(title.isEmpty() ? QStringLiteral("Vista previa") : title);
    setModal(true);
    // This printer serves only the preview; printWithDialog creates its own.
    printer_->setFullPage(true);
    printer_->setPageSize(QPageSize(QPageSize::A4));
    printer_->setPageOrientation(QPageLayout::Portrait);

    preview_ = new QPrintPreviewWidget(printer_.get(), this);
    // Runs whenever the widget needs its pages again, so doc_ must stay valid and unchanged while
    // the dialog is open.
    connect(preview_, &QPrintPreviewWidget::paintRequested, this,
            [this](QPrinter* p) { printDocument(doc_, *p); });
    // The only place that refreshes the label; the navigation actions rely on this signal and do
    // not touch the label themselves.
    connect(preview_, &QPrintPreviewWidget::previewChanged, this, &PreviewDialog::updatePageLabel);

    auto* bar = new QToolBar(this);
    print_ = bar->addAction(QStringLiteral("Imprimir"), this, &PreviewDialog::printWithDialog);
    pdf_ = bar->addAction(QStringLiteral("Exportar a PDF"), this, &PreviewDialog::exportPdf);
    bar->addSeparator();
    bar->addAction(QStringLiteral("|<"), this, [this] { preview_->setCurrentPage(1); });
    // On page 1 this asks for page 0, which the widget ignores; the next action relies on the same
    // behaviour past the last page.
    bar->addAction(QStringLiteral("<"), this, [this] { preview_->setCurrentPage(preview_->currentPage() - 1); });
    pageLabel_ = new QLabel(this);
    bar->addWidget(pageLabel_);
    bar->addAction(QStringLiteral(">"), this, [this] { preview_->setCurrentPage(preview_->currentPage() + 1); });
    bar->addAction(QStringLiteral(">|"), this, [this] { preview_->setCurrentPage(preview_->pageCount()); });
    bar->addSeparator();
    bar->addAction(QStringLiteral("Acercar"), preview_, [this] { preview_->zoomIn(); });
    bar->addAction(QStringLiteral("Alejar"), preview_, [this] { preview_->zoomOut(); });
    bar->addAction(QStringLiteral("Ancho de pagina"), preview_, &QPrintPreviewWidget::fitToWidth);
    bar->addAction(QStringLiteral("Pagina completa"), preview_, &QPrintPreviewWidget::fitInView);
    bar->addSeparator();
    bar->addAction(QStringLiteral("Cerrar"), this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(bar);
    layout->addWidget(preview_);
    // A page's width and most of its height where the screen has room; a small screen gets all of the
    // room it has, so the toolbar and the lower part of the page are never off screen.
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    // With no screen to measure, only a size is set and the position is left to the window system.
    if (screen)
        setGeometry(previewGeometry(screen->availableGeometry()));
    else
        resize(900, 1000);
}

// Defined here, where QPrinter is a complete type, because the header only declares it and
// unique_ptr needs the full type to delete it.
PreviewDialog::~PreviewDialog() = default;

void PreviewDialog::updatePageLabel()
{
    pageLabel_->setText(QStringLiteral(" %1 / %2 ").arg(preview_->currentPage()).arg(preview_->pageCount()));
}

void PreviewDialog::printWithDialog()
{
    // A fresh printer for each job, so the choices made in the dialog neither reach the preview
    // nor carry over to the next print.
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(QStringLiteral("Imprimir"));
    // Limits the page range the operator can enter to pages that exist; printDocument later reads
    // the chosen range from the printer.
    dialog.setMinMax(1, doc_.pageCount());
    if (dialog.exec() != QDialog::Accepted) return;
    if (!printDocument(doc_, printer))
        QMessageBox::warning(this, QStringLiteral("Imprimir"), QStringLiteral("No se pudo imprimir el documento."));
}

void PreviewDialog::exportPdf()
{
    QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Exportar a PDF"), QString(),
                                                QStringLiteral("Documento PDF (*.pdf)"));
    if (path.isEmpty()) return;
    // "informe" becomes "informe.pdf", while "INFORME.PDF" is kept because the comparison ignores
    // case.
    if (!path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) path += QStringLiteral(".pdf");
    if (!writePdf(doc_, path))
        QMessageBox::warning(this, QStringLiteral("Exportar a PDF"),
                             QStringLiteral("No se pudo escribir el archivo %1.").arg(path));
}

void mostrarVistaPrevia(const Document& documento, const QString& titulo, QWidget* parent)
{
    // The call blocks until the dialog closes, so the caller's document stays alive for as long as
    // the dialog refers to it.
    PreviewDialog dialog(documento, titulo, parent);
    dialog.exec();
}

}  // namespace report
