/*
 * Declares the screen that lists the collections of a period, with controls for dates, client,
 * receipt, collector and order. The private filtro() returns the search settings as one
 * FiltroCobros value. The rows live in filas_, not in the list widget, which reads its cells from
 * there, so the two must change together.
 */
#pragma once
// "Consultar cobros realizados entre dos fechas": the collection lines of a period with their total,
// and their printed list.

#include "collections/CobrosEntreFechas.h"
#include "core/pantallas/Screen.h"

// Only pointers to these classes are held here, so naming them is enough; a source file that calls
// their methods must include their headers.
class QCheckBox;
class QGroupBox;
class QLabel;
namespace widgets {
class DatePicker;
class DropDownList;
class GradientButton;
class ReportListModelView;
class TextBox;
}

class FrmConsultarIngresos : public Screen {
    Q_OBJECT
public:
    FrmConsultarIngresos();
    void load() override;

    void GGCmdVer_Click();
    void CargarListaCobros();
    void GGCmdImprimir_Click();
    void ImprimirListadoCobros();
    void GGCmdLimpiar_Click();
    void GGCmdCerrar_Click();

    // These pointers have no initial value, so none may be read before the constructor has set it.
    QLabel* Image1;
    QGroupBox* FrameEncabezado;
    QLabel* LabelEncabezado;
    QGroupBox* FramePeriodo;
    QLabel* LabelDesde;
    widgets::DatePicker* DTPicker1;
    QLabel* LabelHasta;
    widgets::DatePicker* DTPicker2;
    QGroupBox* FrameOpciones;
    QCheckBox* CheckIncluirFinalizados;
    QCheckBox* CheckIncluirBloqueados;
    QCheckBox* Check1;
    QCheckBox* CheckParciales;
    QGroupBox* FrameOrden;
    widgets::DropDownList* ComboOrden;
    QGroupBox* FrameCliente;
    widgets::TextBox* TxtCliente;
    widgets::GradientButton* GGCmdSeleccionarCliente;
    QGroupBox* FrameRecibo;
    QCheckBox* CheckFiltroRecibo;
    widgets::TextBox* TxtNumRecibo;
    QGroupBox* FrameCobrador;
    QCheckBox* CheckFiltroCobrador;
    widgets::DropDownList* ComboCobradores;
    widgets::GradientButton* GGCmdVer;
    QGroupBox* FrameLista;
    widgets::ReportListModelView* lvcuotas;
    QLabel* ShapeCobradas;
    QLabel* LabelCobradas;
    QLabel* ShapeParciales;
    QLabel* LabelParciales;
    QLabel* LabelTotal;
    widgets::TextBox* TxtTotalGral;
    widgets::GradientButton* GGCmdImprimir;
    widgets::GradientButton* GGCmdRecibo;
    widgets::GradientButton* GGCmdExportar;
    widgets::GradientButton* GGCmdLimpiar;
    widgets::GradientButton* GGCmdCerrar;

private:
    // Being const, it can read the controls but cannot reassign members such as filas_.
    FiltroCobros filtro() const;
    // The lines the list shows; its cells are read from here when painted or read back.
    QList<FilaIngreso> filas_;
};
