/*
 * Builds the screen for refinancing a client's unpaid installments: five coloured frames stacked
 * from top to bottom, three buttons under them, and a picture with a title painted beside the
 * buttons. The constructor does all the layout through small local builders that create, place and
 * colour the controls, with positions in twips relative to the parent widget. The frames start
 * disabled, and the controls inside them with them; the client, save and clear buttons are also
 * switched off one by one. The close button is the one control connected here, to a handler that
 * closes the screen.
 */
#include "credits/FrmReFinanciarCreditos.h"

#include "core/pantallas/Imagenes.h"
#include "platform/widgets/BackColor.h"
#include "platform/widgets/Colors.h"
#include "platform/widgets/DatePicker.h"
#include "platform/widgets/DropDownList.h"
#include "platform/widgets/GradientButton.h"
#include "platform/widgets/ReportListView.h"
#include "platform/widgets/Tag.h"
#include "platform/widgets/TextBox.h"
#include "platform/widgets/Twips.h"
#include "platform/widgets/UpDown.h"

#include <QGroupBox>
#include <QLabel>
#include <QPainter>

using namespace widgets;

namespace {
const QColor FondoMarcos(174, 198, 208);
// The boxes of the new plan's columns, in twips.
constexpr int CajaAncho = 1230;
}

// The frames are stacked by hand, so a change of height moves what lies below. The first starts at
// 60 and is 675 high, ending at 735, and the next starts at 780; the same 45 twips separate the
// others. The last ends at 4920 + 2220 = 7140, above the buttons at 7260, which end at 7635 of the
// 7800 available.
FrmReFinanciarCreditos::FrmReFinanciarCreditos()
{
    setObjectName(QStringLiteral("FrmReFinanciarCreditos"));
    setWindowTitle(QStringLiteral("Refinanciar y renovar creditos"));
    setSizeTw(8805, 7800);
    setBackColor(this, colors::White);

    // Frames share their left edge and width, so top and height are the only geometry a caller
    // gives. The caption is read as UTF-8, while the object name is plain ASCII and goes through
    // Latin-1.
    auto marco = [this](const char* nombre, const char* titulo, int top, int alto) {
        auto* f = make<QGroupBox>(QString::fromLatin1(nombre), this, QString::fromUtf8(titulo));
        placeTw(f, 120, top, 8565, alto);
        setBackColor(f, FondoMarcos);
        // Disabling a frame disables its children too. Enabling it later brings back the children
        // that were not disabled on their own account.
        f->setEnabled(false);
        return f;
    };
    // Names the labels Label1, Label2 and so on in the order of the calls. The lambda below holds
    // this counter by reference, so a label inserted in the middle renumbers those after it.
    int etiquetas = 0;
    auto etiqueta = [this, &etiquetas](QWidget* en, const char* texto, int left, int top, int ancho) {
        QLabel* l = make<QLabel>(QStringLiteral("Label%1").arg(++etiquetas), en, QString::fromUtf8(texto));
        // The 45 twips lower the caption to the text line of a box placed at the same top, so
        // callers pass one row position for both.
        placeTw(l, left, top + 45, ancho, 255);
        // Without this the label could paint its own background over the frame's colour.
        l->setAttribute(Qt::WA_TranslucentBackground);
        return l;
    };
    // Locked boxes take no typing; Tag "N" marks the numeric ones, "no" the ones the clearing leaves.
    auto caja = [this](QWidget* en, const char* nombre, int left, int top, int ancho, const char* tag, int largo,
                       bool bloqueada, const char* ayuda) {
        TextBox* t = make<TextBox>(QString::fromLatin1(nombre), en);
        placeTw(t, left, top, ancho, 315);
        // The tag is how screen-wide routines tell the boxes apart, so a new box needs the right
        // one.
        setTag(t, QString::fromLatin1(tag));
        t->setMaxLength(largo);
        t->setLocked(bloqueada);
        t->setToolTip(QString::fromUtf8(ayuda));
        setBackColor(t, colors::LightCyan);
        return t;
    };
    auto lista = [this](QWidget* en, const char* nombre, int left, int top, int ancho, const QStringList& items,
                        const char* ayuda) {
        DropDownList* c = make<DropDownList>(QString::fromLatin1(nombre), en);
        placeTw(c, left, top, ancho, 315);
        c->addItems(items);
        // Both lists carry the "no" tag, so their choice outlives a clearing of the screen.
        setTag(c, QStringLiteral("no"));
        c->setToolTip(QString::fromUtf8(ayuda));
        setBackColor(c, colors::LightCyan);
        return c;
    };
    auto fecha = [this](QWidget* en, const char* nombre, int left, int top, int ancho, const char* ayuda) {
        DatePicker* d = make<DatePicker>(QString::fromLatin1(nombre), en);
        placeTw(d, left, top, ancho, 315);
        d->setToolTip(QString::fromUtf8(ayuda));
        return d;
    };

    FrameCliente = marco("FrameCliente", "Seleccione el cliente al cual le refinanciaremos deudas:", 60, 675);
    etiqueta(FrameCliente, "Cliente:", 120, 270, 720);
    TxtCliente = caja(FrameCliente, "TxtCliente", 840, 270, 4875, "no", 0, true,
                      "Cliente al cual le refinanciaremos un credito");
    GGCmdSeleccionarCliente = make<GradientButton>(QStringLiteral("GGCmdSeleccionarCliente"), FrameCliente,
                                                   QStringLiteral("Seleccione un cliente..."),
                                                   GradientButton::Preset::Teal);
    placeTw(GGCmdSeleccionarCliente, 5880, 240, 2535, 375);
    GGCmdSeleccionarCliente->setToolTip(QStringLiteral("Permite seleccionar un cliente desde una lista"));

    FrameDeudas = marco("FrameDeudas", "Cuotas adeudadas:", 780, 1395);
    // A column of width 0 is not seen but still counts as a position: "Cuota Nº" is column 2, not
    // 1. Code that reads or fills cells by index must count it.
    LvDeudas = make<ReportListView>(QStringLiteral("LvDeudas"), FrameDeudas);
    placeTw(LvDeudas, 120, 300, 8325, 975);
    setTag(LvDeudas, QStringLiteral("BORRAR"));
    LvDeudas->setToolTip(QStringLiteral("Lista de cuotas adeudadas por el cliente"));
    LvDeudas->setColumns({{QStringLiteral("Credito Nº"), 1764},
                          {QStringLiteral("Factura Nº"), 0},
                          {QStringLiteral("Cuota Nº"), 1764},
                          {QStringLiteral("1º Vencimiento"), 2293},
                          {QStringLiteral("Importe 1º Vto"), 2540},
                          {QStringLiteral("Saldo"), 2540}});

    FrameTasas = marco("FrameTasas", "", 2220, 855);
    etiqueta(FrameTasas, "Cuotas a Refinanciar:", 120, 120, 2055);
    TxtCuotasARefinanciar = caja(FrameTasas, "TxtCuotasARefinanciar", 2220, 120, 615, "N", 2, true,
                                 "Nº de cuotas a refinanciar");
    etiqueta(FrameTasas, "Importe a refinanciar $", 3420, 120, 2085);
    TxtImporteAFinanciar = caja(FrameTasas, "TxtImporteAFinanciar", 5520, 120, 1335, "N", 9, true,
                                "Importe a refinanciar");
    etiqueta(FrameTasas, "Tasa anual %", 120, 465, 2055);
    TxtTasaFinanciacion = caja(FrameTasas, "TxtTasaFinanciacion", 2220, 465, 615, "no", 5, false,
                               "Tasa de financiacion");
    // The arrows work on the rate box and sit flush against it: 2220 + 615 = 2835. The upper bound
    // of 100 fits in the five characters the box takes.
    UpDown2 = make<UpDown>(QStringLiteral("UpDown2"), FrameTasas, TxtTasaFinanciacion, 0, 100);
    placeTw(UpDown2, 2835, 465, 255, 315);
    etiqueta(FrameTasas, "Formula:", 3420, 465, 2055);
    ComboFormulas = lista(FrameTasas, "ComboFormulas", 5520, 465, 2925,
                          {QStringLiteral("SISTEMA FRANCES"), QStringLiteral("METODO LINEAL"),
                           QStringLiteral("METODO SIMPLE I"), QStringLiteral("METODO DIRECTO"),
                           QStringLiteral("METODO SIMPLE II"), QStringLiteral("AMORTIZACION AMERICANA")},
                          "Formula de financiacion");

    FrameNuevoPLan = marco("FrameNuevoPLan", "Datos del nuevo plan:", 3120, 1755);
    // Three columns of label and box, four rows.
    const int col[] = {120, 2955, 5850};
    // Rows are 360 apart and boxes 315 high, which leaves 45 between them. The last row ends at
    // 1380 + 315 = 1695, inside the frame's 1755.
    const int fila[] = {300, 660, 1020, 1380};
    // Distance from a column's left edge to its box. The boxes therefore start at 120 + 1500 =
    // 1620, 2955 + 1440 = 4395 and 5850 + 1335 = 7185.
    const int dentro[] = {1500, 1440, 1335};
    constexpr int etiquetaAncho = 1440, FechaAncho = 1440;
    // Adds a label and its numeric box at column c and row f and returns the box. Both are
    // unchecked indexes into the arrays above, so c must stay within 0 to 2 and f within 0 to 3.
    // The dates and the due type are placed by hand because they are not text boxes.
    auto importe = [&](int c, int f, const char* texto, const char* nombre, int largo, bool bloqueada,
                       const char* ayuda, int ancho = CajaAncho) {
        etiqueta(FrameNuevoPLan, texto, col[c], fila[f], c == 0 ? dentro[0] - 15 : etiquetaAncho);
        return caja(FrameNuevoPLan, nombre, col[c] + dentro[c], fila[f], ancho, "N", largo, bloqueada, ayuda);
    };
    TxtNumCredito = importe(0, 0, "Credito Nº:", "TxtNumCredito", 7, false, "Nº de credito nuevo");
    etiqueta(FrameNuevoPLan, "Fecha.Refinanc:", col[1], fila[0], etiquetaAncho);
    DTPicker1 = fecha(FrameNuevoPLan, "DTPicker1", col[1] + dentro[1], fila[0], FechaAncho, "Fecha de refinanciacion");
    TxtImporteFinanciado = importe(2, 0, "Imp.Refinanc:", "TxtImporteFinanciado", 9, true, "Importe Refinanciado");
    TxtTotalGastos = importe(0, 1, "Gastos:", "TxtTotalGastos", 9, true, "Importe total de gastos administrativos");
    TxtTotalSeguros = importe(1, 1, "Seguros:", "TxtTotalSeguros", 9, true, "Importe total de seguros de vida");
    TxtTotalImpuestos = importe(2, 1, "Impuestos:", "TxtTotalImpuestos", 9, true, "Importe total de impuestos");
    TxtImporteTotal = importe(0, 2, "Importe Total  $:", "TxtImporteTotal", 9, true, "Importe total del nuevo plan");
    etiqueta(FrameNuevoPLan, "Fecha 1º Vto:", col[1], fila[2], etiquetaAncho);
    DTPicker2 = fecha(FrameNuevoPLan, "DTPicker2", col[1] + dentro[1], fila[2], FechaAncho,
                      "Vencimiento de la primer cuota del nuevo plan");
    // Narrower by the 255 twips of its arrows. The box runs from 7185 to 8160 and the arrows from
    // there to 8415, the same right edge as the full-width boxes above it.
    TxtCantidadCuotas = importe(2, 2, "Nº de cuotas:", "TxtCantidadCuotas", 2, true,
                                "Cantidad de cuotas del nuevo plan refinanciado", CajaAncho - 255);
    UpDown1 = make<UpDown>(QStringLiteral("UpDown1"), FrameNuevoPLan, TxtCantidadCuotas, 0, 99);
    placeTw(UpDown1, col[2] + dentro[2] + CajaAncho - 255, fila[2], 255, 315);
    etiqueta(FrameNuevoPLan, "Tipo de Vencimiento:", col[0], fila[3], 2055);
    ComboDiasFinanciacion = lista(FrameNuevoPLan, "ComboDiasFinanciacion", col[0] + 2100, fila[3], 2055,
                                  {QStringLiteral("MENSUAL"), QStringLiteral("BIMESTRAL"), QStringLiteral("QUINCENAL"),
                                   QStringLiteral("SEMANAL"), QStringLiteral("DIARIO")},
                                  "Tipo de vencimiento");

    FrameCuotas = marco("FrameCuotas", "Nuevas Cuotas Refinanciadas", 4920, 2220);
    lvcuotas = make<ReportListView>(QStringLiteral("lvcuotas"), FrameCuotas);
    placeTw(lvcuotas, 120, 300, 8325, 1380);
    lvcuotas->setToolTip(QStringLiteral("Lista de cuotas del nuevo credito"));
    // "Importe Cuota" has width 0 and keeps its place as column 5, so "Gastos" is column 6.
    lvcuotas->setColumns({{QStringLiteral("Cuota"), 1060},
                          {QStringLiteral("Capital"), 1764},
                          {QStringLiteral("Interes"), 1764},
                          {QStringLiteral("Importe 1º Vto"), 2205},
                          {QStringLiteral("1º Vencimiento"), 2205},
                          {QStringLiteral("Importe Cuota"), 0},
                          {QStringLiteral("Gastos"), 1764},
                          {QStringLiteral("Seguros"), 1764},
                          {QStringLiteral("Impuestos"), 1764},
                          {QStringLiteral("Recargo Refin."), 1764}});
    etiqueta(FrameCuotas, "Observaciones:", 120, 1785, 1395);
    TxtObservaciones = caja(FrameCuotas, "TxtObservaciones", 1560, 1785, 6885, "", 100, false,
                            "Observaciones del nuevo plan");

    // The buttons are children of the screen and not of a frame, so the disabled frames do not
    // affect them. The last one ends at 6990 + 1695 = 8685, level with the frames' right edge at
    // 120 + 8565.
    auto boton = [this](const char* nombre, const char* texto, int left, int ancho, GradientButton::Preset p) {
        GradientButton* b = make<GradientButton>(QString::fromLatin1(nombre), this, QString::fromUtf8(texto), p);
        placeTw(b, left, 7260, ancho, 375);
        b->setToolTip(QStringLiteral("Cierra la pantalla"));
        return b;
    };
    GGCommand2 = boton("GGCommand2", "Grabar Refinanciacion", 3000, 2115, GradientButton::Preset::Teal);
    GGCommand1 = boton("GGCommand1", "Limpiar pantalla", 5175, 1695, GradientButton::Preset::Teal);
    GGCmdCerrar = boton("GGCmdCerrar", "Cerrar pantalla", 6990, 1695, GradientButton::Preset::Green);
    // Replaces the face colour of the Green preset, so it has to follow the construction.
    GGCmdCerrar->setFaceColor(QColor(139, 204, 228));
    GGCommand2->switchOn(false);
    GGCommand1->switchOn(false);
    GGCmdSeleccionarCliente->switchOn(false);

    connect(GGCmdCerrar, &GradientButton::clicked, this, &FrmReFinanciarCreditos::GGCmdCerrar_Click);
}

void FrmReFinanciarCreditos::GGCmdCerrar_Click() { closeScreen(); }

// Paints straight on the screen, under the child widgets. The title's rectangle reaches 720 + 2520
// = 3240, past the save button's left edge at 3000, and the button would cover text that ran that
// far.
void FrmReFinanciarCreditos::paintEvent(QPaintEvent* e)
{
    // The base class paints first; called later, it could cover the picture and the title.
    Screen::paintEvent(e);
    // The background picture, in the free corner beside the buttons.
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // One side serves for the square picture and for the height of the title's rectangle, which
    // keeps the title centred on the picture.
    const int lado = twips(480);
    p.drawPixmap(twips(120), twips(7215), DibujarImagenBarra(ImagenBarra::Refinanciar, QSize(lado, lado)));
    QFont f = font();
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(90, 40, 140));
    p.drawText(QRect(twips(720), twips(7215), twips(2520), lado), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Refinanciacion"));
}
