#include "jetprobe/DbHelper.h"

#include "ScratchFolder.h"

#include <QStringList>
#include <functional>
#include <gtest/gtest.h>

using jetprobe::CDbHelper;
using jetprobe::testing::OtherConnection;
using jetprobe::testing::ScratchFolder;
using Lookup = CDbHelper::Lookup;

namespace {

// The same text is expected for a missing file and for one with foreign bytes, so a caller cannot
// tell the two apart by it.
const QString kOpenFailed =
    QStringLiteral("Error: Opening Database.\r\nIs DAO installed?\r\n(or the database file is probably empty)");

// A helper holding a new database with the Keywords definition collected but not yet appended.
void Define(CDbHelper& db, const QString& file)
{
    // A failing ASSERT leaves only Define, not the test that called it. The test then goes on with
    // a half-built helper and fails again at its next step, so the first failure printed is the
    // one to read.
    ASSERT_EQ(db.CreateDatabase(file), 0) << db.GetErrorText().toStdString();
    ASSERT_EQ(db.CreateTable(QStringLiteral("Keywords")), 0);
    ASSERT_EQ(db.CreateField(QStringLiteral("Word"), jetprobe::dbText, 90), 0);
    ASSERT_EQ(db.CreateField(QStringLiteral("Count"), jetprobe::dbLong, 4), 0);
    ASSERT_EQ(db.CreatePrimaryIndex(QStringLiteral("Word"), QStringLiteral("WordIndex")), 0);
}

// Reads one zero-based column of each result row as text, through a read-only connection of its
// own. If the open or the prepare fails, st stays null, the step does not answer SQLITE_ROW and
// the list comes back empty, which the comparisons below report as a mismatch.
QStringList Column(const QString& file, const char* sql, int column = 0)
{
    sqlite3* raw = nullptr;
    sqlite3_open_v2(file.toUtf8().constData(), &raw, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(raw, sql, -1, &st, nullptr);
    QStringList out;
    while (sqlite3_step(st) == SQLITE_ROW)
        out << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, column)));
    sqlite3_finalize(st);
    sqlite3_close_v2(raw);
    return out;
}

} // namespace

TEST(DbHelper, OpeningAFileThatIsNoDatabaseAnswersOneAndKeepsNoObject)
{
    ScratchFolder folder;
    folder.Write(QStringLiteral("junk.mdb"), QByteArray("this is a letter, not a database file").repeated(200));
    folder.Write(QStringLiteral("empty.mdb"), QByteArray());
    for (const char* name : {"missing.mdb", "junk.mdb", "empty.mdb"}) {
        CDbHelper db;
        EXPECT_EQ(db.OpenDatabase(folder.File(QString::fromLatin1(name))), 1) << name;
        EXPECT_EQ(db.m_nResult, 1);
        EXPECT_EQ(db.GetErrorText(), kOpenFailed) << name;
        EXPECT_EQ(db.m_pDatabase, nullptr) << name;
    }
    EXPECT_FALSE(QFile::exists(folder.File(QStringLiteral("missing.mdb"))));
    EXPECT_EQ(QFileInfo(folder.File(QStringLiteral("empty.mdb"))).size(), 0);
}

TEST(DbHelper, CreatingOverAnExistingFileRefusesAndLeavesItsBytes)
{
    ScratchFolder folder;
    const QByteArray letter("not a database, and somebody's only copy");
    folder.Write(QStringLiteral("test.mdb"), letter);
    CDbHelper db;
    // Creation answers -1 where a failed open answers 1.
    EXPECT_EQ(db.CreateDatabase(folder.File()), -1);
    EXPECT_EQ(db.GetErrorText(), QStringLiteral("Error: Creating Database\r\nDatabase already exists: ") + folder.File());
    EXPECT_EQ(db.m_pDatabase, nullptr);
    EXPECT_EQ(folder.Read(), letter);
}

TEST(DbHelper, CreatingWhereNoFileCanBeMadeNamesTheReasonAndLeavesNothing)
{
    ScratchFolder folder;
    CDbHelper db;
    // The folder "gone" is never made, so the file has no parent. The test pins the heading and
    // the path at the end of the text and leaves the reason between them open.
    const QString inMissingFolder = QDir(folder.Path()).filePath(QStringLiteral("gone/test.mdb"));
    EXPECT_EQ(db.CreateDatabase(inMissingFolder), -1);
    EXPECT_TRUE(db.GetErrorText().startsWith(QStringLiteral("Error: Creating Database\r\n")));
    EXPECT_TRUE(db.GetErrorText().endsWith(inMissingFolder)) << db.GetErrorText().toStdString();
    EXPECT_EQ(db.m_pDatabase, nullptr);

    if (!folder.MakeReadOnly())
        GTEST_SKIP() << jetprobe::testing::kRootSkip;
    // The same helper is used a second time, so this text must replace the one from the missing
    // folder.
    EXPECT_EQ(db.CreateDatabase(folder.File()), -1);
    EXPECT_EQ(db.GetErrorText(), QStringLiteral("Error: Creating Database\r\nPermission denied: ") + folder.File());
    EXPECT_FALSE(QFile::exists(folder.File()));
}

TEST(DbHelper, AppendCreatesOneTableWithItsPrimaryUniqueIndex)
{
    ScratchFolder folder;
    {
        // The inner scope destroys the helper, and with it its hold on the file, before Column and
        // OtherConnection open the same path.
        CDbHelper db;
        Define(db, folder.File());
        EXPECT_EQ(db.TableExists(QStringLiteral("Keywords")), Lookup::Absent);   // nothing reached the file yet
        ASSERT_EQ(db.AppendTable(), 0) << db.GetErrorText().toStdString();
        // Names are looked up without regard to case: the table was appended as Keywords and the
        // field as Count.
        EXPECT_EQ(db.TableExists(QStringLiteral("keywords")), Lookup::Exists);
        EXPECT_EQ(db.FieldExists(QStringLiteral("COUNT")), Lookup::Exists);
        EXPECT_EQ(db.FieldExists(QStringLiteral("Total")), Lookup::Absent);
        EXPECT_EQ(db.CreateRecordset(), 0);
        EXPECT_EQ(db.OpenRecordset(), 0);
        EXPECT_TRUE(db.m_pRecordset->IsOpen());
        // The table has no rows yet, so a recordset just opened already stands at its end.
        EXPECT_TRUE(db.m_pRecordset->IsEOF());
    }
    // Comparing the whole list also proves that the helper leaves no bookkeeping table of its own
    // in the file.
    EXPECT_EQ(Column(folder.File(), "SELECT name FROM sqlite_master WHERE type = 'table'"),
              QStringList{QStringLiteral("Keywords")});
    EXPECT_EQ(Column(folder.File(), "PRAGMA table_info(Keywords)", 5), (QStringList{"1", "0"}));   // pk flags
    EXPECT_EQ(Column(folder.File(), "PRAGMA index_list(Keywords)", 2), QStringList{"1"});           // unique
    // SQLite reports "pk" for an index that comes from a PRIMARY KEY clause and "c" for one made
    // by CREATE INDEX, so the key has to be part of the table's own definition.
    EXPECT_EQ(Column(folder.File(), "PRAGMA index_list(Keywords)", 3), QStringList{"pk"});          // origin

    OtherConnection other(folder.File());
    EXPECT_EQ(other.Exec("INSERT INTO Keywords VALUES ('uno', 1)"), SQLITE_OK);
    EXPECT_NE(other.Exec("INSERT INTO Keywords VALUES ('uno', 2)"), SQLITE_OK);   // primary and unique
    // SQLite does not enforce a declared text length by itself, so the size 90 given in Define
    // must reach the file as a constraint. 91 characters are refused and 90 accepted; neither word
    // equals 'uno', so uniqueness cannot be the cause.
    EXPECT_NE(other.Exec(("INSERT INTO Keywords VALUES ('" + QByteArray(91, 'x') + "', 3)").constData()), SQLITE_OK);
    EXPECT_EQ(other.Exec(("INSERT INTO Keywords VALUES ('" + QByteArray(90, 'x') + "', 3)").constData()), SQLITE_OK);
}

TEST(DbHelper, ExistingTableOrFieldIsRefusedByNameAndLaterStepsStillSucceed)
{
    ScratchFolder folder;
    {
        CDbHelper db;
        Define(db, folder.File());
        ASSERT_EQ(db.AppendTable(), 0);
    }
    CDbHelper db;
    ASSERT_EQ(db.OpenDatabase(folder.File()), 0);
    EXPECT_EQ(db.CreateTable(QStringLiteral("KEYWORDS")), -1);
    EXPECT_EQ(db.GetErrorText(), QStringLiteral("Table 'KEYWORDS' already exists."));
    // A refused CreateTable leaves no half-made definition that a later CreateField could add to.
    EXPECT_EQ(db.m_pTableDef, nullptr);

    // CreateField works on the current table definition, which the refused CreateTable did not
    // supply.
    ASSERT_EQ(db.OpenTable(QStringLiteral("Keywords")), 0);
    EXPECT_EQ(db.CreateField(QStringLiteral("Word"), jetprobe::dbText, 90), -1);
    EXPECT_EQ(db.GetErrorText(), QStringLiteral("Field 'Word' already exists."));
    // A step that succeeds answers 0 and keeps the last failure's text.
    EXPECT_EQ(db.CreateField(QStringLiteral("Note"), jetprobe::dbText, 20), 0);
    EXPECT_EQ(db.m_nResult, 0);
    EXPECT_EQ(db.GetErrorText(), QStringLiteral("Field 'Word' already exists."));
    // On a table opened from the file the new field is found at once, with no AppendTable in
    // between, unlike the fields of a new table.
    EXPECT_EQ(db.FieldExists(QStringLiteral("Note")), Lookup::Exists);
}

TEST(DbHelper, StepsWithoutTheirObjectAnswerMinusOneAndKeepTheText)
{
    ScratchFolder folder;
    using Step = std::function<int(CDbHelper&)>;
    // Each case lacks one object its step needs. Where a step takes a flag to skip the test for
    // the member database, a second case sets it, to show that the missing table is then caught as
    // well.
    const struct {
        const char* what;
        bool withDatabase;
        Step step;
    } cases[] = {
        {"create table, no database", false, [](CDbHelper& d) { return d.CreateTable(QStringLiteral("T")); }},
        {"open table, no database", false, [](CDbHelper& d) { return d.OpenTable(QStringLiteral("T")); }},
        {"append, no database", false, [](CDbHelper& d) { return d.AppendTable(); }},
        {"append skipping the database test, no table", false, [](CDbHelper& d) { return d.AppendTable(nullptr, true); }},
        {"index, no database", false, [](CDbHelper& d) { return d.CreatePrimaryIndex(QStringLiteral("W"), QStringLiteral("I")); }},
        {"index skipping the database test, no table", false,
         [](CDbHelper& d) { return d.CreatePrimaryIndex(QStringLiteral("W"), QStringLiteral("I"), nullptr, true); }},
        {"field, no table", true, [](CDbHelper& d) { return d.CreateField(QStringLiteral("W"), jetprobe::dbText, 9); }},
        {"recordset, no database", false, [](CDbHelper& d) { return d.CreateRecordset(); }},
        {"open recordset, no database", false, [](CDbHelper& d) { return d.OpenRecordset(); }},
        {"open recordset skipping the database test, no table", false, [](CDbHelper& d) { return d.OpenRecordset(nullptr, nullptr, true); }},
        {"open recordset, no recordset", true, [](CDbHelper& d) {
             // The result is dropped because the table was appended during the setup below; with
             // database and table in place, the recordset is the one object missing.
             d.OpenTable(QStringLiteral("Keywords"));
             return d.OpenRecordset(); }},
    };
    {
        CDbHelper db;
        Define(db, folder.File());
        ASSERT_EQ(db.AppendTable(), 0);
    }
    for (const auto& c : cases) {
        CDbHelper db;
        if (c.withDatabase) {
            ASSERT_EQ(db.OpenDatabase(folder.File()), 0);
        }
        // Planted so that a step which clears or rewrites the text is noticed. For a missing
        // object the return value and m_nResult are the whole report.
        db.m_strError = QStringLiteral("earlier text");
        EXPECT_EQ(c.step(db), -1) << c.what;
        EXPECT_EQ(db.m_nResult, -1) << c.what;
        EXPECT_EQ(db.GetErrorText(), QStringLiteral("earlier text")) << c.what;
    }
}

TEST(DbHelper, CallersOwnObjectsWorkWithoutTheMemberDatabase)
{
    ScratchFolder folder;
    CDbHelper db;
    // The caller owns these three. They are destroyed in reverse order of declaration, so the
    // recordset goes before the table and the table before the database.
    CDbHelper::DatabaseSlot database;
    CDbHelper::TableDefSlot table;
    CDbHelper::RecordsetSlot rows;
    ASSERT_EQ(db.CreateDatabase(folder.File(), jetprobe::dbVersion40, &database), 0);
    // The new database went into the caller's slot alone, so later calls must be handed
    // database.get() or be told to skip the member test.
    EXPECT_EQ(db.m_pDatabase, nullptr);
    ASSERT_EQ(db.CreateTable(QStringLiteral("Keywords"), &table, database.get()), 0);
    ASSERT_EQ(db.CreateField(QStringLiteral("Word"), jetprobe::dbText, 90, table.get()), 0);
    EXPECT_EQ(db.AppendTable(table.get()), -1);   // the member database is still tested
    ASSERT_EQ(db.AppendTable(table.get(), true), 0) << db.GetErrorText().toStdString();
    ASSERT_EQ(db.CreateRecordset(&rows, database.get()), 0);
    EXPECT_EQ(db.OpenRecordset(table.get(), rows.get(), true), 0);
    EXPECT_EQ(db.m_pTableDef, nullptr);
    EXPECT_EQ(db.m_pRecordset, nullptr);
}

TEST(DbHelper, AnEngineThatFailsIsNotTakenForAnExistingTable)
{
    ScratchFolder folder;
    { OtherConnection make(folder.File()); make.Exec("CREATE TABLE Other (x)"); }
    CDbHelper db;
    ASSERT_EQ(db.OpenDatabase(folder.File()), 0);
    OtherConnection other(folder.File());
    // An exclusive transaction also shuts out readers, so the helper cannot even read the list of
    // tables. That calls for a third answer: Failed must not be read as Absent, or CreateTable
    // would go on without knowing whether the name is taken.
    ASSERT_EQ(other.Exec("BEGIN EXCLUSIVE"), SQLITE_OK);

    EXPECT_EQ(db.TableExists(QStringLiteral("Keywords")), Lookup::Failed);
    EXPECT_EQ(db.CreateTable(QStringLiteral("Keywords")), -1);
    EXPECT_EQ(db.GetErrorText(), QStringLiteral("Error: Creating Table\r\ndatabase is locked"));
    EXPECT_EQ(db.m_pTableDef, nullptr);

    other.Exec("COMMIT");
    // The same helper recovers once the lock is gone; the failure is not remembered.
    EXPECT_EQ(db.TableExists(QStringLiteral("Keywords")), Lookup::Absent);
    EXPECT_EQ(db.TableExists(QStringLiteral("other")), Lookup::Exists);
}

TEST(DbHelper, ASecondOpenReleasesTheFirstFileAndItsTableDefinition)
{
    ScratchFolder folder;
    for (const char* name : {"a.mdb", "b.mdb"}) {
        CDbHelper db;
        Define(db, folder.File(QString::fromLatin1(name)));
        ASSERT_EQ(db.AppendTable(), 0);
    }
    CDbHelper db;
    ASSERT_EQ(db.OpenDatabase(folder.File(QStringLiteral("a.mdb")), true), 0);   // exclusive, read-only
    ASSERT_EQ(db.OpenTable(QStringLiteral("Keywords")), 0);
    {
        // The scope closes this connection before the helper moves on to b.mdb, so the later
        // success on a.mdb owes nothing to it.
        OtherConnection writer(folder.File(QStringLiteral("a.mdb")));
        EXPECT_NE(writer.Exec("INSERT INTO Keywords VALUES ('x', 1)"), SQLITE_OK);
    }
    ASSERT_EQ(db.OpenDatabase(folder.File(QStringLiteral("b.mdb"))), 0);
    {
        OtherConnection writer(folder.File(QStringLiteral("a.mdb")));
        // The statement refused above now succeeds, which proves that opening b.mdb gave up the
        // lock on a.mdb.
        EXPECT_EQ(writer.Exec("INSERT INTO Keywords VALUES ('x', 1)"), SQLITE_OK);
    }
    // The table definition went with its database: using it is an error, not a crash.
    ASSERT_EQ(db.CreateRecordset(), 0);
    // CreateRecordset succeeds because it needs just the database, now b.mdb. Opening fails
    // because the definition came from a.mdb.
    EXPECT_EQ(db.OpenRecordset(), -1);
    EXPECT_EQ(db.GetErrorText(), QStringLiteral("Error: Opening Recordset\r\nObject invalid or no longer set."));
}
