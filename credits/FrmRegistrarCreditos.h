#pragma once
// "Agregar Nuevos Creditos": pick the borrower, enter the terms, watch the schedule follow every
// change, save the credit, then print its sheet or its promissory note.

#include "core/pantallas/Screen.h"
#include "credits/GrabacionCredito.h"

#include <cstdint>

class QGroupBox;
class QFrame;
class QLabel;
class QPushButton;
class QToolButton;
namespace widgets {
class DatePicker;
class DropDownList;
class GradientButton;
class ReportListView;
class TextBox;
class UpDown;
}

class FrmRegistrarCreditos : public Screen {
    Q_OBJECT
public:
    FrmRegistrarCreditos();
    void load() override;

    // The picked borrower's idcliente; 0 when none.
    std::int32_t IdCliente = 0;

    void GGCmdSeleccionarCliente_Click();
    void CmdVerificarRequisitosCliente_Click();
    void TxtTitular_Change();
    void TxtImporteAFinanciar_Change();
    void TxtCantidadCuotas_Change();
    void TxtTasaFinanciacion_Change();
    void DTPicker2_Change();
    void DTPicker3_Change();
    void ComboFormulas_Click();
    void ComboDiasFinanciacion_Click();
    void CmdOne_Click();
    void CmdAll_Click();
    void GGCmdGenerar_Click();
    void GGCmdImprimirResumen_Click();
    void GGCmdImprimirPagare_Click();
    void GGCmdNuevo_Click();
    void GGCmdCerrar_Click();

    // The schedule from the entries as the controls hold them, into the list and the totals.
    void CalcularImportes();
    // What the controls hold, as the checks and the save read it.
    DatosCredito LeerDatos() const;

    QFrame* fmeDatos;
    QGroupBox* FrameCliente;
    QLabel* Label5;
    widgets::TextBox* TxtTitular;
    widgets::GradientButton* GGCmdSeleccionarCliente;
    QToolButton* CmdVerificarRequisitosCliente;
    QGroupBox* FrameCredito;
    QLabel* Label13;
    widgets::TextBox* TxtNumCredito;
    QLabel* Label9;
    widgets::DatePicker* DTPicker1;
    QLabel* LabelTasa;
    widgets::TextBox* TxtTasaFinanciacion;
    widgets::UpDown* UpDown2;
    QLabel* Label12;
    QLabel* Label14;
    widgets::DropDownList* ComboFormulas;
    QGroupBox* FrameImporte;
    QLabel* Label3;
    widgets::TextBox* TxtImporteAFinanciar;
    QLabel* Label4;
    widgets::TextBox* TxtCantidadCuotas;
    widgets::UpDown* UpDown1;
    QLabel* Label15;
    widgets::DropDownList* ComboDiasFinanciacion;
    QLabel* Label7;
    widgets::DatePicker* DTPicker2;
    QLabel* LabelVencimiento2;
    widgets::DatePicker* DTPicker3;
    QLabel* LabelImporteCuota;
    widgets::TextBox* TxtImporteCuota;
    QPushButton* CmdOne;
    QPushButton* CmdAll;
    QGroupBox* FrameCuotas;
    widgets::ReportListView* lvcuotas;
    QLabel* Label1;
    widgets::TextBox* TxtImporteFinanciado;
    QLabel* Label8;
    widgets::TextBox* TxtTotalGastos;
    QLabel* Label10;
    widgets::TextBox* TxtTotalSeguros;
    QLabel* Label11;
    widgets::TextBox* TxtTotalImpuestos;
    QLabel* Label6;
    widgets::TextBox* TxtImporteTotal;
    QGroupBox* FrameMoneda;
    QLabel* Label24;
    widgets::TextBox* TxtSonPesos;
    QLabel* Label20;
    widgets::TextBox* TxtObservaciones;
    widgets::GradientButton* GGCmdGenerar;
    widgets::GradientButton* GGCmdImprimirResumen;
    widgets::GradientButton* GGCmdImprimirPagare;
    widgets::GradientButton* GGCmdNuevo;
    widgets::GradientButton* GGCmdCerrar;

private:
    void crearControles();
    void conectar();
    EntradasCronograma Entradas() const;
    Cronograma CronogramaDeLaLista() const;
    void MostrarCronograma(const Cronograma& c);
    void CambioDeFormula();
    void Enfocar(FocoCredito foco);
    void EstadoGrabado();
    bool esManual() const;

    // A routine faulted while the list on screen was built or changed: it must not be saved.
    bool cronogramaConFallos_ = false;
    // The borrower of the credit just saved: a pick that arrives later rewrites IdCliente and the
    // name box, never the debtor of that credit's note.
    std::int32_t idClienteGrabado_ = 0;
};

// The screen's opener and its client-picker receiver ("REGISTRARCREDITOS1"); app/ calls it at start-up.
void RegistrarFrmRegistrarCreditos();
