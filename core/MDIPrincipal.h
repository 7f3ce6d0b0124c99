#pragma once
// The main window. Placeholder until the menus, toolbar and about box are built.

#include <QMainWindow>

class MDIPrincipal : public QMainWindow {
    Q_OBJECT
public:
    explicit MDIPrincipal(QWidget* parent = nullptr);
};
