/*
 * Collects the database steps as lambdas first and then runs them in one loop, so progress logging
 * and stopping at the first non-zero result are written once. Whether the file at the given path
 * opens decides the first part of the list, and the two recordset steps are added to either. The
 * steps share one helper and run strictly in list order.
 */
#include "jetprobe/EngineCheck.h"

#include "jetprobe/DbHelper.h"

#include <QCoreApplication>
#include <vector>

namespace jetprobe {

bool GetAppDirectory(QString& folder)
{
    folder = QCoreApplication::applicationDirPath();
    return !folder.isEmpty();
}

QString FolderUnknownText()
{
    return QStringLiteral("Error: Locating Program Folder\r\nThe program's folder could not be determined.\r\n");
}

bool RunEngineCheck(CDbHelper& helper, const QString& path, const std::function<void(const QString&)>& report)
{
    struct Step {
        std::function<int()> run;
        const char* line;   // null: the step earns no line of its own
    };
    // The lambdas hold this and the helper by reference, so they have to run before the function
    // returns.
    const QString table = QStringLiteral("Keywords");
    std::vector<Step> steps;
    // Any non-zero result selects the creating branch, not just a missing file, and the error of
    // this open is not reported.
    if (helper.OpenDatabase(path) == 0) {
        steps = {{[&] { return helper.OpenTable(table); }, "Opened Table\r\n"}};
    } else {
        steps = {
            {[&] { return helper.CreateDatabase(path, dbVersion40); }, "Created New MDB File\r\n"},
            {[&] { return helper.CreateTable(table); }, "Created New Table\r\n"},
            {[&] { return helper.CreateField(QStringLiteral("Word"), dbText, 90); }, "Created New Field\r\n"},
            // From the second field on, each line names the step that follows it.
            {[&] { return helper.CreateField(QStringLiteral("Count"), dbLong, 4); }, "Created Field Index\r\n"},
            {[&] { return helper.CreatePrimaryIndex(QStringLiteral("Word"), QStringLiteral("WordIndex")); },
             "Appended Table\r\n"},
            {[&] { return helper.AppendTable(); }, nullptr},
        };
    }
    steps.push_back({[&] { return helper.CreateRecordset(); }, "Created Recordset\r\n"});
    steps.push_back({[&] { return helper.OpenRecordset(); }, "DAO3.6 is working Fine!\r\n"});

    for (const Step& step : steps) {
        // If creating "Count" fails, for instance, the log ends with "Created New Field" and then
        // the error text.
        if (step.run() != 0) {
            report(helper.GetErrorText() + QStringLiteral("\r\n"));
            return false;
        }
        if (step.line)
            report(QString::fromLatin1(step.line));
    }
    return true;
}

} // namespace jetprobe
