#pragma once
// Output formats of report fields.

#include "platform/dao/Dao.h"

#include <QString>

namespace report {

// Text of a value under an output format:
//   zero padding "00", "000", "000000", "0000000", "0000000000" (more digits print in full),
//   "dd/mm/yyyy", "0.00", "#,##0.00" and "$#,##0.00" (point for decimals, comma for thousands).
// Text values print as they are, Null prints empty, an empty format gives the plain text.
// A format that is not one of these throws std::invalid_argument (a layout fault, not the operator's).
QString formatValue(const dao::Value& value, const QString& format);

// True for the formats formatValue knows (and the empty one).
bool isKnownFormat(const QString& format);

}  // namespace report
