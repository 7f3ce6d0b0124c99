#pragma once
// Whole-database copies through the engine's online backup: consistent while the program keeps the
// file open and locked, and never an unencrypted copy (both sides carry the installation's key).

#include "platform/dao/Dao.h"

#include <QString>
#include <functional>

namespace dao {

// Pages copied so far and pages in all, after each step.
using CopyProgress = std::function<void(int done, int total)>;

// Writes a copy of the open database into `target` (replacing a file of that name only once the copy
// is complete and verified as VerifyCopy does, and opened afresh with `key` with every page read back
// from the disk), keyed with `key`. Refused while a save is open. On any failure nothing is
// left at `target` beyond what was there before, and no partial file remains; partial files an earlier
// copy cut short left in that folder are removed first.
void BackupTo(Database& db, const QString& target, const QString& key, const CopyProgress& progress = {});

// Opens `file` read-only with `key` and checks that it is a copy of a database like `like`: the same
// schema version and, in each of the program's tables, the same columns (names and declared types, in
// order); and that the engine's integrity check passes. Throws with a clear description otherwise.
// Never writes to the file.
void VerifyCopy(const QString& file, const QString& key, const Database& like);

// Replaces the whole content of the open database with that of `source` (verified first), as one
// write of the open connection: the file is not swapped, its lock is kept, the connection stays open.
void RestoreFrom(Database& db, const QString& source, const QString& key, const CopyProgress& progress = {});

}  // namespace dao
