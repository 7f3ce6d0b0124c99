#pragma once
// The main dialog: "&Test" runs the check and logs one line per step, "&Close" ends the program.

#include <QDialog>
#include <QIcon>
#include <QString>
#include <functional>

class QMenu;
class QPlainTextEdit;
class QPushButton;

namespace jetprobe {

// The window-menu command of the About item.
inline constexpr unsigned IDM_ABOUTBOX = 0x0010;

class CJetprobeDlg : public QDialog {
    Q_OBJECT
public:
    explicit CJetprobeDlg(QWidget* parent = nullptr);

    void OnOK();                           // the check
    void OnSysCommand(unsigned id);
    void UpdateData(bool saveAndValidate);
    void PeekAndPump();

    // Where the program's folder comes from; tests point it elsewhere.
    void SetFolderSource(std::function<bool(QString&)> source) { m_folderSource = std::move(source); }

    QString m_strOutput;
    QIcon m_hIcon;
    QPushButton* m_btnTest;
    QPushButton* m_btnClose;
    QPlainTextEdit* m_editOutput;
    QMenu* m_windowMenu;

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnInitDialog();
    void Append(const QString& text);

    std::function<bool(QString&)> m_folderSource;
    bool m_running = false;
};

} // namespace jetprobe
