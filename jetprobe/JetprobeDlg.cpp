/*
 * Shows the main dialog, whose Test button deletes the old scratch file, runs the engine check and
 * logs its progress. The log lives in m_strOutput with Windows line ends, and UpdateData carries
 * it to and from the text box. The check runs on the interface thread, so Append pumps events
 * after each line to keep the window painted. That pump allows re-entry, which OnOK blocks with
 * m_running and a disabled button.
 */
#include "jetprobe/JetprobeDlg.h"

#include "jetprobe/AboutDlg.h"
#include "jetprobe/DbHelper.h"
#include "jetprobe/DialogUnits.h"
#include "jetprobe/EngineCheck.h"
#include "jetprobe/ProgramIcon.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>

namespace jetprobe {

CJetprobeDlg::CJetprobeDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                          | Qt::WindowMinimizeButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_hIcon(ProgramIcon()),
      m_folderSource(GetAppDirectory)
{
    setWindowTitle(QStringLiteral("Jetprobe"));
    setFixedSize(DluSize(265, 95));

    m_editOutput = new QPlainTextEdit(this);
    m_editOutput->setObjectName(QStringLiteral("Output"));
    m_editOutput->setGeometry(DluRect(7, 10, 188, 76));
    m_editOutput->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab leaves the box instead of typing a tab into the log.
    m_editOutput->setTabChangesFocus(true);
    m_editOutput->installEventFilter(this);

    m_btnTest = new QPushButton(QStringLiteral("&Test"), this);
    m_btnTest->setObjectName(QStringLiteral("Test"));
    m_btnTest->setGeometry(DluRect(205, 9, 50, 14));
    m_btnTest->setDefault(true);

    m_btnClose = new QPushButton(QStringLiteral("&Close"), this);
    m_btnClose->setObjectName(QStringLiteral("Close"));
    m_btnClose->setGeometry(DluRect(205, 29, 50, 14));

    setTabOrder(m_btnTest, m_btnClose);
    setTabOrder(m_btnClose, m_editOutput);
    connect(m_btnTest, &QPushButton::clicked, this, &CJetprobeDlg::OnOK);
    connect(m_btnClose, &QPushButton::clicked, this, &QDialog::reject);

    // Comes after the widgets are made and before the dialog is shown; the menu built here must
    // exist before a right click or the shortcut uses it.
    OnInitDialog();
    m_btnTest->setFocus();
}

void CJetprobeDlg::OnInitDialog()
{
    // Qt cannot reach the title bar's own menu, so the window menu is ours: right click or Alt+Space.
    m_windowMenu = new QMenu(this);
    m_windowMenu->addSeparator();
    QAction* about = m_windowMenu->addAction(QStringLiteral("&About jetprobe..."));
    about->setData(IDM_ABOUTBOX);
    connect(m_windowMenu, &QMenu::triggered, this, [this](QAction* action) {
        if (action->data().isValid())
            OnSysCommand(action->data().toUInt());
    });
    auto* shortcut = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Space), this);
    connect(shortcut, &QShortcut::activated, this, [this] { m_windowMenu->popup(mapToGlobal(QPoint(0, 0))); });

    setWindowIcon(m_hIcon);
}

void CJetprobeDlg::contextMenuEvent(QContextMenuEvent* event)
{
    m_windowMenu->popup(event->globalPos());
}

// Sees the box's key presses before the box does. Returning true swallows Enter even while a check
// is running, so no blank line is typed into the log. Enter with Shift or Ctrl still reaches the
// box.
bool CJetprobeDlg::eventFilter(QObject* watched, QEvent* event)
{
    // Enter in the log box runs the check, as it does anywhere else in the dialog.
    if (watched == m_editOutput && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && key->modifiers() == Qt::NoModifier) {
            if (m_btnTest->isEnabled())
                m_btnTest->click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void CJetprobeDlg::OnSysCommand(unsigned id)
{
    // The low four bits are ignored, as Windows asks for system commands, so IDM_ABOUTBOX must
    // have them at zero to match.
    if ((id & 0xFFF0) == IDM_ABOUTBOX) {
        CAboutDlg about(this);
        about.exec();
    }
}

// True reads the box into m_strOutput, false writes m_strOutput to the box. The box uses a bare
// newline and the string CR LF, so "Opened Table\r\n" is shown as "Opened Table\n" and turned back
// on reading. The write converts a copy, leaving the string unchanged.
void CJetprobeDlg::UpdateData(bool saveAndValidate)
{
    if (saveAndValidate)
        m_strOutput = m_editOutput->toPlainText().replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    else
        m_editOutput->setPlainText(QString(m_strOutput).replace(QLatin1String("\r\n"), QLatin1String("\n")));
}

void CJetprobeDlg::PeekAndPump()
{
    QCoreApplication::processEvents();
}

void CJetprobeDlg::Append(const QString& text)
{
    m_strOutput += text;
    UpdateData(false);
    PeekAndPump();
}

void CJetprobeDlg::OnOK()
{
    // The pump between steps can deliver another click; one check at a time.
    if (m_running)
        return;
    m_running = true;
    // Disabling a focused button moves the focus elsewhere, so this is noted first and the focus
    // given back at the end.
    const bool testHadFocus = m_btnTest->hasFocus();
    m_btnTest->setEnabled(false);

    QString folder;
    const bool folderKnown = m_folderSource(folder);
    const QString path = folderKnown ? QDir(folder).filePath(QString::fromLatin1(kScratchFile)) : QString();
    if (folderKnown)
        QFile::remove(path);   // a file that stays is opened instead, or refuses the creation

    UpdateData(true);
    m_strOutput.clear();
    UpdateData(false);
    // Lets the emptied box be painted before the engine calls block the thread.
    for (int i = 0; i < 10; ++i)
        PeekAndPump();

    if (folderKnown) {
        // The helper lives only in this block: its destructor closes the database before the
        // button is enabled again, so the next run can delete the file.
        CDbHelper helper;
        RunEngineCheck(helper, path, [this](const QString& text) { Append(text); });
    } else {
        Append(FolderUnknownText());
    }

    m_running = false;
    // Enabled before the focus call, since a disabled button cannot take the focus.
    m_btnTest->setEnabled(true);
    if (testHadFocus)
        m_btnTest->setFocus();
}

} // namespace jetprobe
