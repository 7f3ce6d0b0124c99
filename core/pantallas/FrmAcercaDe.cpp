/*
 * Shows the program's version texts under a heading painted by hand. The constructor builds and
 * places the controls, load fills the title and three of the labels from VersionInfo, and
 * paintEvent draws the emblem, the title and a dividing line in the space the controls leave free
 * at the top. Positions are in twips throughout, so the painted part and the controls must be kept
 * in step.
 */
#include "core/pantallas/FrmAcercaDe.h"

#include "core/pantallas/Imagenes.h"
#include "core/pantallas/VersionInfo.h"
#include "core/servicios/Atrapar.h"
#include "platform/widgets/BackColor.h"
#include "platform/widgets/Colors.h"
#include "platform/widgets/GradientButton.h"
#include "platform/widgets/Twips.h"

#include <QLabel>
#include <QPainter>

using namespace widgets;

FrmAcercaDe::FrmAcercaDe()
{
    setObjectName(QStringLiteral("FrmAcercaDe"));
    setSizeTw(7110, 6105);
    setBackColor(this, colors::AboutBeige);

    LabelContacto = make<QLabel>(QStringLiteral("LabelContacto"), this);
    placeTw(LabelContacto, 120, 2760, 6255, 615);
    LabelWebsite = make<QLabel>(QStringLiteral("LabelWebsite"), this);
    placeTw(LabelWebsite, 120, 3360, 6375, 375);
    // Unlike the other three labels, this one gets its text at once and load does not touch it.
    Label10 = make<QLabel>(QStringLiteral("Label10"), this, VersionInfo::Compatibilidad);
    placeTw(Label10, 120, 3720, 6855, 255);
    Label10->setAlignment(Qt::AlignCenter);
    QFont negrita = Label10->font();
    negrita.setBold(true);
    Label10->setFont(negrita);
    setForeColor(Label10, colors::DarkBlue);
    lblDisclaimer = make<QLabel>(QStringLiteral("lblDisclaimer"), this);
    placeTw(lblDisclaimer, 120, 3960, 6615, 465);
    for (QLabel* l : {LabelContacto, LabelWebsite, lblDisclaimer}) {
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    // Plain text keeps a label from guessing the format, so a text with angle brackets would be
    // shown as written.
    for (QLabel* l : {LabelContacto, LabelWebsite, Label10, lblDisclaimer}) l->setTextFormat(Qt::PlainText);

    GGCmdCerrar = make<GradientButton>(QStringLiteral("GGCmdCerrar"), this, QStringLiteral("Cerrar"),
                                       GradientButton::Preset::Green);
    placeTw(GGCmdCerrar, 5160, 5640, 1815, 375);
    GGCmdCerrar->setToolTip(QStringLiteral("Cierra la pantalla"));

    connect(GGCmdCerrar, &GradientButton::clicked, this, &FrmAcercaDe::GGCmdCerrar_Click);
}

void FrmAcercaDe::load()
{
    AtraparProcedimiento(QStringLiteral("Error cargando la pantalla AcercaDe"), [&] {
        setWindowTitle(QStringLiteral("Acerca de ") + VersionInfo::Titulo);
        lblDisclaimer->setText(VersionInfo::Derechos);
        LabelContacto->setText(VersionInfo::Empresa);
        LabelWebsite->setText(VersionInfo::Descripcion);
    });
}

void FrmAcercaDe::GGCmdCerrar_Click() { closeScreen(); }

void FrmAcercaDe::paintEvent(QPaintEvent* e)
{
    // The base class paints first; what follows is drawn over its background.
    Screen::paintEvent(e);
    // The background picture: the emblem and the title above the texts.
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The emblem's square spans 360 to 2160 twips across and 480 to 2280 down. That leaves it
    // clear of the title, which starts at 2400, and of the line at 2520.
    const int lado = twips(1800);
    p.drawPixmap(twips(360), twips(480), EmblemaFiduna(QSize(lado, lado)));
    QFont f = font();
    // A pixel size taken from twips lets the lettering scale with the layout, which a size in
    // points would not do.
    f.setPixelSize(twips(600));
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(0, 110, 120));
    p.drawText(QRect(twips(2400), twips(720), twips(4500), twips(720)), Qt::AlignLeft | Qt::AlignVCenter,
               VersionInfo::Titulo);
    f.setPixelSize(twips(255));
    f.setBold(false);
    p.setFont(f);
    p.setPen(QColor(60, 60, 60));
    p.drawText(QRect(twips(2400), twips(1440), twips(4600), twips(700)), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
               QStringLiteral("Software para gestion de Creditos Personales"));
    p.setPen(QPen(QColor(0, 128, 128), 2));
    // The line ends at 6975, the right edge of the close button (5160 + 1815), and lies above the
    // first label at 2760.
    p.drawLine(twips(120), twips(2520), twips(6975), twips(2520));
}
