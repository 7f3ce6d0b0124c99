#pragma once
// The city register: the cities by name and the selected one's detail. It only browses: the buttons
// for adding, modifying, deleting and saving a city stay disabled.

#include "core/pantallas/Screen.h"

class QCheckBox;
class QGroupBox;
class QLabel;
namespace widgets {
class GradientButton;
class ReportListView;
class TextBox;
}

class FrmLocalidadesAbm : public Screen {
    Q_OBJECT
public:
    FrmLocalidadesAbm();
    void load() override;

    void CargarListaLocalidades();
    void CargarDatosLocalidad();
    void SetearEntorno();

    void lvlocalidad_ItemClick();
    void GGCmdCerrar_Click();

    // "C" browse, "N" new, "M" modify; this screen only ever browses.
    QString ModoAbm;

    QGroupBox* Frame1;
    widgets::ReportListView* lvlocalidad;
    QGroupBox* fmeDatos;
    QLabel* Label1;
    widgets::TextBox* TxtCiudad;
    QLabel* Label2;
    widgets::TextBox* TxtCp;
    QLabel* Label3;
    widgets::TextBox* TxtProvincia;
    QCheckBox* CheckPredeterminada;
    widgets::GradientButton* GGCmdNuevo;
    widgets::GradientButton* GGCmdModificar;
    widgets::GradientButton* GGCmdBorrar;
    widgets::GradientButton* GGCmdGrabar;
    widgets::GradientButton* GGCmdCerrar;
};
