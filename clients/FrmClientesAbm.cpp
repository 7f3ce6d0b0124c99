/*
 * Builds and runs the client register: a list with search, the selected client's record on a data
 * frame and six tabs, and the buttons that act on it. ModoAbm holds the state: "C" browses, "N"
 * enters a new client and "M" modifies the selected one; SetearEntorno turns that state into
 * enabled and disabled controls, so it must run after each change of mode. A record travels from
 * the query through DatosCliente into the controls found in porColumna_, and back the same way for
 * a save. When FormularioPadre names a caller, the same screen serves as a picker that hands over
 * one client and closes.
 */
#include "clients/FrmClientesAbm.h"

#include "clients/FotoCliente.h"
#include "clients/ImpresionClientes.h"
#include "core/servicios/Atrapar.h"
#include "core/pantallas/Imagenes.h"
#include "core/servicios/Mensajes.h"
#include "core/datos/Opciones.h"
#include "core/pantallas/RutinasPantalla.h"
#include "core/servicios/SelectorCliente.h"
#include "core/servicios/Servicios.h"
#include "platform/widgets/BackColor.h"
#include "platform/widgets/Colors.h"
#include "platform/widgets/DatePicker.h"
#include "platform/widgets/DropDownList.h"
#include "platform/widgets/FieldNavigator.h"
#include "platform/widgets/GradientButton.h"
#include "platform/widgets/ReportListView.h"
#include "platform/widgets/TabStrip.h"
#include "platform/widgets/Tag.h"
#include "platform/widgets/TextBox.h"
#include "platform/widgets/TrimUpperOnFocusOut.h"
#include "platform/widgets/Twips.h"
#include "platform/widgets/UpDown.h"
#include "platform/types/VbText.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

using namespace widgets;
using namespace Qt::Literals::StringLiterals;

namespace {
const QColor FondoVentana(254, 255, 225);
const QColor FondoIzquierda(174, 198, 208);
const QColor FondoDerecha(139, 204, 228);

void Negrita(QWidget* w, bool negrita = true)
{
    QFont f = w->font();
    // The font is copied, changed and set again, so the widget keeps its face and point size and
    // only the weight changes.
    f.setBold(negrita);
    w->setFont(f);
}

bool Vacio(const QString& s) { return vbTrim(s).isEmpty(); }
}

FrmClientesAbm::FrmClientesAbm()
{
    setObjectName(u"FrmClientesAbm"_s);
    setWindowTitle(u"Registrar Clientes"_s);
    setSizeTw(9330, 8100);
    setBackColor(this, FondoVentana);
    // The design's 8-point face: the captions fit their twips.
    QFont letra = font();
    letra.setPointSize(8);
    setFont(letra);

    // The five builders come first because the steps after them (weights, porColumna_, field
    // order, signals) use the controls they create.
    construirLista();
    construirDatos();
    construirSolapas();
    construirFiltro();
    construirBotones();

    // Frame captions are bold; what the frames hold is not, unless marked so.
    for (QGroupBox* g : findChildren<QGroupBox*>()) {
        // Qt passes a frame's font on to its children, so a bold frame would make its boxes bold
        // as well. Each direct child is therefore set back, except labels that carry the "negrita"
        // property.
        Negrita(g);
        for (QWidget* hijo : g->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!hijo->property("negrita").toBool()) Negrita(hijo, false);
    }

    // The column table and the widgets are tied by object name alone. Were a control renamed on
    // one side only, findChild would store a null here, and the casts in the load and read loops
    // would pass over that column without a message.
    for (const CampoCliente& c : CamposCliente()) porColumna_.insert(c.columna, findChild<QWidget*>(c.control));

    navegacion();
    conectar();
}

// ---------------------------------------------------------------- construction

namespace {
QGroupBox* Marco(QWidget* padre, const QString& nombre, const QString& caption, const QColor& fondo)
{
    auto* g = new QGroupBox(caption, padre);
    // The name is what findChild and enfocar search by; the parent passed to the constructor owns
    // the frame.
    g->setObjectName(nombre);
    setBackColor(g, fondo);
    return g;
}
}

void FrmClientesAbm::construirLista()
{
    FrameClientes = Marco(this, u"FrameClientes"_s, u"Lista de clientes:"_s, FondoIzquierda);
    placeTw(FrameClientes, 0, 0, 6885, 3015);
    lv = make<ReportListView>(u"lv"_s, FrameClientes);
    // The three columns below take 720 + 870 + 2130 = 3720 of these 3960 twips, which leaves 240
    // for the vertical bar.
    placeTw(lv, 120, 300, 3960, 2220);
    // Within the list's width beside its vertical bar: no sideways scrolling to read a name.
    lv->setColumns({{u"ID"_s, 720}, {u"Nº cliente"_s, 870}, {u"Cliente"_s, 2130}});
    lv->setToolTip(u"Lista de clientes"_s);
    Image1 = make<QLabel>(u"Image1"_s, FrameClientes);
    placeTw(Image1, 4470, 240, 2340, 2340);
    Image1->setFrameShape(QFrame::Box);
    // The photo is stretched to fill the square label, whatever its own proportions are.
    Image1->setScaledContents(true);
    Label26 = make<QLabel>(u"Label26"_s, FrameClientes, u"El uso de fotos es opcional"_s);
    placeTw(Label26, 4470, 2640, 2340, 255);
    Label26->setAlignment(Qt::AlignCenter);
    GGCmdSeleccionar = make<GradientButton>(u"GGCmdSeleccionar"_s, FrameClientes, u"Seleccionar cliente"_s,
                                            GradientButton::Preset::Teal);
    placeTw(GGCmdSeleccionar, 120, 2565, 3960, 375);
    GGCmdSeleccionar->setGradientFrom(QColor(colors::GreenFrom));
    GGCmdSeleccionar->setGradientTo(QColor(colors::GreenTo));
    GGCmdSeleccionar->setToolTip(u"Selecciona al cliente marcado en la lista"_s);
}

namespace {
struct Fila {
    int izquierdaCaption, anchoCaption, izquierdaCaja, anchoCaja;
};
}

void FrmClientesAbm::construirDatos()
{
    fmeDatos = Marco(this, u"fmeDatos"_s, u"Datos  del cliente"_s, FondoIzquierda);
    placeTw(fmeDatos, 0, 3000, 6885, 2775);
    // Rows are 360 apart for boxes 300 high. Row 6, the last, starts at 270 + 6 * 360 = 2430 and
    // ends at 2730, just inside the frame's 2775.
    auto y = [](int fila) { return 270 + fila * 360; };
    int n = 0;
    auto etiqueta = [&](QWidget* padre, const QString& texto, int x, int yy, int ancho, bool negrita) {
        auto* l = make<QLabel>(u"LabelDatos"_s + QString::number(++n), padre, texto);
        // The caption sits 30 lower than its box, so that its shorter height lines up with the
        // text in the box.
        placeTw(l, x, yy + 30, ancho, 255);
        if (negrita) {
            // The property is the mark the constructor looks for when it takes the bold off
            // everything inside a frame; without it this label would lose its weight again.
            l->setProperty("negrita", true);
            Negrita(l);
        }
        return l;
    };
    auto caja = [&](QWidget* padre, const QString& nombre, int largo, const QString& ayuda) {
        auto* t = make<TextBox>(nombre, padre);
        t->setMaxLength(largo);
        if (!ayuda.isEmpty()) t->setToolTip(ayuda);
        return t;
    };
    // Left and right edges of the two-column grid: caption 60 to 1810, box 1830 to 3240, caption
    // 3330 to 4530, box 4545 to 6795, all within the frame's 6885. A wider box on the left would
    // run into the right-hand captions.
    const int lc = 60, lw = 1750, lx = 1830, lbw = 1410, rc = 3330, rw = 1200, rx = 4545, rbw = 2250;

    etiqueta(fmeDatos, u"Nombre:"_s, lc, y(0), lw, true);
    TxtNombre = caja(fmeDatos, u"TxtNombre"_s, 50, u"Nombre del cliente"_s);
    placeTw(TxtNombre, lx, y(0), lbw, 300);
    etiqueta(fmeDatos, u"Apellido:"_s, rc, y(0), rw, true);
    TxtApellido = caja(fmeDatos, u"TxtApellido"_s, 50, u"Apellido del cliente"_s);
    placeTw(TxtApellido, rx, y(0), rbw, 300);

    etiqueta(fmeDatos, u"Nº cliente:"_s, lc, y(1), lw, true);
    TxtNumLegajo = caja(fmeDatos, u"TxtNumLegajo"_s, 9, u"Nº de legajo del cliente"_s);
    placeTw(TxtNumLegajo, lx, y(1), lbw, 300);
    etiqueta(fmeDatos, u"Nº DNI/CUIT:"_s, rc, y(1), rw, true);
    TxtNumDocumento = caja(fmeDatos, u"TxtNumDocumento"_s, 50, u"Nº de documento del cliente"_s);
    placeTw(TxtNumDocumento, rx, y(1), rbw, 300);

    etiqueta(fmeDatos, u"Fecha Nacimiento:"_s, lc, y(2), lw, true);
    DTPicker1 = make<DatePicker>(u"DTPicker1"_s, fmeDatos);
    placeTw(DTPicker1, lx, y(2), lbw, 300);
    DTPicker1->setToolTip(u"Fecha de nacimiento del cliente"_s);
    etiqueta(fmeDatos, u"Barrio / Zona:"_s, rc, y(2), rw, false);
    TxtNacionalidad = caja(fmeDatos, u"TxtNacionalidad"_s, 50,
                           u"Barrio del cliente (servira para filtrar creditos en la pantalla de consulta de creditos)"_s);
    placeTw(TxtNacionalidad, rx, y(2), rbw, 300);

    etiqueta(fmeDatos, u"Domicilio:"_s, lc, y(3), lw, true);
    TxtDomicilio = caja(fmeDatos, u"TxtDomicilio"_s, 50, u"Domicilio del cliente (calle y Nº)"_s);
    placeTw(TxtDomicilio, lx, y(3), lbw, 300);
    etiqueta(fmeDatos, u"Ciudad:"_s, rc, y(3), rw, true);
    ComboLocalidades = make<DropDownList>(u"ComboLocalidades"_s, fmeDatos);
    placeTw(ComboLocalidades, rx, y(3), rbw, 300);
    // A stored city outside this list is not lost: mostrarEntrada adds it to the box for as long
    // as that record is shown.
    ComboLocalidades->addItems({u"NORVENTO"_s, u"BUENOS AIRES"_s, u"CORDOBA"_s, u"ROSARIO"_s});
    ComboLocalidades->setToolTip(u"Ciudad del cliente"_s);

    etiqueta(fmeDatos, u"Telefono:"_s, lc, y(4), lw, false);
    TxtTelefono = caja(fmeDatos, u"TxtTelefono"_s, 50, u"Nº de telefono del cliente"_s);
    placeTw(TxtTelefono, lx, y(4), lbw, 300);
    etiqueta(fmeDatos, u"E-Mail:"_s, rc, y(4), rw, false);
    TxtCodigoDescuento = caja(fmeDatos, u"TxtCodigoDescuento"_s, 50, u"E-Mail del cliente"_s);
    placeTw(TxtCodigoDescuento, rx, y(4), rbw, 300);

    etiqueta(fmeDatos, u"Limite por credito  $:"_s, lc, y(5), lw, false);
    TxtCreditoMaximo = caja(fmeDatos, u"TxtCreditoMaximo"_s, 9, u"Limite maximo por credito del cliente"_s);
    setTag(TxtCreditoMaximo, u"N"_s);
    // The box gives up 255 of its width to the arrows beside it, so the pair together is as wide
    // as the other boxes in the column.
    placeTw(TxtCreditoMaximo, lx, y(5), lbw - 255, 300);
    // The upper bound is the largest number that fits the nine characters allowed in the box.
    UpDown7 = make<UpDown>(u"UpDown7"_s, fmeDatos, TxtCreditoMaximo, 0, 999999999);
    placeTw(UpDown7, lx + lbw - 255, y(5), 255, 300);
    etiqueta(fmeDatos, u"Estado civil:"_s, rc, y(5), rw, false);
    ComboEstadoCivil = make<DropDownList>(u"ComboEstadoCivil"_s, fmeDatos);
    placeTw(ComboEstadoCivil, rx, y(5), rbw, 300);
    ComboEstadoCivil->addItems({u"SOLTERO/A"_s, u"SOLTERO/A CON HIJOS"_s, u"CASADO/A"_s, u"DIVORCIADO/A"_s,
                                u"VIUDO/A"_s, u"OTRO"_s});
    ComboEstadoCivil->setToolTip(u"Estado civil del cliente"_s);

    etiqueta(fmeDatos, u"Observaciones:"_s, lc, y(6), lw, false);
    TxtObservaciones = caja(fmeDatos, u"TxtObservaciones"_s, 255, u"Comentarios varios"_s);
    // Spans both columns, 4545 + 2250 - 1830 = 4965 twips, and so covers the place of the hidden
    // residence controls laid out on the same row.
    placeTw(TxtObservaciones, lx, y(6), rx + rbw - lx, 300);

    // Caption, box and arrows for the years of residence are created but hidden. The box has to
    // exist because CamposCliente names it: its text is still loaded with a record and written
    // with a new client.
    auto* residencia = etiqueta(fmeDatos, u"Años de residencia:"_s, rc, y(6), rw, false);
    residencia->hide();
    TxtResidencia = caja(fmeDatos, u"TxtResidencia"_s, 2, u"Nº de años de residencia del cliente en la ciudad /pais"_s);
    setTag(TxtResidencia, u"N"_s);
    placeTw(TxtResidencia, rx, y(6), 600, 300);
    TxtResidencia->hide();
    UpDown3 = make<UpDown>(u"UpDown3"_s, fmeDatos, TxtResidencia, 0, 99);
    placeTw(UpDown3, rx + 600, y(6), 255, 300);
    UpDown3->hide();
}

void FrmClientesAbm::construirSolapas()
{
    TabStrip1 = make<TabStrip>(u"TabStrip1"_s, this);
    placeTw(TabStrip1, 0, 5760, 6885, 360);
    // All six tabs within the strip's width, as the old strip laid them out.
    TabStrip1->setUsesScrollButtons(false);
    TabStrip1->setExpanding(true);
    int n = 0;
    // Numbered under a prefix of their own, so these captions do not share object names with those
    // of construirDatos.
    auto etiqueta = [&](QWidget* padre, const QString& texto, int x, int y, int ancho) {
        auto* l = make<QLabel>(u"LabelSolapa"_s + QString::number(++n), padre, texto);
        placeTw(l, x, y + 30, ancho, 255);
        return l;
    };
    auto caja = [&](QWidget* padre, const QString& nombre, int largo, const QString& ayuda, bool numerica = false) {
        auto* t = make<TextBox>(nombre, padre);
        t->setMaxLength(largo);
        if (!ayuda.isEmpty()) t->setToolTip(ayuda);
        if (numerica) setTag(t, u"N"_s);
        return t;
    };
    auto marcar = [&](QWidget* padre, const QString& nombre, const QString& caption, const QString& ayuda) {
        auto* c = make<QCheckBox>(nombre, padre, caption);
        if (!ayuda.isEmpty()) c->setToolTip(ayuda);
        return c;
    };
    auto solapa = [&](const QString& nombre, const QString& caption, const QString& ayuda) {
        QGroupBox* g = Marco(this, nombre, QString(), FondoIzquierda);
        // All six frames share this one place directly under the strip (5760 + 360 = 6120), and
        // the strip shows the one that belongs to the selected tab. They are children of the form,
        // not of the strip.
        placeTw(g, 0, 6120, 6885, 1935);
        const int i = TabStrip1->addTab(caption, g);
        TabStrip1->setTabToolTip(i, ayuda);
        return g;
    };
    // Four rows fit: the last starts at 180 + 3 * 420 = 1440 and its box ends at 1740, inside the
    // frame's 1935.
    auto y = [](int fila) { return 180 + fila * 420; };
    const int lc = 120, lw = 1500, lx = 1640, lbw = 1600, rc = 3300, rw = 1635, rx = 4935, rbw = 1860;
    auto izquierda = [&](QWidget* padre, const QString& cap, QWidget* w, int fila) {
        etiqueta(padre, cap, lc, y(fila), lw);
        placeTw(w, lx, y(fila), lbw, 300);
    };
    auto derecha = [&](QWidget* padre, const QString& cap, QWidget* w, int fila) {
        // A control with its own caption, such as a check box, is passed with an empty one. It
        // then starts where the caption would stand and takes the whole width, 4935 + 1860 - 3300
        // = 3495 twips.
        if (!cap.isEmpty()) etiqueta(padre, cap, rc, y(fila), rw);
        placeTw(w, cap.isEmpty() ? rc : rx, y(fila), cap.isEmpty() ? rx + rbw - rc : rbw, 300);
    };

    FrameGarante = solapa(u"FrameGarante"_s, u"Garante"_s, u"Datos del garante o persona de contacto"_s);
    TxtNombreGarante = caja(FrameGarante, u"TxtNombreGarante"_s, 50, u"Nombre del garante"_s);
    izquierda(FrameGarante, u"Nombre:"_s, TxtNombreGarante, 0);
    TxtApellidoGarante = caja(FrameGarante, u"TxtApellidoGarante"_s, 50, u"Apellido del garante"_s);
    derecha(FrameGarante, u"Apellido:"_s, TxtApellidoGarante, 0);
    TxtDocumentoGarante = caja(FrameGarante, u"TxtDocumentoGarante"_s, 50, u"Nº de documento del garante"_s);
    izquierda(FrameGarante, u"DNI Nº:"_s, TxtDocumentoGarante, 1);
    TxtDomicilioGarante = caja(FrameGarante, u"TxtDomicilioGarante"_s, 50, u"Domicilio del garante"_s);
    derecha(FrameGarante, u"Domicilio:"_s, TxtDomicilioGarante, 1);
    TxtProfesionGarante = caja(FrameGarante, u"TxtProfesionGarante"_s, 50, u"Profesion del garante"_s);
    izquierda(FrameGarante, u"Profesion:"_s, TxtProfesionGarante, 2);
    TxtTelefonoGarante = caja(FrameGarante, u"TxtTelefonoGarante"_s, 50, u"Telefono del garante"_s);
    derecha(FrameGarante, u"Telefono:"_s, TxtTelefonoGarante, 2);
    TxtSueldoGarante = caja(FrameGarante, u"TxtSueldoGarante"_s, 9, u"Sueldo del garante"_s, true);
    izquierda(FrameGarante, u"Sueldo $:"_s, TxtSueldoGarante, 3);
    TxtCuitGarante = caja(FrameGarante, u"TxtCuitGarante"_s, 50, QString());
    derecha(FrameGarante, u"Otros:"_s, TxtCuitGarante, 3);
    CheckVerazGarante = marcar(FrameGarante, u"CheckVerazGarante"_s, u"Figura en el Veraz"_s,
                               u"Indica si el garante figura en el registro nacional de deudores"_s);
    // Lies where the "Otros:" caption and box are, which is why it is hidden. It stays in
    // CamposCliente, so a stored tick is loaded and written back unchanged although the operator
    // does not see it.
    placeTw(CheckVerazGarante, rc, y(3), 2000, 300);
    CheckVerazGarante->hide();

    FramePropiedad = solapa(u"FramePropiedad"_s, u"Propiedad"_s, u"Propiedades del cliente en garantia"_s);
    TxtCatastroPropiedad = caja(FramePropiedad, u"TxtCatastroPropiedad"_s, 50, u"Referencia catastral de la propiedad"_s);
    izquierda(FramePropiedad, u"Nº catastro:"_s, TxtCatastroPropiedad, 0);
    TxtValuacionPropiedad = caja(FramePropiedad, u"TxtValuacionPropiedad"_s, 9,
                                 u"Valuacion estimada en pesos de la propiedad"_s, true);
    izquierda(FramePropiedad, u"Valuacion $:"_s, TxtValuacionPropiedad, 1);
    TxtMetrosPropiedad = caja(FramePropiedad, u"TxtMetrosPropiedad"_s, 50, u"Metros cuadrados de  la propiedad"_s);
    izquierda(FramePropiedad, u"Superficie  :"_s, TxtMetrosPropiedad, 2);
    ComboTipoPropiedad = make<DropDownList>(u"ComboTipoPropiedad"_s, FramePropiedad);
    ComboTipoPropiedad->addItems({u"CASA"_s, u"CABAÑA"_s, u"BUNGALOW"_s, u"DEPARTAMENTO"_s, u"OFICINA"_s, u"LOTE"_s,
                                  u"OTRO"_s});
    ComboTipoPropiedad->setToolTip(u"Tipo de propiedad"_s);
    izquierda(FramePropiedad, u"Tipo          :"_s, ComboTipoPropiedad, 3);
    placeTw(ComboTipoPropiedad, lx, y(3), 1740, 300);  // its longest entry whole; nothing beside it

    FrameVehiculo = solapa(u"FrameVehiculo"_s, u"Vehiculo"_s, u"Vehiculos del cliente en garantia"_s);
    TxtMarcaVehiculo = caja(FrameVehiculo, u"TxtMarcaVehiculo"_s, 50, u"Marca del vehiculo"_s);
    izquierda(FrameVehiculo, u"Marca        :"_s, TxtMarcaVehiculo, 0);
    ComboTipoVehiculo = make<DropDownList>(u"ComboTipoVehiculo"_s, FrameVehiculo);
    ComboTipoVehiculo->addItems({u"AUTO"_s, u"CAMIONETA"_s, u"CAMION"_s, u"TRAFIC"_s, u"OMNIBUS"_s, u"UTILITARIO"_s,
                                 u"MOTO"_s, u"OTRO"_s});
    ComboTipoVehiculo->setToolTip(u"Tipo de vehiculo"_s);
    derecha(FrameVehiculo, u"Tipo de vehiculo:"_s, ComboTipoVehiculo, 0);
    TxtModeloVehiculo = caja(FrameVehiculo, u"TxtModeloVehiculo"_s, 50, u"Modelo del vehiculo"_s);
    izquierda(FrameVehiculo, u"Modelo      :"_s, TxtModeloVehiculo, 1);
    TxtPatenteVehiculo = caja(FrameVehiculo, u"TxtPatenteVehiculo"_s, 50, u"Nº de patente (matricula) del vehiculo"_s);
    derecha(FrameVehiculo, u"Nº patente :"_s, TxtPatenteVehiculo, 1);
    TxtValuacionVehiculo = caja(FrameVehiculo, u"TxtValuacionVehiculo"_s, 9,
                                u"Valuacion estimada en pesos del vehiculo"_s, true);
    izquierda(FrameVehiculo, u"Valuacion $:"_s, TxtValuacionVehiculo, 2);

    FrameEmpleador = solapa(u"FrameEmpleador"_s, u"Laboral"_s, u"Datos laborales del cliente"_s);
    TxtActividad = caja(FrameEmpleador, u"TxtActividad"_s, 50, u"Profesion del cliente"_s);
    izquierda(FrameEmpleador, u"Profesion:"_s, TxtActividad, 0);
    TxtSueldo = caja(FrameEmpleador, u"TxtSueldo"_s, 9, u"Sueldo del cliente"_s, true);
    derecha(FrameEmpleador, u"Sueldo:"_s, TxtSueldo, 0);
    TxtEmpresa = caja(FrameEmpleador, u"TxtEmpresa"_s, 50, u"Empresa en la que trabaja el cliente"_s);
    izquierda(FrameEmpleador, u"Empleador:"_s, TxtEmpresa, 1);
    TxtAntiguedad = caja(FrameEmpleador, u"TxtAntiguedad"_s, 2, u"Nº de años de antiguedad laboral del cliente"_s, true);
    // Placed by hand instead of through `derecha`, because the box is only 600 wide and the word
    // "años" follows it 60 twips further on.
    etiqueta(FrameEmpleador, u"Antiguedad laboral:"_s, rc, y(1), rw);
    placeTw(TxtAntiguedad, rx, y(1), 600, 300);
    etiqueta(FrameEmpleador, u"años"_s, rx + 660, y(1), 600);
    TxtTelefonoEmpleador = caja(FrameEmpleador, u"TxtTelefonoEmpleador"_s, 50, u"Telefono del empleador"_s);
    izquierda(FrameEmpleador, u"Telefono laboral:"_s, TxtTelefonoEmpleador, 2);
    CheckReciboSueldo = marcar(FrameEmpleador, u"CheckReciboSueldo"_s, u"Tiene recibo de Sueldo"_s,
                               u"Si tiene recibo de sueldo"_s);
    derecha(FrameEmpleador, QString(), CheckReciboSueldo, 2);
    TxtDomicilioEmpleador = caja(FrameEmpleador, u"TxtDomicilioEmpleador"_s, 50, u"Domicilio del empleador"_s);
    izquierda(FrameEmpleador, u"Domicilio laboral:"_s, TxtDomicilioEmpleador, 3);

    FrameCalificacion = solapa(u"FrameCalificacion"_s, u"Calificacion"_s, u"Calificacion crediticia del cliente"_s);
    // `caja` is the address of the form's own pointer, so the loop below can create each box and
    // store it in its member in one go.
    struct Informe {
        TextBox** caja;
        const char* nombre;
        const char* caption;
        const char* ayuda;
    };
    const Informe informes[] = {
        {&TxtBancoCentral, "TxtBancoCentral", "Calificacion crediticia (Puntaje)           :",
         "Calificacion crediticia brindada por el  banco central"},
        {&TxtAnses, "TxtAnses", "Informe de aportes previsionales:", "Informe del Anses"},
        {&TxtJudicial, "TxtJudicial", "Informes judiciales:", "Informe del Poder Judicial"},
        {&TxtAfip, "TxtAfip", "Otros informes:", "Informe de la Afip"},
    };
    int fila = 0;
    for (const Informe& i : informes) {
        *i.caja = caja(FrameCalificacion, QString::fromLatin1(i.nombre), 50, QString::fromUtf8(i.ayuda));
        // These captions are too long for the common grid: they run from 120 to 3620, and their
        // boxes start at 3640 and reach the usual right edge.
        etiqueta(FrameCalificacion, QString::fromUtf8(i.caption), lc, y(fila), 3500);
        placeTw(*i.caja, 3640, y(fila), rx + rbw - 3640, 300);
        ++fila;
    }

    FrameOtros = solapa(u"FrameOtros"_s, u"Otros"_s, u"Otros datos del cliente"_s);
    TxtTipoIva = caja(FrameOtros, u"TxtTipoIva"_s, 50, QString());
    izquierda(FrameOtros, u"Tipo IVA:"_s, TxtTipoIva, 0);
    CheckFacturaServicio = marcar(FrameOtros, u"CheckFacturaServicio"_s, u"Presento facturas de Luz, Gas, etc."_s,
                                  u"Si presento facturas de servicios"_s);
    derecha(FrameOtros, QString(), CheckFacturaServicio, 0);
    TxtNumCBU = caja(FrameOtros, u"TxtNumCBU"_s, 50, u"Codigo bancario del cliente"_s);
    izquierda(FrameOtros, u"Nº C.B.U:"_s, TxtNumCBU, 1);
    CheckJubilado = marcar(FrameOtros, u"CheckJubilado"_s, u"Es jubilado/pensionado"_s, QString());
    derecha(FrameOtros, QString(), CheckJubilado, 1);
    TxtCuil = caja(FrameOtros, u"TxtCuil"_s, 50, u"Nº de CUIL del cliente (codigo laboral)"_s);
    izquierda(FrameOtros, u"CUIL:"_s, TxtCuil, 2);
    Checkveraz = marcar(FrameOtros, u"Checkveraz"_s, u"Figura en el Veraz"_s,
                        u"Indica si el cliente figura en el registro nacional de deudores"_s);
    derecha(FrameOtros, QString(), Checkveraz, 2);
    CheckBloqueado = marcar(FrameOtros, u"CheckBloqueado"_s, u"Cliente bloqueado"_s, QString());
    derecha(FrameOtros, QString(), CheckBloqueado, 3);

    TabStrip1->setCurrentIndex(0);
    // Called directly because the signal that normally does it is connected only later, in
    // conectar. Without this call nothing here would have brought the visible frame into line with
    // the first tab.
    TabStrip1->showSelectedFrame();
}

void FrmClientesAbm::construirFiltro()
{
    Frame3 = Marco(this, u"Frame3"_s, u"Ordenamiento:"_s, FondoDerecha);
    placeTw(Frame3, 6870, 0, 2415, 615);
    Frame3->setEnabled(false);
    ComboOrden = make<DropDownList>(u"ComboOrden"_s, Frame3);
    placeTw(ComboOrden, 120, 240, 2220, 315);
    ComboOrden->addItems({u"Por Apellido y nombre"_s, u"Por numero de cliente"_s});
    ComboOrden->setEnabled(false);
    setTag(ComboOrden, u"NO"_s);

    Frame1 = Marco(this, u"Frame1"_s, u"Filtrar clientes por:"_s, FondoDerecha);
    placeTw(Frame1, 6870, 650, 2415, 2295);
    auto opcion = [&](const QString& nombre, const QString& caption, const QString& ayuda, int y, bool habilitada) {
        auto* o = make<QRadioButton>(nombre, Frame1, caption);
        placeTw(o, 120, y, 2175, 270);
        o->setToolTip(ayuda);
        o->setEnabled(habilitada);
        return o;
    };
    Option1 = opcion(u"Option1"_s, u"Por apellido"_s, u"Filtra clientes por nombre y apellidos completos o parciales"_s,
                     270, true);
    Option1->setChecked(true);
    Option2 = opcion(u"Option2"_s, u"Por DNI/CUIT"_s, u"Filtra clientes por Nº de documento"_s, 555, false);
    Option4 = opcion(u"Option4"_s, u"Por Nº de cliente"_s, u"Filtra por Nº de cliente"_s, 840, false);
    Option3 = opcion(u"Option3"_s, u"Por barrio / zona"_s, u"Filtra clientes por barrio o zona"_s, 1125, false);
    TxtCampo = make<TextBox>(u"TxtCampo"_s, Frame1);
    placeTw(TxtCampo, 120, 1470, 1695, 315);
    TxtCampo->setMaxLength(50);
    TxtCampo->setToolTip(u"Criterio de busqueda (Apellido, documento, etc)"_s);
    CmdFiltrar = make<QPushButton>(u"CmdFiltrar"_s, Frame1);
    placeTw(CmdFiltrar, 1860, 1440, 435, 375);
    CmdFiltrar->setIcon(QIcon(ImagenLupa(QSize(64, 64))));
    CmdFiltrar->setIconSize(QSize(twips(300), twips(300)));
    CmdFiltrar->setToolTip(u"Filtra la lista de clientes segun el criterio elegido"_s);
    CmdTodos = make<QPushButton>(u"CmdTodos"_s, Frame1, u"Mostrar todos"_s);
    placeTw(CmdTodos, 120, 1860, 2175, 375);
    CmdTodos->setToolTip(u"Muestra todos los clientes (saca el filtro)"_s);
}

void FrmClientesAbm::construirBotones()
{
    Frame2 = Marco(this, u"Frame2"_s, QString(), FondoDerecha);
    placeTw(Frame2, 6870, 3000, 2415, 5055);
    int n = 0;
    auto boton = [&](const QString& nombre, const QString& caption, const QString& ayuda) {
        auto* b = make<GradientButton>(nombre, Frame2, caption, GradientButton::Preset::Teal);
        // The counter rises with each call, so the order of the calls below is the order on the
        // screen. The eighth button starts at 240 + 7 * 585 = 4335 and ends at 4785, inside the
        // frame's 5055.
        placeTw(b, 120, 240 + n++ * 585, 2175, 450);
        if (!ayuda.isEmpty()) b->setToolTip(ayuda);
        return b;
    };
    GGCmdNuevo = boton(u"GGCmdNuevo"_s, u"Nuevo cliente"_s, u"Permite agregar un nuevo cliente"_s);
    GGCmdModificar = boton(u"GGCmdModificar"_s, u"Modificar cliente"_s,
                           u"Permite modificar el cliente seleccionado en la lista"_s);
    GGCmdBorrar = boton(u"GGCmdBorrar"_s, u"Borrar cliente"_s, u"Borra el cliente seleccionado en la lista"_s);
    GGCmdGrabar = boton(u"GGCmdGrabar"_s, u"Grabar cliente"_s, u"Graba los datos del cliente seleccionado"_s);
    GGCommand5 = boton(u"GGCommand5"_s, u"Exportar clientes"_s, QString());
    GGCommand5->switchOn(false);
    GGCmdListadoClientes = boton(u"GGCmdListadoClientes"_s, u"Listado de clientes"_s, u"Imprime la lista de clientes"_s);
    GGCmdImprimirCliente = boton(u"GGCmdImprimirCliente"_s, u"Ficha de cliente"_s,
                                 u"Imprime los datos del cliente seleccionado"_s);
    GGCmdCerrar = boton(u"GGCmdCerrar"_s, u"Cerrar pantalla"_s, u"Cancela la edicion o Cierra la pantalla"_s);
    GGCmdCerrar->applyPreset(GradientButton::Preset::Green);
    GGCmdCerrar->setFaceColor(QColor(colors::Green));
}

void FrmClientesAbm::navegacion()
{
    navegador_ = new FieldNavigator(this);
    // One chain for the main data and then one for each tab, in the order in which the keys walk
    // through them. The first chain has to stay first, since the loop below treats index 0 as the
    // one without a way back.
    const QList<QList<QWidget*>> cadenas = {
        {TxtNombre, TxtApellido, TxtNumLegajo, TxtNumDocumento, TxtNacionalidad, TxtDomicilio, TxtTelefono,
         TxtCodigoDescuento, TxtCreditoMaximo, TxtObservaciones},
        {TxtNombreGarante, TxtApellidoGarante, TxtDocumentoGarante, TxtDomicilioGarante, TxtProfesionGarante,
         TxtTelefonoGarante, TxtSueldoGarante, TxtCuitGarante},
        {TxtCatastroPropiedad, TxtValuacionPropiedad, TxtMetrosPropiedad},
        {TxtMarcaVehiculo, TxtModeloVehiculo, TxtPatenteVehiculo, TxtValuacionVehiculo},
        {TxtActividad, TxtEmpresa, TxtTelefonoEmpleador, TxtDomicilioEmpleador, TxtSueldo, TxtAntiguedad},
        {TxtBancoCentral, TxtAnses, TxtJudicial, TxtAfip},
        {TxtTipoIva, TxtNumCBU, TxtCuil, CheckFacturaServicio},
    };
    for (int c = 0; c < cadenas.size(); ++c) {
        const QList<QWidget*>& cadena = cadenas[c];
        // The check box that closes the last chain is only a target.
        const int fuentes = c == cadenas.size() - 1 ? cadena.size() - 1 : cadena.size();
        for (int i = 0; i < fuentes; ++i) {
            // The last field of a chain has no next one, so the walk stops at the end of a tab and
            // does not run on into a frame that is not shown.
            QWidget* siguiente = i + 1 < cadena.size() ? cadena[i + 1] : nullptr;
            // The first field of each tab leads back to the remarks box, the last of the main
            // data. For chain 1, TxtNombreGarante goes back to TxtObservaciones and on to
            // TxtApellidoGarante.
            QWidget* anterior = i > 0 ? cadena[i - 1] : (c > 0 ? TxtObservaciones : nullptr);
            navegador_->link(cadena[i], siguiente, anterior);
        }
    }
    // Where the remarks box leads depends on the open tab, so it is looked up when needed and not
    // fixed now. It is set after the loop, which linked this box without a next field.
    navegador_->linkNext(TxtObservaciones, [this]() -> QWidget* {
        QWidget* visible = TabStrip1->visibleFrame();
        const QHash<QWidget*, QWidget*> primera = {
            {FrameGarante, TxtNombreGarante}, {FramePropiedad, TxtCatastroPropiedad},
            {FrameVehiculo, TxtMarcaVehiculo}, {FrameEmpleador, TxtActividad},
            {FrameCalificacion, TxtBancoCentral}, {FrameOtros, TxtTipoIva}};
        // A frame that is not in the table gives nullptr, which means no next field.
        return primera.value(visible, nullptr);
    });

    auto* mayusculas = new TrimUpperOnFocusOut(this);
    for (TextBox* t : {TxtNombre, TxtApellido, TxtNumLegajo, TxtNumDocumento, TxtNacionalidad, TxtDomicilio,
                       TxtTelefono, TxtCodigoDescuento, TxtObservaciones, TxtNombreGarante, TxtApellidoGarante,
                       TxtDocumentoGarante, TxtDomicilioGarante, TxtProfesionGarante, TxtTelefonoGarante,
                       TxtCuitGarante, TxtCatastroPropiedad, TxtMarcaVehiculo, TxtModeloVehiculo, TxtPatenteVehiculo,
                       TxtActividad, TxtEmpresa, TxtTelefonoEmpleador, TxtDomicilioEmpleador, TxtBancoCentral, TxtAnses,
                       TxtJudicial, TxtAfip, TxtTipoIva, TxtCampo})
        mayusculas->attach(t);
}

void FrmClientesAbm::conectar()
{
    connect(GGCmdNuevo, &GradientButton::clicked, this, &FrmClientesAbm::GGCmdNuevo_Click);
    connect(GGCmdModificar, &GradientButton::clicked, this, &FrmClientesAbm::GGCmdModificar_Click);
    connect(GGCmdGrabar, &GradientButton::clicked, this, &FrmClientesAbm::GGCmdGrabar_Click);
    connect(GGCmdCerrar, &GradientButton::clicked, this, &FrmClientesAbm::GGCmdCerrar_Click);
    connect(GGCmdSeleccionar, &GradientButton::clicked, this, &FrmClientesAbm::GGCmdSeleccionar_Click);
    connect(GGCmdImprimirCliente, &GradientButton::clicked, this, &FrmClientesAbm::GGCmdImprimirCliente_Click);
    connect(GGCmdListadoClientes, &GradientButton::clicked, this, &FrmClientesAbm::GGCmdListadoClientes_Click);
    connect(CmdFiltrar, &QPushButton::clicked, this, &FrmClientesAbm::CmdFiltrar_Click);
    // Enter searches also while the filter button is disabled.
    connect(TxtCampo, &TextBox::returnPressed, this, &FrmClientesAbm::CmdFiltrar_Click);
    connect(CmdTodos, &QPushButton::clicked, this, &FrmClientesAbm::CmdTodos_Click);
    connect(Option1, &QRadioButton::clicked, this, &FrmClientesAbm::Option1_Click);
    connect(lv, &ReportListView::itemClick, this, &FrmClientesAbm::lv_ItemClick);
    connect(lv, &ReportListView::itemDblClick, this, &FrmClientesAbm::lv_DblClick);
    connect(lv, &ReportListView::enterPressed, this, &FrmClientesAbm::lv_EnterPressed);
    connect(TabStrip1, &TabStrip::currentChanged, this, &FrmClientesAbm::TabStrip1_Click);
}

// ---------------------------------------------------------------- Load, Unload, modes

void FrmClientesAbm::load()
{
    AtraparProcedimiento(u"Error cargando la pantalla de clientes"_s, [&] {
        RefrescarOpcionesSistema();
        // A caller's name in FormularioPadre is what makes this opening a picker; it is read once
        // here and decides both the visible buttons and modoSelector_.
        const bool selector = !Vacio(FormularioPadre());
        if (!selector) {
            GGCmdSeleccionar->hide();
            GGCmdSeleccionar->setEnabled(false);
        }
        // The list comes before the record, as CargarDatosCliente shows whichever row is selected
        // in it.
        CargarListaClientes();
        CargarDatosCliente();
        ComboOrden->setListIndex(0);
        // SetearEntorno branches on the mode, so it is set first. The record has been loaded by
        // then, and the buttons can follow registroMostrado_.
        ModoAbm = u"C"_s;
        SetearEntorno();
        MostrandoTodos = true;
        ultimaBusqueda_ = CriterioTodos();
        if (selector) {
            // This block has to follow SetearEntorno, which has just enabled the search frame and
            // some of the buttons switched off here. From now on the flag keeps
            // aplicarRegistroMostrado from switching the editing and print buttons on again each
            // time a row is clicked.
            modoSelector_ = true;
            Frame1->setEnabled(false);
            for (GradientButton* b : {GGCmdNuevo, GGCmdModificar, GGCmdBorrar, GGCmdGrabar, GGCmdListadoClientes,
                                      GGCmdImprimirCliente})
                b->switchOn(false);
            CmdFiltrar->setEnabled(false);
            CmdTodos->setEnabled(false);
            setBackColor(TxtCampo, QColor(colors::LightCyan));
            GGCmdSeleccionar->show();
        }
    });
}

// Forgets the caller, so that the next opening from the menu is the ordinary register and not a
// picker.
void FrmClientesAbm::unload() { FijarFormularioPadre(QString()); }

void FrmClientesAbm::SetearEntorno()
{
    AtraparProcedimiento(u"Error seteando entorno-ClientesAbm"_s, [&] {
        const QList<QWidget*> datos = {fmeDatos,      FrameGarante,   FramePropiedad, FrameVehiculo,
                                       FrameEmpleador, FrameCalificacion, FrameOtros};
        // Browsing: the record is read-only and the list is live. How much is offered depends on
        // whether the list has any rows.
        if (ModoAbm == u"C"_s) {
            const bool filas = lv->rowCount() > 0;
            for (QWidget* w : datos) w->setEnabled(false);
            GGCmdGrabar->switchOn(false);
            GGCmdNuevo->switchOn(true);
            if (!filas) GGCmdSeleccionar->setEnabled(false);
            else if (!Vacio(FormularioPadre())) GGCmdSeleccionar->switchOn(true);
            Frame1->setEnabled(true);
            CmdTodos->setEnabled(true);
            CmdFiltrar->setEnabled(filas);
            GGCmdCerrar->setText(u"Cerrar pantalla"_s);
            lv->setEnabled(true);
            ColorCyan(this);
            // Set after the colouring of the whole form, so that the search box keeps white as the
            // one box open for typing in this mode.
            setBackColor(TxtCampo, QColor(colors::White));
            // Clears registroMostrado_ as well, so it has to come before the next call, which
            // reads that flag to decide on the buttons.
            if (!filas) registroLimpio();
            aplicarRegistroMostrado();
        } else if (ModoAbm == u"N"_s || ModoAbm == u"M"_s) {
            if (ModoAbm == u"N"_s) {
                // Only for a new client: an entry added for the previous record must not be
                // offered to this one. A modification keeps it, since the box may be showing it.
                quitarEntradasAgregadas();
                LimpiarCampos(this);
                // A new client has no photo yet.
                Image1->clear();
            }
            // Enabled before the focus is set at the end of this branch, because a disabled box
            // cannot take it.
            for (QWidget* w : datos) w->setEnabled(true);
            GGCmdGrabar->switchOn(true);
            GGCmdNuevo->switchOn(false);
            for (GradientButton* b : {GGCmdModificar, GGCmdBorrar, GGCmdImprimirCliente, GGCmdListadoClientes,
                                      GGCmdSeleccionar})
                b->switchOn(false);
            Frame1->setEnabled(false);
            CmdTodos->setEnabled(false);
            CmdFiltrar->setEnabled(false);
            GGCmdCerrar->setText(u"Cancelar edicion"_s);
            // GrabarCliente takes the id from the selected row, so the selection must not move
            // while a record is being edited. Otherwise the data of one client could be saved over
            // another.
            lv->setEnabled(false);
            ColorBlanco(this);
            setBackColor(TxtCampo, QColor(colors::LightCyan));
            setBackColor(ComboOrden, QColor(colors::LightCyan));
            TxtNombre->setFocus();
        }
    });
}

// Modify, delete and the prints need a list with rows and the selected record shown whole.
void FrmClientesAbm::aplicarRegistroMostrado()
{
    // During an edit, and in the picker, these buttons stay as SetearEntorno or load left them.
    if (ModoAbm != u"C"_s || modoSelector_) return;
    const bool on = lv->rowCount() > 0 && registroMostrado_;
    for (GradientButton* b : {GGCmdModificar, GGCmdBorrar, GGCmdImprimirCliente, GGCmdListadoClientes})
        b->switchOn(on);
}

// ---------------------------------------------------------------- list, search, record

void FrmClientesAbm::llenarLista(dao::Recordset& rs)
{
    const QList<FilaCliente> filas = FilasClientes(rs);
    // Painting is held back while the rows are replaced, so a long list is drawn once and not
    // after each row.
    lv->setUpdatesEnabled(false);
    lv->removeAllRows();
    // The order of the cells matters elsewhere: idSeleccionado reads the id from cell 0, and
    // GrabarCliente rewrites cells 1 and 2 after a modification.
    for (const FilaCliente& f : filas) lv->addRow({f.id, f.legajo, f.nombre});
    lv->setUpdatesEnabled(true);
}

void FrmClientesAbm::CargarListaClientes()
{
    AtraparProcedimiento(u"Error cargando la lista de clientes"_s, [&] {
        // Emptied before the query, so that after a fault the list is blank and does not offer
        // rows from an earlier load.
        lv->removeAllRows();
        std::unique_ptr<dao::Recordset> rs = CargarRecClientes(CriterioTodos());
        // A null recordset is a fault that CargarRecClientes has already reported, and it must not
        // be taken for a table without clients, which is the AtEOF case below.
        if (!rs) throw FalloInformado{};
        if (rs->AtEOF()) return;
        llenarLista(*rs);
    });
}

void FrmClientesAbm::CmdFiltrar_Click()
{
    if (Vacio(TxtCampo->text())) return;
    // Runs before BuscarClientes reads the search box, so the search uses the text as this call
    // leaves it.
    ReemplazarComillas(this);
    BuscarClientes();
    // Needed for a search without matches, where BuscarClientes returns before its own
    // SetearEntorno. With no rows left this disables the filter button, but Enter in the box still
    // starts a new search.
    ModoAbm = u"C"_s;
    SetearEntorno();
}

void FrmClientesAbm::BuscarClientes()
{
    AtraparProcedimiento(u"Error en procedimiento BuscarClientes-ClientesAbm"_s, [&] {
        if (Vacio(TxtCampo->text())) return;
        const Condicion criterio = Option1->isChecked() ? CriterioBusqueda(TxtCampo->text()) : CriterioTodos();
        std::unique_ptr<dao::Recordset> rs = CargarRecClientes(criterio);
        if (!rs) throw FalloInformado{};
        // No match empties both the list and the record. Leaving the old record on the screen
        // would show a client that has no row in the list.
        if (rs->AtEOF()) {
            lv->removeAllRows();
            registroLimpio();
            for (GradientButton* b : {GGCmdModificar, GGCmdBorrar, GGCmdImprimirCliente, GGCmdListadoClientes})
                b->setEnabled(false);
            MsgE(u"No hay coincidencias en la base de datos"_s);
            MostrandoTodos = true;
            ultimaBusqueda_ = CriterioTodos();
            return;
        }
        llenarLista(*rs);
        // Before SetearEntorno, so that the buttons are switched according to the record just
        // loaded and not the one before it.
        CargarDatosCliente();
        ModoAbm = u"C"_s;
        SetearEntorno();
        lv->setFocus();
        // Set only once the new list is in place. After a failed query the old rows remain, and so
        // does the criterion that describes them, which the printed list relies on.
        MostrandoTodos = false;
        ultimaBusqueda_ = criterio;
    });
}

void FrmClientesAbm::CmdTodos_Click()
{
    TxtCampo->setText(QString());
    CargarListaClientes();
    CargarDatosCliente();
    ModoAbm = u"C"_s;
    SetearEntorno();
    lv->setFocus();
    // These two always describe what the list holds: GGCmdListadoClientes_Click builds its query
    // from them and not from the rows.
    MostrandoTodos = true;
    ultimaBusqueda_ = CriterioTodos();
}

void FrmClientesAbm::Option1_Click()
{
    TxtCampo->setText(QString());
    TxtCampo->setFocus();
}

void FrmClientesAbm::lv_ItemClick(QTreeWidgetItem* item)
{
    // The list reports the click as the current row changes, before the row is selected.
    if (item && !item->isSelected()) {
        // CargarDatosCliente reads the selected row and not `item`, so without this step the
        // record of the row being left would be loaded.
        lv->clearSelection();
        lv->selectRow(lv->rowIndex(item));
    }
    CargarDatosCliente();
}

std::optional<std::int32_t> FrmClientesAbm::idSeleccionado() const
{
    const QTreeWidgetItem* fila = lv->selectedRow();
    if (!fila) return std::nullopt;
    return IdDeFila(fila->text(0));
}

void FrmClientesAbm::CargarDatosCliente()
{
    // Without a selected row nothing is loaded and the boxes keep what they show.
    if (!VerificarSeleccionLista(lv)) return;
    // Raised only on the last line of the block. A fault, or a client that no longer exists,
    // leaves it false wherever the block was left.
    bool completo = false;
    AtraparProcedimiento(u"Error cargando datos de clientes"_s, [&] {
        const std::optional<std::int32_t> id = idSeleccionado();
        if (!id) throw std::invalid_argument("La fila seleccionada no es un cliente");
        std::unique_ptr<dao::Recordset> rs = CargarRecClientes(CriterioCliente(*id));
        if (!rs) throw FalloInformado{};
        if (rs->AtEOF()) return;
        // Kept as loaded, because DatosOk compares it with the boxes at the save to tell values
        // left alone from values the operator typed.
        mostrado_ = DatosDeFila(*rs);
        mostrarDatos(mostrado_);
        const QImage foto = CargarFotoCliente(*id);
        if (foto.isNull()) Image1->clear();
        else Image1->setPixmap(QPixmap::fromImage(foto));
        completo = true;
    });
    // Never half of one client over the other: what could not be shown whole is not shown at all.
    if (!completo) vaciarRegistro();
    // Recorded before the buttons are updated, since aplicarRegistroMostrado reads it. A record
    // that could not be shown in full thus cannot be modified or printed.
    registroMostrado_ = completo;
    aplicarRegistroMostrado();
}

void FrmClientesAbm::vaciarRegistro()
{
    // `mostrado_` keeps the last client loaded, which does no harm while this flag is false:
    // GGCmdModificar_Click does not start an edit then.
    registroMostrado_ = false;
    quitarEntradasAgregadas();
    for (QWidget* w : std::as_const(porColumna_)) {
        if (auto* t = qobject_cast<TextBox*>(w)) t->setText(QString());
        else if (auto* c = qobject_cast<DropDownList*>(w)) c->setListIndex(-1);
        else if (auto* k = qobject_cast<QCheckBox*>(w)) k->setChecked(false);
    }
    // No date at all instead of today's: leerControles would return an invalid one, and DatosOk
    // would ask for it.
    DTPicker1->setNoDate();
    Image1->clear();
}

// No client to show: the boxes as LimpiarCampos leaves them (numbers 0, the birth date today).
void FrmClientesAbm::registroLimpio()
{
    registroMostrado_ = false;
    quitarEntradasAgregadas();
    LimpiarCampos(this);
    Image1->clear();
}

void FrmClientesAbm::quitarEntradasAgregadas()
{
    for (const auto& [combo, indice] : std::as_const(entradasAgregadas_)) {
        // Deselected before it is removed, as the combo would otherwise move on to a neighbouring
        // entry and show a value the client does not have.
        if (combo->listIndex() == indice) combo->setListIndex(-1);
        // The saved index is still right because a combo gets at most one added entry for a
        // record, placed at its end, and each new record is shown only after the earlier ones are
        // gone.
        combo->removeItem(indice);
    }
    entradasAgregadas_.clear();
}

// The stored entry is shown as stored: a text outside the fixed list becomes an entry for this record.
void FrmClientesAbm::mostrarEntrada(DropDownList* combo, const QString& texto)
{
    if (texto.isEmpty()) {
        combo->setListIndex(-1);
        return;
    }
    // Letter case counts: a stored "Rosario" is not shown as "ROSARIO" but added as it stands, so
    // that saving the record does not change it unnoticed.
    int i = combo->findText(texto, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (i < 0) {
        // Appended at the end, so the fixed entries keep their indexes. With the four cities, a
        // fifth one gets index 5 - 1 = 4, and the pair noted below lets it be removed later.
        combo->addItem(texto);
        i = combo->count() - 1;
        entradasAgregadas_.append({combo, i});
    }
    combo->setListIndex(i);
}

DatosCliente FrmClientesAbm::leerControles() const
{
    DatosCliente d;
    for (auto it = porColumna_.cbegin(); it != porColumna_.cend(); ++it) {
        // The kind of widget decides where the value goes: boxes and combos into `textos`, ticks
        // into `marcas`. A combo with nothing selected is read as "", just as mostrarEntrada shows
        // "" by selecting nothing.
        if (auto* t = qobject_cast<TextBox*>(it.value())) d.textos.insert(it.key(), t->text());
        else if (auto* c = qobject_cast<DropDownList*>(it.value()))
            d.textos.insert(it.key(), c->listIndex() >= 0 ? c->currentText() : QString());
        else if (auto* k = qobject_cast<QCheckBox*>(it.value())) d.marcas.insert(it.key(), k->isChecked());
    }
    d.fechanacimiento = DTPicker1->value();
    return d;
}

void FrmClientesAbm::mostrarDatos(const DatosCliente& d)
{
    // The previous client's added entries go first; otherwise they would pile up in the combos and
    // the noted indexes would no longer be certain.
    quitarEntradasAgregadas();
    for (auto it = porColumna_.cbegin(); it != porColumna_.cend(); ++it) {
        if (auto* t = qobject_cast<TextBox*>(it.value())) {
            t->setText(d.texto(it.key()));
            t->setCursorPosition(0);  // a long text shows from its start
        } else if (auto* c = qobject_cast<DropDownList*>(it.value()))
            mostrarEntrada(c, d.texto(it.key()));
        else if (auto* k = qobject_cast<QCheckBox*>(it.value())) {
            k->setChecked(false);
            k->setChecked(d.marcas.value(it.key(), false));
        }
    }
    DTPicker1->setValue(d.fechanacimiento);
}

void FrmClientesAbm::escribirTextos(const DatosCliente& d)
{
    // Combos and ticks are left alone, as DatosOk changes only columns that are held in text
    // boxes.
    for (auto it = porColumna_.cbegin(); it != porColumna_.cend(); ++it)
        if (auto* t = qobject_cast<TextBox*>(it.value())) t->setText(d.texto(it.key()));
}

// ---------------------------------------------------------------- buttons

void FrmClientesAbm::GGCmdNuevo_Click()
{
    ModoAbm = u"N"_s;
    SetearEntorno();
    // After SetearEntorno, which clears the boxes for a new client and would wipe the proposed
    // number as well. The operator may still change it.
    TxtNumLegajo->setText(LegajoPropuesto());
}

void FrmClientesAbm::GGCmdModificar_Click()
{
    // A record that was not shown in full has blank boxes, and saving those would overwrite the
    // stored data, so the edit does not start.
    if (!VerificarSeleccionLista(lv) || !registroMostrado_) return;
    ModoAbm = u"M"_s;
    SetearEntorno();
}

void FrmClientesAbm::GGCmdCerrar_Click()
{
    if (ModoAbm == u"N"_s || ModoAbm == u"M"_s) {
        // Cancelling reads the selected client from the database again, which discards what was
        // typed. The list takes the focus last, once SetearEntorno has enabled it.
        ModoAbm = u"C"_s;
        SetearEntorno();
        CargarDatosCliente();
        lv->setFocus();
        return;
    }
    closeScreen();
}

void FrmClientesAbm::enfocar(const QString& control)
{
    if (QWidget* w = findChild<QWidget*>(control)) {
        // The field may lie on a tab that is not shown.
        for (int i = 0; i < TabStrip1->count(); ++i)
            if (TabStrip1->frame(i) && TabStrip1->frame(i)->isAncestorOf(w)) TabStrip1->setCurrentIndex(i);
        // Comes after the tab has been changed, so that the field is visible when it takes the
        // focus.
        w->setFocus();
    }
}

void FrmClientesAbm::GrabarCliente()
{
    AtraparProcedimiento(u"Error actualizando clientes"_s, [&] {
        // Outside an edit there is nothing to save. Each return below leaves the mode as it is, so
        // after a refusal or a failed save the operator is still in the edit with the typed data
        // on the screen.
        if (ModoAbm != u"N"_s && ModoAbm != u"M"_s) return;
        DatosCliente d = leerControles();
        // A modification's values left as shown are not checked again for their form.
        const std::optional<Rechazo> rechazo = DatosOk(d, Hoy(), ModoAbm == u"M"_s ? &mostrado_ : nullptr);
        // Written back even when a check refuses, so the boxes show the values as they were
        // normalised, for instance "0" in an empty salary.
        escribirTextos(d);
        if (rechazo) {
            // An empty message stands for a fault that has already been reported: the save stops
            // without a second box.
            if (!rechazo->mensaje.isEmpty()) {
                MsgE(rechazo->mensaje);
                enfocar(rechazo->control);
            }
            return;
        }
        // May change the texts in the boxes, so they are read a second time below. What is saved
        // is then what the screen shows.
        ReemplazarComillas(this);
        d = leerControles();
        const QString legajo = d.texto(u"numlegajo"_s);
        QString exito;
        if (ModoAbm == u"N"_s) {
            const std::optional<bool> existe = ExisteLegajoCliente(legajo);
            if (!existe) return;  // the check could not run: no save on a guess
            if (*existe) {
                MsgE(u"El Nº de cliente ya existe"_s);
                TxtNumLegajo->setFocus();
                return;
            }
            if (!MsgP(u"¿Confirma el nuevo cliente?"_s)) return;
            if (InsertarCliente(d, Hoy()) == 0) return;
            // The whole list is read again, dropping a search that was active, so the new client
            // appears in its place by name. The criterion below is reset to match.
            CargarListaClientes();
            CargarDatosCliente();
            MostrandoTodos = true;
            ultimaBusqueda_ = CriterioTodos();
            exito = u"El nuevo cliente fue agregado exitosamente !!!"_s;
        } else {
            // Still the row of the client being edited, because SetearEntorno disabled the list
            // when the edit began.
            QTreeWidgetItem* fila = lv->selectedRow();
            const std::optional<std::int32_t> id = idSeleccionado();
            if (!fila || !id) throw std::invalid_argument("No hay un cliente seleccionado");
            // Leaves this client out of the comparison, so that keeping the same number is not
            // refused. As with a new client, an empty answer means the check failed and nothing is
            // saved.
            const std::optional<bool> igual = ExisteLegajoIgual(*id, legajo);
            if (!igual) return;
            if (*igual) {
                MsgE(u"El Nº de cliente ya esta asignado a otro cliente"_s);
                TxtNumLegajo->setFocus();
                return;
            }
            if (!MsgP(u"¿Confirma la modificacion del cliente seleccionado:"_s + fila->text(2) + u" ?"_s)) return;
            if (!ModificarCliente(*id, d)) return;
            // Only this row is rewritten, so an active search and the selection are kept. The name
            // is put together as in FilasClientes: surname, blank, name. A changed surname moves
            // to its sorted place at the next load.
            const int i = lv->rowIndex(fila);
            lv->setCell(i, 1, TxtNumLegajo->text());
            lv->setCell(i, 2, TxtApellido->text() + u' ' + TxtNombre->text());
            exito = u"El cliente fue modificado exitosamente !!!"_s;
        }
        // Reached only after a successful save; SetearEntorno then locks the boxes and frees the
        // list, which can take the focus again.
        ModoAbm = u"C"_s;
        SetearEntorno();
        MsgOK(exito);
        lv->setFocus();
    });
}

void FrmClientesAbm::GGCmdImprimirCliente_Click()
{
    // Held disabled while the print call runs, so that it cannot be started a second time in the
    // meantime.
    GGCmdImprimirCliente->setEnabled(false);
    if (lv->rowCount() > 0)
        if (const std::optional<std::int32_t> id = idSeleccionado()) ImprimirFichaCliente(*id);
    GGCmdImprimirCliente->setEnabled(true);
}

void FrmClientesAbm::GGCmdListadoClientes_Click()
{
    GGCmdListadoClientes->setEnabled(false);
    // The same criterion that filled the list is run again, so the print covers the clients found
    // by the search and not the whole table.
    if (lv->rowCount() > 0) ImprimirListaClientes(MostrandoTodos ? CriterioTodos() : ultimaBusqueda_);
    GGCmdListadoClientes->setEnabled(true);
}

void FrmClientesAbm::TabStrip1_Click()
{
    AtraparProcedimiento(u"Error seleccionando solapas-AbmClientes"_s, [&] { TabStrip1->showSelectedFrame(); });
}

// ---------------------------------------------------------------- picker

void FrmClientesAbm::lv_DblClick(QTreeWidgetItem*) { SeleccionarCliente(); }

void FrmClientesAbm::lv_EnterPressed()
{
    if (lv->rowCount() > 0) SeleccionarCliente();
}

void FrmClientesAbm::SeleccionarCliente()
{
    // Copied before the screen closes, because unload clears the caller's name. Outside the picker
    // it is empty, and a double click or Enter does nothing.
    const QString modo = FormularioPadre();
    if (Vacio(modo)) return;
    if (!VerificarSeleccionLista(lv)) return;
    bool entregado = false;
    AtraparProcedimiento(u"Error seleccionando clientes-ClientesAbm"_s, [&] {
        QTreeWidgetItem* fila = lv->selectedRow();
        const std::optional<std::int32_t> id = idSeleccionado();
        if (!fila || !id) throw std::invalid_argument("La fila seleccionada no es un cliente");
        // A caller that is gone has no receiver any more: the pick is dropped.
        EntregarCliente(modo, *id, fila->text(2));
        // Set only when the delivery has returned without a fault. If it fails, the screen stays
        // open and another client can be picked.
        entregado = true;
    });
    if (entregado) closeScreen();
}
