/*
 * Lists the installment payments collected between two dates, adds up their amounts and prints
 * them as a report. The query button, either date and two of the check boxes lead to
 * GGCmdVer_Click, which refuses a reversed period and otherwise has CargarListaCobros read the
 * rows with the filter built by filtro(). The rows stay in filas_, where the list looks up its
 * cell texts and colours by position, so the list has to be emptied before filas_ changes.
 * Printing does not use filas_: it builds its own SQL from filtro() and takes only the total from
 * the screen.
 */
#include "collections/FrmConsultarIngresos.h"

#include "core/datos/Opciones.h"
#include "core/impresion/ProtocoloImpresion.h"
#include "core/impresion/RegistroReportes.h"
#include "core/pantallas/Imagenes.h"
#include "core/pantallas/RutinasPantalla.h"
#include "core/reglas/FechaCorta.h"
#include "core/servicios/Atrapar.h"
#include "core/servicios/Mensajes.h"
#include "core/servicios/Servicios.h"
#include "platform/report/Report.h"
#include "platform/widgets/BackColor.h"
#include "platform/widgets/Colors.h"
#include "platform/widgets/DatePicker.h"
#include "platform/widgets/DropDownList.h"
#include "platform/widgets/GradientButton.h"
#include "platform/widgets/ReportListModelView.h"
#include "platform/widgets/Tag.h"
#include "platform/widgets/TextBox.h"
#include "platform/widgets/Twips.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QSignalBlocker>

using namespace widgets;
using namespace Qt::StringLiterals;

namespace {
// The cells use this green, while the legend square has the brighter kVerdeLeyenda. kAzul serves
// the heading, the open installments and their legend square alike, so changing it for one changes
// all three.
const QColor kVerdeCobrada(0, 128, 0);
const QColor kVerdeLeyenda(0, 192, 0);
const QColor kAzul(0, 0, 255);
}

// Positions and sizes are in twips (1/1440 inch), and those of a control inside a frame count from
// that frame. The frames of a row lie 120 apart and end at 11280: 120 + 3300 leads to 3540, 3540 +
// 4200 leads to 7860, and 7860 + 3420 closes the row. Widening one means recalculating its
// neighbours.
FrmConsultarIngresos::FrmConsultarIngresos()
{
    setObjectName(u"FrmConsultarIngresos"_s);
    setWindowTitle(u"Consultar cobros realizados entre dos fechas"_s);
    setSizeTw(11400, 8400);

    auto marco = [this](const char* nombre, QWidget* padre, const QString& caption, int x, int y, int w, int h) {
        auto* f = make<QGroupBox>(QString::fromLatin1(nombre), padre, caption);
        placeTw(f, x, y, w, h);
        return f;
    };
    auto etiqueta = [this](const char* nombre, QWidget* padre, const QString& texto, int x, int y, int w, int h) {
        auto* l = make<QLabel>(QString::fromLatin1(nombre), padre, texto);
        placeTw(l, x, y, w, h);
        return l;
    };
    auto casilla = [this](const char* nombre, QWidget* padre, const QString& texto, int x, int y, int w) {
        auto* c = make<QCheckBox>(QString::fromLatin1(nombre), padre, texto);
        placeTw(c, x, y, w, 255);
        return c;
    };

    Image1 = etiqueta("Image1", this, QString(), 120, 120, 900, 900);
    // The picture is drawn at the label's own size, 900 twips each way, so that it fills Image1.
    Image1->setPixmap(DibujarImagenBarra(ImagenBarra::Ingresos, QSize(twips(900), twips(900))));
    FrameEncabezado = marco("FrameEncabezado", this, QString(), 1140, 60, 10140, 960);
    setBackColor(FrameEncabezado, QColor(colors::White));
    LabelEncabezado = etiqueta("LabelEncabezado", FrameEncabezado,
                               u"Aqui se consultan los cobros de cuotas realizados entre dos fechas."_s, 120, 240, 9900, 540);
    // The font is copied, enlarged and set again, because Qt does not let a widget's font be
    // changed in place.
    QFont titulo = LabelEncabezado->font();
    titulo.setPointSizeF(13.5);
    LabelEncabezado->setFont(titulo);
    setForeColor(LabelEncabezado, kAzul);

    FramePeriodo = marco("FramePeriodo", this, u"Periodo de consulta:"_s, 120, 1110, 3300, 1215);
    LabelDesde = etiqueta("LabelDesde", FramePeriodo, u"Desde:"_s, 120, 390, 700, 255);
    DTPicker1 = make<DatePicker>(u"DTPicker1"_s, FramePeriodo);
    placeTw(DTPicker1, 840, 360, 1815, 315);
    LabelHasta = etiqueta("LabelHasta", FramePeriodo, u"Hasta:"_s, 120, 810, 700, 255);
    DTPicker2 = make<DatePicker>(u"DTPicker2"_s, FramePeriodo);
    placeTw(DTPicker2, 840, 780, 1815, 315);

    FrameOpciones = marco("FrameOpciones", this, u"Opciones:"_s, 3540, 1110, 4200, 1215);
    CheckIncluirFinalizados =
        casilla("CheckIncluirFinalizados", FrameOpciones, u"Incluir cobros de creditos finalizados"_s, 120, 300, 4050);
    // Checked before toggled is connected further down, so building the screen starts no query.
    // The box is disabled below, but filtro() still reads it: it counts in the query although the
    // operator cannot change it.
    CheckIncluirFinalizados->setChecked(true);
    setTag(CheckIncluirFinalizados, u"no"_s);
    CheckIncluirBloqueados =
        casilla("CheckIncluirBloqueados", FrameOpciones, u"No incluir cobros de creditos bloqueados"_s, 120, 585, 4050);
    Check1 = casilla("Check1", FrameOpciones, u"Mostrar cobros del credito seleccionado"_s, 120, 870, 4050);
    CheckParciales =
        casilla("CheckParciales", FrameOpciones, u"No incluir cuotas cobradas parcialmente"_s, 120, 870, 4050);
    CheckParciales->setVisible(false);
    for (QCheckBox* c : {CheckIncluirFinalizados, CheckIncluirBloqueados, Check1}) c->setEnabled(false);

    FrameOrden = marco("FrameOrden", this, u"Ordenamiento:"_s, 7860, 1110, 3420, 675);
    ComboOrden = make<DropDownList>(u"ComboOrden"_s, FrameOrden);
    placeTw(ComboOrden, 120, 270, 3180, 315);
    // The order of these texts is part of the filter: filtro() takes position 0 as ordering by
    // credit and position 1 as the other one. A text inserted before the first would change the
    // ordering without any error.
    ComboOrden->addItems({u"Credito / Cuota / FechaCobro"_s, u"FechaCobro / Credito / Cuota"_s});
    setTag(ComboOrden, u"no"_s);
    ComboOrden->setEnabled(false);
    FrameOrden->setEnabled(false);

    GGCmdVer = make<GradientButton>(u"GGCmdVer"_s, this, u"Consultar cobros"_s, GradientButton::Preset::Green);
    placeTw(GGCmdVer, 7860, 1890, 3420, 435);

    FrameCliente = marco("FrameCliente", this, u"Filtrar por cliente:"_s, 120, 2400, 4200, 675);
    TxtCliente = make<TextBox>(u"TxtCliente"_s, FrameCliente);
    placeTw(TxtCliente, 120, 270, 1695, 315);
    TxtCliente->setEnabled(false);
    GGCmdSeleccionarCliente = make<GradientButton>(u"GGCmdSeleccionarCliente"_s, FrameCliente,
                                                   u"Seleccione un cliente..."_s, GradientButton::Preset::Blue);
    placeTw(GGCmdSeleccionarCliente, 1875, 240, 2205, 375);
    GGCmdSeleccionarCliente->switchOn(false);

    FrameRecibo = marco("FrameRecibo", this, QString(), 4440, 2400, 3240, 675);
    CheckFiltroRecibo = casilla("CheckFiltroRecibo", FrameRecibo, u"Filtrar por N° recibo:"_s, 120, 300, 2205);
    CheckFiltroRecibo->setEnabled(false);
    TxtNumRecibo = make<TextBox>(u"TxtNumRecibo"_s, FrameRecibo);
    placeTw(TxtNumRecibo, 2340, 270, 840, 315);
    TxtNumRecibo->setEnabled(false);

    FrameCobrador = marco("FrameCobrador", this, QString(), 7800, 2400, 3480, 675);
    CheckFiltroCobrador = casilla("CheckFiltroCobrador", FrameCobrador, u"Filtrar por cobrador"_s, 120, 300, 2160);
    CheckFiltroCobrador->setEnabled(false);
    ComboCobradores = make<DropDownList>(u"ComboCobradores"_s, FrameCobrador);
    placeTw(ComboCobradores, 2340, 270, 1020, 315);
    ComboCobradores->setEnabled(false);

    FrameLista = marco("FrameLista", this, u"Lista de cobros:"_s, 120, 3150, 11160, 4530);
    lvcuotas = make<ReportListModelView>(u"lvcuotas"_s, FrameLista);
    placeTw(lvcuotas, 120, 270, 10920, 3690);
    // Positions matter: CargarListaCobros hands over celdas[columna], so each row must bring its
    // 19 cells in this order, including the nine amounts from Capital to Recargos, columns 5 to
    // 13, that are declared with width 0. A column added or moved here needs the same change where
    // celdas is filled, and in r.painted if it falls among columns 0 to 3.
    lvcuotas->setColumns({{u"Obs"_s, 500},
                          {u"Cliente"_s, 2800},
                          {u"Credito"_s, 900},
                          {u"Cuota"_s, 700},
                          {u"Nº recibo"_s, 900},
                          {u"Capital"_s, 0, Qt::AlignRight},
                          {u"Interes"_s, 0, Qt::AlignRight},
                          {u"Imp.Refin."_s, 0, Qt::AlignRight},
                          {u"Gastos"_s, 0, Qt::AlignRight},
                          {u"Seguros"_s, 0, Qt::AlignRight},
                          {u"Impuestos"_s, 0, Qt::AlignRight},
                          {u"Mora"_s, 0, Qt::AlignRight},
                          {u"Descuentos"_s, 0, Qt::AlignRight},
                          {u"Recargos"_s, 0, Qt::AlignRight},
                          {u"1º vencimiento"_s, 1500},
                          {u"Fecha cobro"_s, 1400},
                          {u"Importe.Cobrado"_s, 1600, Qt::AlignRight},
                          {u"Cobrador"_s, 1500},
                          {u"Cupon Nº"_s, 1300}});
    ShapeCobradas = etiqueta("ShapeCobradas", FrameLista, QString(), 120, 4080, 195, 195);
    // A plain QLabel does not fill its background unless this flag is on, and the legend square
    // has no text: its background is all there is to see.
    ShapeCobradas->setAutoFillBackground(true);
    setBackColor(ShapeCobradas, kVerdeLeyenda);
    LabelCobradas = etiqueta("LabelCobradas", FrameLista, u"Cuotas cobradas"_s, 390, 4050, 1800, 255);
    ShapeParciales = etiqueta("ShapeParciales", FrameLista, QString(), 2280, 4080, 195, 195);
    ShapeParciales->setAutoFillBackground(true);
    setBackColor(ShapeParciales, kAzul);
    LabelParciales =
        etiqueta("LabelParciales", FrameLista, u"Cobros parciales de cuotas aun pendientes"_s, 2550, 4050, 3930, 255);
    LabelTotal = etiqueta("LabelTotal", FrameLista, u"Importe total cobrado  $:"_s, 6525, 4080, 2265, 255);
    TxtTotalGral = make<TextBox>(u"TxtTotalGral"_s, FrameLista);
    placeTw(TxtTotalGral, 8820, 4050, 2220, 315);
    TxtTotalGral->setLocked(true);
    TxtTotalGral->setAlignment(Qt::AlignRight);
    setTag(TxtTotalGral, u"N"_s);
    TxtTotalGral->setText(u"0"_s);

    // The five buttons stand 2250 apart, 2100 of width plus a gap of 150. The last one starts at
    // 9120 and ends at 11220, inside the 11400 of the window, so the row has no room for a sixth.
    auto boton = [this](const char* nombre, const QString& caption, int x, GradientButton::Preset preset) {
        auto* b = make<GradientButton>(QString::fromLatin1(nombre), this, caption, preset);
        placeTw(b, x, 7830, 2100, 420);
        return b;
    };
    const auto teal = GradientButton::Preset::Teal;
    GGCmdImprimir = boton("GGCmdImprimir", u"Listado de cobros"_s, 120, teal);
    GGCmdRecibo = boton("GGCmdRecibo", u"Imprimir recibo"_s, 2370, teal);
    GGCmdExportar = boton("GGCmdExportar", u"Exportar cobros"_s, 4620, teal);
    GGCmdLimpiar = boton("GGCmdLimpiar", u"Limpiar pantalla"_s, 6870, teal);
    GGCmdCerrar = boton("GGCmdCerrar", u"Cerrar pantalla"_s, 9120, GradientButton::Preset::Green);
    // Printing stays off until CargarListaCobros has put at least one row in the list.
    for (GradientButton* b : {GGCmdImprimir, GGCmdRecibo, GGCmdExportar}) b->switchOn(false);

    connect(GGCmdVer, &GradientButton::clicked, this, &FrmConsultarIngresos::GGCmdVer_Click);
    // From here on a change of date runs a query at once, so code that sets the dates itself has
    // to block their signals, as load() and GGCmdLimpiar_Click() do. The bool that toggled carries
    // is dropped by Qt, since the slot takes no argument.
    connect(DTPicker1, &DatePicker::dateChanged, this, &FrmConsultarIngresos::GGCmdVer_Click);
    connect(DTPicker2, &DatePicker::dateChanged, this, &FrmConsultarIngresos::GGCmdVer_Click);
    connect(CheckIncluirFinalizados, &QCheckBox::toggled, this, &FrmConsultarIngresos::GGCmdVer_Click);
    connect(CheckIncluirBloqueados, &QCheckBox::toggled, this, &FrmConsultarIngresos::GGCmdVer_Click);
    connect(GGCmdImprimir, &GradientButton::clicked, this, &FrmConsultarIngresos::GGCmdImprimir_Click);
    connect(GGCmdLimpiar, &GradientButton::clicked, this, &FrmConsultarIngresos::GGCmdLimpiar_Click);
    connect(GGCmdCerrar, &GradientButton::clicked, this, &FrmConsultarIngresos::GGCmdCerrar_Click);
}

// Opens on a period of one day, today. Both pickers are blocked together because they are set one
// after the other: today in DTPicker1 beside an earlier date still in DTPicker2 would look like a
// reversed period. The blockers end with the lambda, and from then on the operator's changes run
// the query.
void FrmConsultarIngresos::load()
{
    AtraparProcedimiento(u"Error cargando la pantalla de consulta de cobros"_s, [&] {
        // Setting the dates is not the operator's change: the screen opens without a query or a warning.
        const QSignalBlocker b1(DTPicker1), b2(DTPicker2);
        DTPicker1->setValue(Hoy());
        DTPicker2->setValue(Hoy());
        ComboOrden->setListIndex(0);
    });
}

// Reads the controls at the moment of the call and keeps nothing, so the list and the print each
// take the filter from the screen as it stands then.
FiltroCobros FrmConsultarIngresos::filtro() const
{
    FiltroCobros f;
    f.desde = DTPicker1->value();
    f.hasta = DTPicker2->value();
    f.incluirFinalizados = CheckIncluirFinalizados->isChecked();
    f.incluirBloqueados = CheckIncluirBloqueados->isChecked();
    // Zero or less also covers the negative index of a list with nothing selected, which makes
    // ordering by credit the default: -1 and 0 give true, 1 gives false.
    f.ordenPorCredito = ComboOrden->listIndex() <= 0;
    return f;
}

// Equal dates pass and give a period of one day; only an end before the start is refused. As each
// date change arrives here, moving the start past the end is refused until the end follows.
void FrmConsultarIngresos::GGCmdVer_Click()
{
    if (DTPicker2->value() < DTPicker1->value()) {
        // The previous period's lines and total are not left standing under the new dates.
        lvcuotas->removeAllRows();
        // A new Importe is zero, and texto() writes it in the same format as a real total.
        TxtTotalGral->setText(Importe().texto());
        GGCmdImprimir->switchOn(false);
        MsgE(u"La fecha inicial del periodo debe ser menor que la fecha final del periodo"_s);
        return;
    }
    CargarListaCobros();
}

// Gives the list two functions instead of ready texts. They look into filas_ by row position, so
// filas_ must keep its rows and their order for as long as the list shows them.
void FrmConsultarIngresos::CargarListaCobros()
{
    AtraparProcedimiento(u"Error cargando la lista de cuotas cobradas"_s, [&] {
        // The rows go before filas_ is cleared, because the functions from an earlier load still
        // index it: a repaint between the two steps would otherwise read past its end.
        lvcuotas->removeAllRows();
        filas_.clear();
        Importe total;
        filas_ = LeerCobros(filtro());
        // The total is added from the amounts read, not from the cell texts, so the way a cell is
        // formatted cannot change it.
        for (const FilaIngreso& f : filas_) total += f.importe;
        ReportListModelView::Rows r;
        r.count = int(filas_.size());
        r.text = [this](int fila, int columna) { return filas_[fila].celdas[columna]; };
        // A collected installment in green; one still open with its client and numbers in blue.
        r.painted = {0, 1, 2, 3};
        r.bold = true;
        r.cellColour = [this](int fila, int columna) {
            // The test groups as (cuotaCobrada or column 0). A collected installment is green in
            // all four painted columns; an open one is green in column 0 and blue in 1, 2 and 3.
            return filas_[fila].cuotaCobrada || columna == 0 ? kVerdeCobrada : kAzul;
        };
        // The description is moved away here, so the count and both functions must be complete
        // before this line.
        lvcuotas->setRows(std::move(r));
        if (lvcuotas->rowCount() == 0) {
            GGCmdImprimir->switchOn(false);
            MsgE(u"No hay cobros registrados en el periodo indicado"_s);
        } else {
            GGCmdImprimir->switchOn(true);
        }
        TxtTotalGral->setText(total.texto());
    });
}

void FrmConsultarIngresos::GGCmdImprimir_Click()
{
    // The guard must be a named object: an unnamed one would be destroyed at once, and the button
    // would be released before printing had begun.
    const DisabledWhileRunning enCurso(GGCmdImprimir);
    if (lvcuotas->rowCount() >= 1) ImprimirListadoCobros();
}

void FrmConsultarIngresos::ImprimirListadoCobros()
{
    AtraparProcedimiento(u"Error imprimiendo el listado de cuotas cobradas"_s, [&] {
        const FiltroCobros f = filtro();
        const ConsultaCobros q = SqlCobros(f);
        PedidoImpresion p;
        // The SQL, its values and their types come from one SqlCobros call and must stay together,
        // or values would be bound to the wrong parameters.
        p.sql = q.sql;
        p.parametros = q.valores;
        p.tipos = q.tipos;
        // The print has its own query, so it can come back empty although the list has rows, for
        // instance when payments were removed in the meantime.
        p.siVacio = [] { MsgE(u"No hay cobros en el periodo indicado"_s); };
        p.crear = [] { return CrearReporte(u"ARIngresosLista"_s); };
        p.caption = u"Imprimir listado de cuotas cobradas entre dos fechas"_s;
        p.empresa = OpcionesSistema.empresa;
        p.titulo = u"Lista de cuotas cobradas desde el: "_s + FechaCorta(f.desde) + u" al "_s + FechaCorta(f.hasta);
        // The total is the one on the screen.
        const QString total = TxtTotalGral->text();
        // The text is captured by value, so the function does not depend on this local variable or
        // on later changes to the box. The field name has to match the one in the ARIngresosLista
        // report.
        p.completar = [total](report::Report& r) { r.control(u"FieldTotalGral"_s).setText(total); };
        ImprimirConProtocolo(p);
    });
}

void FrmConsultarIngresos::GGCmdLimpiar_Click()
{
    {
        // Clearing is not a new query.
        const QSignalBlocker b1(DTPicker1), b2(DTPicker2), b3(CheckIncluirBloqueados);
        LimpiarCampos(this);
    }
    // Same order as in CargarListaCobros: first the rows, then the data their functions read.
    lvcuotas->removeAllRows();
    filas_.clear();
    GGCmdImprimir->switchOn(false);
    GGCmdRecibo->setEnabled(false);
    GGCmdExportar->setEnabled(false);
}

void FrmConsultarIngresos::GGCmdCerrar_Click() { closeScreen(); }
