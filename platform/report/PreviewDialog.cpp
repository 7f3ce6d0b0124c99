#include "platform/report/PreviewDialog.h"

#include "platform/report/Painter.h"
#include "platform/report/PrintSystem.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>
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
    : QDialog(parent), doc_(doc), system_(&printSystem()),
      warning_([this](const QString& text) { QMessageBox::warning(this, windowTitle(), text); }),
      printer_(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    setWindowTitle(title.isEmpty() ? QStringLiteral("Vista previa") : title);
    setModal(true);
    printer_->setFullPage(true);
    printer_->setPageSize(QPageSize(QPageSize::A4));
    printer_->setPageOrientation(QPageLayout::Portrait);

    preview_ = new QPrintPreviewWidget(printer_.get(), this);
    connect(preview_, &QPrintPreviewWidget::paintRequested, this,
            [this](QPrinter* p) { printDocument(doc_, *p); });
    connect(preview_, &QPrintPreviewWidget::previewChanged, this, &PreviewDialog::updatePageLabel);

    auto* bar = new QToolBar(this);
    print_ = bar->addAction(QStringLiteral("Imprimir"), this, &PreviewDialog::printWithDialog);
    pdf_ = bar->addAction(QStringLiteral("Exportar a PDF"), this, &PreviewDialog::exportPdf);
    bar->addSeparator();
    bar->addAction(QStringLiteral("|<"), this, [this] { preview_->setCurrentPage(1); });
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
    if (screen)
        setGeometry(previewGeometry(screen->availableGeometry()));
    else
        resize(900, 1000);
}

// Defined here, where QPrinter is a complete type, because the header only declares it and
// unique_ptr needs the full type to delete it.
PreviewDialog::~PreviewDialog() = default;

QString PreviewDialog::documentName() const
{
    // A document shown without a caption (the note, the receipt) still reaches the queue by its name.
    if (windowTitle() == QStringLiteral("Vista previa") && doc_.caption.isEmpty() && !doc_.jobName.isEmpty())
        return doc_.jobName;
    return windowTitle();
}

void PreviewDialog::updatePageLabel()
{
    pageLabel_->setText(QStringLiteral(" %1 / %2 ").arg(preview_->currentPage()).arg(preview_->pageCount()));
}

void PreviewDialog::printWithDialog()
{
    // Without a printer Qt's dialog would offer to write print.pdf into the working folder.
    if (system_->printers().isEmpty()) {
        warning_(QStringLiteral("No hay ninguna impresora instalada: el documento no se imprimió. "
                                "Para guardarlo en un archivo use «Exportar a PDF»."));
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(documentName());
    const std::optional<PrintChoice> choice = system_->choose(printer, system_->last, doc_.pageCount(), this);
    if (!choice) return;
    system_->last = *choice;
    if (printDocument(doc_, printer) && system_->delivered(printer)) return;
    if (!choice->printer.isEmpty())
        warning_(QStringLiteral("La impresora \"%1\" no recibió el documento: no se imprimió nada.")
                     .arg(choice->printer));
    else
        warning_(QStringLiteral("No se pudo escribir el archivo %1.").arg(printer.outputFileName()));
}

namespace {
// A caption as a file name: characters that no file system takes become blanks.
QString fileNameFromCaption(const QString& caption)
{
    static const QRegularExpression forbidden(QStringLiteral("[\\\\/:*?\"<>|\\x00-\\x1f]"));
    const QString name = QString(caption).replace(forbidden, QStringLiteral(" ")).simplified();
    return name.isEmpty() ? QStringLiteral("Documento") : name;
}
}  // namespace

void PreviewDialog::exportPdf()
{
    // The folder last used, else the documents folder where there is one; never the working folder,
    // which the save dialog falls back to for a folder that does not exist.
    QString folder = system_->pdfFolder;
    if (folder.isEmpty()) folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
    const QString proposed = QDir(folder).filePath(fileNameFromCaption(documentName()) + QStringLiteral(".pdf"));
    QString path = system_->askPdfFile(proposed, this);
    if (path.isEmpty()) return;
    if (!path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) path += QStringLiteral(".pdf");
    if (!writePdf(doc_, path)) {
        warning_(QStringLiteral("No se pudo escribir el archivo %1.").arg(path));
        return;
    }
    system_->pdfFolder = QFileInfo(path).absolutePath();
}

void mostrarVistaPrevia(const Document& documento, const QString& titulo, QWidget* parent, Warning aviso)
{
    PreviewDialog dialog(documento, titulo, parent);
    if (aviso) dialog.setWarning(std::move(aviso));
    dialog.exec();
}

}  // namespace report
