#pragma once
// The collector register: one sample collector, shown and never stored. Only the close button works.

#include "core/pantallas/Screen.h"

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;
namespace widgets {
class GradientButton;
class ReportListView;
class TextBox;
class UpDown;
}

class FrmCobradoresAbm : public Screen {
    Q_OBJECT
public:
    FrmCobradoresAbm();
    void load() override;

    void CargarListaCobradores();
    void GGCmdCerrar_Click();

    QGroupBox* Frame1;
    widgets::ReportListView* lv;
    QLabel* Label8;
    QGroupBox* fmeDatos;
    // 0 name, 1 surname, 2 document, 3 address, 4 phone, 5 commission amount, 6 commission percentage.
    std::array<widgets::TextBox*, 7> txtDatos{};
    QCheckBox* CheckAplicarComision;
    QRadioButton* OptionImporte;
    widgets::UpDown* UpDown1;
    QRadioButton* OptionPorcentaje;
    widgets::UpDown* UpDown2;
    QCheckBox* CheckPredeterminada;
    QCheckBox* CheckActivo;
    widgets::GradientButton* GGCommand2;
    widgets::GradientButton* GGCommand1;
    widgets::GradientButton* GGCommand3;
    widgets::GradientButton* GGCommand4;
    widgets::GradientButton* GGCmdCerrar;
};
