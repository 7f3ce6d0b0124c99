#include "jetprobe/JetprobeApp.h"

#include "jetprobe/JetprobeDlg.h"

#include <QCoreApplication>
#include <QSettings>

namespace jetprobe {

void CJetprobeApp::SetRegistryKey(const char* company)
{
    // The application name stays the program's file name, which Qt takes by default.
    QCoreApplication::setOrganizationName(QString::fromLatin1(company));
}

void CJetprobeApp::LoadStdProfileSettings(int /*maxRecentFiles: the program keeps no file list*/)
{
    QSettings profile;
    profile.value(QStringLiteral("Settings/PreviewPages"));
}

bool CJetprobeApp::InitInstance()
{
    SetRegistryKey(kRegistryKey);
    LoadStdProfileSettings(4);
    CJetprobeDlg dlg;
    dlg.exec();
    return false;
}

} // namespace jetprobe
