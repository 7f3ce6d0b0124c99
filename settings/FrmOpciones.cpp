/*
 * Builds the options screen in its constructor, loads the stored settings into it, and saves the
 * settings of the tab in front. The Construir methods create one frame per tab, stacked on the
 * same spot, with most controls starting disabled; Conectar then wires the signals and so must run
 * after all of them. Loading refreshes the shared OpcionesSistema and copies it into the boxes,
 * and the check box signals that this raises enable and colour the dependent controls. Saving goes
 * by tab index: it validates, asks for confirmation, writes, and reloads the screen after a
 * successful write.
 */
#include "settings/FrmOpciones.h"

#include "core/pantallas/Imagenes.h"
#include "core/servicios/Atrapar.h"
#include "core/servicios/Mensajes.h"
#include "core/datos/Opciones.h"
#include "core/pantallas/RutinasPantalla.h"
#include "settings/GrabacionOpciones.h"
#include "platform/widgets/BackColor.h"
#include "platform/widgets/Colors.h"
#include "platform/widgets/DirList.h"
#include "platform/widgets/DriveList.h"
#include "platform/widgets/FieldNavigator.h"
#include "platform/widgets/GradientButton.h"
#include "platform/widgets/MultiLineTextBox.h"
#include "platform/widgets/OptionButton.h"
#include "platform/widgets/TabStrip.h"
#include "platform/widgets/Tag.h"
#include "platform/widgets/TextBox.h"
#include "platform/widgets/Twips.h"
#include "platform/widgets/UpDown.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

using namespace widgets;
using namespace Qt::Literals::StringLiterals;

namespace {
// Both sizes are in twips and fit the window: with a left margin of 120, a frame 8685 wide leaves
// 120 free on the right of the 8925 window. The top at 495 plus 6375 ends at 6870, just above the
// note placed at 6900.
constexpr int AnchoMarco = 8685;
constexpr int AltoMarco = 6375;

// White marks a box that can be edited and light cyan one that is disabled. The handlers below
// change the colour together with the enabled state, so the two must be kept in step.
void Blanco(QWidget* w) { setBackColor(w, QColor(colors::White)); }
void Cian(QWidget* w) { setBackColor(w, QColor(colors::LightCyan)); }

// QWidget::font() gives a read-only font, so a copy is changed and set back; the widget's family
// and size are kept.
void Negrita(QWidget* w)
{
    QFont f = w->font();
    f.setBold(true);
    w->setFont(f);
}

// "5.00" as the old runtime wrote an amount: "5".
QString SinCerosFinales(QString t)
{
    // Zeros are stripped only when there is a decimal point; without this test "100" would shrink
    // to "1". With it, "0.50" becomes "0.5".
    if (t.contains(u'.')) {
        while (t.endsWith(u'0')) t.chop(1);
        // The point goes too when all the decimals were zeros: "5.00" is first cut to "5." and
        // then to "5".
        if (t.endsWith(u'.')) t.chop(1);
    }
    return t;
}

// Prepares a label for long notes and hands the same pointer back, so a call can be wrapped around
// make and followed by the placement. Plain text format keeps QLabel from reading any of the
// content as markup.
QLabel* Texto(QLabel* l)
{
    l->setWordWrap(true);
    l->setTextFormat(Qt::PlainText);
    return l;
}
}

// Every tab's frame comes from here with the same position and size, so the frames lie on top of
// each other and visibility alone decides which one is seen. The heading label takes the frame's
// name plus "Titulo", which keeps object names distinct.
QFrame* FrmOpciones::Marco(const QString& nombre, const QString& titulo)
{
    QFrame* marco = make<QFrame>(nombre, this);
    placeTw(marco, 120, 495, AnchoMarco, AltoMarco);
    marco->setFrameShape(QFrame::StyledPanel);
    QLabel* t = make<QLabel>(nombre + u"Titulo"_s, marco, titulo);
    placeTw(t, 120, 60, AnchoMarco - 240, 285);
    Negrita(t);
    return marco;
}

// The order of the steps matters: the builders fill the member pointers, the tab list then copies
// the frame pointers, and Conectar uses nearly all of the controls at the end. Moving a builder
// below the list would hand addTab a pointer that has not been set.
FrmOpciones::FrmOpciones()
{
    setObjectName(u"FrmOpciones"_s);
    setWindowTitle(u"Configurar Opciones de Fiduna"_s);
    setSizeTw(8925, 8010);

    TabStripOpciones = make<TabStrip>(u"TabStripOpciones"_s, this);
    placeTw(TabStripOpciones, 120, 120, AnchoMarco, 375);
    // Thirteen captions do not fit across the strip, so the tabs keep their natural width and
    // scroll buttons reach the rest.
    TabStripOpciones->setExpanding(false);
    TabStripOpciones->setUsesScrollButtons(true);

    ConstruirEmpresa();
    ConstruirTasas();
    ConstruirRequisitos();
    ConstruirVencimientos();
    ConstruirParrafos();
    ConstruirCargos();
    ConstruirImpresion();
    ConstruirSelladosYExportacion();

    // The position in this list is the tab index that GrabarOpciones switches on: 0 is the company
    // data, 1 the late-payment rate and 9 the printing options. Inserting or moving a row shifts
    // those numbers, and the switch must then be changed with it. The order is independent of the
    // order in which the builders ran: the promissory note frame is built with the other texts but
    // stands at index 10.
    const QList<std::pair<QString, QFrame*>> pestanias{
        {u"Datos de la empresa"_s, FrameEmpresa},
        {u"Tasa por mora"_s, FrameTasas},
        {u"Requisitos de Credito"_s, FrameRequisitos},
        {u"Vencimientos"_s, FrameComprobantes},
        {u"Texto de la carta reclamo"_s, FrameCartaReclamo},
        {u"Texto del libre deuda"_s, FrameLibreDeuda},
        {u"Gastos administrativos"_s, FrameGastos},
        {u"Seguros"_s, FrameSeguroVida},
        {u"Impuestos"_s, FrameImpuestos},
        {u"Impresion"_s, FrameImpresion},
        {u"Texto del pagare"_s, FrameMutuo},
        {u"Sellados"_s, FrameSellados},
        {u"Exportacion a Excel/PDF"_s, FrameExportacion},
    };
    for (const auto& [texto, marco] : pestanias) {
        TabStripOpciones->addTab(texto, marco);
        // Only the company frame starts visible, matching the first tab. Otherwise the frames
        // would show through in the order they were created.
        marco->setVisible(marco == FrameEmpresa);
    }

    QLabel* nota = make<QLabel>(u"LabelNota"_s, this,
                                u"(*) Para grabar los cambios de esta pestaña debe pulsar el boton [Grabar modificaciones]"_s);
    placeTw(nota, 120, 6900, AnchoMarco, 480);
    Negrita(nota);
    nota->setWordWrap(true);
    GGCmdAplicar = make<GradientButton>(u"GGCmdAplicar"_s, this, u"Grabar opciones"_s);
    placeTw(GGCmdAplicar, 120, 7440, 2055, 420);
    GGCmdAplicar->setToolTip(u"Graba las modificaciones de la pestaña actual"_s);
    GGCmdCerrar = make<GradientButton>(u"GGCmdCerrar"_s, this, u"Cerrar pantalla"_s, GradientButton::Preset::Green);
    placeTw(GGCmdCerrar, 6750, 7440, 2055, 420);
    GGCmdCerrar->setToolTip(u"Cierra la pantalla"_s);

    // Wiring comes last, so signals raised while tabs are added or design values are set reach no
    // handler during construction.
    Conectar();
}

// The boxes come from a table, one row each, and the loop below creates and places them. Unlike
// the controls on most other tabs they start enabled and white, because no check box governs them.
void FrmOpciones::ConstruirEmpresa()
{
    FrameEmpresa = Marco(u"FrameEmpresa"_s, u"Datos de su empresa:"_s);
    // Each row holds the address of a member pointer, so the loop can store the new box straight
    // into the class. Adding a field means adding a row here, and also extending the load, the
    // save and the navigation chain.
    struct Fila {
        TextBox** caja;
        const char16_t* nombre;
        const char16_t* etiqueta;
        int largo;
        const char16_t* ayuda;
    };
    const Fila filas[] = {
        {&TxtEmpresa, u"TxtEmpresa", u"Nombre de la empresa:", 50, u"Nombre de su empresa"},
        {&TxtCiudad, u"TxtCiudad", u"Ciudad:", 50, u"Ciudad donde reside su empresa"},
        {&TxtCuit, u"TxtCuit", u"Otros datos opcionales:", 50, u"Este texto aparecera al imprimir las cuotas de los creditos"},
        {&TxtIva, u"TxtIva", u"Otros datos opcionales:", 50, u"Este texto aparecera al imprimir cuotas"},
        {&TxtIngresosBrutos, u"TxtIngresosBrutos", u"Otros datos opcionales:", 50, u"Este texto aparecera al imprimir cuotas"},
        {&TxtDomicilio, u"TxtDomicilio", u"Direccion:", 50, u"Domicilio de su empresa"},
        {&TxtTelefono, u"TxtTelefono", u"Telefono/Fax:", 50, u"Telefonos-Fax de su empresa"},
        {&TxtEmail, u"TxtEmail", u"E-mail:", 50, u"Correo electronico de su empresa"},
        {&TxtWebsite, u"TxtWebsite", u"Website:", 50, u"Pagina web de su empresa"},
        {&TxtHorarioAtencion, u"TxtHorarioAtencion", u"Horario de atencion:", 100,
         u"Horarios de atencion al publico de su empresa"},
        {&TxtLugaresPago, u"TxtLugaresPago", u"Lugares de pago:", 100, u"Lugares habilitados para el pago de cuotas"},
    };
    // Rows are 420 twips apart. The e-mail box lands at 3420; the website row first steps back
    // from 3840 to 3420 and then forward again, so the opening hours follow at 3840. After the
    // last row y is 4680, which places the logo controls below.
    int y = 480;
    for (const Fila& f : filas) {
        const QString nombre = QString::fromUtf16(f.nombre);
        const bool web = nombre == u"TxtWebsite"_s;
        const bool correo = nombre == u"TxtEmail"_s;
        // The website sits on the e-mail's row, to its right.
        if (web) y -= 420;
        // Dropping the first three letters turns "TxtCiudad" into "LabelCiudad", so every name in
        // the table has to begin with a three-letter prefix.
        QLabel* l = make<QLabel>(u"Label"_s + nombre.mid(3), FrameEmpresa, QString::fromUtf16(f.etiqueta));
        placeTw(l, web ? 4920 : 240, y, web ? 840 : 2295, 315);
        *f.caja = make<TextBox>(nombre, FrameEmpresa);
        // The widths make the shared row line up with the others. The e-mail box ends at 2580 +
        // 2220 = 4800, before the website label at 4920, and the website box ends at 5760 + 2700 =
        // 8460, the same right edge as a full box at 2580 + 5880.
        placeTw(*f.caja, web ? 5760 : 2580, y, correo ? 2220 : (web ? 2700 : 5880), 315);
        (*f.caja)->setMaxLength(f.largo);
        (*f.caja)->setToolTip(QString::fromUtf16(f.ayuda));
        Blanco(*f.caja);
        y += 420;
    }
    CheckMostrarLogotipo = make<QCheckBox>(u"CheckMostrarLogotipo"_s, FrameEmpresa);
    CheckMostrarLogotipo->setText(u"Mostrar Logotipo en pantalla y reportes impresos"_s);
    placeTw(CheckMostrarLogotipo, 240, y + 120, 5055, 315);
    // Being disabled and hidden, this box takes its state from CargarOpciones, and saving the
    // company data writes that state back. The user's edits to the other fields therefore leave
    // the logo setting as it was loaded.
    CheckMostrarLogotipo->setEnabled(false);
    CheckMostrarLogotipo->setVisible(false);
    Image1 = make<QLabel>(u"Image1"_s, FrameEmpresa);
    placeTw(Image1, 6960, y + 60, 1455, 1455);
    Image1->setPixmap(EmblemaFiduna(QSize(twips(1455), twips(1455))));
    Image1->setToolTip(u"Aqui va el logotipo de su empresa"_s);
    // Starts hidden to agree with the unticked box. The toggled signal fires only on a change, so
    // a stored "no" would not hide the picture if it began visible.
    Image1->setVisible(false);
}

// Both groups start with their boxes disabled. The rate group is switched by CheckAplicarMora,
// while the grace group keeps its built state and its box is set to 0 on load and before each save
// of the rates.
void FrmOpciones::ConstruirTasas()
{
    FrameTasas = Marco(u"FrameTasas"_s, u"Tasas por mora:"_s);
    QGroupBox* anual = make<QGroupBox>(u"FrameTasaAnual"_s, FrameTasas);
    anual->setTitle(u"Tasa anual por mora:"_s);
    placeTw(anual, 240, 480, 8205, 1815);
    CheckAplicarMora = make<QCheckBox>(u"CheckAplicarMora"_s, anual);
    CheckAplicarMora->setText(u"Aplicar interes por mora a las cuotas atrasadas %"_s);
    placeTw(CheckAplicarMora, 240, 360, 4890, 315);
    TxtTasaMora = make<TextBox>(u"TxtTasaMora"_s, anual);
    placeTw(TxtTasaMora, 5160, 345, 1095, 315);
    setTag(TxtTasaMora, u"N"_s);
    TxtTasaMora->setMaxLength(5);
    TxtTasaMora->setLocked(true);
    // The box and its arrow must start disabled because the check box starts unticked: if the
    // stored option is also off, no toggled signal fires and nothing would disable them later.
    TxtTasaMora->setEnabled(false);
    TxtTasaMora->setToolTip(u"Tasa de interes anual que se aplica a las  cuotas atrasadas"_s);
    Cian(TxtTasaMora);
    // The arrow is given the box to work on and a range of 0 to 99, the same limits that
    // DatosTasasOk names in its message.
    UpDown2 = make<UpDown>(u"UpDown2"_s, anual, TxtTasaMora, 0, 99);
    placeTw(UpDown2, 6255, 345, 255, 315);
    UpDown2->setEnabled(false);
    // setGeometry takes pixels, so each figure goes through twips() here, whereas placeTw takes
    // twips directly. Mixing the two up gives a label of the wrong size and place.
    Texto(make<QLabel>(u"LabelNotaMora"_s, anual,
                       u"(*) Con esta tasa anual se calcula la tasa diaria y se la multiplica por los dias de mora que tenga una cuota."_s))
        ->setGeometry(twips(240), twips(840), twips(7725), twips(735));

    QGroupBox* gracia = make<QGroupBox>(u"FrameDiasGracia"_s, FrameTasas);
    gracia->setTitle(u"Dias de gracia:"_s);
    placeTw(gracia, 240, 2460, 8205, 1815);
    CheckDiasGracia = make<QCheckBox>(u"CheckDiasGracia"_s, gracia);
    CheckDiasGracia->setText(u"Aplicar dias de gracia luego del vencimiento"_s);
    placeTw(CheckDiasGracia, 240, 360, 4815, 315);
    CheckDiasGracia->setEnabled(false);
    TxtDiasGracia = make<TextBox>(u"TxtDiasGracia"_s, gracia);
    placeTw(TxtDiasGracia, 5160, 345, 735, 315);
    TxtDiasGracia->setMaxLength(2);
    TxtDiasGracia->setEnabled(false);
    TxtDiasGracia->setToolTip(u"Dias de gracia antes de calcular mora"_s);
    Cian(TxtDiasGracia);
    UpDown1 = make<UpDown>(u"UpDown1"_s, gracia, nullptr, 0, 99);
    placeTw(UpDown1, 5895, 345, 255, 315);
    UpDown1->setEnabled(false);
    Texto(make<QLabel>(u"LabelNotaGracia"_s, gracia,
                       u"(*) Superados estos dias de prorroga, se aplicara el interes por mora a las cuotas atrasadas."_s))
        ->setGeometry(twips(240), twips(840), twips(7725), twips(735));
}

// Creates nine check boxes from a table, each with its caption in a separate label. All are
// disabled, so the ticks shown are the initial states given in the table.
void FrmOpciones::ConstruirRequisitos()
{
    FrameRequisitos = Marco(u"FrameRequisitos"_s, u"Requisitos generales de credito: "_s);
    // The marcada field is the tick the box is created with. CargarOpciones does not touch these
    // boxes, so that value stays on the screen.
    struct Fila {
        QCheckBox** caja;
        const char16_t* nombre;
        const char16_t* etiqueta;
        bool marcada;
        const char16_t* ayuda;
    };
    const Fila filas[] = {
        {&CheckClienteSimultaneo, u"CheckClienteSimultaneo", u"Permitir clientes con creditos simultaneos", true,
         u"Permite que un cliente tenga mas de un credito simultaneo vigente"},
        {&CheckClienteJudicial, u"CheckClienteJudicial", u"Otorgar creditos a clientes con creditos bloqueados", true,
         u"Permite registrar creditos a clientes que tienen otros creditos en tramite legal"},
        {&CheckGarante, u"CheckGarante", u"Exigir garante al registrar clientes", false,
         u"Si marca la casilla se exigira un garante al otorgar un nuevo credito"},
        {&CheckFinalizarAutomaticamente, u"CheckFinalizarAutomaticamente", u"Finalizar creditos automaticamente", false,
         u"Al cobrar la ultima cuota o al refinanciarlo finaliza el credito"},
        {&CheckPagarCuotasDesordenadas, u"CheckPagarCuotasDesordenadas", u"Permitir cobrar cuotas salteadas", true,
         u"Si permite que se cobren cuotas teniendo impagas anteriores"},
        {&CheckAplicarCobrosParciales, u"CheckAplicarCobrosParciales", u"Permitir cobros parciales", false,
         u"Si marca la casilla se podra cobrar cuotas en forma parcial"},
        {&CheckRedondear, u"CheckRedondear", u"Redondear el importe de las cuotas", false,
         u"Si marca la casilla se redondearan las cuotas de los nuevos creditos"},
        {&CheckCreditosDiferidos, u"CheckCreditosDiferidos", u"Permitir registrar creditos viejos", false,
         u"Si permite registrar creditos anteriores a la fecha"},
        {&CheckCobrosDiferidos, u"CheckCobrosDiferidos", u"Permitir cobrar cuotas viejas", false,
         u"Si permite cobrar cuotas con fechas anteriores a la fecha"},
    };
    // Rows are 480 twips apart: the first is at 480, the ninth at 4320, and y leaves the loop at
    // 4800, so the note sits at 4920. A further row moves the note down by itself.
    int y = 480;
    for (const Fila& f : filas) {
        const QString nombre = QString::fromUtf16(f.nombre);
        *f.caja = make<QCheckBox>(nombre, FrameRequisitos);
        placeTw(*f.caja, 360, y, 255, 255);
        (*f.caja)->setChecked(f.marcada);
        (*f.caja)->setEnabled(false);
        (*f.caja)->setToolTip(QString::fromUtf16(f.ayuda));
        // Cutting five letters removes "Check", so "CheckGarante" gives "LabelGarante". The
        // caption is a label of its own and so is not greyed along with the disabled box.
        QLabel* l = make<QLabel>(u"Label"_s + nombre.mid(5), FrameRequisitos, QString::fromUtf16(f.etiqueta));
        placeTw(l, 720, y, 7000, 285);
        y += 480;
    }
    Texto(make<QLabel>(u"LabelNotaRequisitos"_s, FrameRequisitos,
                       u"Estos requisitos se aplicaran al momento de registrar creditos."_s))
        ->setGeometry(twips(360), twips(y + 120), twips(7800), twips(315));
}

// Three groups are stacked in one frame: the second due date, the non-working days, and the
// direction in which a working day is searched for. All their inputs are disabled together at the
// end.
void FrmOpciones::ConstruirVencimientos()
{
    FrameComprobantes = Marco(u"FrameComprobantes"_s, u"Vencimientos:"_s);
    QGroupBox* segundo = make<QGroupBox>(u"FrameSegundoVencimiento"_s, FrameComprobantes);
    segundo->setTitle(u"Segundo vencimiento de cuotas:"_s);
    placeTw(segundo, 240, 480, 8205, 1935);
    CheckAplicarSegundoVencimiento = make<QCheckBox>(u"CheckAplicarSegundoVencimiento"_s, segundo);
    CheckAplicarSegundoVencimiento->setText(u"Aplicar segundo vencimiento de cuotas con el siguiente porcentaje"_s);
    CheckAplicarSegundoVencimiento->setToolTip(u"Habilita que se utilice el segundo vencimiento de facturas"_s);
    placeTw(CheckAplicarSegundoVencimiento, 240, 360, 6435, 315);
    make<QLabel>(u"LabelPorcentaje2"_s, segundo, u"%:"_s)->setGeometry(twips(6720), twips(360), twips(300), twips(315));
    TxtVencimiento2Porcentaje = make<TextBox>(u"TxtVencimiento2Porcentaje"_s, segundo);
    placeTw(TxtVencimiento2Porcentaje, 7080, 345, 735, 315);
    TxtVencimiento2Porcentaje->setText(u"0"_s);
    setTag(TxtVencimiento2Porcentaje, u"N"_s);
    TxtVencimiento2Porcentaje->setMaxLength(5);
    TxtVencimiento2Porcentaje->setLocked(true);
    TxtVencimiento2Porcentaje->setToolTip(
        u"Porcentaje fijo que se suma al monto del 1º vto(el % se calcula sobre el importe del 1º vto)"_s);
    // The arrow's upper limit of 99999 has five digits, which matches the five characters the box
    // accepts.
    UpDown19 = make<UpDown>(u"UpDown19"_s, segundo, TxtVencimiento2Porcentaje, 0, 99999);
    placeTw(UpDown19, 7815, 345, 255, 315);
    Texto(make<QLabel>(u"LabelNotaSegundo"_s, segundo,
                       u"(*) El porcentaje anterior se calculara sobre el importe del 1º vencimiento, y en base a ello se obtendra el importe del segundo vencimiento de cada cuota."_s))
        ->setGeometry(twips(240), twips(840), twips(7725), twips(855));

    QGroupBox* inhabiles = make<QGroupBox>(u"FrameDiasNoHabiles"_s, FrameComprobantes);
    inhabiles->setTitle(u"Dias no habiles:"_s);
    placeTw(inhabiles, 240, 2520, 8205, 1575);
    CheckAplicarVencimientoSabados = make<QCheckBox>(u"CheckAplicarVencimientoSabados"_s, inhabiles);
    CheckAplicarVencimientoSabados->setText(u"Aplicar vencimientos de cuotas los dias sabados"_s);
    CheckAplicarVencimientoSabados->setToolTip(u"Establece si las cuotas pueden vencer los dias sabados"_s);
    placeTw(CheckAplicarVencimientoSabados, 240, 360, 7000, 315);
    Check2 = make<QCheckBox>(u"Check2"_s, inhabiles);
    Check2->setText(u"Aplicar vencimiento de cuotas los dias domingos"_s);
    placeTw(Check2, 240, 720, 7000, 315);
    Check3 = make<QCheckBox>(u"Check3"_s, inhabiles);
    Check3->setText(u"Aplicar vencimiento de cuotas los dias feriados"_s);
    placeTw(Check3, 240, 1080, 7000, 315);

    QGroupBox* adelante = make<QGroupBox>(u"FrameAdelante"_s, FrameComprobantes);
    placeTw(adelante, 240, 4200, 8205, 1575);
    Check4 = make<QCheckBox>(u"Check4"_s, adelante);
    Check4->setText(u"Aplicar vencimientos solo hacia adelante"_s);
    placeTw(Check4, 240, 300, 7000, 315);
    Texto(make<QLabel>(u"LabelNotaAdelante"_s, adelante,
                       u"(*) Si esta casilla esta marcada se buscara el dia habil siempre hacia adelante. De lo contrario se buscara el dia habil mas cercano hacia adelante o hacia atras."_s))
        ->setGeometry(twips(240), twips(720), twips(7725), twips(735));
    // The element type is spelled out because the list mixes check boxes, a text box and an arrow;
    // the compiler cannot deduce a common pointer type from a bare braced list.
    for (QWidget* w : std::initializer_list<QWidget*>{CheckAplicarSegundoVencimiento, TxtVencimiento2Porcentaje, UpDown19,
                                                      CheckAplicarVencimientoSabados, Check2, Check3, Check4})
        w->setEnabled(false);
    Cian(TxtVencimiento2Porcentaje);
}

// The claim letter, the debt clearance certificate and the promissory note share one layout,
// driven by a table. The loop must finish before the two extra check boxes are made, since their
// parent FrameMutuo is created inside it.
void FrmOpciones::ConstruirParrafos()
{
    // The double pointers are addresses of class members, which the loop fills. The texts are
    // UTF-16 literals and are turned into QString only when a control needs them.
    struct Pestania {
        QFrame** marco;
        const char16_t* nombreMarco;
        const char16_t* titulo;
        MultiLineTextBox** caja;
        const char16_t* nombreCaja;
        const char16_t* ayuda;
        GradientButton** boton;
        const char16_t* nombreBoton;
        const char16_t* encabezado;
        const char16_t* etiquetas;
        const char16_t* nota;
    };
    const Pestania pestanias[] = {
        {&FrameCartaReclamo, u"FrameCartaReclamo", u"Texto de la carta reclamo:", &TxtTextoCartaReclamo,
         u"TxtTextoCartaReclamo", u"Texto de la carta reclamo", &CmdRestablecerCarta, u"CmdRestablecerCarta",
         u"Etiquetas que se pueden insertar en el texto: (En mayusculas y entre corchetes)",
         u"[NOMBRECLIENTE], [DOMICILIOCLIENTE], [IMPORTEDEUDA], [CIUDADCLIENTE], [FECHA], [DOMICILIOEMPRESA], [CIUDADEMPRESA].",
         u"(*)Al imprimir La Carta Reclamo, el sistema reemplazara las etiquetas por los datos del cliente correspondiente."},
        {&FrameLibreDeuda, u"FrameLibreDeuda", u"Texto del certificado de libre deuda:", &TxtTextoLibreDeuda,
         u"TxtTextoLibreDeuda", u"Texto del libre deuda", &CmdRestablecerLibreDeuda, u"CmdRestablecerLibreDeuda",
         u"Etiquetas que se pueden incluir en el texto: (En mayusculas y entre corchetes)",
         u"[NOMBRECLIENTE], [FECHA], [DOCUMENTOCLIENTE], [DOMICILIOCLIENTE], [CIUDADCLIENTE], [DOMICILIOEMPRESA], [CIUDADEMPRESA].",
         u"Al imprimir el Libre Deuda se reemplazaran las etiquetas por los datos del cliente correspondiente."},
        {&FrameMutuo, u"FrameMutuo", u"Texto del pagare:", &TxtPagare, u"TxtPagare", u"Texto del acuerdo mutuo/pagare",
         &CmdPredeterminadoAcuerdo, u"CmdPredeterminadoAcuerdo",
         u"Etiquetas que se pueden insertar en el texto: (Deben ir en mayusculas y entre corchetes)",
         u"[NOMBRECLIENTE], [DOCUMENTOCLIENTE], [CIUDADCLIENTE], [CANTCUOTAS], [IMPORTECUOTA], [PRIMERVENCIMIENTO], [IMPORTEPRESTAMO], [TOTALCREDITO], [CIUDADEMPRESA], [DOMICILIOEMPRESA], [FECHA].",
         u"Al imprimir el pagare, el sistema reemplazara las etiquetas con los datos del cliente correspondiente."},
    };
    for (const Pestania& p : pestanias) {
        const QString nombre = QString::fromUtf16(p.nombreMarco);
        *p.marco = Marco(nombre, QString::fromUtf16(p.titulo));
        // The promissory note's longer heading and tag list take more lines, and its two check boxes sit below.
        const bool mutuo = p.marco == &FrameMutuo;
        *p.caja = make<MultiLineTextBox>(QString::fromUtf16(p.nombreCaja), *p.marco);
        // The note's editor is shorter to free room below. In both layouts the button starts 75
        // twips under the editor: 420 + 2775 = 3195 against 3270, and 420 + 3615 = 4035 against
        // 4110.
        placeTw(*p.caja, 240, 420, 8205, mutuo ? 2775 : 3615);
        (*p.caja)->setToolTip(QString::fromUtf16(p.ayuda));
        (*p.caja)->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        (*p.caja)->setEnabled(false);
        Cian(*p.caja);
        *p.boton = make<GradientButton>(QString::fromUtf16(p.nombreBoton), *p.marco, u"Texto Predeterminado"_s);
        placeTw(*p.boton, 6390, mutuo ? 3270 : 4110, 2055, 375);
        (*p.boton)->setToolTip(u"Restablece el texto predeterminado del sistema"_s);
        (*p.boton)->switchOn(false);
        // The three labels are stacked from here. For the promissory note the tags start at 3720 +
        // 450 + 15 = 4185 and the closing note at 4185 + 690 + 45 = 4920, ending at 5415, just
        // clear of the check boxes at 5520. For the other two texts the closing note runs from
        // 5460 to 5955, inside the 6375 of the frame.
        const int y = mutuo ? 3720 : 4560;
        const int altoEncabezado = mutuo ? 450 : 285;
        const int altoEtiquetas = mutuo ? 690 : 555;
        QLabel* e = Texto(make<QLabel>(nombre + u"Encabezado"_s, *p.marco, QString::fromUtf16(p.encabezado)));
        placeTw(e, 240, y, 8205, altoEncabezado);
        Negrita(e);
        const int yEtiquetas = y + altoEncabezado + 15;
        placeTw(Texto(make<QLabel>(nombre + u"Etiquetas"_s, *p.marco, QString::fromUtf16(p.etiquetas))), 240, yEtiquetas,
                8205, altoEtiquetas);
        placeTw(Texto(make<QLabel>(nombre + u"Nota"_s, *p.marco, QString::fromUtf16(p.nota))), 240,
                yEtiquetas + altoEtiquetas + 45, 8205, 495);
    }
    Check5 = make<QCheckBox>(u"Check5"_s, FrameMutuo);
    Check5->setText(u"Incluir lista de cuotas en el pagare"_s);
    placeTw(Check5, 240, 5520, 4000, 315);
    Check6 = make<QCheckBox>(u"Check6"_s, FrameMutuo);
    Check6->setText(u"Incluir datos del garante en el pagare"_s);
    placeTw(Check6, 4320, 5520, 4000, 315);
    // Both boxes are shown ticked and disabled. Two pointers of the same type allow a plain braced
    // list here.
    for (QCheckBox* c : {Check5, Check6}) {
        c->setChecked(true);
        c->setEnabled(false);
    }
    // Lets eventFilter see this editor's events, which is how its text gets trimmed when the focus
    // leaves it. The other two editors are not watched.
    TxtTextoLibreDeuda->installEventFilter(this);
}

// Builds three tabs from one table. Each has a main switch, four radio buttons with a box and an
// arrow, two check boxes and a note. Only the first option of the expenses tab is later enabled by
// a handler; the other controls keep the disabled state given here.
void FrmOpciones::ConstruirCargos()
{
    // Expenses, insurance and taxes share one layout.
    struct Opcion {
        QRadioButton** opcion;
        const char16_t* nombreOpcion;
        const char16_t* etiqueta;
        TextBox** caja;
        const char16_t* nombreCaja;
        // Zero means that no length limit is set on the box, not that the box accepts nothing.
        int largo;
        // Decides two things at once: whether the box gets the "N" tag and whether it is locked. A
        // row with false gives a box with neither.
        bool conTag;
        UpDown** flecha;
        const char16_t* nombreFlecha;
        // When true the arrow is handed the box beside it; when false it receives a null pointer
        // and is tied to no box. The arrow is created and placed either way.
        bool ligada;
        int maximo;
    };
    // Every tab has exactly four options because the array size is fixed, and the placement of the
    // controls underneath relies on the height those four rows take.
    struct Pestania {
        QFrame** marco;
        const char16_t* nombreMarco;
        const char16_t* titulo;
        QCheckBox** interruptor;
        const char16_t* nombreInterruptor;
        const char16_t* textoInterruptor;
        const char16_t* ayudaInterruptor;
        Opcion opciones[4];
        QCheckBox** cuota1;
        const char16_t* nombreCuota1;
        const char16_t* textoCuota1;
        QCheckBox** refinanciacion;
        const char16_t* nombreRefinanciacion;
        const char16_t* textoRefinanciacion;
        const char16_t* nota;
    };
    const Pestania pestanias[] = {
        {&FrameGastos, u"FrameGastos", u"Gastos administrativos", &CheckAplicarGastos, u"CheckAplicarGastos",
         u"Aplicar gastos administrativos a cada cuota", u"Aplica gastos administrativos a los creditos nuevos",
         {{&Option1, u"Option1", u"Importe fijo por cada cuota                         $:", &Text2, u"Text2", 2, true,
           &UpDown3, u"UpDown3", true, 99},
          {&OptionImporteGastos, u"OptionImporteGastos", u"Importe a dividir entre las cuotas                $:",
           &TxtImporteGastos, u"TxtImporteGastos", 9, true, &UpDown7, u"UpDown7", true, 10000},
          {&OptionPorcentajeGastosCapital, u"OptionPorcentajeGastosCapital",
           u"Porcentaje del capital de cada cuota            %:", &TxtPorcentajeGastosCapital,
           u"TxtPorcentajeGastosCapital", 2, true, &UpDown8, u"UpDown8", true, 99},
          {&Option5, u"Option5", u"Porcentaje del interes de cada cuota            %:", &Text5, u"Text5", 0, false,
           &UpDown12, u"UpDown12", false, 99}},
         &CheckGastosCuota1, u"CheckGastosCuota1", u"Aplicar todo el gasto en la primer cuota",
         &CheckNoAplicarGastosRefinanciacion, u"CheckNoAplicarGastosRefinanciacion",
         u"No aplicar gastos a las refinanciaciones",
         u"Si aplica Gastos Administrativos, estos se agregaran a los nuevos creditos que se registren."},
        {&FrameSeguroVida, u"FrameSeguroVida", u"Seguros:", &CheckAplicarSeguro, u"CheckAplicarSeguro",
         u"Aplicar seguros a cada cuota", u"Aplica seguro a las facturas de los nuevos creditos",
         {{&Option2, u"Option2", u"Importe fijo por cuota                                 $:", &Text3, u"Text3", 2, true,
           &UpDown4, u"UpDown4", false, 99},
          {&OptionImporteSeguro, u"OptionImporteSeguro", u"Importe a dividir entre las cuotas del credito $:",
           &TxtImporteSeguro, u"TxtImporteSeguro", 9, true, &UpDown10, u"UpDown10", true, 10000},
          {&OptionPorcentajeSeguroCapital, u"OptionPorcentajeSeguroCapital",
           u"Porcentaje del capital de la cuota                 %:", &TxtPorcentajeSeguroCapital,
           u"TxtPorcentajeSeguroCapital", 2, true, &UpDown11, u"UpDown11", true, 99},
          {&Option6, u"Option6", u"Porcentaje del interes de la cuota                 %:", &Text6, u"Text6", 0, false,
           &UpDown14, u"UpDown14", false, 99}},
         &CheckSegurosCuota1, u"CheckSegurosCuota1", u"Aplicar todo el seguro en la primer cuota",
         &CheckNoAplicarSegurosRefinanciacion, u"CheckNoAplicarSegurosRefinanciacion",
         u"No aplicar seguro a las refinanciaciones",
         u"Si aplica Seguros, estos se agregaran a los nuevos creditos que se registren."},
        {&FrameImpuestos, u"FrameImpuestos", u"Impuestos:", &CheckAplicarImpuestos, u"CheckAplicarImpuestos",
         u"Aplicar impuestos a cada cuota", u"Aplica impuestos a las cuotas de los nuevos creditos",
         {{&Option3, u"Option3", u"Importe fijo por cuota                                 $:", &Text4, u"Text4", 2, true,
           &UpDown5, u"UpDown5", false, 99},
          {&OptionImporteImpuestos, u"OptionImporteImpuestos", u"Importe a dividir entre las cuotas                $:",
           &TxtImporteImpuestos, u"TxtImporteImpuestos", 9, true, &UpDown13, u"UpDown13", true, 10000},
          {&OptionPorcentajeImpuestosCapital, u"OptionPorcentajeImpuestosCapital",
           u"Porcentaje del capital de cada cuota            %:", &TxtPorcentajeImpuestosCapital,
           u"TxtPorcentajeImpuestosCapital", 2, true, &UpDown24, u"UpDown24", true, 99},
          {&Option7, u"Option7", u"Porcentaje del interes de cada cuota            %:", &Text7, u"Text7", 0, false,
           &UpDown15, u"UpDown15", false, 99}},
         &CheckImpuestosCuota1, u"CheckImpuestosCuota1", u"Aplicar todo el impuesto en la  primer cuota",
         &CheckNoAplicarImpuestosRefinanciacion, u"CheckNoAplicarImpuestosRefinanciacion",
         u"No aplicar impuestos a las refinanciaciones",
         u"Si aplica impuestos, estos se agregaran a los nuevos creditos que se registren."},
    };
    for (const Pestania& p : pestanias) {
        *p.marco = Marco(QString::fromUtf16(p.nombreMarco), QString::fromUtf16(p.titulo));
        // The radio buttons are made with this frame as parent, and Qt makes radio buttons with
        // the same parent exclude each other. Choosing an option on one tab therefore leaves the
        // other two tabs alone.
        QFrame* m = *p.marco;
        *p.interruptor = make<QCheckBox>(QString::fromUtf16(p.nombreInterruptor), m);
        (*p.interruptor)->setText(QString::fromUtf16(p.textoInterruptor));
        (*p.interruptor)->setToolTip(QString::fromUtf16(p.ayudaInterruptor));
        Negrita(*p.interruptor);
        placeTw(*p.interruptor, 240, 480, 6000, 315);
        (*p.interruptor)->setEnabled(false);
        // The options stand at 1020, 1500, 1980 and 2460, so y ends at 2940. The two check boxes
        // then go to 3180 and 3600 and the note to 4200.
        int y = 1020;
        for (const Opcion& o : p.opciones) {
            *o.opcion = make<QRadioButton>(QString::fromUtf16(o.nombreOpcion), m);
            (*o.opcion)->setText(QString::fromUtf16(o.etiqueta));
            placeTw(*o.opcion, 480, y, 5055, 315);
            (*o.opcion)->setEnabled(false);
            *o.caja = make<TextBox>(QString::fromUtf16(o.nombreCaja), m);
            placeTw(*o.caja, 5640, y, 1215, 315);
            if (o.conTag) setTag(*o.caja, u"N"_s);
            if (o.largo) (*o.caja)->setMaxLength(o.largo);
            (*o.caja)->setLocked(o.conTag);
            (*o.caja)->setText(u"0"_s);
            (*o.caja)->setEnabled(false);
            Cian(*o.caja);
            *o.flecha = make<UpDown>(QString::fromUtf16(o.nombreFlecha), m, o.ligada ? *o.caja : nullptr, 0, o.maximo);
            // The arrow touches its box: 5640 + 1215 = 6855. A change to the box's width or
            // position has to be carried over here.
            placeTw(*o.flecha, 6855, y, 255, 315);
            (*o.flecha)->setEnabled(false);
            y += 480;
        }
        (*p.opciones[0].opcion)->setChecked(true);  // the design's selected option
        *p.cuota1 = make<QCheckBox>(QString::fromUtf16(p.nombreCuota1), m);
        (*p.cuota1)->setText(QString::fromUtf16(p.textoCuota1));
        placeTw(*p.cuota1, 480, y + 240, 6000, 315);
        *p.refinanciacion = make<QCheckBox>(QString::fromUtf16(p.nombreRefinanciacion), m);
        (*p.refinanciacion)->setText(QString::fromUtf16(p.textoRefinanciacion));
        placeTw(*p.refinanciacion, 480, y + 660, 6000, 315);
        // The first option was ticked above, before any signal is connected, so Option1_Click does
        // not run at this stage. CheckAplicarGastos_Click has to allow for that tick later.
        for (QCheckBox* c : {*p.cuota1, *p.refinanciacion}) c->setEnabled(false);
        placeTw(Texto(make<QLabel>(QString::fromUtf16(p.nombreMarco) + u"Nota"_s, m, QString::fromUtf16(p.nota))), 480,
                y + 1260, 7800, 555);
    }
}

// The upper group holds the coupon model and what is printed on it, the lower one the receipt
// numbering. On this tab the first model's box and the receipt switch are left enabled, and the
// number box follows the receipt switch.
void FrmOpciones::ConstruirImpresion()
{
    FrameImpresion = Marco(u"FrameImpresion"_s, u"Opciones de impresion:"_s);
    QGroupBox* cupones = make<QGroupBox>(u"FrameModeloCupones"_s, FrameImpresion);
    cupones->setTitle(u"Modelo de cupones de cuotas:"_s);
    placeTw(cupones, 240, 420, 8205, 4095);
    CheckNoImprimirDatosEmpresa = make<QCheckBox>(u"CheckNoImprimirDatosEmpresa"_s, cupones);
    CheckNoImprimirDatosEmpresa->setText(u"No imprimir datos de empresa"_s);
    CheckNoImprimirDatosEmpresa->setToolTip(
        u"Si marca la casilla no se mostraran datos de la empresa (nombre,iva,cuit, etc)"_s);
    placeTw(CheckNoImprimirDatosEmpresa, 240, 300, 3855, 315);
    CheckRecargoRefinanciacion = make<QCheckBox>(u"CheckRecargoRefinanciacion"_s, cupones);
    CheckRecargoRefinanciacion->setText(u"Imprimir en blanco y negro"_s);
    placeTw(CheckRecargoRefinanciacion, 240, 630, 3855, 315);
    CheckImprimirCodebar = make<QCheckBox>(u"CheckImprimirCodebar"_s, cupones);
    CheckImprimirCodebar->setText(u"Imprimir codigo de barras"_s);
    CheckImprimirCodebar->setToolTip(u"Establece si al imprimir cuotas se imprimira o no el codigo de barras"_s);
    placeTw(CheckImprimirCodebar, 4200, 300, 3855, 315);
    CheckModeloFactura1 = make<QCheckBox>(u"CheckModeloFactura1"_s, cupones);
    CheckModeloFactura1->setText(u"1º modelo de cupon (4 cuotas por hoja)"_s);
    CheckModeloFactura1->setToolTip(u"Selecciona el 2º modelo de recibo"_s);
    // Both captions are too long to share a row: one above the other, then the two pictures.
    placeTw(CheckModeloFactura1, 240, 960, 4200, 315);
    ImageFactura1 = make<QLabel>(u"ImageFactura1"_s, cupones);
    placeTw(ImageFactura1, 720, 1680, 2400, 2280);
    // The picture is drawn at the label's own size converted to pixels, so it fills the label
    // without scaling. The first argument is the number of coupons per sheet: 4 here and 1 for the
    // second model.
    ImageFactura1->setPixmap(ModeloCupon(4, QSize(twips(2400), twips(2280))));
    ImageFactura1->setToolTip(u"Este modelo imprime cuatro cuotas por hoja"_s);
    CheckModeloFactura2 = make<QCheckBox>(u"CheckModeloFactura2"_s, cupones);
    CheckModeloFactura2->setText(u"2º Modelo de cupon (1 cuota por hoja con dos talones)"_s);
    CheckModeloFactura2->setToolTip(u"Selecciona el 1º modelo de recibo"_s);
    placeTw(CheckModeloFactura2, 240, 1290, 5700, 315);
    ImageFactura2 = make<QLabel>(u"ImageFactura2"_s, cupones);
    placeTw(ImageFactura2, 4680, 1680, 2400, 2280);
    ImageFactura2->setPixmap(ModeloCupon(1, QSize(twips(2400), twips(2280))));
    ImageFactura2->setToolTip(u"Este modelo imprime una sola cuota por hoja"_s);
    // CheckModeloFactura1 is left out of this list and stays enabled. The bar code box is in it,
    // so GrabarOpciones writes back the value that was loaded.
    for (QWidget* w : std::initializer_list<QWidget*>{CheckNoImprimirDatosEmpresa, CheckRecargoRefinanciacion,
                                                      CheckImprimirCodebar, CheckModeloFactura2, ImageFactura2})
        w->setEnabled(false);

    QGroupBox* recibos = make<QGroupBox>(u"FrameNumeracionRecibos"_s, FrameImpresion);
    recibos->setTitle(u"Numeracion de recibos:"_s);
    placeTw(recibos, 240, 4620, 8205, 1575);
    CheckAplicarRecibo = make<QCheckBox>(u"CheckAplicarRecibo"_s, recibos);
    CheckAplicarRecibo->setText(u"Habilitar el uso de recibos"_s);
    CheckAplicarRecibo->setToolTip(
        u"Al marcar esta casilla se le preguntara si desea imprimir el recibo al momento de cobrar cuotas"_s);
    placeTw(CheckAplicarRecibo, 240, 300, 3600, 315);
    make<QLabel>(u"LabelNumeroInicial"_s, recibos, u"Numero inicial:"_s)
        ->setGeometry(twips(4200), twips(300), twips(1500), twips(285));
    TxtNumRecibo = make<TextBox>(u"TxtNumRecibo"_s, recibos);
    placeTw(TxtNumRecibo, 5700, 285, 1455, 315);
    TxtNumRecibo->setMaxLength(7);
    // Disabled to agree with the unticked receipt switch; CheckAplicarRecibo_Click enables it when
    // the stored option or the user ticks that switch.
    TxtNumRecibo->setEnabled(false);
    TxtNumRecibo->setToolTip(
        u"Numero de inicio de la numeracion de los recibos que se entregan al cliente luego de cobrar cuotas"_s);
    Cian(TxtNumRecibo);
    Texto(make<QLabel>(u"LabelNotaRecibos"_s, recibos, u"(*) Los recibos se emiten luego de registrar un cobro de cuotas."_s))
        ->setGeometry(twips(240), twips(780), twips(7725), twips(555));
}

// Builds the last two tabs. The folder group ends at 900 + 3600 = 4500, and the current folder is
// shown beneath it in a locked box.
void FrmOpciones::ConstruirSelladosYExportacion()
{
    FrameSellados = Marco(u"FrameSellados"_s, u"Sellados:"_s);
    make<QLabel>(u"LabelSellados"_s, FrameSellados, u"Importe de sellados  por cuota    $:"_s)
        ->setGeometry(twips(480), twips(600), twips(3600), twips(315));
    Text1 = make<TextBox>(u"Text1"_s, FrameSellados);
    placeTw(Text1, 4200, 585, 1215, 315);
    Text1->setText(u"0"_s);
    Cian(Text1);
    UpDown9 = make<UpDown>(u"UpDown9"_s, FrameSellados, nullptr, 0, 99);
    placeTw(UpDown9, 5415, 585, 255, 315);
    Check1 = make<QCheckBox>(u"Check1"_s, FrameSellados);
    Check1->setText(u"Cargar sellados solo a  la primer cuota"_s);
    placeTw(Check1, 480, 1080, 6000, 315);
    Texto(make<QLabel>(u"LabelNotaSellados"_s, FrameSellados,
                       u"Si aplica sellados, estos se agregaran a los nuevos creditos que se registren."_s))
        ->setGeometry(twips(480), twips(1560), twips(7800), twips(555));
    for (QWidget* w : std::initializer_list<QWidget*>{Text1, UpDown9, Check1}) w->setEnabled(false);

    FrameExportacion = Marco(u"FrameExportacion"_s, u"Carpeta de Exportacion a Excel/PDF:"_s);
    CheckExportacion = make<QCheckBox>(u"CheckExportacion"_s, FrameExportacion);
    CheckExportacion->setText(u"Cambiar la carpeta de exportacion"_s);
    Negrita(CheckExportacion);
    placeTw(CheckExportacion, 240, 480, 5000, 315);
    QGroupBox* carpeta = make<QGroupBox>(u"FrameCarpetaExportacion"_s, FrameExportacion);
    placeTw(carpeta, 240, 900, 5300, 3600);
    make<QLabel>(u"LabelUnidad"_s, carpeta, u"Seleccione la unidad de disco:"_s)
        ->setGeometry(twips(120), twips(240), twips(5000), twips(285));
    Drive1 = make<DriveList>(u"Drive1"_s, carpeta);
    placeTw(Drive1, 120, 540, 5055, 315);
    make<QLabel>(u"LabelCarpeta"_s, carpeta, u"Seleccione la carpeta:"_s)
        ->setGeometry(twips(120), twips(960), twips(5000), twips(285));
    Dir1 = make<DirList>(u"Dir1"_s, carpeta);
    placeTw(Dir1, 120, 1260, 5055, 2220);
    QLabel* imagen = make<QLabel>(u"ImageExportacion"_s, FrameExportacion);
    placeTw(imagen, 6000, 1200, 1800, 1800);
    imagen->setPixmap(DibujarImagenBarra(ImagenBarra::Opciones, QSize(twips(1800), twips(1800))));
    make<QLabel>(u"LabelCarpetaActual"_s, FrameExportacion, u"Carpeta de exportacion seleccionada actualmente:"_s)
        ->setGeometry(twips(240), twips(4620), twips(6000), twips(285));
    TxtCarpetaExportacion = make<TextBox>(u"TxtCarpetaExportacion"_s, FrameExportacion);
    placeTw(TxtCarpetaExportacion, 240, 4920, 5300, 315);
    TxtCarpetaExportacion->setMaxLength(50);
    TxtCarpetaExportacion->setLocked(true);
    TxtCarpetaExportacion->setToolTip(
        u"Nombre de la carpeta donde se ubicaran las planillas de Excel exportadas por el sistema."_s);
    CmdCarpetaPredeterminada = make<GradientButton>(u"CmdCarpetaPredeterminada"_s, FrameExportacion,
                                                    u"Carpeta prederminada"_s);
    placeTw(CmdCarpetaPredeterminada, 5700, 4890, 2130, 375);
    CmdCarpetaPredeterminada->switchOn(false);
    Texto(make<QLabel>(u"LabelNotaExportacion"_s, FrameExportacion,
                       u"(*) En la carpeta seleccionada se guardaran las planillas de excel y los archivos PDF generados desde el sistema Fiduna."_s))
        ->setGeometry(twips(240), twips(5400), twips(8205), twips(555));
    // The lists and boxes are disabled and coloured in one pass, which needs the explicit element
    // type because four different widget classes are mixed.
    for (QWidget* w : std::initializer_list<QWidget*>{CheckExportacion, Drive1, Dir1, TxtCarpetaExportacion}) {
        w->setEnabled(false);
        Cian(w);
    }
}

// The check boxes are wired through toggled and not clicked, because clicked is not raised by
// setChecked. That is what lets CargarOpciones set a tick and have the dependent boxes enabled by
// the same handlers that serve the user.
void FrmOpciones::Conectar()
{
    connect(TabStripOpciones, &TabStrip::currentChanged, this, &FrmOpciones::TabStripOpciones_Click);
    connect(GGCmdAplicar, &GradientButton::clicked, this, &FrmOpciones::GGCmdAplicar_Click);
    connect(GGCmdCerrar, &GradientButton::clicked, this, &FrmOpciones::GGCmdCerrar_Click);
    connect(CheckAplicarMora, &QCheckBox::toggled, this, &FrmOpciones::CheckAplicarMora_Click);
    connect(CheckAplicarGastos, &QCheckBox::toggled, this, &FrmOpciones::CheckAplicarGastos_Click);
    connect(Option1, &QRadioButton::toggled, this, &FrmOpciones::Option1_Click);
    connect(CheckAplicarRecibo, &QCheckBox::toggled, this, &FrmOpciones::CheckAplicarRecibo_Click);
    connect(CheckMostrarLogotipo, &QCheckBox::toggled, this, &FrmOpciones::CheckMostrarLogotipo_Click);
    connect(CheckModeloFactura2, &QCheckBox::toggled, this, &FrmOpciones::CheckModeloFactura2_Click);
    connect(CmdRestablecerLibreDeuda, &GradientButton::clicked, this, &FrmOpciones::CmdRestablecerLibreDeuda_Click);
    connect(CmdRestablecerCarta, &GradientButton::clicked, this, &FrmOpciones::CmdRestablecerCarta_Click);
    connect(CmdPredeterminadoAcuerdo, &GradientButton::clicked, this, &FrmOpciones::CmdPredeterminadoAcuerdo_Click);

    navegador_ = new FieldNavigator(this);
    // The chain follows the order of the rows in ConstruirEmpresa, so moving through the fields
    // matches what is seen on the screen. A new field has to be added in both places.
    const QList<QWidget*> cadena{TxtEmpresa, TxtCiudad, TxtCuit, TxtIva, TxtIngresosBrutos, TxtDomicilio,
                                 TxtTelefono, TxtEmail, TxtWebsite, TxtHorarioAtencion, TxtLugaresPago};
    // Each box is linked with the one after and the one before. QList::value gives the null
    // default past the end, so LugaresPago at index 10 has no next box, and index 0 is given no
    // previous one.
    for (int i = 0; i < cadena.size(); ++i)
        navegador_->link(cadena[i], cadena.value(i + 1, nullptr), i > 0 ? cadena[i - 1] : nullptr);
}

// CargarOpciones has its own error text and is shared with GrabarOpciones, which calls it again
// after a successful save.
void FrmOpciones::load()
{
    AtraparProcedimiento(u"Error cargando la pantalla de Opciones"_s, [&] {
        CargarOpciones();
    });
}

// Fills the controls from the stored options and also works as the reset after a save, so it must
// give the same result on a fresh screen and on one already in use. Fields that are not read from
// the options are put back to fixed values.
void FrmOpciones::CargarOpciones()
{
    AtraparProcedimiento(u"Error cargando opciones del sistema"_s, [&] {
        // The refresh must come before the boxes are filled, or they would show what the shared
        // object held earlier. The reference below only shortens the name and copies nothing.
        RefrescarOpcionesSistema();
        const TOpcionesSistema& o = OpcionesSistema;
        TxtEmpresa->setText(o.empresa);
        TxtCiudad->setText(o.ciudad);
        TxtCuit->setText(o.cuit);
        TxtIva->setText(o.iva);
        TxtIngresosBrutos->setText(o.ingresosbrutos);
        TxtDomicilio->setText(o.domicilio);
        TxtTelefono->setText(o.telefono);
        TxtEmail->setText(o.email);
        TxtWebsite->setText(o.website);
        TxtHorarioAtencion->setText(o.horarioatencion);
        TxtLugaresPago->setText(o.lugarespago);
        TxtTextoLibreDeuda->setText(o.Parrafolibredeuda);
        TxtTextoCartaReclamo->setText(o.parrafocartareclamo);
        TxtPagare->setText(o.parrafomutuo);
        // In full: the box's length limit is for typing only, so a stored 12.375 is not cut.
        TxtTasaMora->setText(TextoTasaMora(o.tasamora));
        // If the tick already equals the stored value no signal fires, and the rate box keeps the
        // state it had, which already agrees with the tick.
        CheckAplicarMora->setChecked(o.aplicarmora);
        TxtDiasGracia->setText(u"0"_s);
        // A stored fixed charge of 5.00 is shown as "5", and 5.50 as "5.5".
        Text2->setText(SinCerosFinales(o.importegastosfijos.texto()));
        TxtImporteGastos->setText(u"0"_s);
        TxtPorcentajeGastosCapital->setText(u"0"_s);
        // Clearing first and ticking again forces the toggled signal even when the box was already
        // ticked. With a single setChecked(true) on a reload, CheckAplicarGastos_Click would not
        // run and the dependent controls would not be set anew.
        CheckAplicarGastos->setChecked(false);
        if (o.aplicargastos) CheckAplicarGastos->setChecked(true);
        for (TextBox* t : {TxtImporteSeguro, TxtPorcentajeSeguroCapital, Text3, TxtImporteImpuestos,
                           TxtPorcentajeImpuestosCapital, Text4})
            t->setText(u"0"_s);
        // The same clear-and-tick sequence makes CheckAplicarRecibo_Click run again. On a reload
        // with the printing tab in front, this also puts the focus back into the number box.
        CheckAplicarRecibo->setChecked(false);
        if (o.aplicarrecibo) CheckAplicarRecibo->setChecked(true);
        TxtVencimiento2Porcentaje->setText(u"0"_s);
        CheckModeloFactura1->setChecked(true);
        TxtNumRecibo->setText(QString::number(o.ultimonumrecibo));
        // Keeps the number as the box shows it, so later checks compare text with text.
        // GrabarOpciones and DatosImpresionOk treat the number as changed only when the box
        // differs from this copy, which must therefore be renewed whenever the box is filled from
        // the options.
        numReciboCargado_ = TxtNumRecibo->text();
        TxtCarpetaExportacion->setText(u"C:\\ExportacionExcelPdf"_s);
        CheckMostrarLogotipo->setChecked(false);
        // Ticking the hidden box raises its signal, and the handler shows the logo.
        if (o.VerLogotipo) CheckMostrarLogotipo->setChecked(true);
        CheckImprimirCodebar->setChecked(false);
        if (o.imprimircodebar) CheckImprimirCodebar->setChecked(true);
    });
}

// Relies on the frames handed to addTab in the constructor: the strip itself brings the chosen
// frame to view, so no list of tabs is kept here.
void FrmOpciones::TabStripOpciones_Click()
{
    AtraparProcedimiento(u"Error seleccionando Opciones"_s, [&] {
        TabStripOpciones->showSelectedFrame();
    });
}

// Saves only the tab in front, so edits on other tabs are not written. Each branch validates,
// asks, writes and reports, in that order. A return inside the lambda leaves just the lambda, but
// nothing follows it, so it ends the save as well.
void FrmOpciones::GrabarOpciones()
{
    AtraparProcedimiento(u"Error actualizando las opciones del sistema"_s, [&] {
        // Runs before any text is read, so the checks and the write both work on the same cleaned
        // texts. Moving it below the checks could let a text pass in one form and be written in
        // another.
        ReemplazarComillas(this);
        bool grabado = false;
        switch (TabStripOpciones->currentIndex()) {
        case 0: {
            // The left side is tested first, so the question is not asked when the company data
            // fails its check. A refusal or a No leaves the screen and the stored options as they
            // are.
            if (!DatosEmpresaOk() || !MsgP(u"¿Confirma los datos de su empresa?"_s)) return;
            // The values are matched to the fields by position, and the order differs from the
            // screen: gross income comes before IVA, and telephone before address. Since these are
            // all texts, swapping two of them would still compile and would store each in the
            // other's field.
            const DatosEmpresa d{TxtEmpresa->text(),        TxtCiudad->text(),   TxtCuit->text(),
                                 TxtIngresosBrutos->text(), TxtIva->text(),      TxtTelefono->text(),
                                 TxtDomicilio->text(),      TxtEmail->text(),    TxtWebsite->text(),
                                 TxtHorarioAtencion->text(), TxtLugaresPago->text(), CheckMostrarLogotipo->isChecked()};
            grabado = GrabarDatosEmpresa(d);
            if (grabado) MsgOK(u"Los datos de la empresa fueron actualizados"_s);
            break;
        }
        case 1: {
            if (!DatosTasasOk() || !MsgP(u"¿Confirma las tasas de interes por mora?"_s)) return;
            // value() throws when the text is not a valid rate, so DatosTasasOk has to have
            // accepted this same text first. The rate is written even when the tick is off, so
            // switching the interest off keeps the figure for later.
            grabado = GrabarTasasMora(CheckAplicarMora->isChecked(), LeerTasaMora(TxtTasaMora->text()).value());
            if (grabado) MsgOK(u"Las tasas de interes por mora fueron actualizadas"_s);
            break;
        }
        case 9: {
            if (!DatosImpresionOk() || !MsgP(u"¿Confirma las opciones de impresion?"_s)) return;
            DatosImpresion d;
            d.modelofactura1 = CheckModeloFactura1->isChecked();
            d.aplicarrecibo = CheckAplicarRecibo->isChecked();
            d.imprimircodebar = CheckImprimirCodebar->isChecked();
            // The field is filled only when the user changed the number. If 120 was loaded and the
            // stored counter has since moved on to 125, saving another printing option does not
            // put it back to 120; typing 200 does set it.
            if (TxtNumRecibo->text() != numReciboCargado_) d.ultimonumrecibo = LeerNumeroRecibo(TxtNumRecibo->text());
            grabado = GrabarOpcionesImpresion(d);
            if (grabado) MsgOK(u"Las opciones de impresion fueron actualizadas"_s);
            break;
        }
        // On the remaining tabs the method ends here without a write, a message or a reload.
        default:
            return;
        }
        // Reloading shows what was really stored and renews the copy of the receipt number. After
        // a failed write it is skipped, so the user's typing stays on the screen for another try.
        if (grabado) CargarOpciones();
    });
}

// Returns false on a failed check and on an exception alike, so the caller never goes on to write
// after an error.
bool FrmOpciones::DatosEmpresaOk()
{
    try {
        if (EmpresaOk(TxtEmpresa->text())) return true;
        // This runs only for the tab in front, so the box is visible and can take the focus for
        // correction.
        TxtEmpresa->setFocus();
        return false;
    } catch (...) {
        MostrarError(u"Error en funcion DatosEmpresaOk-Opciones"_s);
        return false;
    }
}

// The rate is checked before the confirmation, so a Yes is never followed by a refusal.
bool FrmOpciones::DatosTasasOk()
{
    // The false passed here is the result when the check itself fails with an error, so that case
    // also stops the save.
    return Atrapar(u"Error en funcion DatosTasasOk-Opciones"_s, false, [&] {
        TxtDiasGracia->setText(u"0"_s);
        // The test asks whether a number could be read, not whether it differs from zero, so a
        // rate of 0 passes.
        if (LeerTasaMora(TxtTasaMora->text())) return true;
        MsgE(u"La tasa por mora debe ser un numero entre 0 y 99"_s);
        // A disabled widget cannot take the focus, and this box is disabled while the interest is
        // unticked. The message is shown in both cases.
        if (TxtTasaMora->isEnabled()) TxtTasaMora->setFocus();
        return false;
    });
}

// Checks the coupon model first and the receipt number second, and stops at the first failure. The
// number is judged even when receipts are switched off, but only if its text differs from the
// loaded one.
bool FrmOpciones::DatosImpresionOk()
{
    try {
        if (!ModeloCuponOk(CheckModeloFactura1->isChecked())) return false;
        // A changed number must be a whole number above 0; an unchanged one is not written.
        if (TxtNumRecibo->text() != numReciboCargado_ && !LeerNumeroRecibo(TxtNumRecibo->text())) {
            // With receipts unticked the box is disabled and could not receive the focus, hence
            // the test.
            if (TxtNumRecibo->isEnabled()) TxtNumRecibo->setFocus();
            return false;
        }
        return true;
    } catch (...) {
        MostrarError(u"Error en funcion DatosImpresionOk-Opciones"_s);
        return false;
    }
}

// Runs for the user's click and for the tick set on load. Only the colour and the enabled state
// change; the rate stays in the box, so unticking and ticking again brings it back.
void FrmOpciones::CheckAplicarMora_Click()
{
    AtraparProcedimiento(u"Error aplicando mora"_s, [&] {
        const bool si = CheckAplicarMora->isChecked();
        setBackColor(TxtTasaMora, QColor(si ? colors::White : colors::LightCyan));
        TxtTasaMora->setEnabled(si);
        UpDown2->setEnabled(si);
    });
}

void FrmOpciones::CheckAplicarGastos_Click()
{
    AtraparProcedimiento(u"Error aplicando gastos administrativos"_s, [&] {
        if (CheckAplicarGastos->isChecked()) {
            Option1->setEnabled(true);
            // Option1 is already selected from construction, and ticking a ticked button raises no
            // signal. Clearing it first makes the next line fire toggled, which is what enables
            // the amount box through Option1_Click. A helper is needed because Qt ignores
            // setChecked(false) on the selected button of an exclusive group.
            uncheckOption(Option1);
            Option1->setChecked(true);
        } else {
            UpDown3->setEnabled(false);
            // Clearing the option raises toggled as well, but Option1_Click returns at once for an
            // unticked button, so it does not undo the disabling done here.
            uncheckOption(Option1);
            Option1->setEnabled(false);
            Cian(Text2);
            Text2->setEnabled(false);
        }
    });
}

void FrmOpciones::Option1_Click()
{
    // toggled fires on selecting and on clearing; only selecting should open the amount box.
    if (!Option1->isChecked()) return;
    AtraparProcedimiento(u"Error estableciendo importe de gastos"_s, [&] {
        UpDown3->setEnabled(true);
        Text2->setEnabled(true);
        Blanco(Text2);
        // This also runs while the options load, when another tab is in front. The visibility test
        // keeps the focus from being asked for a box the user cannot see.
        if (FrameGastos->isVisible()) Text2->setFocus();
    });
}

// Opens or closes the receipt number box with the switch. The number itself is left alone, so
// unticking does not count as a change when the tab is saved.
void FrmOpciones::CheckAplicarRecibo_Click()
{
    if (CheckAplicarRecibo->isChecked()) {
        // Enabling has to come before setFocus, because a disabled box would not accept the focus.
        TxtNumRecibo->setEnabled(true);
        if (FrameImpresion->isVisible()) TxtNumRecibo->setFocus();
        Blanco(TxtNumRecibo);
    } else {
        TxtNumRecibo->setEnabled(false);
        Cian(TxtNumRecibo);
    }
}

void FrmOpciones::CheckMostrarLogotipo_Click() { Image1->setVisible(CheckMostrarLogotipo->isChecked()); }

void FrmOpciones::CheckModeloFactura2_Click()
{
    // The link works one way: ticking the second model clears the first, but unticking the second
    // does not tick the first again.
    if (CheckModeloFactura2->isChecked()) CheckModeloFactura1->setChecked(false);
}

void FrmOpciones::CmdRestablecerLibreDeuda_Click()
{
    AtraparProcedimiento(u"Error restableciendo texto de libre deuda"_s, [&] {
        // The default text is fetched before the editor is cleared, so an error while fetching it
        // leaves the user's text in place. The same order is kept in the two methods that follow.
        const QString texto = TextoPredeterminado(ParrafoPredeterminado::LibreDeuda);
        TxtTextoLibreDeuda->setText(QString());
        TxtTextoLibreDeuda->setText(texto);
    });
}

void FrmOpciones::CmdRestablecerCarta_Click()
{
    AtraparProcedimiento(u"Error restableciendo texto de carta reclamo"_s, [&] {
        const QString texto = TextoPredeterminado(ParrafoPredeterminado::CartaReclamo);
        TxtTextoCartaReclamo->setText(QString());
        TxtTextoCartaReclamo->setText(texto);
    });
}

// Puts the default promissory note text into the editor only; the tag names in brackets remain in
// the text as they are.
void FrmOpciones::CmdPredeterminadoAcuerdo_Click()
{
    AtraparProcedimiento(u"Error restableciendo texto del pagare"_s, [&] {
        const QString texto = TextoPredeterminado(ParrafoPredeterminado::Mutuo);
        TxtPagare->setText(QString());
        TxtPagare->setText(texto);
    });
}

// Closes at once, without comparing the boxes with the stored options or asking, so edits that
// were not saved are dropped.
void FrmOpciones::GGCmdCerrar_Click() { closeScreen(); }

// Trims the debt clearance text when the editor loses the focus: "  Certifico  " becomes
// "Certifico". Spaces and line breaks inside the text stay.
bool FrmOpciones::eventFilter(QObject* o, QEvent* e)
{
    if (o == TxtTextoLibreDeuda && e->type() == QEvent::FocusOut)
        TxtTextoLibreDeuda->setText(TxtTextoLibreDeuda->text().trimmed());
    // The event is passed on after the trim, so the editor still handles its own loss of focus.
    // Returning true here would swallow the event.
    return Screen::eventFilter(o, e);
}
