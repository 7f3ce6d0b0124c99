#pragma once
// The about box: a child window of the main window with the version information's texts.

#include "core/pantallas/Screen.h"

class QLabel;
namespace widgets { class GradientButton; }

class FrmAcercaDe : public Screen {
    Q_OBJECT
public:
    FrmAcercaDe();
    void load() override;
    void GGCmdCerrar_Click();

    QLabel* LabelContacto;
    QLabel* LabelWebsite;
    QLabel* Label10;
    QLabel* lblDisclaimer;
    widgets::GradientButton* GGCmdCerrar;

protected:
    void paintEvent(QPaintEvent* e) override;
};
