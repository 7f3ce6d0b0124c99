/*
 * Shows a short text in a small fixed-size modal box with an information icon and one button. The
 * constructor builds the widgets once, and mostrar centres the window, sets the text and blocks
 * until the box is closed, so one instance can serve several messages.
 */
#include "core/FrmMensajeOk.h"

#include "core/Mensajes.h"

#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QStyle>

namespace {
// The design is in twips; 15 twips make a pixel at 96 dpi.
constexpr int px(int twips) { return twips / 15; }
QRect rectTwips(int x, int y, int w, int h) { return QRect(px(x), px(y), px(w), px(h)); }
}

FrmMensajeOk::FrmMensajeOk(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint)
{
    setObjectName(QStringLiteral("FrmMensajeOk"));
    setWindowTitle(QStringLiteral("Mensaje"));
    // Integer division turns the design size into pixels: 4575 / 15 = 305 wide and 1305 / 15 = 87
    // high.
    setFixedSize(px(4575), px(1305));
    QPalette fondo = palette();
    fondo.setColor(QPalette::Window, QColor(237, 234, 218));
    setPalette(fondo);
    setAutoFillBackground(true);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(rectTwips(120, 120, 600, 600));
    // The geometry must be set first, because the icon is requested at the label's own size, 40 by
    // 40 pixels.
    Image1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(Image1->size()));

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(rectTwips(720, 240, 3735, 375));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);
    // Plain text keeps a message containing markup characters from being rendered as HTML.
    Label1->setTextFormat(Qt::PlainText);

    CmdCerrar = new QPushButton(QStringLiteral("Aceptar"), this);
    CmdCerrar->setObjectName(QStringLiteral("CmdCerrar"));
    CmdCerrar->setGeometry(rectTwips(1440, 840, 1665, 375));
    CmdCerrar->setDefault(true);
    connect(CmdCerrar, &QPushButton::clicked, this, &QDialog::accept);
}

void FrmMensajeOk::mostrar(const QString& texto)
{
    CenterForm(this);
    Label1->setText(texto);
    exec();
}
