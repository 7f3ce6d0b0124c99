#pragma once
// The text rules of the old engine that SQLite lacks, registered on every connection:
//   jet_amp(a, b)    the Null-tolerant join `&`: Null only when both are Null
//   jet_instr(h, n)  InStr with text compare: 1-based position ignoring case, 0 when absent, Null on Null
//   COLLATE JETTEXT  ignores case; an accented letter weighs as its base letter (the plain one first
//                    on a tie); Ñ sorts after N
// The schema never names them, so the file still opens in plain SQLite tools.

#include <QString>
#include <QStringView>

struct sqlite3;

namespace dao {

QString jetFold(QStringView s);                     // upper case, character by character
int jetCompare(QStringView a, QStringView b);      // <0, 0, >0 as COLLATE JETTEXT
int registerJetText(sqlite3* db);                  // SQLite result code

}  // namespace dao
