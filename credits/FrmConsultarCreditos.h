#pragma once
// The credit query screen: the credits of one of five query modes with their nine totals, and
// below them the installments of the selected credit (or of every listed credit) under the state
// and due-date filters. It writes nothing to the database.

#include "core/pantallas/Screen.h"
#include "credits/ConsultaCreditos.h"
#include "credits/ImpresionesConsulta.h"

#include <cstdint>
#include <optional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
namespace widgets {
class DatePicker;
class DropDownList;
class GradientButton;
class ReportListModelView;
class ReportListView;
class TextBox;
}

class FrmConsultarCreditos : public Screen {
    Q_OBJECT
public:
    FrmConsultarCreditos();
    void load() override;

    // Written by the client picker together with TxtCliente.
    std::int32_t IdCliente = 0;
    // The picker's delivery: the id first, then the name, whose change refreshes the screen. A
    // client with the same name as the one shown refreshes it as well, for the new id.
    void RecibirCliente(std::int32_t idcliente, const QString& nombre);

    void ComboOpciones_Click();
    void CargarListaCreditos();
    void CargarListaCuotas();
    void SetearEntorno();
    void RefrescarConsulta();
    void GGCmdSeleccionarCliente_Click();
    void GGCmdCerrar_Click();
    void CheckCobradas_Click();
    void CheckPendientes_Click();
    void CheckVencidas_Click();
    void CheckVencenHoy_Click();
    void CheckPeriodo_Click();
    void GGCmdHistorial_Click();
    void GGCmdImprimirPagare_Click();
    void GGCmdImprimirCredito_Click();
    void GGCmdListadoCreditos_Click();
    void GGCmdListadoCuotas_Click();
    void GGCmdListadoMes_Click();
    void GGCmdImprimirCupones_Click();

    // The inputs of both queries as the controls hold them now (also for the prints).
    FiltroCreditos filtroCreditos() const;
    FiltroCuotas filtroCuotas() const;

    QGroupBox* Frame2;
    widgets::DropDownList* ComboOpciones;
    QWidget* FrameConsultaMasiva;
    widgets::DatePicker* DTPicker1;
    widgets::DatePicker* DTPicker2;
    QPushButton* CmdBuscar;
    QWidget* FrameCliente;
    QLabel* Label24;
    widgets::TextBox* TxtCliente;
    widgets::GradientButton* GGCmdSeleccionarCliente;

    QGroupBox* Frame6;
    widgets::ReportListView* lvCreditos;
    QLabel* Label2;
    widgets::TextBox* TxtContador1;
    QCheckBox* CheckBloqueados;
    QCheckBox* CheckFinalizados;
    QCheckBox* CheckBarrio;
    widgets::TextBox* TxtBarrio;
    widgets::GradientButton* GGCmdImprimirPagare;
    widgets::GradientButton* GGCmdImprimirCredito;
    widgets::GradientButton* GGCmdListadoCreditos;
    widgets::GradientButton* GGCmdHistorial;
    widgets::GradientButton* GGCommand8;
    widgets::GradientButton* GGCmdFinalizar;
    widgets::GradientButton* GGCmdBloquear;
    widgets::GradientButton* GGCommand4;
    widgets::GradientButton* GGCommand1;

    QGroupBox* Frame9;
    widgets::TextBox* TxtTotalCapital;
    widgets::TextBox* TxtTotalInteres;
    widgets::TextBox* TxtTotalGastos;
    widgets::TextBox* TxtTotalSeguros;
    widgets::TextBox* TxtTotalImpuestos;
    widgets::TextBox* TxtTotalSellados;
    widgets::TextBox* TxtTotalMora;
    widgets::TextBox* TxtTotalCobrado;
    widgets::TextBox* TxtImporteTotal;

    QGroupBox* Frame5;
    // Every current credit's installments can run to some 300,000 rows: kept as data.
    widgets::ReportListModelView* lvcuotas;
    QLabel* Label5;
    widgets::TextBox* TxtContador2;
    QLabel* Label26;
    widgets::DropDownList* ComboOrden;
    QLabel* Label7;
    widgets::DropDownList* ComboFiltroCreditos;
    widgets::GradientButton* GGCmdListadoCuotas;
    widgets::GradientButton* GGCmdListadoMes;
    widgets::GradientButton* GGCmdImprimirCupones;
    widgets::GradientButton* GGCmdExportarCuotas;
    widgets::GradientButton* GGCmdComodin;
    widgets::GradientButton* GGCmdParciales;

    QGroupBox* FrameFiltro;
    QCheckBox* CheckCobradas;
    QCheckBox* CheckPendientes;
    QCheckBox* CheckVencidas;
    QCheckBox* CheckVencenHoy;
    QCheckBox* CheckRefinanciadas;
    QCheckBox* CheckComodin;
    QCheckBox* CheckCupon;
    QCheckBox* CheckPeriodo;
    QWidget* FrameFechas;
    widgets::DatePicker* DTPicker3;
    widgets::DatePicker* DTPicker4;
    QCheckBox* CheckTodosCreditos;

    QGroupBox* Frame8;
    widgets::GradientButton* GGCmdCerrar;

private:
    void construirOpciones();
    void construirCreditos();
    void construirTotales();
    void construirCuotas();
    void construirFiltro();
    void conectar();
    void escribirTotales(const TotalesCreditos& t);
    // The mode's enabling of the include boxes, as the mode switch leaves it.
    void habilitarInclusiones();
    // The selected credit row's "Credito Nº"; none while no row is selected.
    std::optional<std::int32_t> creditoSeleccionado() const;
    // The frame of the three installment prints, for the clicked button and its print.
    void imprimirCuotas(widgets::GradientButton* boton, void (*imprimir)(const ConsultaCuotas&), const QString& origen);
    // The installment list read by the credit list's pass, until the fill that follows takes it.
    CuotasLeidas cuotasLeidas_;
};
