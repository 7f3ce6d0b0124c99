/*
 * Builds the credit query screen and runs it: the chosen mode, client, dates and include boxes
 * become a FiltroCreditos that fills the credit list and its totals, and the installment boxes
 * become a FiltroCuotas that fills the lower list. The constructor creates the widgets and
 * connects them last; load then picks the starting choices, which sets off the first query. A
 * refresh runs CargarListaCreditos, CargarListaCuotas and SetearEntorno in that order, and the
 * first may leave installments in cuotasLeidas_ for the second to take. The print handlers read
 * the filters from the same widgets again, so they work from what the screen holds at the click.
 */
#include "credits/FrmConsultarCreditos.h"

#include "core/datos/Opciones.h"
#include "core/impresion/ImprimirDatosCredito.h"
#include "core/impresion/ImprimirPagare.h"
#include "core/pantallas/AperturaPantallas.h"
#include "core/pantallas/RutinasPantalla.h"
#include "core/reglas/LecturaEntradas.h"
#include "core/servicios/Atrapar.h"
#include "core/servicios/SelectorCliente.h"
#include "core/servicios/Servicios.h"
#include "platform/widgets/BackColor.h"
#include "platform/widgets/Colors.h"
#include "platform/widgets/DatePicker.h"
#include "platform/widgets/DropDownList.h"
#include "platform/widgets/GradientButton.h"
#include "platform/widgets/ReportListModelView.h"
#include "platform/widgets/ReportListView.h"
#include "platform/widgets/Tag.h"
#include "platform/widgets/TextBox.h"
#include "platform/widgets/Twips.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

using namespace widgets;
using namespace Qt::StringLiterals;

namespace {

// Handed to FijarFormularioPadre just before the client screen is opened, so that screen can tell
// which caller it serves.
const QString kModoCliente = u"CONSULTARCREDITOS"_s;
// This is ordinary text to CargarListaCreditos, whose blank test it passes. What the query
// receives as the client is IdCliente, not the contents of this box.
const QString kPromptCliente = u"Seleccione un cliente pulsando el boton azul --->>"_s;

// Name of the dynamic property that Negrita sets and SoloElTituloEnNegrita reads; both must use
// the same string or the chosen weights are lost.
const char* const kNegrita = "negritaPropia";

// Sets the weight and marks the widget as having chosen it. The mark is set with on=false too,
// since it means "leave this font alone", not "this is bold".
void Negrita(QWidget* w, bool on = true)
{
    // font() returns a copy, so the change takes effect only through setFont.
    QFont f = w->font();
    f.setBold(on);
    w->setFont(f);
    w->setProperty(kNegrita, true);
}

// A frame's bold caption would make every control inside it bold as well.
void SoloElTituloEnNegrita(QWidget* pantalla)
{
    // findChildren descends through nested containers, so controls inside FrameCliente or
    // FrameFechas are reached as well. It sees only widgets that already exist, which is why the
    // constructor calls this after the last frame is built.
    for (QGroupBox* marco : pantalla->findChildren<QGroupBox*>())
        for (QWidget* w : marco->findChildren<QWidget*>())
            if (!w->property(kNegrita).toBool()) {
                // Setting the weight explicitly, even to normal, stops it from being inherited; a
                // bold parent font no longer reaches this widget.
                QFont f = w->font();
                f.setBold(false);
                w->setFont(f);
            }
}

// Going through Negrita also marks the frame, so a titled frame would keep its bold caption even
// if it were nested in another one.
QGroupBox* Marco(QGroupBox* g, const QString& titulo)
{
    g->setTitle(titulo);
    Negrita(g);
    return g;
}

// The lists' own buttons keep the teal preset's silver face and white text, bold on hover; the
// gradient shows only while they are enabled.
void BotonGris(GradientButton* b, const QString& tooltip, bool enabled)
{
    b->setToolTip(tooltip);
    // switchOn rather than setEnabled, because the drawn face has to follow the enabled state.
    b->switchOn(enabled);
}

}  // namespace

// The order matters. The fonts are settled once the frames exist, and the signals are connected
// last: construirOpciones already writes TxtCliente and the pickers, and a connected textChanged
// would run RefrescarConsulta while lvCreditos has not been created.
FrmConsultarCreditos::FrmConsultarCreditos()
{
    setObjectName(u"FrmConsultarCreditos"_s);
    setWindowTitle(u"Consultar creditos y cuotas"_s);
    // Measures are in twips, 1440 to the inch, so at 96 dpi 15 twips make a pixel and this is 814
    // by 558. The full-width frames start at 60 and are 12090 wide, which leaves 60 on the right
    // as well.
    setSizeTw(12210, 8370);
    setBackColor(this, QColor(174, 198, 208));
    construirOpciones();
    construirCreditos();
    construirTotales();
    construirCuotas();
    construirFiltro();
    SoloElTituloEnNegrita(this);
    conectar();
}

// FrameConsultaMasiva and FrameCliente are bare containers, so ComboOpciones_Click can show or
// hide the dates or the client with one call each.
void FrmConsultarCreditos::construirOpciones()
{
    Frame2 = Marco(make<QGroupBox>(u"Frame2"_s, this), u"Opciones de consulta de creditos:"_s);
    placeTw(Frame2, 60, 0, 12090, 1110);
    ComboOpciones = make<DropDownList>(u"ComboOpciones"_s, Frame2);
    placeTw(ComboOpciones, 120, 300, 3720, 315);
    // The entries must come from this list, because filtroCreditos turns the chosen text back into
    // a mode with ModoDeTexto, and a text it does not know becomes Ninguno.
    ComboOpciones->addItems(TextosModoConsulta());
    ComboOpciones->setToolTip(u"Selecciona que tipo de creditos consultar"_s);
    setBackColor(ComboOpciones, colors::LightCyan);

    FrameConsultaMasiva = make<QWidget>(u"FrameConsultaMasiva"_s, Frame2);
    placeTw(FrameConsultaMasiva, 3960, 240, 5160, 420);
    auto* desde = new QLabel(u"Desde:"_s, FrameConsultaMasiva);
    placeTw(desde, 0, 90, 660, 255);
    DTPicker1 = make<DatePicker>(u"DTPicker1"_s, FrameConsultaMasiva);
    placeTw(DTPicker1, 660, 45, 1500, 315);
    DTPicker1->setToolTip(u"Fecha inicial de la consulta de creditos"_s);
    auto* hasta = new QLabel(u"Hasta:"_s, FrameConsultaMasiva);
    placeTw(hasta, 2280, 90, 600, 255);
    DTPicker2 = make<DatePicker>(u"DTPicker2"_s, FrameConsultaMasiva);
    placeTw(DTPicker2, 2880, 45, 1500, 315);
    DTPicker2->setToolTip(u"Fecha final de la consulta de creditos"_s);
    CmdBuscar = make<QPushButton>(u"CmdBuscar"_s, FrameConsultaMasiva);
    placeTw(CmdBuscar, 4560, 0, 480, 405);
    CmdBuscar->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    CmdBuscar->setToolTip(u"Buscar creditos en el periodo indicado"_s);
    // Both pickers start on today, so the Load's clearing changes neither.
    DTPicker1->setToday();
    DTPicker2->setToday();

    FrameCliente = make<QWidget>(u"FrameCliente"_s, Frame2);
    placeTw(FrameCliente, 120, 660, 11880, 390);
    Label24 = make<QLabel>(u"Label24"_s, FrameCliente, u"Cliente:"_s);
    placeTw(Label24, 0, 60, 840, 255);
    Negrita(Label24);
    setForeColor(Label24, colors::DarkBlue);
    TxtCliente = make<TextBox>(u"TxtCliente"_s, FrameCliente);
    placeTw(TxtCliente, 840, 15, 8160, 315);
    // Locked against typing: a hand-written name would not change IdCliente, which is what the
    // query uses. RecibirCliente sets the two together.
    TxtCliente->setLocked(true);
    TxtCliente->setMaxLength(100);
    TxtCliente->setText(kPromptCliente);
    TxtCliente->setToolTip(u"Cliente titular de los creditos a consultar"_s);
    setTag(TxtCliente, u"NO"_s);
    setBackColor(TxtCliente, colors::LightCyan);
    GGCmdSeleccionarCliente = make<GradientButton>(u"GGCmdSeleccionarCliente"_s, FrameCliente,
                                                   u"Seleccione un cliente..."_s, GradientButton::Preset::Blue);
    placeTw(GGCmdSeleccionarCliente, 9120, 0, 2640, 345);
    GGCmdSeleccionarCliente->setToolTip(u"Permite seleccionar un cliente desde una lista"_s);
}

// Lays out the credit list, its counter and include boxes, and the column of buttons at its right.
void FrmConsultarCreditos::construirCreditos()
{
    Frame6 = Marco(make<QGroupBox>(u"Frame6"_s, this), u"Lista de creditos:"_s);
    placeTw(Frame6, 60, 1140, 12090, 2790);
    lvCreditos = make<ReportListView>(u"lvCreditos"_s, Frame6);
    placeTw(lvCreditos, 120, 270, 9690, 2040);
    lvCreditos->setToolTip(u"Lista de creditos"_s);
    // The order is a contract with the 15 cells of each row from LeerListaCreditos and with the
    // code that reads cells by index: 1 is the credit number, 4 the installment count, 6 the
    // total, 9 the client id, 10 the installment amount and 11 the first due date. Columns of
    // width 0 carry values for the promissory note without showing them. Inserting a column shifts
    // every index after it.
    lvCreditos->setColumns({{QString(), 0},
                            {u"Credito Nº"_s, 1676},
                            {u"Cliente"_s, 5115},
                            {u"Fecha Credito"_s, 2117},
                            {u"Nº Cuotas"_s, 1587},
                            {u"Capital"_s, 1764, Qt::AlignRight},
                            {u"Total"_s, 0},
                            {u"Finalizado"_s, 2117},
                            {u"Bloqueado"_s, 2117},
                            {u"ID Cliente"_s, 0},
                            {u"Importe Cuota"_s, 0},
                            {u"Primer Vto"_s, 0},
                            {u"Formula"_s, 3528},
                            {u"Tipo vencimiento"_s, 2540},
                            {u"Observaciones"_s, 5292}});

    Label2 = make<QLabel>(u"Label2"_s, Frame6, u"Creditos:"_s);
    placeTw(Label2, 120, 2415, 840, 255);
    TxtContador1 = make<TextBox>(u"TxtContador1"_s, Frame6);
    placeTw(TxtContador1, 960, 2370, 780, 315);
    TxtContador1->setLocked(true);
    TxtContador1->setToolTip(u"Cantidad de creditos de la lista"_s);
    setTag(TxtContador1, u"N"_s);
    setBackColor(TxtContador1, colors::LightCyan);
    CheckBloqueados = make<QCheckBox>(u"CheckBloqueados"_s, Frame6, u"Incluir bloqueados"_s);
    placeTw(CheckBloqueados, 1800, 2400, 2055, 255);
    CheckBloqueados->setToolTip(u"Incluye en la lista los creditos bloqueados"_s);
    CheckFinalizados = make<QCheckBox>(u"CheckFinalizados"_s, Frame6, u"Incluir finalizados"_s);
    placeTw(CheckFinalizados, 3900, 2400, 1965, 255);
    CheckFinalizados->setToolTip(u"Incluye en la lista los creditos finalizados"_s);
    CheckBarrio = make<QCheckBox>(u"CheckBarrio"_s, Frame6, u"Filtrar creditos por barrio -->"_s);
    placeTw(CheckBarrio, 5910, 2400, 2970, 255);
    CheckBarrio->setToolTip(u"Filtra los creditos por barrio de clientes"_s);
    CheckBarrio->setEnabled(false);
    TxtBarrio = make<TextBox>(u"TxtBarrio"_s, Frame6);
    placeTw(TxtBarrio, 8910, 2370, 900, 315);
    TxtBarrio->setMaxLength(20);
    TxtBarrio->setToolTip(u"Ingrese el nombre del barrio deseado"_s);
    TxtBarrio->setEnabled(false);
    setBackColor(TxtBarrio, colors::LightCyan);

    // miembro is the address of the class's pointer, so the loop below can create a button and
    // store it in its member in one step.
    struct Boton {
        GradientButton** miembro;
        const char* nombre;
        const char* texto;
        const char* ayuda;
    };
    // Table order is the order on screen, from top to bottom.
    const Boton botones[] = {
        {&GGCmdImprimirPagare, "GGCmdImprimirPagare", "Imprimir pagare", "Imprime el pagare del credito seleccionado"},
        {&GGCmdImprimirCredito, "GGCmdImprimirCredito", "Imprimir credito", "Imprime datos del credito seleccionado"},
        {&GGCmdListadoCreditos, "GGCmdListadoCreditos", "Listado de creditos", "Imprime la lista de creditos"},
        {&GGCmdHistorial, "GGCmdHistorial", "Historial de cobros",
         "Imprime el historial de cobros del credito seleccionado"},
        {&GGCommand8, "GGCommand8", "Exportar creditos", "Exporta la lista de creditos"},
        {&GGCmdFinalizar, "GGCmdFinalizar", "Finalizar credito", "Finaliza el credito seleccionado"},
        {&GGCmdBloquear, "GGCmdBloquear", "Bloquear credito", "Bloquea el credito seleccionado"},
        {&GGCommand4, "GGCommand4", "Modificar credito", "Modifica el credito seleccionado"},
        {&GGCommand1, "GGCommand1", "Borrar credito", "Borra el credito seleccionado"},
    };
    // Buttons are 255 high at a step of 270, which leaves 15 between them. The ninth starts at 270
    // + 8 * 270 = 2430 and ends at 2685, inside the frame's 2790; a tenth would not fit.
    int y = 270;
    for (const Boton& b : botones) {
        *b.miembro = make<GradientButton>(QString::fromLatin1(b.nombre), Frame6, QString::fromUtf8(b.texto),
                                          GradientButton::Preset::Teal);
        placeTw(*b.miembro, 9930, y, 2040, 255);
        // They start switched off because no credit is listed yet; SetearEntorno switches the
        // print buttons on once there are rows.
        BotonGris(*b.miembro, QString::fromUtf8(b.ayuda), false);
        y += 270;
    }
}

void FrmConsultarCreditos::construirTotales()
{
    Frame9 = Marco(make<QGroupBox>(u"Frame9"_s, this), u"Totales generales:"_s);
    placeTw(Frame9, 60, 3960, 12090, 990);
    struct Total {
        TextBox** miembro;
        const char* nombre;
        const char* etiqueta;
        const char* ayuda;
    };
    // Position in this table decides the place on screen: the first five go on the upper row and
    // the last four on the lower one, so moving an entry moves its box.
    const Total totales[] = {
        {&TxtTotalCapital, "TxtTotalCapital", "Capital:", "Capital total de todos los creditos de la lista"},
        {&TxtTotalInteres, "TxtTotalInteres", "Interes:", "Interes total de todos los creditos de la lista"},
        {&TxtTotalGastos, "TxtTotalGastos", "Gastos:", "Total de gastos de todos los creditos de la lista"},
        {&TxtTotalSeguros, "TxtTotalSeguros", "Seguros:", "Total de seguros de todos los creditos de la lista"},
        {&TxtTotalImpuestos, "TxtTotalImpuestos", "Impuestos:", "Total de impuestos de todos los creditos de la lista"},
        {&TxtTotalSellados, "TxtTotalSellados", "Sellados:", "Total de sellados de todos los creditos de la lista"},
        {&TxtTotalMora, "TxtTotalMora", "Total mora:", "Total de mora de todos los creditos de la lista"},
        {&TxtTotalCobrado, "TxtTotalCobrado", "Total cobrado $:", "Total cobrado de todos los creditos de la lista"},
        {&TxtImporteTotal, "TxtImporteTotal", "Saldo total       $:", "Saldo pendiente de todos los creditos de la lista"},
    };
    // The 9 has to match the number of entries in the table, since the bound is not taken from the
    // array.
    for (int i = 0; i < 9; ++i) {
        const Total& t = totales[i];
        // Five amounts of the credits on the first row, the four figures at today on the second.
        const int fila = i < 5 ? 0 : 1, columna = i < 5 ? i : i - 5;
        // The lower row has fewer boxes and longer labels, hence the wider step. For i = 6 the row
        // is 1 and the column 1, so x = 120 + 2880 = 3000 and y = 630; the label takes 1560, the
        // box starts at 4620 and ends at 5790, 90 short of the next label at 5880.
        const int paso = fila == 0 ? 2340 : 2880, etiquetaAncho = fila == 0 ? 1020 : 1560;
        const int x = 120 + columna * paso, y = 270 + fila * 360;
        auto* etiqueta = new QLabel(QString::fromUtf8(t.etiqueta), Frame9);
        // The label is 255 high and the box 315, so an offset of 30 centres one on the other.
        placeTw(etiqueta, x, y + 30, etiquetaAncho, 255);
        etiqueta->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        *t.miembro = make<TextBox>(QString::fromLatin1(t.nombre), Frame9);
        placeTw(*t.miembro, x + etiquetaAncho + 60, y, 1170, 315);
        (*t.miembro)->setLocked(true);
        (*t.miembro)->setAlignment(Qt::AlignRight);
        (*t.miembro)->setToolTip(QString::fromUtf8(t.ayuda));
        setTag(*t.miembro, u"N"_s);
        setBackColor(*t.miembro, colors::LightCyan);
    }
}

// Lays out the installment list with its range and order combos, its counter and its buttons. The
// list is a model view that is given callbacks instead of stored cells.
void FrmConsultarCreditos::construirCuotas()
{
    Frame5 = Marco(make<QGroupBox>(u"Frame5"_s, this), u"Lista de cuotas:"_s);
    placeTw(Frame5, 60, 4980, 12090, 2070);
    Label7 = make<QLabel>(u"Label7"_s, Frame5, u"Rango de cuotas -->"_s);
    placeTw(Label7, 120, 300, 2070, 255);
    Negrita(Label7);
    ComboFiltroCreditos = make<DropDownList>(u"ComboFiltroCreditos"_s, Frame5);
    placeTw(ComboFiltroCreditos, 2190, 255, 3930, 315);
    // The code tests the position, not the text: index 0 stands for the installments of the whole
    // credit query and index 1 for those of the selected credit. The two entries cannot be swapped
    // without changing filtroCuotas and CargarListaCreditos.
    ComboFiltroCreditos->addItems({u"Incluir cuotas de todos los creditos"_s, u"Incluir cuotas del credito seleccionado "_s});
    ComboFiltroCreditos->setToolTip(u"Indica si se muestran cuotas del credito actual o de todos"_s);
    setBackColor(ComboFiltroCreditos, colors::LightYellow);
    Label26 = make<QLabel>(u"Label26"_s, Frame5, u"Orden:"_s);
    placeTw(Label26, 6240, 300, 630, 255);
    ComboOrden = make<DropDownList>(u"ComboOrden"_s, Frame5);
    placeTw(ComboOrden, 6870, 255, 2370, 315);
    // The index goes unchanged into FiltroCuotas::orden, so the entries must keep the order that
    // the installment statement expects.
    ComboOrden->addItems({u"Credito-Cuota"_s, u"Vencimiento-Credito"_s, u"Cliente-Credito-Cuota"_s});
    ComboOrden->setToolTip(u"Permite ordenar las cuotas"_s);
    // With the combo locked, the list stays in the order that load chooses.
    ComboOrden->setEnabled(false);
    setBackColor(ComboOrden, colors::LightCyan);
    Label5 = make<QLabel>(u"Label5"_s, Frame5, u"N° de cuotas:"_s);
    placeTw(Label5, 9360, 300, 1260, 255);
    TxtContador2 = make<TextBox>(u"TxtContador2"_s, Frame5);
    placeTw(TxtContador2, 10680, 255, 1230, 315);
    TxtContador2->setLocked(true);
    TxtContador2->setToolTip(u"Nº de cuotas del credito seleccionado en la lista superior"_s);
    setTag(TxtContador2, u"N"_s);
    setBackColor(TxtContador2, colors::LightCyan);

    lvcuotas = make<ReportListModelView>(u"lvcuotas"_s, Frame5);
    placeTw(lvcuotas, 120, 660, 9690, 1320);
    lvcuotas->setToolTip(u"Lista de cuotas del credito seleccionado en la lista superior"_s);
    // These 17 positions are the column numbers passed to CeldaCuota when a cell is drawn, and the
    // ones named in rows.painted. Headers and cell texts must be changed together.
    lvcuotas->setColumns({{u"Estado"_s, 2646},
                          {QString(), 0},
                          {u"Credito"_s, 1588},
                          {u"Cuota"_s, 1235},
                          {u"Capital"_s, 1764, Qt::AlignRight},
                          {u"Interes"_s, 1764, Qt::AlignRight},
                          {u"1º vencimiento"_s, 2029},
                          {u"Importe 1º vto"_s, 2117, Qt::AlignRight},
                          {u"Saldo"_s, 1765, Qt::AlignRight},
                          {u"Fecha cobro"_s, 1941},
                          {u"Importe cobrado"_s, 2469, Qt::AlignRight},
                          {u"Cupon N°"_s, 1940},
                          {u"Gastos"_s, 1764, Qt::AlignRight},
                          {u"Seguros"_s, 1764, Qt::AlignRight},
                          {u"Impuestos"_s, 1764, Qt::AlignRight},
                          {u"Sellados"_s, 2117, Qt::AlignRight},
                          {u"Mora"_s, 2117, Qt::AlignRight}});

    struct Boton {
        GradientButton** miembro;
        const char* nombre;
        const char* texto;
        const char* ayuda;
    };
    const Boton botones[] = {
        {&GGCmdListadoCuotas, "GGCmdListadoCuotas", "Listado de cuotas", "Imprime el listado de cuotas"},
        {&GGCmdListadoMes, "GGCmdListadoMes", "Cuotas por mes", "Imprime el listado de cuotas agrupadas por mes"},
        {&GGCmdImprimirCupones, "GGCmdImprimirCupones", "Imprimir cupones",
         "Imprime las cuotas para entregar al cliente"},
        {&GGCmdExportarCuotas, "GGCmdExportarCuotas", "Exportar cuotas", "Exporta la lista de cuotas"},
        {&GGCmdComodin, "GGCmdComodin", "Cuota comodin", "Establece la cuota seleccionada como comodin"},
        {&GGCmdParciales, "GGCmdParciales", "Ver cobros parciales",
         "Muestra los cobros parciales de la cuota seleccionada (si los tiene)"},
    };
    // The first five buttons end at 660 + 4 * 270 + 255 = 1995, within the frame's 2070.
    int y = 660;
    for (const Boton& b : botones) {
        *b.miembro = make<GradientButton>(QString::fromLatin1(b.nombre), Frame5, QString::fromUtf8(b.texto),
                                          GradientButton::Preset::Teal);
        placeTw(*b.miembro, 9930, y, 2040, 255);
        BotonGris(*b.miembro, QString::fromUtf8(b.ayuda), false);
        y += 270;
    }
    // Enabled by design, but drawn flat until the first fill switches it.
    GGCmdListadoMes->setEnabled(true);
    // Its place starts at 2010, 60 above the frame's lower edge, so showing this button would also
    // call for a new layout.
    GGCmdParciales->setVisible(false);
}

void FrmConsultarCreditos::construirFiltro()
{
    FrameFiltro = Marco(make<QGroupBox>(u"FrameFiltro"_s, this), u"Filtrar cuotas por:"_s);
    placeTw(FrameFiltro, 60, 7080, 10020, 1230);
    FrameFiltro->setAutoFillBackground(true);
    setBackColor(FrameFiltro, QColor(204, 214, 134));
    // Creates one filter box and stores it through the reference to the member. Black means "keep
    // the default text colour", and an empty help text means no tooltip.
    auto casilla = [&](QCheckBox*& miembro, const char* nombre, const char* texto, int x, int y, int ancho,
                       QRgb color, bool negrita, const char* ayuda) {
        miembro = make<QCheckBox>(QString::fromLatin1(nombre), FrameFiltro, QString::fromUtf8(texto));
        placeTw(miembro, x, y, ancho, 255);
        setTag(miembro, u"no"_s);
        if (color != colors::Black) setForeColor(miembro, QColor(color));
        // Called for the plain boxes too, so that they carry the mark and the later font pass
        // skips them with their weight already set.
        Negrita(miembro, negrita);
        if (*ayuda) miembro->setToolTip(QString::fromUtf8(ayuda));
    };
    casilla(CheckCobradas, "CheckCobradas", "Cuotas cobradas", 120, 270, 2400, colors::Green, true,
            "Muestra las cuotas cobradas del credito seleccionado");
    casilla(CheckPendientes, "CheckPendientes", "Cuotas pendientes", 120, 495, 2400, colors::Blue, true,
            "Muestra las cuotas pendientes");
    casilla(CheckVencidas, "CheckVencidas", "Cuotas vencidas", 120, 720, 2400, colors::Red, true,
            "Muestra las cuotas atrasadas");
    casilla(CheckVencenHoy, "CheckVencenHoy", "Cuotas que vencen hoy", 120, 945, 2760, colors::DarkBlue, true, "");
    casilla(CheckRefinanciadas, "CheckRefinanciadas", "Cuotas refinanciadas", 3000, 270, 2280, colors::Black, false,
            "");
    casilla(CheckComodin, "CheckComodin", "Cuotas comodin", 3000, 495, 2280, colors::Black, false,
            "Muestra las cuotas exceptuadas de pago del credito seleccionado");
    casilla(CheckCupon, "CheckCupon", "Por N° de cupon", 3000, 720, 2280, colors::Black, false, "");
    casilla(CheckTodosCreditos, "CheckTodosCreditos", "Incluir cuotas de todos los creditos", 3000, 945, 3000,
            colors::Black, true, "Muestra las cuotas de todos los creditos de la lista");
    // These three have nothing to select: the installment condition never lets refinanced or
    // wildcard installments through, and no coupon number is offered. They stay visible but
    // locked.
    for (QCheckBox* c : {CheckRefinanciadas, CheckComodin, CheckCupon}) c->setEnabled(false);
    // The choice it describes is made in ComboFiltroCreditos, which is the widget filtroCuotas
    // reads.
    CheckTodosCreditos->setVisible(false);
    casilla(CheckPeriodo, "CheckPeriodo", "Filtrar cuotas por fechas de vencimiento", 5400, 270, 4560, colors::Black,
            true, "");

    // A container for both due-date pickers, so CheckPeriodo_Click can show or hide them together.
    FrameFechas = make<QWidget>(u"FrameFechas"_s, FrameFiltro);
    placeTw(FrameFechas, 5400, 585, 4560, 390);
    auto* desde = new QLabel(u"Desde:"_s, FrameFechas);
    placeTw(desde, 0, 60, 660, 255);
    DTPicker3 = make<DatePicker>(u"DTPicker3"_s, FrameFechas);
    placeTw(DTPicker3, 660, 15, 1500, 315);
    DTPicker3->setToolTip(u"Fecha inicial de la consulta de cuotas"_s);
    auto* hasta = new QLabel(u"Hasta:"_s, FrameFechas);
    placeTw(hasta, 2280, 60, 600, 255);
    DTPicker4 = make<DatePicker>(u"DTPicker4"_s, FrameFechas);
    placeTw(DTPicker4, 2880, 15, 1500, 315);
    DTPicker4->setToolTip(u"Fecha final de la consulta de cuotas"_s);
    DTPicker3->setToday();
    DTPicker4->setToday();
    // Matches CheckPeriodo, which starts unticked; from then on its handler keeps the two in step.
    FrameFechas->setVisible(false);

    // This frame has no caption to make bold, so it is built without Marco.
    Frame8 = make<QGroupBox>(u"Frame8"_s, this);
    placeTw(Frame8, 10140, 7080, 2010, 1230);
    Frame8->setAutoFillBackground(true);
    setBackColor(Frame8, QColor(139, 204, 228));
    GGCmdCerrar = make<GradientButton>(u"GGCmdCerrar"_s, Frame8, u"Cerrar pantalla"_s, GradientButton::Preset::Green);
    placeTw(GGCmdCerrar, 120, 420, 1770, 435);
    GGCmdCerrar->setToolTip(u"Cierra la pantalla"_s);
}

// toggled, textChanged and dateChanged fire when code changes a widget as well as when the user
// does. The handlers rely on this, and it means that one action may refill a list several times;
// the last fill is the one that counts, so it must come after all the widgets are set.
void FrmConsultarCreditos::conectar()
{
    connect(ComboOpciones, &DropDownList::click, this, &FrmConsultarCreditos::ComboOpciones_Click);
    connect(DTPicker1, &DatePicker::dateChanged, this, &FrmConsultarCreditos::RefrescarConsulta);
    connect(DTPicker2, &DatePicker::dateChanged, this, &FrmConsultarCreditos::RefrescarConsulta);
    connect(CmdBuscar, &QPushButton::clicked, this, &FrmConsultarCreditos::RefrescarConsulta);
    // This is how a newly received client starts the query: RecibirCliente writes the name and the
    // refresh follows from the signal.
    connect(TxtCliente, &TextBox::textChanged, this, &FrmConsultarCreditos::RefrescarConsulta);
    connect(TxtBarrio, &TextBox::textChanged, this, &FrmConsultarCreditos::RefrescarConsulta);
    connect(CheckBloqueados, &QCheckBox::toggled, this, &FrmConsultarCreditos::RefrescarConsulta);
    connect(CheckFinalizados, &QCheckBox::toggled, this, &FrmConsultarCreditos::RefrescarConsulta);
    connect(GGCmdSeleccionarCliente, &GradientButton::clicked, this,
            &FrmConsultarCreditos::GGCmdSeleccionarCliente_Click);
    // A click on a credit refills only the installments; the credit list and its totals stay as
    // they are.
    connect(lvCreditos, &ReportListView::itemClick, this, &FrmConsultarCreditos::CargarListaCuotas);
    connect(ComboFiltroCreditos, &DropDownList::click, this, &FrmConsultarCreditos::CargarListaCuotas);
    connect(CheckCobradas, &QCheckBox::toggled, this, &FrmConsultarCreditos::CheckCobradas_Click);
    connect(CheckPendientes, &QCheckBox::toggled, this, &FrmConsultarCreditos::CheckPendientes_Click);
    connect(CheckVencidas, &QCheckBox::toggled, this, &FrmConsultarCreditos::CheckVencidas_Click);
    connect(CheckVencenHoy, &QCheckBox::toggled, this, &FrmConsultarCreditos::CheckVencenHoy_Click);
    connect(CheckPeriodo, &QCheckBox::toggled, this, &FrmConsultarCreditos::CheckPeriodo_Click);
    connect(DTPicker3, &DatePicker::dateChanged, this, &FrmConsultarCreditos::CargarListaCuotas);
    connect(DTPicker4, &DatePicker::dateChanged, this, &FrmConsultarCreditos::CargarListaCuotas);
    connect(GGCmdCerrar, &GradientButton::clicked, this, &FrmConsultarCreditos::GGCmdCerrar_Click);
    connect(GGCmdHistorial, &GradientButton::clicked, this, &FrmConsultarCreditos::GGCmdHistorial_Click);
    connect(GGCmdImprimirPagare, &GradientButton::clicked, this, &FrmConsultarCreditos::GGCmdImprimirPagare_Click);
    connect(GGCmdImprimirCredito, &GradientButton::clicked, this, &FrmConsultarCreditos::GGCmdImprimirCredito_Click);
    connect(GGCmdListadoCreditos, &GradientButton::clicked, this, &FrmConsultarCreditos::GGCmdListadoCreditos_Click);
    connect(GGCmdListadoCuotas, &GradientButton::clicked, this, &FrmConsultarCreditos::GGCmdListadoCuotas_Click);
    connect(GGCmdListadoMes, &GradientButton::clicked, this, &FrmConsultarCreditos::GGCmdListadoMes_Click);
    connect(GGCmdImprimirCupones, &GradientButton::clicked, this, &FrmConsultarCreditos::GGCmdImprimirCupones_Click);
}

// Brings the screen to its starting state. The three combos are set after LimpiarCampos, so the
// clearing cannot undo the choices.
void FrmConsultarCreditos::load()
{
    AtraparProcedimiento(u"Error cargando la pantalla de consulta de creditos"_s, [&] {
        RefrescarOpcionesSistema();
        LimpiarCampos(this);
        // The installment filters first (no credit is listed yet, so they fill nothing): the mode's
        // refresh then reads both lists once.
        ComboOrden->setListIndex(0);
        ComboFiltroCreditos->setListIndex(0);
        // This has to be the last step: choosing the mode runs ComboOpciones_Click and its
        // refresh, which reads the other two combos.
        ComboOpciones->setListIndex(1);
    });
}

// Takes the credit inputs from the widgets in one place. Both lists and the prints use it, so they
// cannot differ in how they read the screen.
FiltroCreditos FrmConsultarCreditos::filtroCreditos() const
{
    FiltroCreditos f;
    // With no entry chosen the index is negative and the mode is Ninguno, without looking at the
    // text.
    f.modo = ComboOpciones->listIndex() < 0 ? ModoConsulta::Ninguno : ModoDeTexto(ComboOpciones->currentText());
    // Filled in for every mode, as the dates are; which of them counts is decided by the condition
    // built from the mode.
    f.idcliente = IdCliente;
    f.desde = DTPicker1->value();
    f.hasta = DTPicker2->value();
    f.incluirBloqueados = CheckBloqueados->isChecked();
    f.incluirFinalizados = CheckFinalizados->isChecked();
    return f;
}

// Takes the installment inputs from the widgets. With the "selected credit" range it needs a
// selected row and throws otherwise, so callers check the selection first and call it inside
// AtraparProcedimiento.
FiltroCuotas FrmConsultarCreditos::filtroCuotas() const
{
    FiltroCuotas f;
    f.soloCreditoSeleccionado = ComboFiltroCreditos->listIndex() == 1;
    if (f.soloCreditoSeleccionado) {
        const auto id = toLong(lvCreditos->cell(lvCreditos->selectedIndex(), 1));
        // Stopping here keeps a missing number from becoming credit 0 in the filter.
        if (!id) throw std::runtime_error("credito seleccionado sin numero");
        f.idcreditoSeleccionado = *id;
    }
    f.cobradas = CheckCobradas->isChecked();
    f.pendientes = CheckPendientes->isChecked();
    f.vencidas = CheckVencidas->isChecked();
    f.vencenHoy = CheckVencenHoy->isChecked();
    f.periodo = CheckPeriodo->isChecked();
    // Both dates are copied even when the period box is unticked; f.periodo says whether they
    // apply.
    f.desdeVencimiento = DTPicker3->value();
    f.hastaVencimiento = DTPicker4->value();
    f.orden = ComboOrden->listIndex();
    return f;
}

// Adapts the visible frames, the captions and the include boxes to the mode, then queries.
// Changing an include box emits toggled and so may already run a refresh halfway; the call at the
// end repeats it with everything in place.
void FrmConsultarCreditos::ComboOpciones_Click()
{
    // Becomes true only when the whole preparation has run, so after a trapped fault no query
    // starts from a half-prepared screen.
    bool hecho = false;
    AtraparProcedimiento(u"Error seleccionando opciones de consulta"_s, [&] {
        const ModoConsulta modo = filtroCreditos().modo;
        // The current credits are the one mode without a date range; in the others the pickers and
        // the search button are shown.
        const bool conFechas = modo != ModoConsulta::Vigentes;
        FrameConsultaMasiva->setVisible(conFechas);
        FrameCliente->setVisible(modo == ModoConsulta::PorCliente);
        if (modo != ModoConsulta::Finalizados)
            GGCmdBloquear->setText(modo == ModoConsulta::Bloqueados ? u"Desbloquear credito"_s : u"Bloquear credito"_s);
        GGCmdFinalizar->setText(modo == ModoConsulta::Finalizados ? u"Restaurar credito"_s : u"Finalizar credito"_s);
        // The boxes mirror the mode: blocked is ticked only under Bloqueados and finished only
        // under Finalizados. Ticks the user made under another mode are therefore dropped on a
        // switch.
        CheckBloqueados->setChecked(modo == ModoConsulta::Bloqueados);
        CheckFinalizados->setChecked(modo == ModoConsulta::Finalizados);
        // Placed after the two setChecked calls because a refresh they set off may find an empty
        // list and disable the boxes; this gives them back the state that belongs to the mode.
        habilitarInclusiones();
        hecho = true;
    });
    // Outside the trap, since the three steps of the refresh each have their own.
    if (hecho) RefrescarConsulta();
}

// The user may choose what to include only when querying by client or all credits. In the
// remaining modes the mode itself fixes the ticks, so the boxes are locked.
void FrmConsultarCreditos::habilitarInclusiones()
{
    const ModoConsulta modo = filtroCreditos().modo;
    const bool libres = modo == ModoConsulta::PorCliente || modo == ModoConsulta::Todos;
    CheckBloqueados->setEnabled(libres);
    CheckFinalizados->setEnabled(libres);
}

// The order is fixed. The credit list comes first because it clears both lists and may leave the
// installments ready; the installment list takes them at once; SetearEntorno goes last because it
// judges by the final number of credits.
void FrmConsultarCreditos::RefrescarConsulta()
{
    CargarListaCreditos();
    CargarListaCuotas();
    SetearEntorno();
}

// Empties both lists, then reads the credits, their totals and, where possible, the installments
// too. After an early return or a fault the lists remain empty and the counters at 0, unless rows
// had already been added.
void FrmConsultarCreditos::CargarListaCreditos()
{
    AtraparProcedimiento(u"Error cargando la lista de creditos"_s, [&] {
        // Dropped before anything can fail, so installments from an earlier query cannot reach the
        // next fill.
        cuotasLeidas_ = {};
        lvCreditos->removeAllRows();
        lvcuotas->removeAllRows();
        TxtContador1->setText(u"0"_s);
        TxtContador2->setText(u"0"_s);
        const FiltroCreditos f = filtroCreditos();
        // A query by client has no meaning without one. The totals are not touched here;
        // SetearEntorno sets them to 0 on finding no rows.
        if (f.modo == ModoConsulta::PorCliente && TxtCliente->text().trimmed().isEmpty()) return;
        // With every credit's installments to show, the installment list comes from the same pass;
        // the next fill of the installment list (the one that follows at once) takes it.
        std::optional<FiltroCuotas> cuotas;
        // Built only for the "all credits" range. Under "selected credit" filtroCuotas would look
        // for a selected row in the list that was emptied just above, and throw.
        if (ComboFiltroCreditos->listIndex() == 0) cuotas = filtroCuotas();
        // A null pointer tells the reader not to prepare installments; lista.cuotas then comes
        // back empty.
        ListaCreditos lista = LeerListaCreditos(f, Hoy(), cuotas ? &*cuotas : nullptr);
        cuotasLeidas_ = std::move(lista.cuotas);
        QList<ReportListView::NewRow> filas;
        filas.reserve(lista.filas.size());
        // The cell texts are moved, not copied, so lista.filas must not be read after this loop.
        for (QStringList& fila : lista.filas) filas.append({std::move(fila), {}});
        lvCreditos->addRows(filas);
        TxtContador1->setText(QString::number(lvCreditos->rowCount()));
        escribirTotales(lista.totales);
    });
}

// TxtImporteTotal receives the outstanding balance, as its label "Saldo total" says, not the sum
// of the credits' amounts.
void FrmConsultarCreditos::escribirTotales(const TotalesCreditos& t)
{
    TxtTotalCapital->setText(t.capital.texto());
    TxtTotalInteres->setText(t.interes.texto());
    TxtTotalGastos->setText(t.gastos.texto());
    TxtTotalSeguros->setText(t.seguros.texto());
    TxtTotalImpuestos->setText(t.impuestos.texto());
    TxtTotalSellados->setText(t.sellados.texto());
    TxtImporteTotal->setText(t.saldo.texto());
    TxtTotalCobrado->setText(t.cobrado.texto());
    TxtTotalMora->setText(t.mora.texto());
}

// Fills the installment list from the rows left by the credit list when they fit the current
// inputs, and otherwise with its own query. It also serves row clicks and filter changes, where
// nothing was left and the query runs.
void FrmConsultarCreditos::CargarListaCuotas()
{
    // Read with the credit list just now, or nothing: never kept for a later fill.
    const CuotasLeidas leidas = std::exchange(cuotasLeidas_, {});
    AtraparProcedimiento(u"Error cargando cuotas de creditos"_s, [&] {
        // Cleared before the checks, so that without a selected credit the list shows nothing
        // instead of the previous credit's installments.
        lvcuotas->removeAllRows();
        TxtContador2->setText(u"0"_s);
        if (!VerificarSeleccionLista(lvCreditos) || !DatosCuponOk(CheckCupon->isChecked(), QString())) return;
        // Nothing to fill before the Load has chosen the range of credits.
        if (ComboFiltroCreditos->listIndex() < 0) return;
        const FiltroCreditos fc = filtroCreditos();
        const FiltroCuotas fq = filtroCuotas();
        // Both sources end in a shared pointer to a constant list, so the code below does not care
        // which one was used and rows already read are not copied.
        std::shared_ptr<const QList<CuotaListada>> filas =
            leidas.para(fc, fq, Hoy()) ? leidas.filas
                                       : std::make_shared<const QList<CuotaListada>>(LeerListaCuotas(fc, fq, Hoy()));
        // The view receives a row count and two callbacks in place of cells. With a list of
        // 300,000 installments, writing 17 texts for each would mean over five million strings.
        ReportListModelView::Rows rows;
        rows.count = int(filas->size());
        // The shared pointer is captured by value, so the data lives as long as the view holds the
        // callback. Capturing it by reference would leave the view reading a destroyed local once
        // this method returns.
        rows.text = [filas](int fila, int columna) { return CeldaCuota(filas->at(fila), columna); };
        // QColor built from a QRgb ignores the alpha part, so the colour is opaque.
        rows.colour = [filas](int fila) { return QColor(filas->at(fila).color); };
        // Column numbers of lvcuotas: state, the zero-width column, credit and installment number.
        rows.painted = {0, 1, 2, 3};
        rows.bold = true;
        lvcuotas->setRows(std::move(rows));
        TxtContador2->setText(QString::number(lvcuotas->rowCount()));
        // Reached only after a successful fill. The early returns above leave these three buttons
        // as they were, and SetearEntorno switches them off when no credit is listed.
        const bool hay = lvcuotas->rowCount() > 0;
        for (GradientButton* b : {GGCmdImprimirCupones, GGCmdListadoCuotas, GGCmdListadoMes}) b->switchOn(hay);
    });
}

// Matches buttons, filter frame and totals to whether there are credits. It looks only at the row
// count, so it has to run after the lists are filled.
void FrmConsultarCreditos::SetearEntorno()
{
    AtraparProcedimiento(u"Error seteando entorno-ConsultarCreditos"_s, [&] {
        const bool hay = lvCreditos->rowCount() > 0;
        for (GradientButton* b : {GGCmdImprimirPagare, GGCmdImprimirCredito, GGCmdListadoCreditos, GGCmdHistorial})
            b->switchOn(hay);
        FrameFiltro->setEnabled(hay);
        // The include boxes an empty list switched off come back only with the mode switch.
        if (hay) return;
        // The installment buttons are only switched off here. Switching them on belongs to
        // CargarListaCuotas, because credits in the list do not imply installments.
        for (GradientButton* b : {GGCmdListadoMes, GGCmdImprimirCupones, GGCmdListadoCuotas}) b->switchOn(false);
        // Needed because a query by client without a client, or one that failed, never reaches
        // escribirTotales, and the figures of the previous query would remain beside an empty
        // list.
        for (TextBox* t : {TxtTotalCapital, TxtTotalInteres, TxtTotalGastos, TxtTotalSeguros, TxtTotalImpuestos,
                           TxtTotalSellados, TxtTotalMora, TxtTotalCobrado, TxtImporteTotal})
            t->setText(u"0"_s);
        CheckBloqueados->setEnabled(false);
        CheckFinalizados->setEnabled(false);
    });
}

// Takes the chosen client and makes sure that one query follows. Normally the query comes from the
// textChanged of TxtCliente; receiving the same client again changes nothing and queries nothing.
void FrmConsultarCreditos::RecibirCliente(std::int32_t idcliente, const QString& nombre)
{
    // Two clients may share a name. If id 5 is shown and id 9 arrives with the same text, setText
    // changes nothing and emits no signal, so the refresh has to be called directly. The
    // comparison must be made before IdCliente is overwritten.
    const bool otroConElMismoNombre = TxtCliente->text() == nombre && IdCliente != idcliente;
    // Set before the text, because writing the text runs the query immediately and the query reads
    // IdCliente.
    IdCliente = idcliente;
    if (otroConElMismoNombre) RefrescarConsulta();
    else TxtCliente->setText(nombre);
}

// The caller's mode has to be recorded before the client screen opens. If it does not open, the
// record is undone so that it does not remain for a later opening.
void FrmConsultarCreditos::GGCmdSeleccionarCliente_Click()
{
    FijarFormularioPadre(kModoCliente);
    if (!AbrirPantalla(u"FrmClientesAbm"_s)) FijarFormularioPadre(QString());
}

void FrmConsultarCreditos::GGCmdCerrar_Click()
{
    // The id goes back to 0, the value a new FiltroCreditos has for no client.
    IdCliente = 0;
    closeScreen();
}

// Paid installments exclude the other state filters. Unticking a ticked box runs that box's own
// handler, which may refill the list; this cannot loop, since a handler unticks others only when
// its own box is ticked. The period box is left alone, so a state ticked after the period narrows
// it further.
void FrmConsultarCreditos::CheckCobradas_Click()
{
    AtraparProcedimiento(u"Error en casilla de cuotas cobradas"_s, [&] {
        if (CheckCobradas->isChecked())
            for (QCheckBox* c : {CheckPendientes, CheckVencidas, CheckRefinanciadas, CheckComodin, CheckVencenHoy})
                c->setChecked(false);
        CargarListaCuotas();
    });
}

// Leaves CheckVencidas as it is, so pending and overdue can be ticked together.
void FrmConsultarCreditos::CheckPendientes_Click()
{
    AtraparProcedimiento(u"Error en casilla de cuotas pendientes"_s, [&] {
        const bool marcada = CheckPendientes->isChecked();
        if (marcada)
            for (QCheckBox* c : {CheckCobradas, CheckRefinanciadas, CheckComodin}) c->setChecked(false);
        // Runs on unticking as well, including when another box's handler unticks this one, so the
        // "due today" box is unlocked again in those cases too.
        CheckVencenHoy->setEnabled(!marcada);
        CargarListaCuotas();
    });
}

// CheckPendientes is deliberately absent from the boxes cleared here, the counterpart of
// CheckPendientes_Click leaving this one ticked.
void FrmConsultarCreditos::CheckVencidas_Click()
{
    AtraparProcedimiento(u"Error en casilla de cuotas vencidas"_s, [&] {
        if (CheckVencidas->isChecked())
            for (QCheckBox* c : {CheckCobradas, CheckRefinanciadas, CheckComodin, CheckVencenHoy}) c->setChecked(false);
        CargarListaCuotas();
    });
}

// "Due today" stands alone among the state filters: ticking it clears the other five. Only the
// period box may stay ticked beside it.
void FrmConsultarCreditos::CheckVencenHoy_Click()
{
    AtraparProcedimiento(u"Error en casilla de cuotas que vencen hoy"_s, [&] {
        if (CheckVencenHoy->isChecked())
            for (QCheckBox* c : {CheckCobradas, CheckPendientes, CheckVencidas, CheckRefinanciadas, CheckComodin})
                c->setChecked(false);
        CargarListaCuotas();
    });
}

// Ticking the period clears the state filters, but these can be ticked again afterwards. So
// "pending, then period" leaves the period alone, while "period, then pending" applies both.
void FrmConsultarCreditos::CheckPeriodo_Click()
{
    AtraparProcedimiento(u"Error en casilla de periodo de cuotas"_s, [&] {
        const bool marcada = CheckPeriodo->isChecked();
        if (marcada)
            for (QCheckBox* c : {CheckCobradas, CheckPendientes, CheckVencidas, CheckRefinanciadas, CheckComodin,
                                 CheckVencenHoy, CheckCupon})
                c->setChecked(false);
        // Unticking hides the pickers but keeps their dates, which are there again at the next
        // tick.
        FrameFechas->setVisible(marcada);
        CargarListaCuotas();
    });
}

// Gives no value both when no row is selected and when the number cell cannot be read as a number,
// so callers need a single test.
std::optional<std::int32_t> FrmConsultarCreditos::creditoSeleccionado() const
{
    if (!VerificarSeleccionLista(lvCreditos)) return std::nullopt;
    return toLong(lvCreditos->cell(lvCreditos->selectedIndex(), 1));
}

void FrmConsultarCreditos::GGCmdHistorial_Click()
{
    if (const auto id = creditoSeleccionado()) ImprimirHistorialCredito(*id);
}

// Builds the promissory note from the cells of the selected row, including the hidden columns,
// without querying the credit again.
void FrmConsultarCreditos::GGCmdImprimirPagare_Click()
{
    AtraparProcedimiento(u"Error imprimiendo el pagare"_s, [&] {
        const auto id = creditoSeleccionado();
        if (!id) return;
        const int fila = lvCreditos->selectedIndex();
        // A blank cell gives a default Importe instead of being passed to LeerImporte as an
        // amount.
        auto importe = [&](int columna) {
            const QString texto = lvCreditos->cell(fila, columna);
            return EstaVacio(texto) ? Importe() : LeerImporte(texto);
        };
        const auto idcliente = toLong(lvCreditos->cell(fila, 9));
        const auto cuotas = toLong(lvCreditos->cell(fila, 4));
        // Unreadable numbers go in as 0. The due date is parsed day first with a four-digit year,
        // and a blank or differently written cell gives an invalid QDate. The column numbers must
        // follow any change to lvCreditos' columns.
        ImprimirPagare(idcliente.value_or(0), *id, importe(6), cuotas.value_or(0), importe(10),
                       QDate::fromString(lvCreditos->cell(fila, 11), u"dd/MM/yyyy"_s));
    });
}

void FrmConsultarCreditos::GGCmdImprimirCredito_Click()
{
    if (const auto id = creditoSeleccionado()) ImprimirDatosCredito(*id);
}

// The print gets the filter and the client's text rather than the rows; the row count serves only
// for the check beforehand.
void FrmConsultarCreditos::GGCmdListadoCreditos_Click()
{
    AtraparProcedimiento(u"Error imprimiendo listado de creditos"_s, [&] {
        if (DatosImpresionCreditosOk(lvCreditos->rowCount()))
            ImprimirListadoCreditos({filtroCreditos(), TxtCliente->text()});
    });
}

// Common path of the three installment prints, which differ in the print function, the button and
// the text reported on a fault.
void FrmConsultarCreditos::imprimirCuotas(GradientButton* boton, void (*imprimir)(const ConsultaCuotas&),
                                          const QString& origen)
{
    AtraparProcedimiento(origen, [&] {
        // The inputs of the list shown: the print opens the list's own statement with them. Without a
        // selected credit there are none, and the check refuses before any print.
        const bool seleccionado = VerificarSeleccionLista(lvCreditos);
        ConsultaCuotas consulta;
        // Filled only with a selection, because filtroCuotas throws without one under the
        // "selected credit" range; that would replace the normal refusal with a fault report.
        if (seleccionado) consulta = {filtroCreditos(), filtroCuotas()};
        // The print routine receives a way to enable and disable the button that started it, and
        // so needs to know nothing about the screen. The pointer is captured by value, so the
        // callback does not depend on this method's parameters.
        ImpresionDeCuotas(DatosCuponOk(CheckCupon->isChecked(), QString()), seleccionado, lvcuotas->rowCount(),
                          [boton](bool on) { boton->setEnabled(on); }, imprimir, consulta);
    });
}

void FrmConsultarCreditos::GGCmdListadoCuotas_Click()
{
    imprimirCuotas(GGCmdListadoCuotas, ImprimirListadoCuotas, u"Error imprimiendo el listado de cuotas de creditos"_s);
}

void FrmConsultarCreditos::GGCmdListadoMes_Click()
{
    // Unlike the other two prints, this one follows period, credit and installment, not the order
    // chosen in ComboOrden.
    imprimirCuotas(GGCmdListadoMes, ImprimirCuotasPorMes, u"Error imprimiendo cuotas agrupadas por mes"_s);
}

void FrmConsultarCreditos::GGCmdImprimirCupones_Click()
{
    imprimirCuotas(GGCmdImprimirCupones, ImprimirCupones, u"Error imprimiendo cupones"_s);
}
