/*
 * Shows a short notice and holds up the caller until it is dismissed. The constructor builds the
 * whole window once, and mostrar then centres it, puts in the text and runs it, so one instance
 * can serve several notices.
 */
#include "core/pantallas/FrmMensajeOk.h"

#include "core/pantallas/CenterForm.h"
#include "core/servicios/Mensajes.h"
#include "platform/widgets/Twips.h"

#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QStyle>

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
    // Makes the widget fill its background from the palette colour set above.
    setAutoFillBackground(true);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    widgets::placeTw(Image1, 120, 120, 600, 600);
    Image1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(Image1->size()));

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    widgets::placeTw(Label1, 720, 240, 3735, 375);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);
    Label1->setTextFormat(Qt::PlainText);

    CmdCerrar = new QPushButton(QStringLiteral("Aceptar"), this);
    CmdCerrar->setObjectName(QStringLiteral("CmdCerrar"));
    widgets::placeTw(CmdCerrar, 1440, 840, 1665, 375);
    // The default button also answers Enter.
    CmdCerrar->setDefault(true);
    connect(CmdCerrar, &QPushButton::clicked, this, &QDialog::accept);
}

void FrmMensajeOk::mostrar(const QString& texto)
{
    // The size is fixed, so setting the text after centring cannot shift the window.
    CenterForm(this);
    Label1->setText(texto);
    // Runs modally until the button or the title bar closes it; the result code is dropped.
    exec();
}
