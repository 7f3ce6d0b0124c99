#pragma once
// The About box, opened from the main dialog's window menu.

#include <QDialog>

class QPushButton;

namespace jetprobe {

class CAboutDlg : public QDialog {
    Q_OBJECT
public:
    explicit CAboutDlg(QWidget* parent = nullptr);

    QPushButton* m_btnOK;
};

} // namespace jetprobe
