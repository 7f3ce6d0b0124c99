#include "collections/FrmCobrosMasivos.h"

#include "core/pantallas/AperturaPantallas.h"
#include "core/servicios/Atrapar.h"
#include "core/servicios/Mensajes.h"
#include "core/datos/Opciones.h"
#include "core/pantallas/RutinasPantalla.h"
#include "core/servicios/SelectorCliente.h"
#include "core/servicios/Servicios.h"
#include "platform/widgets/BackColor.h"
#include "platform/widgets/Colors.h"
#include "platform/widgets/DatePicker.h"
#include "platform/widgets/DropDownList.h"
#include "platform/widgets/GradientButton.h"
#include "platform/widgets/MultiLineTextBox.h"
#include "platform/widgets/ReportListView.h"
#include "platform/widgets/Tag.h"
#include "platform/widgets/TextBox.h"
#include "platform/widgets/Twips.h"
#include "platform/types/VbText.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>

using namespace widgets;
using namespace Qt::Literals::StringLiterals;

namespace {
// Shared by the window, its group boxes and nothing that holds data: boxes and lists get their own
// light background on top of it.
const QColor Fondo(174, 198, 208);

// Maps the colour decided with the row's data to a screen colour. A value outside the three cases
// falls through to black, and leaving out a default label lets the compiler warn when an
// enumerator is added and not handled here.
QColor ColorDeFila(ColorCuota c)
{
    switch (c) {
    case ColorCuota::Azul: return QColor(colors::Blue);
    case ColorCuota::Rojo: return QColor(colors::Red);
    case ColorCuota::Verde: return QColor(colors::Green);
    }
    return QColor(colors::Black);
}
}

FrmCobrosMasivos::FrmCobrosMasivos()
{
    setObjectName(u"FrmCobrosMasivos"_s);
    setWindowTitle(u"Cobrar cuotas"_s);
    setSizeTw(9285, 7920);
    setBackColor(this, Fondo);
    // The design's 8-point face: the captions and columns are laid out for it.
    QFont letra = font();
    letra.setPixelSize(twips(165));
    setFont(letra);

    auto marco = [&](const QString& nombre, const QString& titulo, int x, int y, int w, int h) {
        auto* f = make<QGroupBox>(nombre, this, titulo);
        placeTw(f, x, y, w, h);
        setBackColor(f, Fondo);
        return f;
    };
    auto etiqueta = [&](const QString& nombre, QWidget* padre, const QString& texto, int x, int y, int w) {
        auto* l = make<QLabel>(nombre, padre, texto);
        placeTw(l, x, y, w, 255);
        return l;
    };
    auto caja = [&](const QString& nombre, QWidget* padre, const QString& t, int x, int y, int w, int largo,
                    bool bloqueada, QRgb fondo) {
        auto* b = make<TextBox>(nombre, padre);
        placeTw(b, x, y, w, 315);
        setTag(b, t);
        b->setMaxLength(largo);
        b->setLocked(bloqueada);
        setBackColor(b, QColor(fondo));
        return b;
    };
    auto tilde = [&](const QString& nombre, QWidget* padre, const QString& texto, int x, int y, int w) {
        auto* c = make<QCheckBox>(nombre, padre, texto);
        placeTw(c, x, y, w, 255);
        return c;
    };

    Frame2 = marco(u"Frame2"_s, u"Seleccione el cliente al cual le cobraremos cuotas:"_s, 120, 60, 9045, 720);
    TxtCliente = caja(u"TxtCliente"_s, Frame2, u"NO"_s, 120, 300, 6510, 100, true, colors::LightCyan);
    TxtCliente->setText(IndicacionCliente());
    TxtCliente->setToolTip(u"Cliente al cual le cobraremos cuotas"_s);
    GGCmdSeleccionarCliente = make<GradientButton>(u"GGCmdSeleccionarCliente"_s, Frame2,
                                                   u"Seleccione un cliente..."_s, GradientButton::Preset::Blue);
    placeTw(GGCmdSeleccionarCliente, 6690, 270, 2250, 375);
    GGCmdSeleccionarCliente->setToolTip(u"Permite seleccionar al cliente que le cobraremos cuotas"_s);

    Frame5 = marco(u"Frame5"_s, u"Cuotas pendientes:"_s, 120, 840, 9045, 3360);
    lvcuotas = make<ReportListView>(u"lvcuotas"_s, Frame5);
    placeTw(lvcuotas, 120, 270, 8805, 2595);
    setTag(lvcuotas, u"BORRAR"_s);
    lvcuotas->setToolTip(u"Lista de cuotas del cliente seleccionado"_s);
    lvcuotas->setCheckBoxes(true);
    const auto der = Qt::AlignRight;
    lvcuotas->setColumns({{u"Estado"_s, 2646},        {u"Cliente"_s, 0},          {QString(), 0},
                          {u"Credito"_s, 1588},       {u"Cuota"_s, 1235},         {u"Capital"_s, 1764, der},
                          {u"Interes"_s, 1764, der},  {u"Fecha 1º vto"_s, 1940},  {u"Importe 1º vto"_s, 2117, der},
                          {u"Saldo"_s, 1765, der},    {u"Fecha cobro"_s, 1941},   {u"Imp.Cobrado"_s, 2117, der},
                          {u"Nº Comprobante"_s, 0},   {u"Gastos"_s, 0, der},      {u"Seguros"_s, 0, der},
                          {u"Impuestos"_s, 0, der},   {u"Codigo de barras"_s, 0}, {u"Descuentos"_s, 2117, der},
                          {u"Recargos"_s, 2117, der}, {u"Mora"_s, 2117, der},     {u"Parcial"_s, 0, der},
                          {u"Rec.Refin."_s, 0, der},  {u"FechaCobroMora"_s, 0},   {u"MoraCobrada"_s, 0, der}});
    setBackColor(lvcuotas, QColor(colors::White));
    LabelCuotasACobrar = etiqueta(u"LabelCuotasACobrar"_s, Frame5, u"Cuotas a cobrar:"_s, 120, 2955, 1500);
    TxtCuotasACobrar = caja(u"TxtCuotasACobrar"_s, Frame5, u"N"_s, 1680, 2925, 615, 3, true, colors::LightCyan);
    CmdCobrosParciales = make<GradientButton>(u"CmdCobrosParciales"_s, Frame5, u"Ver cobros parciales"_s);
    placeTw(CmdCobrosParciales, 2400, 2895, 1935, 375);
    CmdCobrosParciales->switchOn(false);
    CmdCobrosParciales->setVisible(false);
    LabelImporteTotal = etiqueta(u"LabelImporteTotal"_s, Frame5, u"Saldo $:"_s, 6360, 2955, 855);
    LabelImporteTotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    TxtImporteTotal = caja(u"TxtImporteTotal"_s, Frame5, u"N"_s, 7320, 2925, 1605, 9, true, colors::LightCyan);
    TxtImporteTotal->setAlignment(Qt::AlignRight);
    TxtImporteTotal->setToolTip(u"Saldo total de la lista"_s);

    FrameFiltro = marco(u"FrameFiltro"_s, u"Filtrar cuotas por:"_s, 120, 4260, 2535, 660);
    CheckCobradas = tilde(u"CheckCobradas"_s, FrameFiltro, u"Incluir cuotas cobradas"_s, 120, 300, 2295);
    setTag(CheckCobradas, u"no"_s);
    CheckCobradas->setChecked(true);
    CheckCobradas->setToolTip(u"Muestra las cuotas cobradas del credito seleccionado"_s);
    CheckCreditoActual =
        tilde(u"CheckCreditoActual"_s, FrameFiltro, u"Solo cuotas del credito seleccionado"_s, 120, 300, 2295);
    CheckTodos = tilde(u"CheckTodos"_s, FrameFiltro, u"Vencidas masivas"_s, 120, 300, 2295);
    CheckTodos->setToolTip(u"Muestra las cuotas vencidas de todos los clientes"_s);
    for (QCheckBox* c : {CheckCreditoActual, CheckTodos}) {
        c->setEnabled(false);
        c->setVisible(false);
    }

    Frame8 = marco(u"Frame8"_s, QString(), 2760, 4260, 3435, 3030);
    const int xCaja = 2460, anchoCaja = 855, anchoEtiqueta = 2310;
    LabelImporteACobrar =
        etiqueta(u"LabelImporteACobrar"_s, Frame8, u"Importe seleccionado     $:"_s, 120, 270, anchoEtiqueta);
    TxtImporteACobrar = caja(u"TxtImporteACobrar"_s, Frame8, u"N"_s, xCaja, 240, anchoCaja, 9, true, colors::LightCyan);
    TxtImporteACobrar->setToolTip(u"Importe total seleccionado"_s);
    CheckAplicarDescuentos =
        tilde(u"CheckAplicarDescuentos"_s, Frame8, u"Aplicar descuento    $:"_s, 120, 630, anchoEtiqueta);
    TxtImporteDescuento =
        caja(u"TxtImporteDescuento"_s, Frame8, u"N"_s, xCaja, 600, anchoCaja, 9, false, colors::LightCyan);
    CheckAplicarRecargos =
        tilde(u"CheckAplicarRecargos"_s, Frame8, u"Aplicar recargo         $:"_s, 120, 990, anchoEtiqueta);
    TxtImporteRecargo = caja(u"TxtImporteRecargo"_s, Frame8, u"N"_s, xCaja, 960, anchoCaja, 9, false, colors::LightCyan);
    for (QWidget* w : std::initializer_list<QWidget*>{CheckAplicarDescuentos, TxtImporteDescuento,
                                                      CheckAplicarRecargos, TxtImporteRecargo})
        w->setEnabled(false);
    LabelSubtotal = etiqueta(u"LabelSubtotal"_s, Frame8, u"Subtotal                          $:"_s, 120, 1350,
                             anchoEtiqueta);
    TxtSubtotal = caja(u"TxtSubtotal"_s, Frame8, u"N"_s, xCaja, 1320, anchoCaja, 9, true, colors::LightCyan);
    LabelImporteRecibido = etiqueta(u"LabelImporteRecibido"_s, Frame8, u"Importe recibido              $:"_s, 120,
                                    1710, anchoEtiqueta);
    TxtImporteRecibido = caja(u"TxtImporteRecibido"_s, Frame8, u"no"_s, xCaja, 1680, anchoCaja, 9, false, colors::White);
    TxtImporteRecibido->setToolTip(u"Importe entregado por el cliente"_s);
    LabelVuelto = etiqueta(u"LabelVuelto"_s, Frame8, u"Vuelto                             $:"_s, 120, 2070,
                           anchoEtiqueta);
    TxtVuelto = caja(u"TxtVuelto"_s, Frame8, u"N"_s, xCaja, 2040, anchoCaja, 9, true, colors::LightCyan);
    TxtVuelto->setToolTip(u"Vuelto a entregar al cliente"_s);
    Label6 = etiqueta(u"Label6"_s, Frame8, u"Tipo de cobro:"_s, 120, 2430, anchoEtiqueta);
    TxtMensaje = caja(u"TxtMensaje"_s, Frame8, QString(), xCaja - 600, 2400, anchoCaja + 600, 0, true, colors::LightCyan);
    Label6->setVisible(false);
    TxtMensaje->setVisible(false);

    Frame9 = marco(u"Frame9"_s, u"Opciones de cobro:"_s, 120, 4980, 2535, 1440);
    int y = 270;
    for (auto [miembro, nombre, texto] :
         {std::tuple{&CheckExcluirInteres, "CheckExcluirInteres", "No cobrar interes"},
          std::tuple{&CheckExcluirGastos, "CheckExcluirGastos", "No cobrar gastos"},
          std::tuple{&CheckExcluirSeguros, "CheckExcluirSeguros", "No cobrar seguro"},
          std::tuple{&CheckExcluirImpuestos, "CheckExcluirImpuestos", "No cobrar impuesto"},
          std::tuple{&CheckExcluirMora, "CheckExcluirMora", "No cobrar mora"}}) {
        *miembro = tilde(QString::fromLatin1(nombre), Frame9, QString::fromLatin1(texto), 120, y, 2295);
        (*miembro)->setEnabled(false);
        y += 225;
    }

    FrameCobrador = marco(u"FrameCobrador"_s, u"Cobrador:"_s, 120, 6480, 2535, 810);
    CheckCobradores = tilde(u"CheckCobradores"_s, FrameCobrador, u"Seleccionar cobrador"_s, 120, 240, 2295);
    ComboCobradores = make<DropDownList>(u"ComboCobradores"_s, FrameCobrador);
    placeTw(ComboCobradores, 120, 480, 2295, 315);
    setBackColor(ComboCobradores, QColor(colors::LightCyan));
    CheckCobradores->setEnabled(false);
    ComboCobradores->setEnabled(false);

    Frame6 = marco(u"Frame6"_s, QString(), 6300, 4260, 2865, 3030);
    LabelFecha = etiqueta(u"LabelFecha"_s, Frame6, u"Fecha de cobro:"_s, 120, 270, 1320);
    DTPicker1 = make<DatePicker>(u"DTPicker1"_s, Frame6);
    placeTw(DTPicker1, 1455, 240, 1350, 315);
    setBackColor(DTPicker1, QColor(colors::LightCyan));
    DTPicker1->setToolTip(u"Fecha de registracion del cobro de las cuotas seleccionadas"_s);
    LabelRecibo = etiqueta(u"LabelRecibo"_s, Frame6, u"Nº de recibo:"_s, 120, 660, 1290);
    TxtNumRecibo = caja(u"TxtNumRecibo"_s, Frame6, u"N"_s, 1455, 630, 1350, 9, false, colors::LightCyan);
    TxtNumRecibo->setToolTip(u"Numero de recibo que se asociara al cobro"_s);
    LabelObservaciones = make<QLabel>(u"LabelObservaciones"_s, Frame6, u"Observaciones del cobro: (Aparece en el recibo)"_s);
    placeTw(LabelObservaciones, 120, 1020, 2625, 435);
    LabelObservaciones->setWordWrap(true);
    TxtObservaciones = make<MultiLineTextBox>(u"TxtObservaciones"_s, Frame6);
    placeTw(TxtObservaciones, 120, 1470, 2625, 1440);
    TxtObservaciones->setMaxLength(150);
    setBackColor(TxtObservaciones, QColor(colors::White));

    GGCmdCobrar = make<GradientButton>(u"GGCmdCobrar"_s, this, u"Grabar cobro"_s);
    placeTw(GGCmdCobrar, 120, 7410, 2175, 375);
    GGCmdCobrar->setToolTip(u"Graba el cobro en la base de datos"_s);
    GGCmdAnular = make<GradientButton>(u"GGCmdAnular"_s, this, u"Anular cobros"_s);
    placeTw(GGCmdAnular, 2400, 7410, 2175, 375);
    GGCmdAnular->switchOn(false);
    GGCmdNuevo = make<GradientButton>(u"GGCmdNuevo"_s, this, u"Limpiar pantalla"_s);
    placeTw(GGCmdNuevo, 4680, 7410, 2175, 375);
    GGCmdCerrar = make<GradientButton>(u"GGCmdCerrar"_s, this, u"Cerrar pantalla"_s, GradientButton::Preset::Green);
    placeTw(GGCmdCerrar, 6990, 7410, 2175, 375);

    connect(GGCmdSeleccionarCliente, &GradientButton::clicked, this, &FrmCobrosMasivos::GGCmdSeleccionarCliente_Click);
    connect(TxtCliente, &TextBox::textChanged, this, &FrmCobrosMasivos::TxtCliente_Change);
    connect(CheckCobradas, &QCheckBox::toggled, this, &FrmCobrosMasivos::CheckCobradas_Click);
    connect(DTPicker1, &DatePicker::dateChanged, this, &FrmCobrosMasivos::DTPicker1_Change);
    connect(lvcuotas, &ReportListView::itemCheck, this,
            [this](QTreeWidgetItem* item, bool tildada) { lvcuotas_ItemCheck(lvcuotas->rowIndex(item), tildada); });
    connect(TxtImporteACobrar, &TextBox::textChanged, this, &FrmCobrosMasivos::TxtImporteACobrar_Change);
    connect(TxtSubtotal, &TextBox::textChanged, this, &FrmCobrosMasivos::TxtSubtotal_Change);
    connect(TxtImporteRecibido, &TextBox::textChanged, this, &FrmCobrosMasivos::TxtImporteRecibido_Change);
    connect(GGCmdNuevo, &GradientButton::clicked, this, &FrmCobrosMasivos::GGCmdNuevo_Click);
    connect(GGCmdCerrar, &GradientButton::clicked, this, &FrmCobrosMasivos::GGCmdCerrar_Click);
    connect(GGCmdCobrar, &GradientButton::clicked, this, &FrmCobrosMasivos::GGCmdCobrar_Click);
}

// Clears first and fills afterwards, so that the clearing cannot wipe the date and the proposed
// receipt number. The options are refreshed before anything else, ahead of the steps that prepare
// the screen.
void FrmCobrosMasivos::load()
{
    AtraparProcedimiento(u"Error cargando la pantalla de cobro de cuotas"_s, [&] {
        RefrescarOpcionesSistema();
        LimpiarCampos(this);
        DTPicker1->setValue(Hoy());
        TxtNumRecibo->setText(PropuestaRecibo());
    });
}

// Forgets the client on the way out, so that the next opening does not start with the id of the
// previous one.
void FrmCobrosMasivos::unload() { IdCliente = 0; }

void FrmCobrosMasivos::RecibirCliente(std::int32_t idcliente, const QString& nombre)
{
    // Has to be worked out before the two assignments below, which overwrite both things it
    // compares. Going from client 12 to client 30 with an identical name gives true and forces the
    // reload; choosing client 12 again gives false and keeps the list and its ticks.
    const bool otroConElMismoNombre = idcliente != IdCliente && TxtCliente->text() == nombre;
    IdCliente = idcliente;
    TxtCliente->setText(nombre);
    // The box's text did not change, so its Change would keep the previous client's list.
    if (otroConElMismoNombre) TxtCliente_Change();
}

// The list goes first because SetearEntorno decides from its row count whether collecting is
// possible. The ticks are lost with the old rows, so the amounts have to be zeroed in the same
// pass.
void FrmCobrosMasivos::ActualizarPantalla()
{
    CargarListaCuotasCobro();
    SetearEntorno();
}

// Zeroes the selection, then queries, and only then empties the list, so a query that throws
// leaves the old rows in place. Zeroing the selected amount also carries through to the subtotal
// and the change.
void FrmCobrosMasivos::CargarListaCuotasCobro()
{
    AtraparProcedimiento(u"Error cargando cuotas de creditos"_s, [&] {
        TxtCuotasACobrar->setText(u"0"_s);
        TxtImporteACobrar->setText(u"0"_s);
        // Leaves only the lambda, with the rows already listed untouched.
        if (!CheckTodos->isChecked() && vbTrim(TxtCliente->text()).isEmpty()) return;
        // The leading :: calls the free function of the same name; without it the name would
        // resolve to this very method. The date matters because the amounts due are worked out for
        // it.
        const ListaCobro lista = ::CargarListaCuotasCobro(IdCliente, CheckCobradas->isChecked(), DTPicker1->value());
        // Repainting is held back while rows are added, so a long list is drawn once and not once
        // per row.
        lvcuotas->setUpdatesEnabled(false);
        lvcuotas->removeAllRows();
        for (const FilaCobro& f : lista.filas) {
            QTreeWidgetItem* item = lvcuotas->addRow(QStringList(f.celdas.begin(), f.celdas.end()));
            // Paints the first six columns, Estado to Capital, in the row's colour; the remaining
            // ones keep the normal text colour.
            lvcuotas->paintRow(item, ColorDeFila(f.color), {0, 1, 2, 3, 4, 5}, true);
        }
        lvcuotas->setUpdatesEnabled(true);
        // The total is optional: when the load brings none, the box keeps the text it had.
        if (lista.importeTotal) TxtImporteTotal->setText(*lista.importeTotal);
    });
}

// Returns the amounts to their starting point. The zeros go in before the received amount is
// cleared, so the recalculation that clearing may set off sees a subtotal of 0 and not the
// previous one.
void FrmCobrosMasivos::SetearEntorno()
{
    AtraparProcedimiento(u"Error seteando entorno-Cobros Masivos"_s, [&] {
        for (TextBox* b : {TxtImporteACobrar, TxtImporteDescuento, TxtImporteRecargo, TxtSubtotal, TxtVuelto})
            b->setText(u"0"_s);
        TxtImporteRecibido->setText(QString());
        CheckAplicarDescuentos->setChecked(false);
        CheckAplicarRecargos->setChecked(false);
        // With an empty list there is nothing to collect, so the button is off until a load brings
        // at least one row.
        GGCmdCobrar->switchOn(lvcuotas->rowCount() > 0);
    });
}

// Hands the two texts unparsed to the free function, again reached with ::, and shows its answer.
// A result without a message leaves the earlier message as it was.
void FrmCobrosMasivos::ActualizarVuelto()
{
    AtraparProcedimiento(u"Error en procedimiento ActualizarVuelto"_s, [&] {
        const Vuelto v = ::ActualizarVuelto(TxtSubtotal->text(), TxtImporteRecibido->text());
        TxtVuelto->setText(v.vuelto);
        if (v.mensaje) TxtMensaje->setText(*v.mensaje);
    });
}

void FrmCobrosMasivos::GGCmdSeleccionarCliente_Click()
{
    // The key naming this screen is set before the picker opens. The choice does not come back as
    // a return value but through RecibirCliente.
    FijarFormularioPadre(u"COBROSMASIVOS"_s);
    AbrirPantalla(u"FrmClientesAbm"_s);
}

// Reloads for a real name only. Blank text or the prompt is ignored, which is why GGCmdNuevo_Click
// can write the prompt without starting a query.
void FrmCobrosMasivos::TxtCliente_Change()
{
    const QString t = vbTrim(TxtCliente->text());
    if (!t.isEmpty() && t != IndicacionCliente()) ActualizarPantalla();
}

// Rebuilding the list drops the ticks already made and zeroes the amounts, so a selection does not
// survive a change of filter.
void FrmCobrosMasivos::CheckCobradas_Click() { ActualizarPantalla(); }

// A new date changes what is owed, so the list is loaded again and the ticks are lost, except
// while GGCmdNuevo_Click is clearing the fields.
void FrmCobrosMasivos::DTPicker1_Change()
{
    if (!limpiando_) ActualizarPantalla();
}

// Keeps the count and the amount as running figures: it reads both boxes, lets TildarCuota adjust
// them for the one row that changed, and writes them back. Rows are not added up again, so
// whatever rebuilds the list must zero both boxes or the next tick would build on stale figures.
void FrmCobrosMasivos::lvcuotas_ItemCheck(int fila, bool tildada)
{
    AtraparProcedimiento(u"Error seleccionando cuota"_s, [&] {
        Seleccion s{TxtCuotasACobrar->text(), TxtImporteACobrar->text()};
        TildarCuota(s, lvcuotas->cell(fila, CobFechaCobro), lvcuotas->cell(fila, CobSaldo), tildada);
        TxtCuotasACobrar->setText(s.cuotas);
        TxtImporteACobrar->setText(s.importe);
        // The change handler of the previous box already copies the amount when its text differs;
        // writing it here also covers the case where that text stayed the same.
        TxtSubtotal->setText(s.importe);
    });
}

void FrmCobrosMasivos::TxtImporteACobrar_Change() { TxtSubtotal->setText(TxtImporteACobrar->text()); }

// A new tick changes the subtotal: the change shown must follow it.
void FrmCobrosMasivos::TxtSubtotal_Change() { ActualizarVuelto(); }

// Typing the amount received and changing the subtotal end in the same calculation, so the
// operator may do either first.
void FrmCobrosMasivos::TxtImporteRecibido_Change() { ActualizarVuelto(); }

void FrmCobrosMasivos::GGCmdNuevo_Click()
{
    // The date set back to today would list the installments of the client being cleared again.
    limpiando_ = true;
    LimpiarCampos(this);
    // The flag covers the clearing and nothing more; left on, it would make later date changes
    // stop reloading the list.
    limpiando_ = false;
    SetearEntorno();
    // Written after the clearing, which would otherwise remove it. Its change handler recognises
    // the prompt, so no query runs even though IdCliente still holds the old client at this point.
    TxtCliente->setText(IndicacionCliente());
    IdCliente = 0;
    TxtNumRecibo->setText(PropuestaRecibo());
}

void FrmCobrosMasivos::GGCmdCerrar_Click()
{
    IdCliente = 0;
    closeScreen();
}

void FrmCobrosMasivos::GGCmdCobrar_Click() { RegistrarCobro(); }

// Takes a snapshot of the screen so that checking and saving work on the same data. It includes
// unticked rows with their flag, and copies amounts as text without parsing them.
EntradasCobro FrmCobrosMasivos::LeerEntradas() const
{
    EntradasCobro e;
    e.cliente = TxtCliente->text();
    e.idcliente = IdCliente;
    for (int i = 0; i < lvcuotas->rowCount(); ++i)
        e.cuotas.push_back({lvcuotas->isChecked(i), lvcuotas->cell(i, CobCredito), lvcuotas->cell(i, CobCuota),
                            lvcuotas->cell(i, CobSaldo), lvcuotas->cell(i, CobComprobante), lvcuotas->cell(i, CobMora),
                            lvcuotas->cell(i, CobFechaCobro)});
    e.fecha = DTPicker1->value();
    e.importeACobrar = TxtImporteACobrar->text();
    e.numRecibo = TxtNumRecibo->text();
    e.importeRecibido = TxtImporteRecibido->text();
    e.observaciones = TxtObservaciones->text();
    e.elegirCobrador = CheckCobradores->isChecked();
    e.cobrador = ComboCobradores->currentText();
    return e;
}

void FrmCobrosMasivos::RegistrarCobro()
{
    // One collection at a time: a second click while its boxes are open must not record it twice.
    if (registrando_) return;
    registrando_ = true;
    struct Fin {
        bool& b;
        ~Fin() { b = false; }
    } fin{registrando_};
    AtraparProcedimiento(u"Error registrando cobro de cuotas simultaneas"_s, [&] {
        EntradasCobro e = LeerEntradas();
        if (const auto foco = ComprobarCobro(e)) {
            if (*foco == FocoCobro::Fecha) DTPicker1->setFocus();
            else if (*foco == FocoCobro::NumRecibo) TxtNumRecibo->setFocus();
            else if (*foco == FocoCobro::ImporteRecibido) TxtImporteRecibido->setFocus();
            return;
        }
        ReemplazarComillas(this);
        e.observaciones = TxtObservaciones->text();
        const ResultadoCobro r = GrabarCobro(e, [this] {
            TxtCuotasACobrar->setText(u"0"_s);
            TxtImporteACobrar->setText(u"0"_s);
        });
        if (r == ResultadoCobro::Cancelado || r == ResultadoCobro::Fallo) return;
        if (r == ResultadoCobro::Cobrado) ActualizarPantalla();
        TxtNumRecibo->setText(PropuestaRecibo());
    });
}
