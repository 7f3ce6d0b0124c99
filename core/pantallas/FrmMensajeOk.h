#pragma once
// The success notice: a small fixed dialog with a picture, the text and one "Aceptar" button; a text
// of more than one line makes it taller by the lines it needs.

#include <QDialog>

class QLabel;
class QPushButton;

class FrmMensajeOk : public QDialog {
    Q_OBJECT
public:
    explicit FrmMensajeOk(QWidget* parent = nullptr);

    // Puts the text in, sizes and centres the window, and waits until the operator closes it.
    void mostrar(const QString& texto);

    QLabel* Image1 = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* CmdCerrar = nullptr;
};
