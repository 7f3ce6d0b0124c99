#include "jetprobe/EngineCheck.h"

#include "jetprobe/DbHelper.h"

#include "ScratchFolder.h"

#include <gtest/gtest.h>

using jetprobe::CDbHelper;
using jetprobe::RunEngineCheck;
using jetprobe::testing::OtherConnection;
using jetprobe::testing::ScratchFolder;

namespace {

const QString kCreated = QStringLiteral(
    "Created New MDB File\r\nCreated New Table\r\nCreated New Field\r\nCreated Field Index\r\n"
    "Appended Table\r\nCreated Recordset\r\nDAO3.6 is working Fine!\r\n");
const QString kOpened = QStringLiteral("Opened Table\r\nCreated Recordset\r\nDAO3.6 is working Fine!\r\n");

// The log a run writes, line by line as the dialog receives it.
QString CheckLog(const QString& path, bool* ok = nullptr)
{
    // The helper lives just for this call, so the file is closed again before a second CheckLog or
    // a byte comparison touches it.
    QString log;
    CDbHelper helper;
    const bool done = RunEngineCheck(helper, path, [&](const QString& text) { log += text; });
    if (ok)
        *ok = done;
    return log;
}

} // namespace

TEST(EngineCheck, NewFileRunsTheCreationRoadAndAnOldOneThatStaysIsOpened)
{
    ScratchFolder folder;
    bool ok = false;
    EXPECT_EQ(CheckLog(folder.File(), &ok), kCreated);
    EXPECT_TRUE(ok);
    EXPECT_TRUE(QFile::exists(folder.File()));
    // The file survives (as when it could not be deleted): its table is opened instead.
    EXPECT_EQ(CheckLog(folder.File(), &ok), kOpened);
    EXPECT_TRUE(ok);
}

TEST(EngineCheck, AFileThatStaysAndFailsShowsOnlyTheFirstError)
{
    ScratchFolder folder;
    const QByteArray letter("a letter somebody named test.mdb");
    struct Case {
        const char* what;
        std::function<void()> prepare;
        QString expected;
    };
    const Case cases[] = {
        {"bytes that are no database: the creation refuses to take them over",
         [&] { folder.Write(QStringLiteral("test.mdb"), letter); },
         QStringLiteral("Error: Creating Database\r\nDatabase already exists: %1\r\n").arg(folder.File())},
        {"an empty file does not open, and the creation refuses to take it over",
         [&] { folder.Write(QStringLiteral("test.mdb"), QByteArray()); },
         QStringLiteral("Error: Creating Database\r\nDatabase already exists: %1\r\n").arg(folder.File())},
        {"a database of another kind",
         [&] { QFile::remove(folder.File()); OtherConnection(folder.File()).Exec("CREATE TABLE Other (x)"); },
         QStringLiteral("Error: Opening Table\r\nno such table: Keywords\r\n")},
    };
    for (const Case& c : cases) {
        c.prepare();
        bool ok = true;
        EXPECT_EQ(CheckLog(folder.File(), &ok), c.expected) << c.what;
        EXPECT_FALSE(ok) << c.what;
    }
    folder.Write(QStringLiteral("test.mdb"), letter);
    CheckLog(folder.File());
    EXPECT_EQ(folder.Read(), letter);
}

TEST(EngineCheck, AFolderWhereNothingCanBeCreatedShowsOnlyTheCreationError)
{
    ScratchFolder folder;
    const QString missing = QDir(folder.Path()).filePath(QStringLiteral("gone/test.mdb"));
    const QString log = CheckLog(missing);
    EXPECT_TRUE(log.startsWith(QStringLiteral("Error: Creating Database\r\n"))) << log.toStdString();
    // Two line breaks are one error, the heading and its reason, so nothing was logged before or
    // after it.
    EXPECT_EQ(log.count(QStringLiteral("\r\n")), 2) << log.toStdString();

    if (!folder.MakeReadOnly())
        GTEST_SKIP() << jetprobe::testing::kRootSkip;
    EXPECT_EQ(CheckLog(folder.File()), QStringLiteral("Error: Creating Database\r\nPermission denied: %1\r\n").arg(folder.File()));
}

TEST(EngineCheck, AFailingAppendShowsTheLineThatAnnouncedIt)
{
    ScratchFolder folder;
    std::unique_ptr<OtherConnection> intruder;
    QString log;
    CDbHelper helper;
    RunEngineCheck(helper, folder.File(), [&](const QString& text) {
        log += text;
        // Another program locks the new file just before the table is appended.
        if (text == QStringLiteral("Created Field Index\r\n")) {
            intruder = std::make_unique<OtherConnection>(folder.File());
            intruder->Exec("BEGIN EXCLUSIVE");
        }
    });
    EXPECT_EQ(log, QStringLiteral("Created New MDB File\r\nCreated New Table\r\nCreated New Field\r\n"
                                  "Created Field Index\r\nAppended Table\r\nError: Append Table\r\n"
                                  "database is locked\r\n"));
}

TEST(EngineCheck, AFailingIndexShowsTheLinesBeforeItAndItsError)
{
    ScratchFolder folder;
    QString log;
    CDbHelper helper;
    RunEngineCheck(helper, folder.File(), [&](const QString& text) {
        log += text;
        // The second field's line is out; the definition gets a primary key before the check adds its own.
        if (text == QStringLiteral("Created Field Index\r\n")) {
            jetprobe::IndexInfo other;
            other.name = QStringLiteral("CountIndex");
            other.fields = {jetprobe::IndexField{QStringLiteral("Count"), false}};
            other.primary = other.unique = true;
            helper.m_pTableDef->CreateIndex(other);
        }
    });
    EXPECT_EQ(log, QStringLiteral("Created New MDB File\r\nCreated New Table\r\nCreated New Field\r\n"
                                  "Created Field Index\r\nError: Creating Index\r\n"
                                  "The table 'Keywords' already has a primary key.\r\n"));
}
