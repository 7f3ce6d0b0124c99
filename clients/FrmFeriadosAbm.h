#pragma once
// The holiday register: one fixed holiday, shown and never stored. The due-date calendar counts no
// day as a holiday; this screen does not change that. Only the close button works.

#include "core/pantallas/Screen.h"

class QFrame;
class QGroupBox;
class QLabel;
namespace widgets {
class DatePicker;
class GradientButton;
class ReportListView;
class TextBox;
}

class FrmFeriadosAbm : public Screen {
    Q_OBJECT
public:
    FrmFeriadosAbm();
    void load() override;

    void CargarListaFeriados();
    void CargarDatosFeriado();

    void lv_ItemClick();
    void GGCmdCerrar_Click();

    QLabel* Image1;
    QFrame* Frame1;
    QLabel* Label3;
    QGroupBox* FrameFeriados;
    widgets::ReportListView* lv;
    QGroupBox* fmeDatos;
    QLabel* Label1;
    widgets::DatePicker* DTPicker1;
    QLabel* Label2;
    widgets::TextBox* TxtDescripcion;
    widgets::GradientButton* GGCommand2;
    widgets::GradientButton* GGCommand4;
    widgets::GradientButton* GGCommand1;
    widgets::GradientButton* GGCommand3;
    widgets::GradientButton* GGCmdCerrar;
};
