#pragma once
// One prepared statement, finalized when it goes out of scope.

#include <QString>

struct sqlite3_stmt;

namespace jetprobe {

class Database;

class Statement {
public:
    Statement(const Database& db, const QString& sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    void Bind(int index, const QString& text);
    bool Step();   // true while a row is there
    QString Text(int column) const;

private:
    const Database& m_db;
    sqlite3_stmt* m_stmt = nullptr;
};

} // namespace jetprobe
