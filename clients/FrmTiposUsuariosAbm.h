#pragma once
// The users screen: three fixed user types with their permission profiles, shown and never stored.
// The program has no log-in and checks none of these permissions; the screen says so under its
// banner. No password exists anywhere: both password boxes always show the same placeholder.

#include "core/pantallas/Screen.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
namespace widgets {
class DropDownList;
class GradientButton;
class ReportListView;
class TextBox;
}

class FrmTiposUsuariosAbm : public Screen {
    Q_OBJECT
public:
    FrmTiposUsuariosAbm();
    void load() override;

    void CargarListaUsuarios();
    void CargarDatosUsuario();

    void lvUsuarios_ItemClick();
    void GGCmdCerrar_Click();

    QLabel* Image1;
    QFrame* Frame1;
    QLabel* Label1;
    QFrame* FrameAviso;
    QLabel* LabelAviso;
    QGroupBox* FrameUsuarios;
    widgets::ReportListView* lvUsuarios;
    QGroupBox* Frame2;
    widgets::TextBox* TxtNombre;
    widgets::TextBox* TxtClave;
    widgets::TextBox* TxtClave2;
    widgets::DropDownList* ComboTipoUsuario;
    QGroupBox* fmeDatos;
    QCheckBox* CheckActualizaOpciones;
    QCheckBox* CheckEfectuaBackup;
    QCheckBox* Check1;
    QCheckBox* Check2;
    QCheckBox* Check4;
    QCheckBox* CheckAdmClientes;
    QCheckBox* Check8;
    QCheckBox* CheckAdmCreditos;
    QCheckBox* CheckRegistra;
    QCheckBox* Check7;
    QCheckBox* Check9;
    QCheckBox* CheckRefinancia;
    QCheckBox* CheckCobra;
    QCheckBox* CheckAnula;
    QCheckBox* CheckAdmCobradores;
    QCheckBox* CheckConsulta;
    QCheckBox* Check6;
    QCheckBox* CheckConsultaDeudores;
    QCheckBox* Check11;
    QCheckBox* CheckEmiteCartaReclamo;
    QCheckBox* Check5;
    QCheckBox* CheckEmiteLibreDeuda;
    QCheckBox* Check10;
    QCheckBox* CheckImprimeCuotas;
    QCheckBox* Check12;
    QCheckBox* CheckExporta;
    QCheckBox* Check3;
    widgets::GradientButton* GGCommand1;
    widgets::GradientButton* GGCommand2;
    widgets::GradientButton* GGCommand3;
    widgets::GradientButton* GGCommand4;
    widgets::GradientButton* GGCmdCerrar;
};
