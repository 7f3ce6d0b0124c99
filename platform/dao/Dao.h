#pragma once
// DAO-shaped access to the one SQLCipher database file.
// Values always travel as bound parameters; recordsets are read fully into memory when opened (a
// Reader steps through a long list instead).
//
// Field types come from the declared column types of the schema:
//   INTEGER -> Long, DOUBLE -> Double, CURRENCY -> Currency (Importe), DATETEXT -> Date,
//   YESNO -> Yes/No, VARCHAR(n) / TEXT -> Text.
// A column that is an expression (an aggregate, a join of texts, a constant) has no declared type and
// is typed by what SQLite stored: integer -> Long, real -> Double, text -> Text, null -> Null.
// Where that is not the right type, the caller names it in the column types of OpenRecordset:
//   db->OpenRecordset("SELECT SUM(importecobrado) AS suma FROM ingresos WHERE idcredito = :id",
//                     {{":id", id}}, {{"suma", dao::FieldType::Currency}});
//
// Every failure throws dao::Exception carrying the errors of that failure; the same errors are left
// in DBEngine::Errors(). Numbers are SQLite's extended result codes (layer faults use the nearest code:
// SQLITE_MISUSE for a wrong call order, SQLITE_NOTFOUND for an unknown field, SQLITE_MISMATCH for a
// value that does not convert).

#include "platform/types/Importe.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <utility>
#include <variant>
#include <vector>

struct sqlite3;

namespace dao {

enum class FieldType { Null, Long, Double, Currency, Date, Text, YesNo };

// A typed value as the declared column type gives it (Long, Double, Currency, Date, Text, Yes/No) or Null.
class Value {
public:
    Value() = default;  // Null
    Value(int v) : type_(FieldType::Long), data_(std::int64_t(v)) {}
    Value(long v) : type_(FieldType::Long), data_(std::int64_t(v)) {}
    Value(long long v) : type_(FieldType::Long), data_(std::int64_t(v)) {}
    Value(double v) : type_(FieldType::Double), data_(v) {}
    Value(Importe v) : type_(FieldType::Currency), data_(v) {}
    Value(const QDate& v);  // an invalid date is Null
    Value(const QString& v) : type_(FieldType::Text), data_(v) {}
    Value(const char* v) : Value(QString::fromUtf8(v)) {}
    Value(bool v) : type_(FieldType::YesNo), data_(std::int64_t(v ? 1 : 0)) {}

    FieldType type() const { return type_; }
    bool isNull() const { return type_ == FieldType::Null; }

    // Conversions throw dao::Exception on Null or a value that does not convert
    // (a Long outside 32 bits, text that is not a number), as the old runtime raised an error.
    // Numbers in text use the point as decimal separator; Double to a whole number rounds half to even.
    std::int32_t toLong() const;
    std::int64_t toInt64() const;
    double toDouble() const;
    Importe toCurrency() const;
    QDate toDate() const;    // also reads "yyyy-MM-dd" and "dd/MM/yyyy" text
    bool toBool() const;     // any non-zero value is True
    // Text of the value; Null gives "" (the Jet idiom `col & ""`). Dates "dd/MM/yyyy", amounts and
    // numbers with a point and no trailing zeros, Yes/No "Verdadero"/"Falso".
    QString toText() const;

    friend bool operator==(const Value& a, const Value& b) { return a.type_ == b.type_ && a.data_ == b.data_; }

private:
    friend class Recordset;
    friend class Database;
    FieldType type_ = FieldType::Null;
    std::variant<std::monostate, std::int64_t, double, Importe, QDate, QString> data_;
};

// Named parameters, e.g. {{":id", 5}, {":hoy", hoy}}. Every parameter of the statement must be given.
using Params = std::vector<std::pair<QString, Value>>;
// Types for result columns that have no declared type (see the top of this file).
using ColumnTypes = std::vector<std::pair<QString, FieldType>>;

struct Error {
    long Number = 0;      // SQLite's extended result code, or our own for non-engine faults
    QString Description;  // plain Spanish for the common cases
};

// Thrown by every failing operation, after the engine's error list was filled.
// Carries the errors of its own operation, so a report never shows stale errors of an earlier one.
class Exception : public std::runtime_error {
public:
    explicit Exception(const QString& description, long number = 0);
    explicit Exception(QList<Error> errors);
    long number() const { return errors_.isEmpty() ? 0 : errors_.first().Number; }
    QString description() const { return errors_.isEmpty() ? QString() : errors_.first().Description; }
    const QList<Error>& errors() const { return errors_; }

private:
    QList<Error> errors_;
};

// Thrown by CommitTrans when a fault was reported while the transaction was open, and by any statement
// once the engine itself ended such a transaction: it has already been rolled back and the fault
// already reported.
class TransactionFailed : public Exception {
public:
    TransactionFailed();
};

class Recordset {
public:
    // An in-memory recordset over the given rows (one value per name in each row), positioned on the
    // first row. For reports fed without a query and for tests.
    static std::unique_ptr<Recordset> fromRows(const QStringList& names, const QList<QList<Value>>& rows);

    bool AtEOF() const { return pos_ >= rows_.size(); }
    bool AtBOF() const { return rows_.isEmpty(); }
    void MoveNext();  // at EOF throws
    void MoveFirst() { pos_ = 0; }
    int RecordCount() const { return int(rows_.size()); }
    int FieldCount() const { return int(names_.size()); }
    QString FieldName(int i) const { return names_.at(i); }
    FieldType FieldTypeOf(int i) const { return types_.at(i); }
    bool HasField(const QString& name) const { return indexOf(name) >= 0; }
    // Field of the current row by name, without regard to case (the first column of that name).
    // Unknown name or no current row throws.
    Value Fields(const QString& name) const;
    Value Fields(int index) const;
    Value operator[](const QString& name) const { return Fields(name); }
    // A value of any row, wherever the current one is (a layout that reads its rows ahead).
    Value ValueAt(int row, int index) const { return rows_.at(row).at(index); }
    int indexOf(const QString& name) const;

private:
    friend class Database;
    QStringList names_;
    QList<FieldType> types_;  // declared (or given) type per column; Null when typed by storage
    QHash<QString, int> byName_;
    QList<QList<Value>> rows_;
    qsizetype pos_ = 0;
};

class Database;

// A forward-only reader for the long lists: positioned on the first row when opened, each row read
// from the engine as the caller steps to it, nothing copied first. It holds its statement until it is
// destroyed, so it is read through at once, never kept while saves run. Fields as in Recordset.
class Reader {
public:
    ~Reader();
    bool AtEOF() const { return eof_; }
    void MoveNext();  // at EOF throws
    int FieldCount() const;
    QString FieldName(int i) const;
    bool HasField(const QString& name) const { return indexOf(name) >= 0; }
    Value Fields(const QString& name) const;
    Value Fields(int index) const;
    Value operator[](const QString& name) const { return Fields(name); }
    int indexOf(const QString& name) const;

private:
    friend class Database;
    struct Estado;
    explicit Reader(std::unique_ptr<Estado> e);
    void step();
    std::unique_ptr<Estado> e_;
    bool eof_ = false;
};

class Workspace;

class Database {
public:
    ~Database();
    std::unique_ptr<Recordset> OpenRecordset(const QString& sql, const Params& params = {},
                                             const ColumnTypes& types = {});
    // The same query read row by row (see Reader).
    std::unique_ptr<Reader> OpenReader(const QString& sql, const Params& params = {}, const ColumnTypes& types = {});
    // Runs exactly one statement; answers the rows it changed. Any constraint failure throws, and so does
    // a write outside a transaction to a file moved or deleted since it was opened.
    int Execute(const QString& sql, const Params& params = {});
    // Seconds a statement may run before it is interrupted (0: no limit).
    void SetQueryTimeout(int seconds) { timeout_ = seconds; }
    int QueryTimeout() const { return timeout_; }
    // Finalises the cached statements and closes the file; may be called twice.
    void Close();
    bool IsOpen() const { return db_ != nullptr; }
    QString Name() const { return path_; }
    Workspace* workspace() const { return ws_; }
    sqlite3* handle() const { return db_; }

private:
    friend class Workspace;
    friend class Reader;
    Database();
    struct Cache;
    struct Statement;
    void attach(sqlite3* db, const QString& path);
    void prepare(Statement& s, const QString& sql, const Params& params);
    [[noreturn]] void fail(int rc) const;
    sqlite3* db_ = nullptr;
    QString path_;
    int timeout_ = 60;
    Workspace* ws_ = nullptr;
    bool begun_ = false;  // inside the workspace's open transaction
    std::unique_ptr<Cache> cache_;
};

class Workspace {
public:
    ~Workspace();
    QString Name() const { return name_; }
    QString UserName() const { return user_; }
    // Opens an existing file (never creates one), keyed with `password` (empty: a plain file).
    // `exclusive` locks the file for the whole run at once; the first read happens here, so a missing
    // file, a wrong password or a file in use by another program fails inside this call. So does, before
    // anything is written, a file that is not a Fiduna database (empty, or without the program's seven
    // tables) and, unless `readOnly`, a file or folder that cannot be written (every save would fail).
    Database* OpenDatabase(const QString& path, bool exclusive, bool readOnly, const QString& password);
    // BEGIN IMMEDIATE; a nested call throws, and so does a file renamed, moved or deleted since it was
    // opened (its saves would go to a file nobody sees again).
    void BeginTrans();
    // COMMIT. When the transaction was marked failed it rolls back and throws TransactionFailed.
    // When COMMIT itself fails the transaction stays open for the caller's Rollback.
    // When the engine ended the transaction by itself (an interrupted or failed write), nothing of it
    // was kept: CommitTrans throws, and so does every statement until the caller's Rollback.
    void CommitTrans();
    void Rollback();     // only while a transaction is open; otherwise does nothing; never throws
    bool InTransaction() const { return inTrans_; }
    // Called by the error report: the open transaction must not commit.
    void MarkFailed() { if (inTrans_) failed_ = true; }
    bool MarkedFailed() const { return failed_; }
    // Rolls back what is open and closes every database of the workspace; may be called twice.
    // The objects stay valid until DBEngine::releaseWorkspace.
    void Close();

private:
    friend class DBEngine;
    Workspace() = default;
    void endTransaction();
    QString name_, user_;
    std::vector<std::unique_ptr<Database>> dbs_;
    bool inTrans_ = false;
    bool failed_ = false;
};

class DBEngine {
public:
    // User, password and type are kept for the call's shape only: SQLite has no user security.
    static Workspace* CreateWorkspace(const QString& name, const QString& user, const QString& password,
                                      int type = 2);
    // The errors of the last failing operation (replaced when the next operation fails, or cleared).
    static const QList<Error>& Errors();
    static void clearErrors();
    // Every open workspace (the error report marks their transactions failed).
    static QList<Workspace*> workspaces();
    // Closes and frees the workspace and its databases.
    static void releaseWorkspace(Workspace* ws);
};

}  // namespace dao
