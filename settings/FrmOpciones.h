/*
 * Declares a form whose tabs are thirteen QFrame members, with the widgets of each tab listed
 * under its number. Private Construir methods and Conectar set the form up, CargarOpciones and
 * GrabarOpciones carry values between the widgets and the stored options, and the Click methods
 * are the form's handlers. Loading and saving share numReciboCargado_, so a load has to come
 * before a save for the receipt number to be compared correctly.
 */
#pragma once
// The options screen: thirteen tabs over configuracion's one row; the company data, the late
// interest and the printing tabs save.

#include "core/pantallas/Screen.h"

#include <QHash>

// Forward declarations are enough because the members are pointers; a source file that calls into
// these widgets has to include their headers itself.
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QRadioButton;
namespace widgets {
class DirList;
class DriveList;
class FieldNavigator;
class GradientButton;
class MultiLineTextBox;
class TabStrip;
class TextBox;
class UpDown;
}

class FrmOpciones : public Screen {
    Q_OBJECT
public:
    FrmOpciones();
    void load() override;

    void CargarOpciones();
    void GrabarOpciones();
    // Three checks beside thirteen tabs: they correspond to the three saves GrabarDatosEmpresa,
    // GrabarTasasMora and GrabarOpcionesImpresion.
    bool DatosEmpresaOk();
    bool DatosTasasOk();
    bool DatosImpresionOk();

    void TabStripOpciones_Click();
    // GrabarOpciones returns nothing, so this handler cannot tell a refused save from a completed
    // one.
    void GGCmdAplicar_Click() { GrabarOpciones(); }
    void GGCmdCerrar_Click();
    void CheckAplicarMora_Click();
    void CheckAplicarGastos_Click();
    void Option1_Click();
    void CheckAplicarRecibo_Click();
    void CheckMostrarLogotipo_Click();
    // DatosImpresion carries modelofactura1 alone, so the second model has no value of its own in
    // the save.
    void CheckModeloFactura2_Click();
    void CmdRestablecerLibreDeuda_Click();
    void CmdRestablecerCarta_Click();
    void CmdPredeterminadoAcuerdo_Click();

    // The widget pointers have no initialiser here, so each must be assigned during construction
    // before a handler touches it. The class declares no destructor either: a widget added here
    // needs a Qt parent to be freed.
    widgets::TabStrip* TabStripOpciones;
    QFrame *FrameEmpresa, *FrameTasas, *FrameRequisitos, *FrameComprobantes, *FrameCartaReclamo, *FrameLibreDeuda,
        *FrameGastos, *FrameSeguroVida, *FrameImpuestos, *FrameImpresion, *FrameMutuo, *FrameSellados,
        *FrameExportacion;
    // Tab 1
    widgets::TextBox *TxtEmpresa, *TxtCiudad, *TxtCuit, *TxtIva, *TxtIngresosBrutos, *TxtDomicilio, *TxtTelefono,
        *TxtEmail, *TxtWebsite, *TxtHorarioAtencion, *TxtLugaresPago;
    QCheckBox* CheckMostrarLogotipo;
    QLabel* Image1;
    // Tab 2
    QCheckBox* CheckAplicarMora;
    // Holds text while GrabarTasasMora takes a double, so the rate must be converted before
    // saving; LeerTasaMora accepts 0 to 99.
    widgets::TextBox* TxtTasaMora;
    widgets::UpDown* UpDown2;
    QCheckBox* CheckDiasGracia;
    widgets::TextBox* TxtDiasGracia;
    widgets::UpDown* UpDown1;
    // Tab 3
    QCheckBox *CheckClienteSimultaneo, *CheckClienteJudicial, *CheckGarante, *CheckFinalizarAutomaticamente,
        *CheckPagarCuotasDesordenadas, *CheckAplicarCobrosParciales, *CheckRedondear, *CheckCreditosDiferidos,
        *CheckCobrosDiferidos;
    // Tab 4
    QCheckBox* CheckAplicarSegundoVencimiento;
    widgets::TextBox* TxtVencimiento2Porcentaje;
    widgets::UpDown* UpDown19;
    QCheckBox *CheckAplicarVencimientoSabados, *Check2, *Check3, *Check4;
    // Tabs 5, 6, 11
    widgets::MultiLineTextBox *TxtTextoCartaReclamo, *TxtTextoLibreDeuda, *TxtPagare;
    widgets::GradientButton *CmdRestablecerCarta, *CmdRestablecerLibreDeuda, *CmdPredeterminadoAcuerdo;
    QCheckBox *Check5, *Check6;
    // Tab 7
    QCheckBox* CheckAplicarGastos;
    // Tabs 7, 8 and 9 repeat one pattern: four radio buttons, four text boxes and four up-downs.
    // Qt makes radio buttons exclusive within one parent, so each tab's four need a parent apart
    // from the other tabs' sets.
    QRadioButton *Option1, *OptionImporteGastos, *OptionPorcentajeGastosCapital, *Option5;
    widgets::TextBox *Text2, *TxtImporteGastos, *TxtPorcentajeGastosCapital, *Text5;
    widgets::UpDown *UpDown3, *UpDown7, *UpDown8, *UpDown12;
    QCheckBox *CheckGastosCuota1, *CheckNoAplicarGastosRefinanciacion;
    // Tab 8
    QCheckBox* CheckAplicarSeguro;
    QRadioButton *Option2, *OptionImporteSeguro, *OptionPorcentajeSeguroCapital, *Option6;
    widgets::TextBox *Text3, *TxtImporteSeguro, *TxtPorcentajeSeguroCapital, *Text6;
    widgets::UpDown *UpDown4, *UpDown10, *UpDown11, *UpDown14;
    QCheckBox *CheckSegurosCuota1, *CheckNoAplicarSegurosRefinanciacion;
    // Tab 9
    QCheckBox* CheckAplicarImpuestos;
    QRadioButton *Option3, *OptionImporteImpuestos, *OptionPorcentajeImpuestosCapital, *Option7;
    widgets::TextBox *Text4, *TxtImporteImpuestos, *TxtPorcentajeImpuestosCapital, *Text7;
    widgets::UpDown *UpDown5, *UpDown13, *UpDown24, *UpDown15;
    QCheckBox *CheckImpuestosCuota1, *CheckNoAplicarImpuestosRefinanciacion;
    // Tab 10
    QCheckBox *CheckNoImprimirDatosEmpresa, *CheckRecargoRefinanciacion, *CheckImprimirCodebar, *CheckModeloFactura1,
        *CheckModeloFactura2;
    QLabel *ImageFactura1, *ImageFactura2;
    QCheckBox* CheckAplicarRecibo;
    // LeerNumeroRecibo takes 1 to 9999999 in plain digits.
    widgets::TextBox* TxtNumRecibo;
    // Tab 12
    widgets::TextBox* Text1;
    widgets::UpDown* UpDown9;
    QCheckBox* Check1;
    // Tab 13
    QCheckBox* CheckExportacion;
    widgets::DriveList* Drive1;
    widgets::DirList* Dir1;
    widgets::TextBox* TxtCarpetaExportacion;
    widgets::GradientButton* CmdCarpetaPredeterminada;

    widgets::GradientButton* GGCmdAplicar;
    widgets::GradientButton* GGCmdCerrar;

protected:
    // Qt calls this only for objects on which this form was installed as event filter; answering
    // true stops the event from reaching its object.
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // Eight builders stand against thirteen frames, so a tab does not always have a builder of its
    // own.
    void ConstruirEmpresa();
    void ConstruirTasas();
    void ConstruirRequisitos();
    void ConstruirVencimientos();
    void ConstruirParrafos();
    void ConstruirCargos();
    void ConstruirImpresion();
    void ConstruirSelladosYExportacion();
    void Conectar();
    QFrame* Marco(const QString& nombre, const QString& titulo);

    widgets::FieldNavigator* navegador_;
    // What TxtNumRecibo showed after the last load: only a change of it is written.
    QString numReciboCargado_;
};
