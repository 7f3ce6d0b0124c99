#pragma once
// "Consultar Deudores de Cuotas en Mora": the current credits with installments in arrears at a date,
// by client, by installments owed, by days in arrears or by amount owed; each debtor's overdue
// installments; the printed list.

#include "collections/DeudoresEnMora.h"
#include "core/pantallas/Screen.h"

#include <cstdint>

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

class FrmCreditosConsultarDeudores2 : public Screen {
    Q_OBJECT
public:
    FrmCreditosConsultarDeudores2();
    void load() override;

    // The client handed over by the picker; 0 for none.
    std::int32_t IdCliente2 = 0;

    void ComboOpciones_Click();
    void GGCmdSeleccionarCliente_Click();
    void TxtCliente_Change();
    void GGCmdBuscarDeudas_Click();
    void lvdeudores_ItemClick();
    void GGCmdImprimirDeudores_Click();
    void GGCmdCerrar_Click();

    bool DatosOk();
    void CargarLista();
    void CargarListaCuotasMora();
    void SetearEntorno();
    void ImprimirDeudores();

    QGroupBox* Frame4;
    widgets::DropDownList* ComboOpciones;
    QGroupBox* FrameCliente;
    widgets::TextBox* TxtCliente;
    widgets::GradientButton* GGCmdSeleccionarCliente;
    QGroupBox* FrameMasiva;
    widgets::TextBox* TxtCuotas;
    widgets::UpDown* UpDown1;
    QLabel* Label2;
    QGroupBox* FrameDiasMora;
    widgets::TextBox* TxtDiasMora;
    widgets::UpDown* UpDown2;
    QLabel* Label1;
    QGroupBox* FrameImporte;
    widgets::TextBox* TxtImporteMora;
    QLabel* Label4;
    QGroupBox* Frame3;
    QLabel* Label3;
    widgets::DatePicker* DTPicker1;
    QGroupBox* Frame1;
    widgets::GradientButton* GGCmdBuscarDeudas;
    QGroupBox* Frame2;
    widgets::ReportListView* lvdeudores;
    QLabel* Label6;
    widgets::TextBox* TxtContador1;
    QLabel* Label5;
    widgets::TextBox* TxtImporteTotal;
    QGroupBox* Frame5;
    widgets::ReportListView* Lvcuotas;
    widgets::GradientButton* GGCmdImprimirCarta;
    widgets::GradientButton* GGCmdImprimirDeudores;
    widgets::GradientButton* GGCmdExportarDeudores;
    widgets::GradientButton* GGCmdLibreDeuda;
    widgets::GradientButton* GGCmdImprimirCuotas;
    widgets::GradientButton* GGCmdCerrar;

private:
    CriterioDeudores criterio() const;
    EntradasDeudores entradas() const;
    void vaciarListas();

    // The search whose debtors the lists show: the installments and the print follow it, not inputs
    // changed since.
    BusquedaDeudores mostrada_;
};
