/*
 * Exercises the folder, file and drive lists on real folders, made in a temporary directory that
 * is deleted when the test ends. Signals are counted to show that setting the same place again is
 * silent, and a path that does not exist must throw. For the file list, the tests also check that
 * the chosen name is already in place when the click signal runs.
 */
#include "platform/widgets/DirList.h"
#include "platform/widgets/DriveList.h"
#include "platform/widgets/FileList.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace widgets;

namespace {
// Creates an empty file; QFile closes it on leaving the function. The function returns void
// because ASSERT_TRUE needs that.
void touch(const QString& path)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}
}

TEST(DirList, ChangeOnlyWhenTheFolderChanges)
{
    QTemporaryDir tmp;
    QDir(tmp.path()).mkpath("Copias/Viejas");
    DirList dir;
    // Connected before the first setPath, so the move away from the initial folder counts as the
    // first change.
    QSignalSpy changed(&dir, &DirList::changed);
    dir.setPath(tmp.path());
    EXPECT_EQ(changed.count(), 1);
    // The trailing slash names the same folder: paths are compared in their clean form.
    dir.setPath(tmp.path() + "/");
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(dir.path(), QDir::cleanPath(tmp.path()));
    EXPECT_FALSE(dir.findItems("Copias", Qt::MatchContains).isEmpty());
    dir.setPath(tmp.path() + "/Copias");
    EXPECT_EQ(changed.count(), 2);
    // A failed move must leave both the folder and the signal count as they were.
    EXPECT_THROW(dir.setPath(tmp.path() + "/no-existe"), std::runtime_error);
    EXPECT_EQ(dir.path(), QDir::cleanPath(tmp.path() + "/Copias"));
    EXPECT_EQ(changed.count(), 2);
}

TEST(FileList, PatternWithoutRegardToCase)
{
    QTemporaryDir tmp;
    // Only the first two match: "otra.mdb" lacks the prefix and "fiduna-x.txt" the extension.
    for (const char* n : {"fiduna-05-03-2024.mdb", "FIDUNA-01-01-2023.MDB", "otra.mdb", "fiduna-x.txt"})
        touch(tmp.path() + "/" + n);
    // Its name fits the pattern, yet it is a folder, so it must not be listed.
    QDir(tmp.path()).mkdir("fiduna-carpeta.mdb");
    FileList files;
    files.setPath(tmp.path());
    files.setPattern("fiduna-*.mdb");
    ASSERT_EQ(files.count(), 2);
    EXPECT_EQ(files.item(0)->text(), "FIDUNA-01-01-2023.MDB");
    EXPECT_EQ(files.item(1)->text(), "fiduna-05-03-2024.mdb");
    EXPECT_EQ(files.fileName(), "");
    QSignalSpy click(&files, &FileList::click);
    // Choosing a row in code raises the click too, not only the mouse.
    files.setCurrentRow(1);
    EXPECT_EQ(click.count(), 1);
    EXPECT_EQ(files.fileName(), "fiduna-05-03-2024.mdb");
    EXPECT_THROW(files.setPath(tmp.path() + "/nada"), std::runtime_error);
}

// The operator's hand: each Click finds the file it was raised for already chosen.
TEST(FileList, EachClickOfTheOperatorAnswersTheFileChosen)
{
    QTemporaryDir tmp;
    for (const char* n : {"fiduna-01.mdb", "fiduna-02.mdb", "fiduna-03.mdb"}) touch(tmp.path() + "/" + n);
    FileList files;
    files.setPath(tmp.path());
    files.resize(200, 120);
    files.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&files));
    QStringList chosen;
    // Reads the name inside the signal, as a screen's handler would; an empty entry would mean
    // that the signal ran before the choice.
    QObject::connect(&files, &FileList::click, [&] { chosen << files.fileName(); });
    auto centre = [&](int row) { return files.visualItemRect(files.item(row)).center(); };

    QTest::mouseClick(files.viewport(), Qt::LeftButton, {}, centre(1));
    EXPECT_EQ(chosen, QStringList{"fiduna-02.mdb"});
    QTest::mouseClick(files.viewport(), Qt::LeftButton, {}, centre(0));
    // How many clicks a double click raises is left open; just the last name is checked.
    QTest::mouseDClick(files.viewport(), Qt::LeftButton, {}, centre(0));
    EXPECT_EQ(chosen.last(), "fiduna-01.mdb");
    QTest::mouseClick(files.viewport(), Qt::LeftButton, {}, centre(2));
    QTest::mouseDClick(files.viewport(), Qt::LeftButton, {}, centre(2));
    EXPECT_EQ(chosen.last(), "fiduna-03.mdb");
    QTest::keyClick(&files, Qt::Key_Up);
    EXPECT_EQ(chosen.last(), "fiduna-02.mdb");
    QTest::keyClick(&files, Qt::Key_Down);
    EXPECT_EQ(chosen.last(), "fiduna-03.mdb");
    EXPECT_EQ(files.fileName(), "fiduna-03.mdb");
    EXPECT_FALSE(chosen.contains(""));
}

TEST(DriveList, ChangeOnlyWhenTheDriveChanges)
{
    // Uses the drives of the machine that runs the test, so no drive name can be assumed.
    DriveList drives;
    ASSERT_GT(drives.count(), 0);
    QSignalSpy changed(&drives, &DriveList::changed);
    const QString now = drives.drive();
    drives.setDrive(now);
    // A folder inside the current drive stands for that drive, so this is no change either.
    drives.setDrive(QDir::currentPath());
    EXPECT_EQ(changed.count(), 0);
    EXPECT_THROW(drives.setDrive("/no/existe/en/ninguna/parte"), std::runtime_error);
    // A real change can be tried only where there is a second drive.
    if (drives.count() > 1) {
        drives.setCurrentIndex(drives.currentIndex() == 0 ? 1 : 0);
        EXPECT_EQ(changed.count(), 1);
    }
}
