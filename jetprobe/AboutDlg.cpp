/*
 * Builds the fixed-size About box in its constructor: icon, two lines of text and an OK button
 * that accepts the dialog. The widgets are children of the dialog, which deletes them.
 */
#include "jetprobe/AboutDlg.h"

#include "jetprobe/DialogUnits.h"
#include "jetprobe/ProgramIcon.h"

#include <QLabel>
#include <QPushButton>

namespace jetprobe {

CAboutDlg::CAboutDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                          | Qt::MSWindowsFixedSizeDialogHint)
{
    setWindowTitle(QStringLiteral("About jetprobe"));
    // Dialog units become pixels here: 235 across gives (235*6+2)/4 = 353, and 55 down gives
    // (55*13+4)/8 = 89.
    setFixedSize(DluSize(235, 55));

    auto* icon = new QLabel(this);
    icon->setPixmap(ProgramIcon().pixmap(32, 32));
    // Only the position is in dialog units. The icon stays 32 pixels wide from x = 17 to 49, clear
    // of the texts at x = 60.
    icon->setGeometry(QRect(DluX(11), DluY(10), 32, 32));

    auto* version = new QLabel(QStringLiteral("Jetprobe Version 1.0"), this);
    version->setObjectName(QStringLiteral("Version"));
    version->move(DluX(40), DluY(10));
    version->adjustSize();

    auto* purpose = new QLabel(QStringLiteral("Checks that the database engine works."), this);
    purpose->setObjectName(QStringLiteral("Purpose"));
    purpose->move(DluX(40), DluY(25));
    purpose->adjustSize();

    m_btnOK = new QPushButton(QStringLiteral("OK"), this);
    m_btnOK->setGeometry(DluRect(178, 7, 50, 14));
    m_btnOK->setDefault(true);
    connect(m_btnOK, &QPushButton::clicked, this, &QDialog::accept);
}

} // namespace jetprobe
