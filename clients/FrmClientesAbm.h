/*
 * Holds one screen in which the same controls show a client and take new or changed data, with
 * ModoAbm telling which of these is in force. Handlers act on the list and the record, and two of
 * them only pass control on to GrabarCliente and SeleccionarCliente. DatosCliente is the form in
 * which a record moves: leerControles gives one back, mostrarDatos takes one, and mostrado_ keeps
 * the one last shown. registroMostrado_ is the shared state that tells whether a whole record
 * stands behind the selected row.
 */
#pragma once
// The client register: the list of clients with search and photo, the client's data in a frame and
// six detail tabs, entry and modification of a client, the two prints, and the picker of the
// screens that need a client (core/SelectorCliente.h).

#include "clients/Clientes.h"
#include "core/pantallas/Screen.h"

#include <QHash>

// Only pointers to these classes are held here, so forward declarations are enough; code that
// calls into a control must include that control's header.
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTreeWidgetItem;
namespace widgets {
class DatePicker;
class DropDownList;
class FieldNavigator;
class GradientButton;
class ReportListView;
class TabStrip;
class TextBox;
class UpDown;
}

// The control pointers below have no initialiser, unlike navegador_, so they hold no usable value
// until they are assigned; touch none of them before that.
class FrmClientesAbm : public Screen {
    Q_OBJECT
public:
    FrmClientesAbm();
    void load() override;

    // Form state.
    QString ModoAbm;  // "C" browse, "N" new client, "M" modify the selected client
    bool MostrandoTodos = true;

    // Procedures.
    void SetearEntorno();
    void CargarListaClientes();
    void BuscarClientes();
    void CargarDatosCliente();
    void GrabarCliente();
    void SeleccionarCliente();

    // Handlers.
    void GGCmdNuevo_Click();
    void GGCmdModificar_Click();
    // GrabarCliente returns nothing, so a caller of this handler can't learn from it whether the
    // client was saved.
    void GGCmdGrabar_Click() { GrabarCliente(); }
    void GGCmdCerrar_Click();
    void GGCmdSeleccionar_Click() { SeleccionarCliente(); }
    void GGCmdImprimirCliente_Click();
    void GGCmdListadoClientes_Click();
    void CmdFiltrar_Click();
    void CmdTodos_Click();
    void Option1_Click();
    void lv_ItemClick(QTreeWidgetItem* item);
    void lv_DblClick(QTreeWidgetItem* item);
    void lv_EnterPressed();
    void TabStrip1_Click();

    // Whether the record of the selected row is shown whole (Modify and the prints need it).
    bool registroMostrado() const { return registroMostrado_; }

    // Controls.
    QGroupBox* FrameClientes;
    widgets::ReportListView* lv;
    QLabel* Image1;
    QLabel* Label26;
    widgets::GradientButton* GGCmdSeleccionar;

    QGroupBox* fmeDatos;
    widgets::TextBox* TxtNombre;
    widgets::TextBox* TxtApellido;
    widgets::TextBox* TxtNumLegajo;
    widgets::TextBox* TxtNumDocumento;
    widgets::DatePicker* DTPicker1;
    widgets::TextBox* TxtNacionalidad;
    widgets::TextBox* TxtDomicilio;
    widgets::DropDownList* ComboLocalidades;
    widgets::TextBox* TxtTelefono;
    widgets::TextBox* TxtCodigoDescuento;
    widgets::TextBox* TxtCreditoMaximo;
    widgets::UpDown* UpDown7;
    widgets::DropDownList* ComboEstadoCivil;
    widgets::TextBox* TxtObservaciones;
    widgets::TextBox* TxtResidencia;
    widgets::UpDown* UpDown3;

    // The six group boxes declared after it, FrameGarante to FrameOtros, are the six detail tabs,
    // each with its own controls.
    widgets::TabStrip* TabStrip1;
    QGroupBox* FrameGarante;
    widgets::TextBox* TxtNombreGarante;
    widgets::TextBox* TxtApellidoGarante;
    widgets::TextBox* TxtDocumentoGarante;
    widgets::TextBox* TxtDomicilioGarante;
    widgets::TextBox* TxtProfesionGarante;
    widgets::TextBox* TxtTelefonoGarante;
    widgets::TextBox* TxtSueldoGarante;
    widgets::TextBox* TxtCuitGarante;
    QCheckBox* CheckVerazGarante;
    QGroupBox* FramePropiedad;
    widgets::TextBox* TxtCatastroPropiedad;
    widgets::TextBox* TxtValuacionPropiedad;
    widgets::TextBox* TxtMetrosPropiedad;
    widgets::DropDownList* ComboTipoPropiedad;
    QGroupBox* FrameVehiculo;
    widgets::TextBox* TxtMarcaVehiculo;
    widgets::DropDownList* ComboTipoVehiculo;
    widgets::TextBox* TxtModeloVehiculo;
    widgets::TextBox* TxtPatenteVehiculo;
    widgets::TextBox* TxtValuacionVehiculo;
    QGroupBox* FrameEmpleador;
    widgets::TextBox* TxtActividad;
    widgets::TextBox* TxtSueldo;
    widgets::TextBox* TxtEmpresa;
    widgets::TextBox* TxtAntiguedad;
    widgets::TextBox* TxtTelefonoEmpleador;
    QCheckBox* CheckReciboSueldo;
    widgets::TextBox* TxtDomicilioEmpleador;
    QGroupBox* FrameCalificacion;
    widgets::TextBox* TxtBancoCentral;
    widgets::TextBox* TxtAnses;
    widgets::TextBox* TxtJudicial;
    widgets::TextBox* TxtAfip;
    QGroupBox* FrameOtros;
    widgets::TextBox* TxtTipoIva;
    QCheckBox* CheckFacturaServicio;
    widgets::TextBox* TxtNumCBU;
    QCheckBox* CheckJubilado;
    widgets::TextBox* TxtCuil;
    QCheckBox* Checkveraz;
    QCheckBox* CheckBloqueado;

    QGroupBox* Frame3;
    widgets::DropDownList* ComboOrden;
    QGroupBox* Frame1;
    // The numbers don't follow the order of declaration, as 4 stands before 3, so don't derive an
    // option's number from its position.
    QRadioButton* Option1;
    QRadioButton* Option2;
    QRadioButton* Option4;
    QRadioButton* Option3;
    widgets::TextBox* TxtCampo;
    QPushButton* CmdFiltrar;  // picture button
    QPushButton* CmdTodos;

    QGroupBox* Frame2;
    widgets::GradientButton* GGCmdNuevo;
    widgets::GradientButton* GGCmdModificar;
    widgets::GradientButton* GGCmdBorrar;
    widgets::GradientButton* GGCmdGrabar;
    widgets::GradientButton* GGCommand5;
    widgets::GradientButton* GGCmdListadoClientes;
    widgets::GradientButton* GGCmdImprimirCliente;
    widgets::GradientButton* GGCmdCerrar;

protected:
    void unload() override;

private:
    void construirLista();
    void construirDatos();
    void construirSolapas();
    void construirFiltro();
    void construirBotones();
    void conectar();
    void navegacion();

    // Const, so reading the controls leaves the form's own members, mostrado_ among them, as they
    // were.
    DatosCliente leerControles() const;
    void mostrarDatos(const DatosCliente& d);
    void escribirTextos(const DatosCliente& d);
    void vaciarRegistro();
    void registroLimpio();
    void quitarEntradasAgregadas();
    void mostrarEntrada(widgets::DropDownList* combo, const QString& texto);
    void aplicarRegistroMostrado();
    void llenarLista(dao::Recordset& rs);
    // Empty when there is no id to give, so test the result before using it.
    std::optional<std::int32_t> idSeleccionado() const;
    void enfocar(const QString& control);

    // The hash doesn't own the widgets. Looking up an absent name with value() gives a null
    // pointer.
    QHash<QString, QWidget*> porColumna_;
    // A list of pairs and not a map, so one drop-down can appear in it several times.
    QList<QPair<widgets::DropDownList*, int>> entradasAgregadas_;
    widgets::FieldNavigator* navegador_ = nullptr;
    // Starts false, so registroMostrado() answers no until a record has been shown.
    bool registroMostrado_ = false;
    // Held by value, so typing in the controls doesn't alter it.
    DatosCliente mostrado_;  // the record as CargarDatosCliente showed it
    bool modoSelector_ = false;
    // Has the type ImprimirListaClientes takes, which asks for the last search run and not for
    // what TxtCampo holds now.
    Condicion ultimaBusqueda_;
};
