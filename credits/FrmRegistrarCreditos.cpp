/*
 * Registers a new credit: the user picks a client, enters amount, installments, rate, formula and
 * first due date, and the payment schedule is recomputed as these change. The widgets are the
 * working storage. MostrarCronograma writes a schedule into the list and total boxes, and
 * CronogramaDeLaLista reads it back for manual changes, saving and printing; only its failure flag
 * lives in a member. Saving checks the data, stores it, then locks the frames and turns on
 * printing until the screen is cleared for another credit. The client arrives from another screen
 * through a receiver registered under a key.
 */
#include "credits/FrmRegistrarCreditos.h"

#include "core/pantallas/AperturaPantallas.h"
#include "core/servicios/Atrapar.h"
#include "core/reglas/Ceros.h"
#include "core/datos/Consultas.h"
#include "core/impresion/ImprimirDatosCredito.h"
#include "core/impresion/ImprimirPagare.h"
#include "core/servicios/Mensajes.h"
#include "core/datos/Opciones.h"
#include "core/pantallas/RutinasPantalla.h"
#include "core/pantallas/ScreenRegistry.h"
#include "core/servicios/SelectorCliente.h"
#include "core/reglas/LecturaEntradas.h"
#include "platform/widgets/BackColor.h"
#include "platform/widgets/Colors.h"
#include "platform/widgets/DatePicker.h"
#include "platform/widgets/DropDownList.h"
#include "platform/widgets/FieldNavigator.h"
#include "platform/widgets/GradientButton.h"
#include "platform/widgets/ReportListView.h"
#include "platform/widgets/Tag.h"
#include "platform/widgets/TextBox.h"
#include "platform/widgets/TrimUpperOnFocusOut.h"
#include "platform/widgets/Twips.h"
#include "platform/widgets/UpDown.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>

using namespace widgets;
using namespace Qt::Literals::StringLiterals;

namespace {
const QColor ColorMarco(174, 198, 208);
// Formula codes count from 1 and the table from 0, hence the subtraction. The combo is filled from
// the same table, which is what lets esManual compare texts.
const QString FormulaManual = QString::fromLatin1(NombresFormulas[Manual - 1]);

// Places a label and returns it, so creation and placement fit in one expression. Plain text
// format keeps Qt from reading a caption as rich text.
QLabel* Etiqueta(QLabel* l, int x, int y, int ancho, int alto = 255)
{
    placeTw(l, x, y, ancho, alto);
    l->setTextFormat(Qt::PlainText);
    return l;
}

// On a frame the bold weight also passes to the children, by Qt's font inheritance. That is why
// the builders below set bold to false explicitly on labels, boxes, the list and the plain
// buttons.
void Negrita(QWidget* w)
{
    QFont f = w->font();
    f.setBold(true);
    w->setFont(f);
}

// The rate as the options record keeps it, in the point-decimal form of the boxes.
QString TextoTasa(double tasa) { return QString::number(tasa, 'g', 15); }
}

// Builds and connects the controls but loads no data; load does that.
FrmRegistrarCreditos::FrmRegistrarCreditos()
{
    setObjectName(u"FrmRegistrarCreditos"_s);
    setWindowTitle(u"Agregar Nuevos Creditos"_s);
    setSizeTw(9765, 8025);
    setBackColor(this, colors::LightYellow);
    // The design's 8-point face: its captions and columns were measured for it.
    QFont letra = font();
    letra.setFamily(QStringLiteral("Liberation Sans"));
    // A twip is a twentieth of a point, so 165 twips are 8.25 points. Setting the size in pixels
    // through twips() ties the text to the same conversion as the layout.
    letra.setPixelSize(twips(165));
    setFont(letra);
    crearControles();
    // Must come after crearControles. Building already changes texts, such as the notice put in
    // TxtTitular, and its handler uses TxtImporteAFinanciar, which does not exist at that moment.
    conectar();
}

// Frames are children of fmeDatos, while the five action buttons belong to the screen itself.
// Locking the frames after a save therefore leaves the buttons usable. Frame tops are fixed
// numbers: FrameCliente ends at 60 + 735 = 795 and FrameCredito starts at 840, so a taller frame
// means moving those below.
void FrmRegistrarCreditos::crearControles()
{
    fmeDatos = make<QFrame>(u"fmeDatos"_s, this);
    placeTw(fmeDatos, 60, 0, 9645, 7380);

    auto marco = [&](const QString& nombre, const QString& titulo, int y, int alto) {
        QGroupBox* g = make<QGroupBox>(nombre, fmeDatos, titulo);
        placeTw(g, 60, y, 9525, alto);
        setBackColor(g, ColorMarco);
        g->setAutoFillBackground(true);
        // Only frames with a title are bold; the untitled ones keep the normal weight.
        if (!titulo.isEmpty()) Negrita(g);
        return g;
    };
    // Common builder of the text boxes. The etiqueta argument is the tag: "N" for numeric boxes,
    // "no" for those a clearing leaves alone, empty for free ones. Callers lock a box themselves
    // when it must not be typed in.
    auto caja = [&](const QString& nombre, QWidget* padre, int x, int y, int ancho, int largo, const QString& etiqueta,
                    QRgb color) {
        TextBox* t = make<TextBox>(nombre, padre);
        placeTw(t, x, y, ancho, 315);
        t->setMaxLength(largo);
        setTag(t, etiqueta);
        setBackColor(t, color);
        QFont f = t->font();
        f.setBold(false);
        t->setFont(f);
        return t;
    };
    auto etiqueta = [&](const QString& nombre, QWidget* padre, const QString& texto, int x, int y, int ancho) {
        QLabel* l = Etiqueta(make<QLabel>(nombre, padre, texto), x, y, ancho);
        QFont f = l->font();
        f.setBold(false);
        l->setFont(f);
        return l;
    };

    FrameCliente = marco(u"FrameCliente"_s, u"Seleccione el cliente al cual le otorgaremos el prestamo:"_s, 60, 735);
    Label5 = etiqueta(u"Label5"_s, FrameCliente, u"Cliente:"_s, 120, 345, 735);
    TxtTitular = caja(u"TxtTitular"_s, FrameCliente, 900, 315, 6255, 100, u"NO"_s, colors::LightCyan);
    TxtTitular->setLocked(true);
    TxtTitular->setText(QString::fromLatin1(AvisoSeleccionCliente));
    GGCmdSeleccionarCliente = make<GradientButton>(u"GGCmdSeleccionarCliente"_s, FrameCliente,
                                                   u"Seleccione un cliente..."_s, GradientButton::Preset::Blue);
    placeTw(GGCmdSeleccionarCliente, 7260, 285, 2145, 375);
    GGCmdSeleccionarCliente->setToolTip(u"Permite seleccionar al cliente que le otorgaremos un credito"_s);
    CmdVerificarRequisitosCliente = make<QToolButton>(u"CmdVerificarRequisitosCliente"_s, FrameCliente);
    placeTw(CmdVerificarRequisitosCliente, 7260, 285, 375, 375);
    CmdVerificarRequisitosCliente->setToolTip(u"Verifica si el cliente seleccionado cumple los requisitos de credito"_s);
    CmdVerificarRequisitosCliente->hide();

    FrameCredito = marco(u"FrameCredito"_s, QString(), 840, 555);
    Label13 = etiqueta(u"Label13"_s, FrameCredito, u"Credito Nº:"_s, 120, 180, 825);
    TxtNumCredito = caja(u"TxtNumCredito"_s, FrameCredito, 960, 150, 975, 7, u"N"_s, colors::LightCyan);
    Label9 = etiqueta(u"Label9"_s, FrameCredito, u"Fecha de credito:"_s, 2010, 180, 1290);
    DTPicker1 = make<DatePicker>(u"DTPicker1"_s, FrameCredito);
    placeTw(DTPicker1, 3300, 150, 1260, 315);
    LabelTasa = etiqueta(u"LabelTasa"_s, FrameCredito, u"Tasa:"_s, 4635, 180, 420);
    TxtTasaFinanciacion = caja(u"TxtTasaFinanciacion"_s, FrameCredito, 5055, 150, 495, 2, u"no"_s, colors::White);
    UpDown2 = make<UpDown>(u"UpDown2"_s, FrameCredito, TxtTasaFinanciacion, 0, 99);
    placeTw(UpDown2, 5550, 150, 255, 315);
    Label12 = etiqueta(u"Label12"_s, FrameCredito, u"%"_s, 5835, 180, 200);
    Label14 = etiqueta(u"Label14"_s, FrameCredito, u"Formula:"_s, 6090, 180, 675);
    ComboFormulas = make<DropDownList>(u"ComboFormulas"_s, FrameCredito);
    placeTw(ComboFormulas, 6765, 150, 2685, 315);
    setTag(ComboFormulas, u"no"_s);
    // The order of the table gives the list index, and load relies on it: code 1 is index 0.
    for (const char* f : NombresFormulas) ComboFormulas->addItem(QString::fromLatin1(f));

    FrameImporte = marco(u"FrameImporte"_s, QString(), 1440, 1500);
    Label3 = etiqueta(u"Label3"_s, FrameImporte, u"Importe Prestamo $:"_s, 120, 180, 1500);
    TxtImporteAFinanciar = caja(u"TxtImporteAFinanciar"_s, FrameImporte, 1650, 150, 1335, 9, QString(), colors::White);
    Label4 = etiqueta(u"Label4"_s, FrameImporte, u"Cantidad de cuotas:"_s, 3180, 180, 1530);
    TxtCantidadCuotas = caja(u"TxtCantidadCuotas"_s, FrameImporte, 4710, 150, 495, 2, u"N"_s, colors::White);
    // No typing here: the count is changed with the arrows, and each change of the text still
    // recomputes the schedule.
    TxtCantidadCuotas->setLocked(true);
    UpDown1 = make<UpDown>(u"UpDown1"_s, FrameImporte, TxtCantidadCuotas, 0, 99);
    placeTw(UpDown1, 5205, 150, 255, 315);
    Label15 = etiqueta(u"Label15"_s, FrameImporte, u"Tipo de vencimiento:"_s, 5640, 180, 1560);
    ComboDiasFinanciacion = make<DropDownList>(u"ComboDiasFinanciacion"_s, FrameImporte);
    placeTw(ComboDiasFinanciacion, 7200, 150, 2250, 315);
    setTag(ComboDiasFinanciacion, u"no"_s);
    // The position of each name matters: load pairs index 0 with 30 days, 1 with 60, 2 with 15, 3
    // with 7 and 4 with 1.
    for (const char* v : NombresVencimientos) ComboDiasFinanciacion->addItem(QString::fromLatin1(v));
    Label7 = etiqueta(u"Label7"_s, FrameImporte, u"Vencimiento de la primer cuota:"_s, 120, 600, 2400);
    DTPicker2 = make<DatePicker>(u"DTPicker2"_s, FrameImporte);
    placeTw(DTPicker2, 2550, 570, 1455, 315);
    LabelVencimiento2 = etiqueta(u"LabelVencimiento2"_s, FrameImporte, u"2º Vencimiento:"_s, 120, 600, 2400);
    LabelVencimiento2->hide();
    // Lies exactly over DTPicker2 and stays hidden; DTPicker2_Change copies the first due date
    // into it.
    DTPicker3 = make<DatePicker>(u"DTPicker3"_s, FrameImporte);
    placeTw(DTPicker3, 2550, 570, 1455, 315);
    DTPicker3->hide();
    LabelImporteCuota = etiqueta(u"LabelImporteCuota"_s, FrameImporte, u"Importe Cuota Manual"_s, 4200, 600, 1680);
    TxtImporteCuota = caja(u"TxtImporteCuota"_s, FrameImporte, 5880, 570, 1335, 9, QString(), colors::LightYellow);
    CmdOne = make<QPushButton>(u"CmdOne"_s, FrameImporte, u"Cambiar una sola cuota"_s);
    placeTw(CmdOne, 4200, 990, 2475, 375);
    CmdAll = make<QPushButton>(u"CmdAll"_s, FrameImporte, u"Cambiar todas las cuotas"_s);
    placeTw(CmdAll, 6780, 990, 2670, 375);
    for (QPushButton* b : {CmdOne, CmdAll}) {
        setBackColor(b, colors::LightYellow);
        QFont f = b->font();
        f.setBold(false);
        b->setFont(f);
    }
    // The manual-amount controls start hidden. They appear when the manual formula is the current
    // one.
    for (QWidget* w : std::initializer_list<QWidget*>{LabelImporteCuota, TxtImporteCuota, CmdOne, CmdAll}) w->hide();

    FrameCuotas = marco(u"FrameCuotas"_s, u"Lista de cuotas del nuevo credito:"_s, 3000, 3480);
    lvcuotas = make<ReportListView>(u"lvcuotas"_s, FrameCuotas);
    placeTw(lvcuotas, 120, 285, 9285, 2340);
    {
        QFont f = lvcuotas->font();
        f.setBold(false);
        lvcuotas->setFont(f);
    }
    const Qt::Alignment derecha = Qt::AlignRight;
    // Column order is a contract: cells are written and read back by index, so it must agree with
    // the column numbers of FilaCuota, and the number of columns with ColumnasCuota. The widths
    // add up to 9050 of the list's 9285.
    lvcuotas->setColumns({{u"Cuota Nº"_s, 800},
                          {u"Capital"_s, 1000, derecha},
                          {u"Interes"_s, 950, derecha},
                          {u"Gastos"_s, 900, derecha},
                          {u"Seguros"_s, 900, derecha},
                          {u"Impuestos"_s, 950, derecha},
                          {u"1º Vencimiento"_s, 1250},
                          {u"Importe 1º Vto"_s, 1200, derecha},
                          {u"Importe cuota"_s, 1100, derecha}});
    setBackColor(lvcuotas, colors::White);
    // Locked result boxes. They are more than display, since CronogramaDeLaLista takes the totals
    // from them.
    auto total = [&](const QString& nombre, int x, int y) {
        TextBox* t = caja(nombre, FrameCuotas, x, y, 960, 9, u"N"_s, colors::LightCyan);
        t->setLocked(true);
        t->setAlignment(Qt::AlignRight);
        return t;
    };
    Label1 = etiqueta(u"Label1"_s, FrameCuotas, u"Importe financiado $:"_s, 120, 2730, 1560);
    TxtImporteFinanciado = total(u"TxtImporteFinanciado"_s, 1680, 2700);
    Label8 = etiqueta(u"Label8"_s, FrameCuotas, u"Gastos $:"_s, 2790, 2730, 720);
    TxtTotalGastos = total(u"TxtTotalGastos"_s, 3510, 2700);
    Label10 = etiqueta(u"Label10"_s, FrameCuotas, u"Seguros $:"_s, 4620, 2730, 810);
    TxtTotalSeguros = total(u"TxtTotalSeguros"_s, 5430, 2700);
    Label11 = etiqueta(u"Label11"_s, FrameCuotas, u"Impuestos $:"_s, 6450, 2730, 990);
    TxtTotalImpuestos = total(u"TxtTotalImpuestos"_s, 7440, 2700);
    Label6 = etiqueta(u"Label6"_s, FrameCuotas, u"Credito total $:"_s, 6270, 3105, 1170);
    TxtImporteTotal = total(u"TxtImporteTotal"_s, 7440, 3075);
    // Has to come after etiqueta, which takes the bold weight away.
    Negrita(Label6);

    FrameMoneda = marco(u"FrameMoneda"_s, QString(), 6540, 780);
    Label24 = etiqueta(u"Label24"_s, FrameMoneda, u"En letras:"_s, 120, 105, 1080);
    TxtSonPesos = caja(u"TxtSonPesos"_s, FrameMoneda, 1320, 75, 8085, 100, QString(), colors::LightCyan);
    TxtSonPesos->setLocked(true);
    Label20 = etiqueta(u"Label20"_s, FrameMoneda, u"Observaciones:"_s, 120, 435, 1170);
    TxtObservaciones = caja(u"TxtObservaciones"_s, FrameMoneda, 1320, 405, 8085, 100, QString(), colors::White);

    // Buttons are 1845 wide and 1935 apart, leaving 90 between them; the fifth ends at 7800 + 1845
    // = 9645.
    auto boton = [&](const QString& nombre, const QString& texto, const QString& ayuda, int x) {
        GradientButton* b = make<GradientButton>(nombre, this, texto, GradientButton::Preset::Teal);
        placeTw(b, x, 7500, 1845, 420);
        b->setToolTip(ayuda);
        return b;
    };
    GGCmdGenerar = boton(u"GGCmdGenerar"_s, u"Grabar credito"_s, u"Graba el nuevo credito en la base de datos"_s, 60);
    GGCmdImprimirResumen = boton(u"GGCmdImprimirResumen"_s, u"Imprimir credito"_s,
                                 u"Imprime los datos del nuevo credito"_s, 1995);
    GGCmdImprimirPagare = boton(u"GGCmdImprimirPagare"_s, u"Pagare"_s, u"Imprime el pagare del nuevo credito"_s, 3930);
    GGCmdNuevo = boton(u"GGCmdNuevo"_s, u"Limpiar pantalla"_s, u"Limpia la pantalla"_s, 5865);
    GGCmdCerrar = boton(u"GGCmdCerrar"_s, u"Cerrar pantalla"_s, u"Cierra la pantalla"_s, 7800);
    // Printing waits for a save; EstadoGrabado turns both buttons on.
    GGCmdImprimirResumen->switchOn(false);
    GGCmdImprimirPagare->switchOn(false);
}

// Amount, installment count, rate, first due date, formula and due type all lead to a recompute.
// Two inputs have no connection: the credit date, which is not part of Entradas, and the manual
// amount, which takes effect with CmdOne, CmdAll or the next recompute.
void FrmRegistrarCreditos::conectar()
{
    connect(GGCmdSeleccionarCliente, &GradientButton::clicked, this, &FrmRegistrarCreditos::GGCmdSeleccionarCliente_Click);
    connect(CmdVerificarRequisitosCliente, &QToolButton::clicked, this,
            &FrmRegistrarCreditos::CmdVerificarRequisitosCliente_Click);
    connect(TxtTitular, &TextBox::textChanged, this, &FrmRegistrarCreditos::TxtTitular_Change);
    connect(TxtImporteAFinanciar, &TextBox::textChanged, this, &FrmRegistrarCreditos::TxtImporteAFinanciar_Change);
    connect(TxtCantidadCuotas, &TextBox::textChanged, this, &FrmRegistrarCreditos::TxtCantidadCuotas_Change);
    connect(TxtTasaFinanciacion, &TextBox::textChanged, this, &FrmRegistrarCreditos::TxtTasaFinanciacion_Change);
    connect(DTPicker2, &DatePicker::dateChanged, this, &FrmRegistrarCreditos::DTPicker2_Change);
    connect(DTPicker3, &DatePicker::dateChanged, this, &FrmRegistrarCreditos::DTPicker3_Change);
    connect(ComboFormulas, &DropDownList::click, this, &FrmRegistrarCreditos::ComboFormulas_Click);
    connect(ComboDiasFinanciacion, &DropDownList::click, this, &FrmRegistrarCreditos::ComboDiasFinanciacion_Click);
    connect(CmdOne, &QPushButton::clicked, this, &FrmRegistrarCreditos::CmdOne_Click);
    connect(CmdAll, &QPushButton::clicked, this, &FrmRegistrarCreditos::CmdAll_Click);
    connect(GGCmdGenerar, &GradientButton::clicked, this, &FrmRegistrarCreditos::GGCmdGenerar_Click);
    connect(GGCmdImprimirResumen, &GradientButton::clicked, this, &FrmRegistrarCreditos::GGCmdImprimirResumen_Click);
    connect(GGCmdImprimirPagare, &GradientButton::clicked, this, &FrmRegistrarCreditos::GGCmdImprimirPagare_Click);
    connect(GGCmdNuevo, &GradientButton::clicked, this, &FrmRegistrarCreditos::GGCmdNuevo_Click);
    connect(GGCmdCerrar, &GradientButton::clicked, this, &FrmRegistrarCreditos::GGCmdCerrar_Click);

    auto* navegacion = new FieldNavigator(this);
    // The second argument is the field that follows and the third the one before; null marks an
    // end of the chain.
    navegacion->link(TxtImporteAFinanciar, TxtCantidadCuotas, nullptr);
    navegacion->link(TxtCantidadCuotas, nullptr, TxtImporteAFinanciar);
    auto* mayusculas = new TrimUpperOnFocusOut(this);
    mayusculas->attach(TxtObservaciones);
}

// Fills the screen with the defaults of the system options. The handlers are already connected, so
// setting a value here can start a recompute while other inputs are still empty.
void FrmRegistrarCreditos::load()
{
    AtraparProcedimiento(u"Error cargando la pantalla RegistrarCreditos"_s, [&] {
        // First, because the rate, formula and due type below come from these options.
        RefrescarOpcionesSistema();
        IdCliente = 0;
        // Before the defaults are written, or it could erase the credit number again.
        LimpiarCampos(this);
        TxtTasaFinanciacion->setText(TextoTasa(OpcionesSistema.tasafinanciacion));
        // Proposes the number after the last one: if the last is 41, the box gets 42 through Ceros
        // with a width of 6. The box is editable, so the number finally saved may differ.
        TxtNumCredito->setText(Ceros(UltimoId(Numerador::idcredito) + 1, 6));
        // A formula above 7 is a fault that ends the Load here.
        ComboFormulas->setListIndex(OpcionesSistema.formula - 1);
        // Without a match among the five day counts, the combo stays with nothing selected. An
        // option of 15 days selects index 2.
        ComboDiasFinanciacion->setListIndex(-1);
        static constexpr int dias[] = {30, 60, 15, 7, 1};
        for (int i = 0; i < 5; ++i)
            if (OpcionesSistema.diasvencimientofinanciacion == dias[i]) ComboDiasFinanciacion->setListIndex(i);
        if (esManual()) {
            TxtImporteCuota->show();
            LabelImporteCuota->show();
            for (QWidget* w : std::initializer_list<QWidget*>{LabelTasa, TxtTasaFinanciacion, UpDown2, Label12}) w->hide();
        }
        setBackColor(TxtImporteCuota, colors::LightYellow);
    });
}

// Decides by the text shown, so it follows the combo at once, before anything is saved. With
// nothing selected the answer is false.
bool FrmRegistrarCreditos::esManual() const { return ComboFormulas->currentText() == FormulaManual; }

// Gathers what the schedule depends on, as the raw texts of the boxes. The values are matched to
// fields by position and most are strings, so a swapped pair would compile without complaint.
EntradasCronograma FrmRegistrarCreditos::Entradas() const
{
    return {TxtImporteAFinanciar->text(), TxtCantidadCuotas->text(), TxtTasaFinanciacion->text(),
            ComboFormulas->currentText(), ComboDiasFinanciacion->currentText(), DTPicker2->value(),
            TxtImporteCuota->text()};
}

// The inverse of MostrarCronograma: rebuilds the schedule from the cells and total boxes. Starting
// from what is shown keeps earlier manual changes, which a recompute from the inputs would lose.
Cronograma FrmRegistrarCreditos::CronogramaDeLaLista() const
{
    Cronograma c;
    c.filas.resize(std::size_t(lvcuotas->rowCount()));
    for (int i = 0; i < lvcuotas->rowCount(); ++i)
        for (int col = 0; col < ColumnasCuota; ++col) c.filas[std::size_t(i)].fijar(col, lvcuotas->cell(i, col));
    c.totalGastos = TxtTotalGastos->text();
    c.totalSeguros = TxtTotalSeguros->text();
    c.totalImpuestos = TxtTotalImpuestos->text();
    c.importeFinanciado = TxtImporteFinanciado->text();
    c.importeTotal = TxtImporteTotal->text();
    c.sonPesos = TxtSonPesos->text();
    // The flag has no widget, so it comes from the member that MostrarCronograma set with these
    // rows.
    c.conFallos = cronogramaConFallos_;
    return c;
}

// The one place that writes a schedule to the screen. Rows, totals and failure flag are replaced
// together, so they belong to the same calculation. Removing the rows also drops the selection.
void FrmRegistrarCreditos::MostrarCronograma(const Cronograma& c)
{
    // Repainting is held back until the rows are in, which avoids a redraw for each one.
    lvcuotas->setUpdatesEnabled(false);
    lvcuotas->removeAllRows();
    QStringList celdas;
    for (const FilaCuota& f : c.filas) {
        celdas.clear();
        for (int col = 0; col < ColumnasCuota; ++col) celdas.append(f.texto(col));
        lvcuotas->addRow(celdas);
    }
    lvcuotas->setUpdatesEnabled(true);
    TxtTotalGastos->setText(c.totalGastos);
    TxtTotalSeguros->setText(c.totalSeguros);
    TxtTotalImpuestos->setText(c.totalImpuestos);
    TxtImporteFinanciado->setText(c.importeFinanciado);
    TxtImporteTotal->setText(c.importeTotal);
    TxtSonPesos->setText(c.sonPesos);
    cronogramaConFallos_ = c.conFallos;
}

// Calculates the schedule from the inputs alone and replaces the list, so installments changed by
// hand are lost. The work is done by the free function of the same name; the leading :: is needed
// because this member hides it.
void FrmRegistrarCreditos::CalcularImportes()
{
    EntradasCronograma e = Entradas();
    Cronograma c;
    // The schedule starts empty except for the amount in words, so the present wording stays if
    // the calculation does not set it.
    c.sonPesos = TxtSonPesos->text();
    ::CalcularImportes(e, c);
    // The manual formula runs at rate 0; the rate's handler ignores this change under it.
    if (TxtTasaFinanciacion->text() != e.tasa) TxtTasaFinanciacion->setText(e.tasa);
    MostrarCronograma(c);
}

// Takes one snapshot of the whole screen, which checking, saving and printing share. It changes no
// widget, and figures remain as text. The schedule's rows come from the list, so what is saved
// includes manual changes.
DatosCredito FrmRegistrarCreditos::LeerDatos() const
{
    DatosCredito d;
    d.titular = TxtTitular->text();
    d.idCliente = IdCliente;
    d.numCredito = TxtNumCredito->text();
    d.fechaCredito = DTPicker1->value();
    d.primerVencimiento = DTPicker2->value();
    d.tasa = TxtTasaFinanciacion->text();
    d.importe = TxtImporteAFinanciar->text();
    d.cantidadCuotas = TxtCantidadCuotas->text();
    d.formula = ComboFormulas->currentText();
    d.tipoVencimiento = ComboDiasFinanciacion->currentText();
    d.importeCuota = TxtImporteCuota->text();
    Cronograma c = CronogramaDeLaLista();
    d.importeFinanciado = c.importeFinanciado;
    d.totalGastos = c.totalGastos;
    d.totalSeguros = c.totalSeguros;
    d.totalImpuestos = c.totalImpuestos;
    d.importeTotal = c.importeTotal;
    d.sonPesos = c.sonPesos;
    d.observaciones = TxtObservaciones->text();
    // The rows are moved, not copied; c.filas must not be used after this.
    d.filas = std::move(c.filas);
    d.cronogramaConFallos = cronogramaConFallos_;
    return d;
}

// Notes who is asking before opening the client screen. The key must be the one given to
// RegistrarReceptorCliente at the end of this file, or the chosen client would not reach this
// screen. The answer comes through that receiver, not as a result of this call.
void FrmRegistrarCreditos::GGCmdSeleccionarCliente_Click()
{
    FijarFormularioPadre(u"REGISTRARCREDITOS1"_s);
    AbrirPantalla(u"FrmClientesAbm"_s);
}

// The button is off while the check and its message last, so a second click cannot start another.
// On failure the focus goes to the control the check names.
void FrmRegistrarCreditos::CmdVerificarRequisitosCliente_Click()
{
    CmdVerificarRequisitosCliente->setEnabled(false);
    FocoCredito foco;
    if (DatosClienteOk(LeerDatos(), foco)) MsgI(u"El cliente seleccionado cumple con los requisitos"_s);
    else Enfocar(foco);
    CmdVerificarRequisitosCliente->setEnabled(true);
}

// Once the client's name changes, the user goes on to the amount. Choosing a client with the same
// text as the one shown raises no change, so the focus does not move.
void FrmRegistrarCreditos::TxtTitular_Change()
{
    // After a save the amount's frame is disabled and the focus stays where it is.
    if (TxtImporteAFinanciar->isEnabled() && TxtImporteAFinanciar->isVisible()) TxtImporteAFinanciar->setFocus();
}

// Recomputes at each change of the text, including amounts still half typed or empty.
void FrmRegistrarCreditos::TxtImporteAFinanciar_Change() { CalcularImportes(); }
void FrmRegistrarCreditos::TxtCantidadCuotas_Change() { CalcularImportes(); }
void FrmRegistrarCreditos::DTPicker3_Change() { CalcularImportes(); }
void FrmRegistrarCreditos::ComboDiasFinanciacion_Click()
{
    AtraparProcedimiento(u"Error cambiando dias de vencimiento"_s, [&] { CalcularImportes(); });
}

void FrmRegistrarCreditos::TxtTasaFinanciacion_Change()
{
    if (!esManual()) CalcularImportes();
}

void FrmRegistrarCreditos::DTPicker2_Change()
{
    // The hidden mirror follows without a second recompute of its own.
    {
        // The blocker ends with the inner braces, so DTPicker3's signals are back before the
        // recompute.
        const QSignalBlocker sinAviso(DTPicker3);
        DTPicker3->setValue(DTPicker2->value());
    }
    CalcularImportes();
}

// Swaps the rate controls for the manual-amount controls or the reverse, and leaves recomputing to
// the caller. With nothing selected it returns early and the controls remain as they were.
void FrmRegistrarCreditos::CambioDeFormula()
{
    if (ComboFormulas->listIndex() < 0) return;
    const bool manual = esManual();
    for (QWidget* w : std::initializer_list<QWidget*>{LabelTasa, TxtTasaFinanciacion, UpDown2, Label12})
        w->setVisible(!manual);
    for (QWidget* w : std::initializer_list<QWidget*>{LabelImporteCuota, TxtImporteCuota, CmdOne, CmdAll})
        w->setVisible(manual);
}

void FrmRegistrarCreditos::ComboFormulas_Click()
{
    AtraparProcedimiento(u"Error cambiando formula"_s, [&] {
        CambioDeFormula();
        CalcularImportes();
    });
}

// Changes the amount of the selected installment in the schedule as shown. The installment is
// passed by the number in its row, not by its index; without a selection that number is an empty
// string.
void FrmRegistrarCreditos::CmdOne_Click()
{
    AtraparProcedimiento(u"Error en boton CambiarCuotaIndividual"_s, [&] {
        FocoCredito foco;
        if (!CifrasDelCambioOk(Entradas(), foco)) return Enfocar(foco);
        Cronograma c = CronogramaDeLaLista();
        // Remembered here because MostrarCronograma rebuilds the rows and the selection goes with
        // them.
        const int fila = lvcuotas->selectedIndex();
        const bool haySeleccion = VerificarSeleccionLista(lvcuotas);
        ::CambiarCuotaIndividual(Entradas(), c, haySeleccion, haySeleccion && fila >= 0 ? lvcuotas->cell(fila, ColNumero) : QString());
        MostrarCronograma(c);
        // Selects the same position again, so the user can continue from there. The range check
        // covers a schedule that came back with fewer rows.
        if (haySeleccion && fila >= 0 && fila < lvcuotas->rowCount()) lvcuotas->selectRow(fila);
    });
}

// Applies the manual amount to all installments. Unlike CmdOne_Click it needs no selection, and it
// passes e as a variable because the change may alter the rate in it.
void FrmRegistrarCreditos::CmdAll_Click()
{
    AtraparProcedimiento(u"Error en boton CambiarTodasLasCuotas"_s, [&] {
        EntradasCronograma e = Entradas();
        FocoCredito foco;
        if (!CifrasDelCambioOk(e, foco)) return Enfocar(foco);
        // A refusal leaves the list as it was; the change rebuilds it.
        Cronograma c = CronogramaDeLaLista();
        CambiarTodasLasCuotas(e, c);
        // The rate is written before the schedule. If this set off a recompute, the changed
        // schedule would still be the last one written to the list.
        if (TxtTasaFinanciacion->text() != e.tasa) TxtTasaFinanciacion->setText(e.tasa);
        MostrarCronograma(c);
    });
}

// Turns the control named by a failed check into the widget and gives it the focus. Ninguno leaves
// the pointer null and the focus where it is. A hidden or disabled widget is passed over, as with
// the rate box under the manual formula.
void FrmRegistrarCreditos::Enfocar(FocoCredito foco)
{
    QWidget* w = nullptr;
    switch (foco) {
    case FocoCredito::Ninguno: break;
    case FocoCredito::TxtNumCredito: w = TxtNumCredito; break;
    case FocoCredito::DTPicker1: w = DTPicker1; break;
    case FocoCredito::DTPicker2: w = DTPicker2; break;
    case FocoCredito::ComboFormulas: w = ComboFormulas; break;
    case FocoCredito::ComboDiasFinanciacion: w = ComboDiasFinanciacion; break;
    case FocoCredito::TxtTasaFinanciacion: w = TxtTasaFinanciacion; break;
    case FocoCredito::TxtImporteCuota: w = TxtImporteCuota; break;
    case FocoCredito::TxtImporteAFinanciar: w = TxtImporteAFinanciar; break;
    }
    if (w && w->isEnabled() && w->isVisible()) w->setFocus();
}

// Saves in three steps: check, replace the quotes in the boxes, store. foco and grabado are
// declared outside the guarded block because the outcome is handled after it; if a step fails or
// is refused, grabado stays false and the screen remains editable.
void FrmRegistrarCreditos::GGCmdGenerar_Click()
{
    FocoCredito foco = FocoCredito::Ninguno;
    bool grabado = false;
    AtraparProcedimiento(u"Error grabando el nuevo credito"_s, [&] {
        if (!DatosOk(LeerDatos(), foco)) return;
        // No apostrophe of a free text reaches the stored row.
        ReemplazarComillas(this);
        // Read again because the replacement changed the boxes; the data checked above still holds
        // the old texts.
        const DatosCredito d = LeerDatos();
        grabado = GrabarCredito(d, foco);
        // Keeps the client the credit was saved with, for the promissory note.
        if (grabado) idClienteGrabado_ = d.idCliente;
    });
    if (grabado) EstadoGrabado();
    else Enfocar(foco);
}

// Locks the screen on the saved credit and swaps the save button for the two print buttons. The
// data stays in the widgets, because printing reads it from there. GGCmdNuevo_Click undoes these
// steps, so a change here needs its counterpart there.
void FrmRegistrarCreditos::EstadoGrabado()
{
    for (QWidget* w : std::initializer_list<QWidget*>{TxtImporteAFinanciar, TxtTasaFinanciacion, TxtCantidadCuotas,
                                                      ComboDiasFinanciacion, ComboFormulas, TxtObservaciones})
        setBackColor(w, colors::LightCyan);
    setBackColor(TxtImporteCuota, colors::LightYellow);
    GGCmdSeleccionarCliente->switchOn(false);
    for (QWidget* f : std::initializer_list<QWidget*>{FrameCliente, FrameCredito, FrameImporte, FrameCuotas, FrameMoneda})
        f->setEnabled(false);
    GGCmdGenerar->switchOn(false);
    GGCmdImprimirResumen->switchOn(true);
    GGCmdImprimirPagare->switchOn(true);
    setBackColor(lvcuotas, colors::LightCyan);
    // Disabled on their own as well as through the frame. Enabling the frame does not bring them
    // back, so GGCmdNuevo_Click enables both explicitly.
    CmdOne->setEnabled(false);
    CmdAll->setEnabled(false);
}

void FrmRegistrarCreditos::GGCmdImprimirResumen_Click()
{
    // Off while its preview runs, with its fill kept; back as it was when the preview closes.
    const bool encendido = GGCmdImprimirResumen->isEnabled();
    AtraparProcedimiento(u"Error imprimiendo datos de un credito"_s, [&] {
        const DatosCredito d = LeerDatos();
        if (!DatosImpresionResumenOk(d)) return;
        GGCmdImprimirResumen->setEnabled(false);
        // Only the credit number is handed over, not the figures on the screen.
        ImprimirDatosCredito(LeerEntero(d.numCredito));
    });
    // Outside the guarded block, so an early return or a trapped fault also restores the button.
    GGCmdImprimirResumen->setEnabled(encendido);
}

// Prints the promissory note with the total, the installment count, the first row's first-due
// amount and the first due date, all read from the locked screen.
void FrmRegistrarCreditos::GGCmdImprimirPagare_Click()
{
    const bool encendido = GGCmdImprimirPagare->isEnabled();
    AtraparProcedimiento(u"Error imprimiendo el pagare"_s, [&] {
        const DatosCredito d = LeerDatos();
        // The test for an empty list is needed because front() on an empty container is undefined.
        if (!ValidarCredito(d) || d.filas.empty()) return;
        GGCmdImprimirPagare->setEnabled(false);
        // Uses the client kept at the save. IdCliente can differ, since the receiver writes it
        // whenever this screen is open.
        ImprimirPagare(idClienteGrabado_, LeerEntero(d.numCredito), LeerImporte(d.importeTotal), LeerEntero(d.cantidadCuotas),
                       LeerImporte(d.filas.front().texto(ColImporte1Vto)), d.primerVencimiento);
    });
    GGCmdImprimirPagare->setEnabled(encendido);
}

// Returns the screen to data entry, undoing EstadoGrabado. Frames are enabled before the client
// notice is written, so TxtTitular_Change finds the amount box enabled and can move the focus
// there.
void FrmRegistrarCreditos::GGCmdNuevo_Click()
{
    GGCmdGenerar->switchOn(true);
    GGCmdImprimirResumen->switchOn(false);
    GGCmdImprimirPagare->switchOn(false);
    FrameCliente->setEnabled(true);
    GGCmdSeleccionarCliente->switchOn(true);
    for (QWidget* f : std::initializer_list<QWidget*>{FrameCredito, FrameImporte, FrameCuotas, FrameMoneda})
        f->setEnabled(true);
    for (QWidget* w : std::initializer_list<QWidget*>{TxtImporteAFinanciar, TxtTasaFinanciacion, TxtCantidadCuotas,
                                                      ComboDiasFinanciacion, ComboFormulas, TxtObservaciones})
        setBackColor(w, colors::White);
    // The rate, the formula and the due type carry the "no" tag, so they stay for the next credit
    // instead of going back to the options.
    LimpiarCampos(this);
    // Asked again after the clearing, which covers this box too; a credit just saved makes the
    // proposal move on.
    TxtNumCredito->setText(Ceros(UltimoId(Numerador::idcredito) + 1, 6));
    TxtTitular->setText(QString::fromLatin1(AvisoSeleccionCliente));
    IdCliente = 0;
    // Both client ids go back to 0, the value for no client.
    idClienteGrabado_ = 0;
    setBackColor(lvcuotas, colors::White);
    CmdOne->setEnabled(true);
    CmdAll->setEnabled(true);
    setBackColor(TxtImporteCuota, colors::LightYellow);
}

// The id is reset first, so nothing touches the screen once it has been closed.
void FrmRegistrarCreditos::GGCmdCerrar_Click()
{
    IdCliente = 0;
    closeScreen();
}

// Makes the screen available by name and registers who receives a client picked for it. The key is
// the one GGCmdSeleccionarCliente_Click announces. The receiver looks the screen up at each call
// instead of holding a pointer, which could outlive it.
void RegistrarFrmRegistrarCreditos()
{
    RegistrarPantalla<FrmRegistrarCreditos>(u"FrmRegistrarCreditos"_s);
    RegistrarReceptorCliente(u"REGISTRARCREDITOS1"_s, [](std::int32_t idcliente, const QString& nombre) {
        // The screen may have been closed while the register was open: nothing to write then.
        FrmRegistrarCreditos* f = ScreenRegistry::instance().find<FrmRegistrarCreditos>();
        if (!f) return;
        // Id before name, so the handler of the text change already finds the new client. The two
        // must be written together: the name is what the user sees, the id is what gets saved.
        f->IdCliente = idcliente;
        f->TxtTitular->setText(nombre);
    });
}
