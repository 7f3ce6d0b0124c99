#pragma once
// Runs a report: every hook once per band instance, pages laid out, a finished Document.
//
// Order: ReportStart; page 1 with the report header and the page header; for each record the group
// header when the group's value changes, the Detail, and the group footer when the next record is of
// another group (so a footer is formatted before the next record's Detail); the report footer; the last
// page footer. A band that does not fit above the page footer's reserved place moves to a new page with
// a fresh page header; new-page-after leaves no empty page at the end. Without a data source the report
// runs one pass with no current record.
//
// A fault inside a trapped hook is reported once (with the hook's origin text, from inside the handler)
// and the run stops with Aborted: a document with missing amounts is never shown. A fault inside an
// untrapped hook leaves the run as it is, for the opener's own trap.

#include "platform/report/Document.h"
#include "platform/report/Report.h"

#include <functional>
#include <stdexcept>

namespace report {

class Aborted : public std::runtime_error {
public:
    explicit Aborted(const QString& origin) : std::runtime_error(origin.toStdString()), origin_(origin) {}
    const QString& origin() const { return origin_; }

private:
    QString origin_;
};

class Engine {
public:
    // Called inside the catch block of the failing hook, so it can read the fault being handled.
    using ErrorReporter = std::function<void(const QString& origin)>;

    explicit Engine(ErrorReporter reporter = {}) : reporter_(std::move(reporter)) {}
    Document run(Report& report) const;

private:
    ErrorReporter reporter_;
};

}  // namespace report
