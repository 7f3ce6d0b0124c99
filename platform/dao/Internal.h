#pragma once
// Shared by the layer's sources only.

#include "platform/dao/Dao.h"

#include <QString>

struct sqlite3;

namespace dao::detail {

// Replaces DBEngine::Errors() with this one error and throws it.
[[noreturn]] void raise(long number, const QString& description);
// The engine's failure `rc` on `db` as an error with a clear description; `path` names the file.
Error engineError(sqlite3* db, int rc, const QString& path);
[[noreturn]] void raiseEngine(sqlite3* db, int rc, const QString& path);
// The engine ended the open transaction by itself: nothing of it was kept.
[[noreturn]] void raiseLostTransaction();

}  // namespace dao::detail
