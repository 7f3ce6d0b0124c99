/*
 * Declares a screen whose widgets are public raw pointers with no initialisers, so each must be
 * assigned before anything reads it; its one handler serves the close button.
 */
#pragma once
// The collector-commission screen: laid out complete, its working controls disabled. It queries,
// ticks, pays and lists nothing; closing it is its only action.

#include "core/pantallas/Screen.h"

// Forward declarations are enough because the class holds nothing but pointers to these widgets.
// Code that calls a method on one, or needs it as a QWidget, has to include that widget's own
// header.
class QCheckBox;
class QGroupBox;
class QLabel;
namespace widgets {
class DatePicker;
class DropDownList;
class GradientButton;
class ReportListView;
class TextBox;
}

class FrmAdministrarCobradores : public Screen {
    Q_OBJECT
public:
    FrmAdministrarCobradores();
    // Takes no arguments, so it can be connected directly to a click signal or called from code.
    void GGCmdCerrar_Click();

    QGroupBox* Frame2;
    QCheckBox* CheckCobrador;
    widgets::DropDownList* ComboCobradores;
    QCheckBox* CheckLiquidadas;
    QLabel* Label3;
    widgets::DatePicker* DTPicker1;
    QLabel* Label4;
    widgets::DatePicker* DTPicker2;
    widgets::GradientButton* GGCmdVer;
    QGroupBox* Frame5;
    widgets::ReportListView* LvCuotas;
    widgets::GradientButton* GGCommand1;
    widgets::GradientButton* GGCommand4;
    widgets::GradientButton* GGCommand5;
    widgets::GradientButton* GGCommand6;
    QLabel* Label5;
    widgets::TextBox* TxtContador2;
    QLabel* Label2;
    widgets::TextBox* TxtCuotasALiquidar;
    QLabel* Label1;
    widgets::TextBox* TxtImporteALiquidar;
    widgets::GradientButton* GGCommand3;
    widgets::GradientButton* GGCmdGrabar;
    widgets::GradientButton* GGCommand2;
    widgets::GradientButton* GGCmdCerrar;
};
