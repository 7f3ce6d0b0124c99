/*
 * Declares the collection screen, its widgets and the handlers that pass work between them.
 * Client, date and filter changes meet in ActualizarPantalla, amounts meet in ActualizarVuelto,
 * and recording goes through RegistrarCobro, which reads the screen with LeerEntradas. Two private
 * flags keep these paths from setting each other off at the wrong moment.
 */
#pragma once
// "Cobrar cuotas": one client's installments with the amount due at a date; the operator ticks the
// ones to collect, types the amount received, sees the change and records the collection.

#include "collections/CobroCuotas.h"
#include "core/pantallas/Screen.h"

#include <cstdint>

class QCheckBox;
class QGroupBox;
class QLabel;
namespace widgets {
class DatePicker;
class DropDownList;
class GradientButton;
class MultiLineTextBox;
class ReportListView;
class TextBox;
}

class FrmCobrosMasivos : public Screen {
    Q_OBJECT
public:
    FrmCobrosMasivos();
    void load() override;

    // The picked client; 0 means none.
    std::int32_t IdCliente = 0;
    // The client picker's delivery: the id first, then the name into TxtCliente.
    void RecibirCliente(std::int32_t idcliente, const QString& nombre);

    // Loads the list and then resets the amounts; the two steps below depend on that order.
    void ActualizarPantalla();
    void CargarListaCuotasCobro();
    void SetearEntorno();
    void ActualizarVuelto();
    void RegistrarCobro();

    void GGCmdSeleccionarCliente_Click();
    void TxtCliente_Change();
    void CheckCobradas_Click();
    void DTPicker1_Change();
    // Here fila is the row index in lvcuotas, and tildada the state after the click.
    void lvcuotas_ItemCheck(int fila, bool tildada);
    void TxtImporteACobrar_Change();
    void TxtSubtotal_Change();
    void TxtImporteRecibido_Change();
    void GGCmdNuevo_Click();
    void GGCmdCerrar_Click();
    void GGCmdCobrar_Click();

    // The pointers have no initialisers; the constructor assigns them before it connects any
    // signal.
    QGroupBox* Frame2;
    widgets::TextBox* TxtCliente;
    widgets::GradientButton* GGCmdSeleccionarCliente;
    QGroupBox* Frame5;
    widgets::ReportListView* lvcuotas;
    QLabel* LabelCuotasACobrar;
    widgets::TextBox* TxtCuotasACobrar;
    QLabel* LabelImporteTotal;
    widgets::TextBox* TxtImporteTotal;
    widgets::GradientButton* CmdCobrosParciales;
    QGroupBox* FrameFiltro;
    QCheckBox* CheckCobradas;
    QCheckBox* CheckCreditoActual;
    QCheckBox* CheckTodos;
    QGroupBox* Frame8;
    QLabel* LabelImporteACobrar;
    widgets::TextBox* TxtImporteACobrar;
    QCheckBox* CheckAplicarDescuentos;
    widgets::TextBox* TxtImporteDescuento;
    QCheckBox* CheckAplicarRecargos;
    widgets::TextBox* TxtImporteRecargo;
    QLabel* LabelSubtotal;
    widgets::TextBox* TxtSubtotal;
    QLabel* LabelImporteRecibido;
    widgets::TextBox* TxtImporteRecibido;
    QLabel* LabelVuelto;
    widgets::TextBox* TxtVuelto;
    QLabel* Label6;
    widgets::TextBox* TxtMensaje;
    QGroupBox* Frame9;
    QCheckBox* CheckExcluirInteres;
    QCheckBox* CheckExcluirGastos;
    QCheckBox* CheckExcluirSeguros;
    QCheckBox* CheckExcluirImpuestos;
    QCheckBox* CheckExcluirMora;
    QGroupBox* FrameCobrador;
    QCheckBox* CheckCobradores;
    widgets::DropDownList* ComboCobradores;
    QGroupBox* Frame6;
    QLabel* LabelFecha;
    widgets::DatePicker* DTPicker1;
    QLabel* LabelRecibo;
    widgets::TextBox* TxtNumRecibo;
    QLabel* LabelObservaciones;
    widgets::MultiLineTextBox* TxtObservaciones;
    widgets::GradientButton* GGCmdCobrar;
    widgets::GradientButton* GGCmdAnular;
    widgets::GradientButton* GGCmdNuevo;
    widgets::GradientButton* GGCmdCerrar;

protected:
    void unload() override;

private:
    // Const because it only reads the widgets; RegistrarCobro works on the copy it returns.
    EntradasCobro LeerEntradas() const;
    // True from the start of RegistrarCobro until it ends, by whatever route; a call made
    // meanwhile returns at once.
    bool registrando_ = false;
    // True only while GGCmdNuevo_Click clears the fields, and consulted by DTPicker1_Change to
    // skip the reload.
    bool limpiando_ = false;
};
