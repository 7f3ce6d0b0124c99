#pragma once
// The main window: maximised parent of every screen, opened through its menus and toolbar images.
// Entries whose screen has no opener yet stay in place, disabled. Closing it unloads every open
// screen, then closes the database.

#include <QList>
#include <QMainWindow>
#include <QString>

class QAction;
class QLabel;
class QMdiArea;
class QMenu;
class QStatusBar;
class QToolBar;
class QToolButton;

class MDIPrincipal : public QMainWindow {
    Q_OBJECT
public:
    explicit MDIPrincipal(QWidget* parent = nullptr);
    ~MDIPrincipal() override;

    void load();
    // Opens the named screen through the program's openers (FrmAcercaDe is this window's own).
    void abrir(const QString& pantalla);
    // Enables each entry and image whose screen can be opened.
    void actualizarEntradas();

    QMdiArea* area() const { return area_; }

    QMenu* files;
    QAction* Opciones;
    QAction* Backup;
    QAction* mtiposusuarios;
    QAction* Salir;
    QMenu* actualiz;
    QAction* AbmClientes;
    QAction* AbmLocalidades;
    QAction* mcobradores;
    QAction* AbmFeriados;
    QMenu* moperaciones;
    QAction* RegistrarCreditos;
    QAction* ConsultarCreditos;
    QAction* mcobrarcuotasind;
    QAction* mmasiva;
    QAction* mingresos;
    QAction* madmcobradores;
    QAction* RefinanciarCreditos;
    QAction* ConsultarDeudores;
    QMenu* menuestadisticas;
    QAction* mestadisticas;
    QAction* mmorosidad;
    QMenu* mayuda;
    QAction* AcercaDe;
    QAction* mayudax;

    QToolBar* PictureToolBar;
    QToolButton* Image1;
    QToolButton* Image2;
    QToolButton* Image3;
    QToolButton* Image4;
    QToolButton* Image8;
    QToolButton* Image6;
    QToolButton* Image7;
    QToolButton* Image11;
    QToolButton* Image9;
    QToolButton* Image5;

    QStatusBar* StatusBar1;
    QLabel* Panel1;

protected:
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void construirMenus();
    void construirBarra();
    void unload();
    struct Destino {
        QObject* control;
        QString pantalla;
    };
    QList<Destino> destinos_;
    QMdiArea* area_;
    bool descargada_ = false;
};
