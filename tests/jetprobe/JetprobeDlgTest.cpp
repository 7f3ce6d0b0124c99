/*
 * Clicks through the main dialog and reads back its output box. The fixture gives the dialog a
 * scratch folder through SetFolderSource, so the test.mdb it deletes, creates or opens lies there.
 * Unlike the bare engine check, the dialog first tries to delete an old file, so a second run
 * normally shows the creation lines again. The last tests cover the About box and the place of the
 * stored settings.
 */
#include "jetprobe/JetprobeDlg.h"

#include "jetprobe/AboutDlg.h"
#include "jetprobe/JetprobeApp.h"

#include "ScratchFolder.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using jetprobe::CJetprobeDlg;
using jetprobe::testing::ScratchFolder;

namespace {

// The box gives its text back with "\n" alone, while m_strOutput keeps the "\r\n" of the log.
const QString kCreatedBox = QStringLiteral(
    "Created New MDB File\nCreated New Table\nCreated New Field\nCreated Field Index\n"
    "Appended Table\nCreated Recordset\nDAO3.6 is working Fine!\n");

class JetprobeDlgTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dlg.SetFolderSource([this](QString& f) { f = folder.Path(); return true; });
        dlg.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    }
    QString Box() const { return dlg.m_editOutput->toPlainText(); }

    // Declared before dlg, so it outlives the dialog, whose folder source refers to it.
    ScratchFolder folder;
    CJetprobeDlg dlg;
};

} // namespace

TEST_F(JetprobeDlgTest, ShowsItsDesign)
{
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Jetprobe"));
    EXPECT_EQ(dlg.m_btnTest->text(), QStringLiteral("&Test"));
    EXPECT_TRUE(dlg.m_btnTest->isDefault());
    EXPECT_EQ(dlg.m_btnClose->text(), QStringLiteral("&Close"));
    EXPECT_FALSE(dlg.m_editOutput->isReadOnly());
    EXPECT_EQ(dlg.m_editOutput->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_FALSE(dlg.windowIcon().isNull());
    const auto actions = dlg.m_windowMenu->actions();
    // Checked before indexing, since actions[size - 2] would otherwise reach before the start of
    // the list.
    ASSERT_GE(actions.size(), 2);
    EXPECT_TRUE(actions[actions.size() - 2]->isSeparator());
    EXPECT_EQ(actions.last()->text(), QStringLiteral("&About jetprobe..."));
    // QRect::right() is left + width - 1, the last pixel inside the box, not the edge after it.
    EXPECT_EQ(dlg.m_editOutput->geometry().right(), 292);   // 195 dialog units
}

TEST_F(JetprobeDlgTest, TestWritesTheLinesAndAgainClearsTheBoxFirst)
{
    QTest::mouseClick(dlg.m_btnTest, Qt::LeftButton);
    EXPECT_EQ(Box(), kCreatedBox);
    EXPECT_EQ(dlg.m_strOutput, QString(kCreatedBox).replace(QLatin1String("\n"), QLatin1String("\r\n")));
    EXPECT_TRUE(QFile::exists(folder.File()));
    EXPECT_TRUE(dlg.isVisible());

    // The box is editable, so it could take Enter for itself and add an empty line. Equal text
    // afterwards shows both that the key reached the button and that the old lines were cleared.
    dlg.m_editOutput->setFocus();
    QTest::keyClick(dlg.m_editOutput, Qt::Key_Return);   // Enter anywhere runs the default button
    EXPECT_EQ(Box(), kCreatedBox);
    EXPECT_TRUE(QFile::exists(folder.File()));
}

TEST_F(JetprobeDlgTest, AnOldDatabaseIsReplacedAndOtherBytesToo)
{
    folder.Write(QStringLiteral("test.mdb"), QByteArray("not a database"));
    dlg.m_btnTest->click();
    // The engine check alone refuses such a file, so the creation lines prove that the dialog
    // deleted it first.
    EXPECT_EQ(Box(), kCreatedBox);
}

TEST_F(JetprobeDlgTest, TestIsDisabledWhileACheckRunsAndASecondClickIsIgnored)
{
    bool enabledMeanwhile = true;
    // The timer fires only if events are handled while the check runs. If they were not,
    // enabledMeanwhile would keep its true and the test would fail. The direct OnOK stands for a
    // second click and must add no lines.
    QTimer::singleShot(0, &dlg, [&] {
        enabledMeanwhile = dlg.m_btnTest->isEnabled();
        dlg.OnOK();
    });
    dlg.m_btnTest->click();
    EXPECT_FALSE(enabledMeanwhile);
    EXPECT_TRUE(dlg.m_btnTest->isEnabled());
    EXPECT_EQ(Box(), kCreatedBox);
}

TEST_F(JetprobeDlgTest, AnUnknownProgramFolderIsReportedAndNothingIsDeleted)
{
    folder.Write(QStringLiteral("test.mdb"), QByteArray("kept"));
    // The path is filled in although the answer is false, so the dialog must go by the answer and
    // not by a usable-looking path.
    dlg.SetFolderSource([this](QString& f) { f = folder.Path(); return false; });
    dlg.m_btnTest->click();
    EXPECT_EQ(dlg.m_strOutput,
              QStringLiteral("Error: Locating Program Folder\r\nThe program's folder could not be determined.\r\n"));
    EXPECT_EQ(folder.Read(), QByteArray("kept"));
}

TEST_F(JetprobeDlgTest, InAReadOnlyFolderAnOldFileIsOpenedAndOtherwiseCreationFails)
{
    dlg.m_btnTest->click();
    if (!folder.MakeReadOnly())
        GTEST_SKIP() << jetprobe::testing::kRootSkip;
    dlg.m_btnTest->click();   // the delete fails, the old file opens
    EXPECT_EQ(Box(), QStringLiteral("Opened Table\nCreated Recordset\nDAO3.6 is working Fine!\n"));

    // Removing a file needs write permission on its folder, so the folder is opened up for a
    // moment and closed again.
    folder.MakeWritable();
    QFile::remove(folder.File());
    folder.MakeReadOnly();
    dlg.m_btnTest->click();
    EXPECT_EQ(dlg.m_strOutput, QStringLiteral("Error: Creating Database\r\nPermission denied: %1\r\n").arg(folder.File()));
}

TEST_F(JetprobeDlgTest, TheWindowMenuOpensTheAboutBox)
{
    QString title, version;
    // Set before the trigger, because the modal box holds that call until it is closed. The click
    // on its OK button at the end lets the test go on.
    QTimer::singleShot(0, [&] {
        auto* about = qobject_cast<jetprobe::CAboutDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(about, nullptr);
        title = about->windowTitle();
        if (auto* label = about->findChild<QLabel*>(QStringLiteral("Version")))
            version = label->text();
        QTest::mouseClick(about->m_btnOK, Qt::LeftButton);
    });
    dlg.m_windowMenu->actions().last()->trigger();
    EXPECT_EQ(title, QStringLiteral("About jetprobe"));
    EXPECT_EQ(version, QStringLiteral("Jetprobe Version 1.0"));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(JetprobeApp, ProfileLivesUnderTheMakersName)
{
    jetprobe::CJetprobeApp app;
    app.SetRegistryKey(jetprobe::kRegistryKey);
    app.LoadStdProfileSettings(4);
    // A QSettings built without arguments takes both names from the application object, so this
    // checks that SetRegistryKey put the name there.
    EXPECT_EQ(QSettings().organizationName(), QStringLiteral("Morlane Technologies"));
    EXPECT_EQ(QSettings().applicationName(), QCoreApplication::applicationName());
}
