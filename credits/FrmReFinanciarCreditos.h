/*
 * Declares a form whose constructor creates all its controls and keeps them in public pointers,
 * leaving one click handler and the painting as its other methods.
 */
#pragma once
// The refinancing screen: laid out complete, with every control but the close button disabled.
// It lists nothing, computes nothing and writes nothing; closing it is its only action.

#include "core/pantallas/Screen.h"

// Forward declarations are enough for pointer members; the source file includes the full types.
class QGroupBox;
class QLabel;
namespace widgets {
class DatePicker;
class DropDownList;
class GradientButton;
class ReportListView;
class TextBox;
class UpDown;
}

class FrmReFinanciarCreditos : public Screen {
    Q_OBJECT
public:
    FrmReFinanciarCreditos();
    void GGCmdCerrar_Click();

    // None of these pointers has an initialiser, so they hold no valid address until the
    // constructor's body assigns them. A control added here must be created there too.
    QGroupBox* FrameCliente;
    widgets::TextBox* TxtCliente;
    widgets::GradientButton* GGCmdSeleccionarCliente;
    QGroupBox* FrameDeudas;
    widgets::ReportListView* LvDeudas;
    QGroupBox* FrameTasas;
    widgets::TextBox* TxtCuotasARefinanciar;
    widgets::TextBox* TxtImporteAFinanciar;
    widgets::TextBox* TxtTasaFinanciacion;
    widgets::UpDown* UpDown2;
    widgets::DropDownList* ComboFormulas;
    QGroupBox* FrameNuevoPLan;
    widgets::TextBox* TxtNumCredito;
    widgets::DatePicker* DTPicker1;
    widgets::TextBox* TxtImporteFinanciado;
    widgets::TextBox* TxtTotalGastos;
    widgets::TextBox* TxtTotalSeguros;
    widgets::TextBox* TxtTotalImpuestos;
    widgets::TextBox* TxtImporteTotal;
    widgets::TextBox* TxtCantidadCuotas;
    widgets::UpDown* UpDown1;
    widgets::DropDownList* ComboDiasFinanciacion;
    widgets::DatePicker* DTPicker2;
    QGroupBox* FrameCuotas;
    widgets::ReportListView* lvcuotas;
    widgets::TextBox* TxtObservaciones;
    widgets::GradientButton* GGCommand2;
    widgets::GradientButton* GGCommand1;
    widgets::GradientButton* GGCmdCerrar;

protected:
    // Overridden because the corner picture and its caption are drawn on the form and have no
    // widget of their own.
    void paintEvent(QPaintEvent* e) override;
};
