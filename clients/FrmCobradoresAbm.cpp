/*
 * Builds a fixed-size collector screen: a one-row list, a data frame and a column of buttons. The
 * constructor creates, places and fills the controls, while load() only refills the list through
 * CargarListaCobradores(). The list row and the first five text boxes read the same DatosMuestra
 * array, so they show the same collector. The data frame is disabled as a whole, and the close
 * button is the one connected to a handler.
 */
#include "clients/FrmCobradoresAbm.h"

#include "core/servicios/Atrapar.h"
#include "platform/widgets/BackColor.h"
#include "platform/widgets/Colors.h"
#include "platform/widgets/GradientButton.h"
#include "platform/widgets/ReportListView.h"
#include "platform/widgets/Tag.h"
#include "platform/widgets/TextBox.h"
#include "platform/widgets/Twips.h"
#include "platform/widgets/UpDown.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

using namespace widgets;

namespace {
// The sample collector of the design; nothing stores collectors.
const char* const DatosMuestra[] = {"JUAN CARLOS", "GOMEZ", "20123456", "SAN MARTIN 1250", "0381 4220000"};
}

// Order matters: a frame is created before the controls that take it as parent, and a text box
// before the spinner that takes it as an argument.
FrmCobradoresAbm::FrmCobradoresAbm()
{
    setObjectName(QStringLiteral("FrmCobradoresAbm"));
    setWindowTitle(QStringLiteral("Registrar Cobradores"));
    // Positions below use the same units and leave a margin of 120. The buttons end at 5655 + 1785
    // = 7440 of 7560 across, and the data frame at 2880 + 4215 = 7095 of 7215 down.
    setSizeTw(7560, 7215);
    setBackColor(this, colors::White);

    Frame1 = make<QGroupBox>(QStringLiteral("Frame1"), this, QStringLiteral("Lista de cobradores:"));
    placeTw(Frame1, 120, 120, 5415, 2655);
    lv = make<ReportListView>(QStringLiteral("lv"), Frame1);
    placeTw(lv, 120, 300, 5175, 1695);
    // The ID column has width 0, so the row carries the id without showing it. The name takes 5000
    // of the list's 5175.
    lv->setColumns({{QStringLiteral("ID"), 0}, {QStringLiteral("Cobrador"), 5000}});
    lv->setToolTip(QStringLiteral("Lista de cobradores"));
    Label8 = make<QLabel>(QStringLiteral("Label8"), Frame1,
                          QStringLiteral("Aqui se agregan los cobradores de cuotas a los cuales se les puede abonar "
                                         "una comision opcional."));
    placeTw(Label8, 120, 2040, 5175, 495);
    Label8->setWordWrap(true);

    fmeDatos = make<QGroupBox>(QStringLiteral("fmeDatos"), this, QStringLiteral("Datos"));
    placeTw(fmeDatos, 120, 2880, 5415, 4215);
    // Qt disables the children along with the frame, including those added later. Code can still
    // set their text and check marks, as the lines below do.
    fmeDatos->setEnabled(false);
    struct Personal {
        const char* etiqueta;
        const char* ayuda;
    };
    // Rows follow the order of DatosMuestra, since one index picks the caption, the tooltip, the
    // sample text and the slot in txtDatos. Reordering one array means reordering the other.
    const Personal personales[] = {{"Nombre:", "Nombre del cobrador"},
                                   {"Apellido:", "Apellido del cobrador"},
                                   {"Documento:", "Nº de documento del cobrador"},
                                   {"Domicilio:", "Domicilio del cobrador"},
                                   {"Telefono:", "Telefono del cobrador"}};
    // The bound must match the length of both arrays. Tops run 360, 750, 1140, 1530, 1920, so the
    // last box ends at 2235, just above the check box at 2340.
    for (int i = 0; i < 5; ++i) {
        const int top = 360 + i * 390;
        QLabel* l = make<QLabel>(QStringLiteral("Label%1").arg(i + 1), fmeDatos,
                                 QString::fromUtf8(personales[i].etiqueta));
        placeTw(l, 120, top + 45, 1200, 255);
        // The parentheses are part of the object name, as in txtDatos(0), so a lookup by name must
        // include them.
        TextBox* t = make<TextBox>(QStringLiteral("txtDatos(%1)").arg(i), fmeDatos);
        placeTw(t, 1380, top, 3855, 315);
        t->setMaxLength(50);
        t->setToolTip(QString::fromUtf8(personales[i].ayuda));
        t->setText(QString::fromUtf8(DatosMuestra[i]));
        txtDatos[std::size_t(i)] = t;
    }

    CheckAplicarComision = make<QCheckBox>(QStringLiteral("CheckAplicarComision"), fmeDatos,
                                           QStringLiteral("Aplicar comision por cobro de cuotas"));
    placeTw(CheckAplicarComision, 120, 2340, 4215, 285);
    CheckAplicarComision->setChecked(true);

    // An option with its amount box and spinner at the right end of its caption.
    auto opcion = [this](const char* nombre, const char* texto, const char* signo, int indice, int top,
                         const char* ayuda, int largo, const char* valor) {
        // Caption, sign, box and spinner sit edge to edge: 240 + 3330 = 3570 starts the sign, and
        // 3855 + 900 = 4755 starts the spinner. Changing one width means moving what follows.
        auto* o = make<QRadioButton>(QString::fromLatin1(nombre), fmeDatos, QString::fromUtf8(texto));
        placeTw(o, 240, top, 3330, 285);
        // Indexes 5 and 6 give Label6 and Label7, continuing from Label5 of the loop and stopping
        // short of Label8, already used in the list frame.
        QLabel* s = make<QLabel>(QStringLiteral("Label%1").arg(indice + 1), fmeDatos, QString::fromUtf8(signo));
        placeTw(s, 3570, top + 15, 270, 255);
        s->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        TextBox* t = make<TextBox>(QStringLiteral("txtDatos(%1)").arg(indice), fmeDatos);
        placeTw(t, 3855, top - 15, 900, 315);
        t->setToolTip(QString::fromUtf8(ayuda));
        setTag(t, QStringLiteral("N"));
        t->setMaxLength(largo);
        t->setLocked(true);
        t->setText(QString::fromLatin1(valor));
        // The box is handed over through txtDatos, while the return value is the radio button.
        txtDatos[std::size_t(indice)] = t;
        return o;
    };
    OptionImporte = opcion("OptionImporte", "Aplicar importe de comision", "$:", 5, 2700,
                           "Importe de comision por cada cuota cobrada", 9, "1");
    // Needs txtDatos[5], which the opcion call just above has filled; moving this line before it
    // would pass a slot not yet set.
    UpDown1 = make<UpDown>(QStringLiteral("UpDown1"), fmeDatos, txtDatos[5], 0, 100);
    placeTw(UpDown1, 4755, 2685, 255, 315);
    OptionPorcentaje = opcion("OptionPorcentaje", "Aplicar porcentaje de comision", "%:", 6, 3090,
                              "Porcentaje de comision sobre cada cuota cobrada", 2, "0");
    UpDown2 = make<UpDown>(QStringLiteral("UpDown2"), fmeDatos, txtDatos[6], 0, 100);
    placeTw(UpDown2, 4755, 3075, 255, 315);
    // Radio buttons with the same parent exclude each other in Qt, so checking this one leaves
    // OptionPorcentaje unchecked.
    OptionImporte->setChecked(true);
    // Matches the choice above: the percentage box is off while the amount is selected. Being
    // disabled explicitly, it would stay off even if the frame were enabled.
    txtDatos[6]->setEnabled(false);

    CheckPredeterminada = make<QCheckBox>(QStringLiteral("CheckPredeterminada"), fmeDatos,
                                          QStringLiteral("Cobrador Predeterminado"));
    placeTw(CheckPredeterminada, 120, 3480, 2775, 285);
    CheckPredeterminada->setToolTip(
        QStringLiteral("Si marca la casilla, el cobrador aparecera primero en las demas pantallas"));
    CheckPredeterminada->setChecked(true);
    CheckActivo = make<QCheckBox>(QStringLiteral("CheckActivo"), fmeDatos, QStringLiteral("Cobrador activo"));
    placeTw(CheckActivo, 3000, 3480, 2295, 285);
    CheckActivo->setToolTip(QStringLiteral("Establece que el cobrador pueda efectuar cobros"));
    CheckActivo->setChecked(true);

    // Only the top varies, which keeps the buttons in one column. Their parent is the screen, not
    // fmeDatos, so disabling that frame does not reach them.
    auto boton = [this](const char* nombre, const char* texto, int top, GradientButton::Preset p) {
        GradientButton* b = make<GradientButton>(QString::fromLatin1(nombre), this, QString::fromUtf8(texto), p);
        placeTw(b, 5655, top, 1785, 375);
        b->setToolTip(QStringLiteral("Cierra la pantalla"));
        return b;
    };
    const auto teal = GradientButton::Preset::Teal;
    // Tops step by 480 and buttons are 375 high, leaving 105 between them.
    GGCommand2 = boton("GGCommand2", "Nuevo cobrador", 240, teal);
    GGCommand1 = boton("GGCommand1", "Modificar cobrador", 720, teal);
    GGCommand3 = boton("GGCommand3", "Borrar cobrador", 1200, teal);
    GGCommand4 = boton("GGCommand4", "Grabar cobrador", 1680, teal);
    // Ends at 6720 + 375 = 7095, level with the bottom of the data frame.
    GGCmdCerrar = boton("GGCmdCerrar", "Cerrar pantalla", 6720, GradientButton::Preset::Green);
    // The close button is left out of this list, so the screen can still be closed.
    for (GradientButton* b : {GGCommand2, GGCommand1, GGCommand3, GGCommand4}) b->switchOn(false);

    // Visits the whole array, so it must come after the loop has filled slots 0 to 4 and opcion
    // slots 5 and 6.
    for (TextBox* t : txtDatos) setBackColor(t, colors::LightCyan);

    connect(GGCmdCerrar, &GradientButton::clicked, this, &FrmCobradoresAbm::GGCmdCerrar_Click);
}

void FrmCobradoresAbm::load()
{
    // The refill runs inside two guards, this one and the one in CargarListaCobradores(), each
    // with its own error message.
    AtraparProcedimiento(QStringLiteral("Error cargando la pantalla de cobradores"), [&] { CargarListaCobradores(); });
}

void FrmCobradoresAbm::CargarListaCobradores()
{
    AtraparProcedimiento(QStringLiteral("Error cargando la lista de cobradores"), [&] {
        // Clearing first keeps a repeated call from adding a second copy of the row.
        lv->removeAllRows();
        // Values follow the column order: the id, then the name. Entry 1 goes before entry 0, so
        // the surname comes first, the reverse of the text boxes.
        lv->addRow({QStringLiteral("1"), QString::fromUtf8(DatosMuestra[1]) + u' ' + QString::fromUtf8(DatosMuestra[0])});
    });
}

void FrmCobradoresAbm::GGCmdCerrar_Click() { closeScreen(); }
