#pragma once
// The one failure the database layer raises (besides std::bad_alloc for memory).

#include <QString>

namespace jetprobe {

struct EngineError {
    // Where the failure arose; the check tells an engine error from an engine that never started.
    enum Source { FromEngine = 0, Misuse = 1, EngineNotStarted = 2000 };

    int source = FromEngine;
    bool hasInfo = true;   // false when the engine gave no number and no description
    int number = 0;        // SQLite's extended result code, or 0 for the layer's own checks
    QString description;
};

// Names enter SQL quoted, so a name can never become part of the statement.
QString QuoteName(const QString& name);

} // namespace jetprobe
