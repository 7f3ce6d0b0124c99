/*
 * Shows a modal notice that grows with its text. A label of its own kind lays the text out in a
 * QTextDocument, both to measure it and to paint it, so that long words can break too. The
 * constructor sets the one-line geometry; mostrar measures the text, stretches label and window,
 * moves the button, centres the window and then blocks until it is closed.
 */
#include "core/pantallas/FrmMensajeOk.h"

#include "core/pantallas/CenterForm.h"
#include "core/servicios/Mensajes.h"
#include "platform/widgets/Twips.h"

#include <QAbstractTextDocumentLayout>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <QStyle>
#include <QTextDocument>
#include <algorithm>
#include <cmath>

namespace {

// The notice's text breaks at its spaces and, where a word (a path) is longer than a line, inside it.
class TextoEntero : public QLabel {
public:
    using QLabel::QLabel;

    // Uses the same layout as paintEvent, so the height reported is the height painted. It is
    // rounded up so that the last line does not lose a fraction of a pixel.
    int heightForWidth(int ancho) const override
    {
        QTextDocument d;
        disponer(d, ancho);
        return static_cast<int>(std::ceil(d.size().height()));
    }
    QSize minimumSizeHint() const override { return {fontMetrics().maxWidth(), heightForWidth(width())}; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QTextDocument d;
        disponer(d, width());
        QPainter p(this);
        // With more text than room the offset stays at 0, so the beginning remains visible and the
        // end is what gets cut.
        const qreal arriba = alignment() & Qt::AlignVCenter ? std::max(0.0, (height() - d.size().height()) / 2) : 0;
        p.translate(0, arriba);
        QAbstractTextDocumentLayout::PaintContext c;
        // The document knows nothing of the label's palette, so the text colour has to be passed
        // on.
        c.palette.setColor(QPalette::Text, palette().color(foregroundRole()));
        d.documentLayout()->draw(&p, c);
    }

private:
    void disponer(QTextDocument& d, int ancho) const
    {
        // A QTextDocument has a margin by default, which would narrow the lines and add to the
        // measured height.
        d.setDocumentMargin(0);
        d.setDefaultFont(font());
        QTextOption o(alignment() & Qt::AlignHorizontal_Mask);
        o.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        d.setDefaultTextOption(o);
        d.setPlainText(text());
        d.setTextWidth(ancho);
    }
};

}  // namespace

FrmMensajeOk::FrmMensajeOk(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint)
{
    setObjectName(QStringLiteral("FrmMensajeOk"));
    setWindowTitle(QStringLiteral("Mensaje"));
    setFixedSize(widgets::twips(4575), widgets::twips(1305));
    QPalette fondo = palette();
    fondo.setColor(QPalette::Window, QColor(237, 234, 218));
    setPalette(fondo);
    setAutoFillBackground(true);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    widgets::placeTw(Image1, 120, 120, 600, 600);
    Image1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(Image1->size()));

    // Kept as a QLabel pointer; heightForWidth is virtual, so mostrar still gets the measure
    // defined above.
    Label1 = new TextoEntero(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    widgets::placeTw(Label1, 720, 240, 3735, 375);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);
    Label1->setTextFormat(Qt::PlainText);

    CmdCerrar = new QPushButton(QStringLiteral("Aceptar"), this);
    CmdCerrar->setObjectName(QStringLiteral("CmdCerrar"));
    widgets::placeTw(CmdCerrar, 1440, 840, 1665, 375);
    CmdCerrar->setDefault(true);
    connect(CmdCerrar, &QPushButton::clicked, this, &QDialog::accept);
}

void FrmMensajeOk::mostrar(const QString& texto)
{
    Label1->setText(texto);
    // A text of more lines than the label's one makes the notice taller by them, the button below them.
    const int mas = std::max(0, Label1->heightForWidth(Label1->width()) - widgets::twips(375));
    Label1->resize(Label1->width(), widgets::twips(375) + mas);
    CmdCerrar->move(CmdCerrar->x(), widgets::twips(840) + mas);
    setFixedSize(widgets::twips(4575), widgets::twips(1305) + mas);
    // Centring depends on the outer size, so it comes after the resizing.
    CenterForm(this);
    exec();
}
