/*
 * Builds the statistics screen: a heading with picture and text, a sample chart, a frame of option
 * lists and check boxes, and a row of buttons. The constructor creates the widgets, fills the
 * lists and makes the connections; load relies on those lists when it selects their first entries.
 * Positions are in twips relative to the parent widget, so each frame is made before what it
 * holds.
 */
#include "collections/FrmEstadisticas.h"

#include "core/servicios/Atrapar.h"
#include "core/pantallas/Imagenes.h"
#include "core/pantallas/ImagenesPantallas.h"
#include "platform/widgets/BackColor.h"
#include "platform/widgets/Colors.h"
#include "platform/widgets/DropDownList.h"
#include "platform/widgets/GradientButton.h"
#include "platform/widgets/Twips.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>

using namespace widgets;

namespace {
// Shared by the two lower frames and the four option groups, so that the groups blend into the
// frame behind them.
const QColor FondoMarcos(174, 198, 208);
}

FrmEstadisticas::FrmEstadisticas()
{
    setObjectName(QStringLiteral("FrmEstadisticas"));
    setWindowTitle(QStringLiteral("Estadisticas"));
    setSizeTw(9885, 8010);
    setBackColor(this, colors::White);

    Image2 = make<QLabel>(QStringLiteral("Image2"), this);
    placeTw(Image2, 120, 60, 1950, 1590);
    Image2->setAlignment(Qt::AlignCenter);
    // QSize counts pixels, so the twips are converted first. The 1500 square leaves 225 at each
    // side of the 1950 by 1590 label and 45 above and below.
    Image2->setPixmap(DibujarImagenBarra(ImagenBarra::Estadisticas, QSize(twips(1500), twips(1500))));
    Frame7 = make<QFrame>(QStringLiteral("Frame7"), this);
    // Left plus width is 2190 + 7575 = 9765, the right edge shared with Frame6 and Frame5 (120 +
    // 9645); it leaves a margin of 120 in the screen's 9885.
    placeTw(Frame7, 2190, 60, 7575, 1590);
    Frame7->setFrameShape(QFrame::Box);
    setBackColor(Frame7, colors::White);
    Label1 = make<QLabel>(QStringLiteral("Label1"), Frame7,
                          QStringLiteral("Aqui se pueden ver graficos estadisticos de Importes prestados, importes "
                                         "cobrados, importes en mora, etc."));
    placeTw(Label1, 240, 120, 7095, 1350);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // font() gives a copy, so the new size takes effect only through setFont.
    QFont grande = Label1->font();
    grande.setPointSizeF(13.5);
    Label1->setFont(grande);
    setForeColor(Label1, colors::Blue);

    Frame6 = make<QFrame>(QStringLiteral("Frame6"), this);
    placeTw(Frame6, 120, 1695, 9645, 4065);
    Frame6->setFrameShape(QFrame::Box);
    setBackColor(Frame6, FondoMarcos);
    Image1 = make<QLabel>(QStringLiteral("Image1"), Frame6);
    // The pixmap below is asked for at this same size; change the two together, because a QLabel
    // does not scale its pixmap by default.
    placeTw(Image1, 187, 45, 9270, 3975);
    Image1->setPixmap(GraficoDeEjemplo(QSize(twips(9270), twips(3975))));

    Frame5 = make<QFrame>(QStringLiteral("Frame5"), this);
    placeTw(Frame5, 120, 5805, 9645, 1590);
    Frame5->setFrameShape(QFrame::Box);
    setBackColor(Frame5, FondoMarcos);
    // Two rows: the statistic's type takes the room its longest entry needs.
    auto grupo = [this](const char* nombre, const char* titulo, const char* combo, int left, int top, int ancho,
                        const QStringList& items, DropDownList*& lista) {
        auto* g = make<QGroupBox>(QString::fromLatin1(nombre), Frame5, QString::fromUtf8(titulo));
        placeTw(g, left, top, ancho, 720);
        setBackColor(g, FondoMarcos);
        // The reference must be bound to the member itself, since load reads the list through it
        // later.
        lista = make<DropDownList>(QString::fromLatin1(combo), g);
        // Leaves 120 at each side: a group 5280 wide gets a list of 5040.
        placeTw(lista, 120, 300, ancho - 240, 315);
        lista->addItems(items);
        lista->setEnabled(false);
        setBackColor(lista, colors::LightCyan);
        return g;
    };
    // The first row runs with gaps of 60: 120 + 5280 = 5400, next group at 5460; 5460 + 1980 =
    // 7440, next at 7500. Widening one group means moving those after it.
    Frame2 = grupo("Frame2", "Tipo de estadistica:", "ComboOpciones", 120, 45, 5280,
                   {QStringLiteral("Cantidad de creditos otorgados"), QStringLiteral("Cantidad de clientes registrados"),
                    QStringLiteral("Importe total prestado (capital)"),
                    QStringLiteral("Importe total financiado (capital,interes,gastos,etc)"),
                    QStringLiteral("Cantidad de cuotas en mora al dia de la fecha"),
                    QStringLiteral("Importe total en mora al dia de la fecha"),
                    QStringLiteral("Importe total cobrado en los ultimos 6 meses"),
                    QStringLiteral("Importe a cobrar en los proximos 6 meses")},
                   ComboOpciones);
    Frame1 = grupo("Frame1", "Tipo de grafico", "Combo1", 5460, 45, 1980,
                   {QStringLiteral("Barra 3D"), QStringLiteral("Barra 2D")}, Combo1);
    Frame3 = grupo("Frame3", "Colores", "ComboColores", 120, 825, 2100,
                   {QStringLiteral("Predeterminado"), QStringLiteral("Verde"), QStringLiteral("Rojo"),
                    QStringLiteral("Azul"), QStringLiteral("Celeste"), QStringLiteral("Amarillo"),
                    QStringLiteral("Naranja"), QStringLiteral("Blanco"), QStringLiteral("Negro")},
                   ComboColores);
    Frame4 = grupo("Frame4", "Relleno", "ComboRelleno", 7500, 45, 2025,
                   {QStringLiteral("Liso"), QStringLiteral("Rayas"), QStringLiteral("Granulado")}, ComboRelleno);

    auto casilla = [this](const char* nombre, const char* texto, int left, const char* ayuda) {
        auto* c = make<QCheckBox>(QString::fromLatin1(nombre), Frame5, QString::fromUtf8(texto));
        placeTw(c, left, 1080, 2880, 285);
        c->setToolTip(QString::fromUtf8(ayuda));
        c->setEnabled(false);
        return c;
    };
    CheckIncluirBloqueados = casilla("CheckIncluirBloqueados", "Incluir creditos bloqueados", 2400,
                                     "Incluye en la estadistica a los creditos bloqueados");
    CheckIncluirFinalizados = casilla("CheckIncluirFinalizados", "Incluir creditos finalizados", 5400,
                                      "Incluye en la estadistica a los creditos finalizados");
    // The buttons are children of the screen, below Frame5, which ends at 5805 + 1590 = 7395.
    // Their left edges are 1770 apart, and the last button ends at 8070 + 1695 = 9765, in line
    // with the frames.
    auto boton = [this](const char* nombre, const char* texto, int left, GradientButton::Preset p) {
        GradientButton* b = make<GradientButton>(QString::fromLatin1(nombre), this, QString::fromUtf8(texto), p);
        placeTw(b, left, 7485, 1695, 375);
        return b;
    };
    GGCommand1 = boton("GGCommand1", "Generar grafico", 4530, GradientButton::Preset::Teal);
    GGCommand2 = boton("GGCommand2", "Imprimir grafico", 6300, GradientButton::Preset::Teal);
    GGCmdCerrar = boton("GGCmdCerrar", "Cerrar pantalla", 8070, GradientButton::Preset::Green);
    GGCmdCerrar->setToolTip(QStringLiteral("Cierra la pantalla"));
    GGCommand1->switchOn(false);
    GGCommand2->switchOn(false);

    connect(Combo1, &DropDownList::click, this, &FrmEstadisticas::Combo1_Click);
    connect(GGCmdCerrar, &GradientButton::clicked, this, &FrmEstadisticas::GGCmdCerrar_Click);
}

void FrmEstadisticas::load()
{
    // Index 0 exists in each list because the constructor filled them all.
    AtraparProcedimiento(QStringLiteral("Error cargando la pantalla de estadisticas"), [&] {
        for (DropDownList* c : {Combo1, ComboOpciones, ComboColores, ComboRelleno}) c->setListIndex(0);
    });
}

void FrmEstadisticas::Combo1_Click()
{
    // Compares the entry's text, not its index, so the literal must stay equal to the second entry
    // given to Combo1. Choosing the other entry leaves the picture's visibility as it is.
    if (Combo1->currentText() == QLatin1String("Barra 2D")) Image2->setVisible(true);
}

void FrmEstadisticas::GGCmdCerrar_Click() { closeScreen(); }
