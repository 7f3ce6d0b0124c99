#pragma once
// The option and type numbers that the check's callers pass, with the values the old engine gave them.

namespace jetprobe {

inline constexpr int dbVersion40 = 64;         // file-format option of CreateDatabase
inline constexpr short dbLong = 4;             // 32-bit integer field
inline constexpr short dbText = 10;            // text field with a maximum length
inline constexpr int dbUpdatableField = 32;    // field attribute
inline constexpr int dbOpenTable = 1;          // table-type recordset

} // namespace jetprobe
