#pragma once
// The backup screen: today's copy into a chosen folder, and the restore from a chosen copy.

#include "core/pantallas/Screen.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QProgressBar;
namespace widgets {
class DirList;
class DriveList;
class FileList;
class GradientButton;
class TabStrip;
class TextBox;
}

class FrmBackup : public Screen {
    Q_OBJECT
public:
    FrmBackup();
    void load() override;

    void TabStripOpciones_Click();
    void Drive1_Change();
    void Dir1_Change();
    void Drive2_Change();
    void Dir2_Change();
    void File1_Click();
    void GGCmdCopiar_Click();
    void GGCmdRestaurar_Click();
    void GGCmdCerrar_Click();

    widgets::TabStrip* TabStripOpciones;
    QFrame* FrameCopiar;
    QFrame* FrameReponer;
    QLabel* Image1;
    QLabel* Label2;
    QGroupBox* Frame5;
    widgets::DriveList* Drive1;
    widgets::DirList* Dir1;
    QGroupBox* Frame1;
    QCheckBox* CheckBorrarAnterior;
    QLabel* Label5;
    QLabel* Label1;
    QGroupBox* Frame2;
    widgets::TextBox* TxtArchivoDestino;
    QProgressBar* PB1;
    QLabel* Image2;
    QLabel* Label3;
    QGroupBox* Frame6;
    widgets::DriveList* Drive2;
    widgets::DirList* Dir2;
    widgets::FileList* File1;
    QGroupBox* Frame8;
    widgets::TextBox* txtnombreArchivo;
    QProgressBar* PB2;
    widgets::GradientButton* GGCmdCopiar;
    widgets::GradientButton* GGCmdRestaurar;
    widgets::GradientButton* GGCmdCerrar;

private:
    // Points a drive's folder list at that drive, falling back to the root after a failure.
    void CambiarUnidad(widgets::DriveList* unidad, widgets::DirList* carpeta, widgets::TextBox* ruta);
    void MostrarArchivoElegido();
};
