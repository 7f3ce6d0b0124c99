#include "collections/FrmAdministrarCobradores.h"

#include "platform/widgets/BackColor.h"
#include "platform/widgets/Colors.h"
#include "platform/widgets/DatePicker.h"
#include "platform/widgets/DropDownList.h"
#include "platform/widgets/GradientButton.h"
#include "platform/widgets/ReportListView.h"
#include "platform/widgets/Tag.h"
#include "platform/widgets/TextBox.h"
#include "platform/widgets/Twips.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>

using namespace widgets;

namespace {
const QColor FondoMarcos(174, 198, 208);
}

FrmAdministrarCobradores::FrmAdministrarCobradores()
{
    setObjectName(QStringLiteral("FrmAdministrarCobradores"));
    setWindowTitle(QStringLiteral("Pagar comisiones a cobradores"));
    setSizeTw(9765, 6570);
    setBackColor(this, colors::White);
    const auto teal = GradientButton::Preset::Teal;

    auto casilla = [this](QWidget* en, const char* nombre, const char* texto, int left, int top, int ancho,
                          const char* ayuda) {
        auto* c = make<QCheckBox>(QString::fromLatin1(nombre), en, QString::fromUtf8(texto));
        placeTw(c, left, top, ancho, 285);
        c->setToolTip(QString::fromUtf8(ayuda));
        c->setEnabled(false);
        return c;
    };
    auto etiqueta = [this](QWidget* en, const char* nombre, const char* texto, int left, int top, int ancho) {
        QLabel* l = make<QLabel>(QString::fromLatin1(nombre), en, QString::fromUtf8(texto));
        placeTw(l, left, top + 45, ancho, 255);
        l->setAttribute(Qt::WA_TranslucentBackground);
        return l;
    };
    auto boton = [this](QWidget* en, const char* nombre, const char* texto, int left, int top, int ancho,
                        GradientButton::Preset p) {
        GradientButton* b = make<GradientButton>(QString::fromLatin1(nombre), en, QString::fromUtf8(texto), p);
        placeTw(b, left, top, ancho, 375);
        return b;
    };

    Frame2 = make<QGroupBox>(QStringLiteral("Frame2"), this, QStringLiteral("Opciones de busqueda:"));
    placeTw(Frame2, 120, 60, 9525, 1095);
    setBackColor(Frame2, FondoMarcos);
    CheckCobrador = casilla(Frame2, "CheckCobrador", "Filtrar por cobrador", 120, 300, 2175,
                            "Si marca la casilla podra seleccionar un cobrador");
    ComboCobradores = make<DropDownList>(QStringLiteral("ComboCobradores"), Frame2);
    placeTw(ComboCobradores, 2340, 285, 2775, 315);
    ComboCobradores->setToolTip(QStringLiteral("Lista de cobradores"));
    ComboCobradores->setEnabled(false);
    setBackColor(ComboCobradores, colors::LightCyan);
    CheckLiquidadas = casilla(Frame2, "CheckLiquidadas", "Ver comisiones ya pagadas", 120, 690, 3015,
                              "Muestra las cuotas que ya fueron liquidadas al cobrador");
    Label3 = etiqueta(Frame2, "Label3", "Desde:", 5220, 285, 630);
    DTPicker1 = make<DatePicker>(QStringLiteral("DTPicker1"), Frame2);
    placeTw(DTPicker1, 5880, 285, 1440, 315);
    DTPicker1->setToolTip(QStringLiteral("Fecha inicial de la consulta"));
    Label4 = etiqueta(Frame2, "Label4", "Hasta:", 5220, 660, 630);
    DTPicker2 = make<DatePicker>(QStringLiteral("DTPicker2"), Frame2);
    placeTw(DTPicker2, 5880, 660, 1440, 315);
    DTPicker2->setToolTip(QStringLiteral("Fecha final de la consulta"));
    GGCmdVer = boton(Frame2, "GGCmdVer", "Consultar comisiones", 7380, 450, 2025, teal);
    GGCmdVer->setToolTip(QStringLiteral("Ejecuta la consulta buscando cobros"));
    GGCmdVer->switchOn(false);

    Frame5 = make<QGroupBox>(QStringLiteral("Frame5"), this, QStringLiteral("Comisiones de cobradores:"));
    placeTw(Frame5, 120, 1215, 9525, 4665);
    setBackColor(Frame5, FondoMarcos);
    Frame5->setEnabled(false);
    LvCuotas = make<ReportListView>(QStringLiteral("LvCuotas"), Frame5);
    placeTw(LvCuotas, 120, 300, 9285, 3240);
    LvCuotas->setCheckBoxes(true);
    LvCuotas->setColumns({{QStringLiteral("Credito Nº"), 2117},
                          {QStringLiteral("Comprobante Nº"), 2646},
                          {QStringLiteral("Cobrador"), 5292},
                          {QStringLiteral("Fecha cobro"), 2293},
                          {QStringLiteral("Importe liquidacion"), 2734},
                          {QStringLiteral("Fecha Liquidacion"), 2646}});
    LvCuotas->setToolTip(QStringLiteral("Lista de cuotas cobradas al cliente que se deben liquidar a los cobradores"));
    setBackColor(LvCuotas, colors::LightCyan);
    GGCommand1 = boton(Frame5, "GGCommand1", "Marcar todos", 120, 3630, 1770, teal);
    GGCommand4 = boton(Frame5, "GGCommand4", "Desmarcar todos", 1950, 3630, 1770, teal);
    GGCommand5 = boton(Frame5, "GGCommand5", "Marcar pendientes", 3780, 3630, 1770, teal);
    GGCommand6 = boton(Frame5, "GGCommand6", "Marcar pagadas", 5610, 3630, 1770, teal);
    auto contador = [this](const char* nombre, int left, int top, int ancho, const char* ayuda) {
        TextBox* t = make<TextBox>(QString::fromLatin1(nombre), Frame5);
        placeTw(t, left, top, ancho, 315);
        setTag(t, QStringLiteral("N"));
        t->setLocked(true);
        t->setText(QStringLiteral("0"));
        t->setToolTip(QString::fromUtf8(ayuda));
        setBackColor(t, colors::LightCyan);
        return t;
    };
    Label5 = etiqueta(Frame5, "Label5", "Nº de cuotas:", 7440, 3660, 1245);
    TxtContador2 = contador("TxtContador2", 8715, 3660, 690, "Nº de cuotas cobradas");
    Label2 = etiqueta(Frame5, "Label2", "Cuotas seleccionadas:", 120, 4140, 2010);
    TxtCuotasALiquidar = contador("TxtCuotasALiquidar", 2160, 4140, 1110, "Nº de cuotas seleccionadas");
    Label1 = etiqueta(Frame5, "Label1", "Importe seleccionado:", 3480, 4140, 2010);
    TxtImporteALiquidar = contador("TxtImporteALiquidar", 5520, 4140, 1395, "Importe total seleccionado");

    GGCommand3 = boton(this, "GGCommand3", "Listado de comisiones", 1365, 6015, 2100, teal);
    GGCmdGrabar = boton(this, "GGCmdGrabar", "Pagar comisiones", 3525, 6015, 2100, teal);
    GGCommand2 = boton(this, "GGCommand2", "Borrar comisiones", 5685, 6015, 2100, teal);
    GGCmdCerrar = boton(this, "GGCmdCerrar", "Cerrar pantalla", 7845, 6015, 1800, GradientButton::Preset::Green);
    GGCmdCerrar->setToolTip(QStringLiteral("Cierra la pantalla"));
    for (GradientButton* b : {GGCommand3, GGCmdGrabar, GGCommand2}) b->switchOn(false);
    // The four marking buttons are off with their frame: drawn flat like every button that is off.
    for (GradientButton* b : {GGCommand1, GGCommand4, GGCommand5, GGCommand6}) b->setGradientOn(false);

    connect(GGCmdCerrar, &GradientButton::clicked, this, &FrmAdministrarCobradores::GGCmdCerrar_Click);
}

void FrmAdministrarCobradores::GGCmdCerrar_Click() { closeScreen(); }
