#pragma once
// One database file reached through SQLCipher, the stand-in for the old engine's database object.
// Table definitions and recordsets made on it are its children: closing it closes them, and a child
// used after that raises an error instead of touching a released connection.

#include <QString>
#include <vector>

struct sqlite3;

namespace jetprobe {

class DatabaseChild;

class Database {
public:
    Database() = default;
    virtual ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // An existing file only; it must read as a database.
    void Open(const QString& fileName, bool exclusive, bool readOnly);
    // A new file only: an existing one is never overwritten or reused.
    void Create(const QString& fileName, int options);
    void Close();
    bool IsOpen() const { return m_db != nullptr; }
    QString FileName() const { return m_fileName; }

    bool HasTable(const QString& name) const;
    void Execute(const QString& sql) const;

    sqlite3* Handle() const;   // raises when the database is not open
    [[noreturn]] void RaiseEngineError(int rc) const;

private:
    friend class DatabaseChild;
    void OpenHandle(const QString& fileName, int flags);

    sqlite3* m_db = nullptr;
    QString m_fileName;
    std::vector<DatabaseChild*> m_children;
};

class DatabaseChild {
public:
    explicit DatabaseChild(Database* database);
    virtual ~DatabaseChild();
    DatabaseChild(const DatabaseChild&) = delete;
    DatabaseChild& operator=(const DatabaseChild&) = delete;

protected:
    Database& Owner() const;               // raises once the database has been closed or released
    virtual void OnDatabaseClosing() {}    // drop whatever holds the connection

private:
    friend class Database;
    Database* m_database;
};

} // namespace jetprobe
