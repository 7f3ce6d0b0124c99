#pragma once
// The check itself, apart from the dialog that shows it.

#include <QString>
#include <functional>

namespace jetprobe {

class CDbHelper;

inline constexpr const char* kScratchFile = "test.mdb";

// The program's folder; false when it cannot be told, so that nothing is deleted or created blindly.
bool GetAppDirectory(QString& folder);

// The text shown when the program's folder is unknown, in the form of the other errors.
QString FolderUnknownText();

// The steps after the old file's delete: when the file still opens, its table is opened; otherwise the
// file is created with its table, fields and index. Then a recordset is opened on the table.
// `report` receives each progress line once its own step has succeeded, or the first error's text
// followed by a line break, after which nothing more runs. Answers whether every step succeeded.
bool RunEngineCheck(CDbHelper& helper, const QString& path, const std::function<void(const QString&)>& report);

} // namespace jetprobe
