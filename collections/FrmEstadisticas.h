#pragma once
// The statistics screen: laid out complete, its working controls disabled. It computes, draws and
// prints no chart (the picture is an example); choosing the first entries at Load is all it does.

#include "core/pantallas/Screen.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
namespace widgets {
class DropDownList;
class GradientButton;
}

class FrmEstadisticas : public Screen {
    Q_OBJECT
public:
    FrmEstadisticas();
    void load() override;

    void Combo1_Click();
    void GGCmdCerrar_Click();

    QLabel* Image2;
    QFrame* Frame7;
    QLabel* Label1;
    QFrame* Frame6;
    QLabel* Image1;
    QFrame* Frame5;
    QCheckBox* CheckIncluirBloqueados;
    QCheckBox* CheckIncluirFinalizados;
    QGroupBox* Frame2;
    widgets::DropDownList* ComboOpciones;
    QGroupBox* Frame1;
    widgets::DropDownList* Combo1;
    QGroupBox* Frame3;
    widgets::DropDownList* ComboColores;
    QGroupBox* Frame4;
    widgets::DropDownList* ComboRelleno;
    widgets::GradientButton* GGCommand1;
    widgets::GradientButton* GGCommand2;
    widgets::GradientButton* GGCmdCerrar;
};
