#include "platform/dao/Internal.h"

#include <sqlcipher/sqlite3.h>

#include <QElapsedTimer>
#include <QHash>

namespace dao {

namespace {
// Dynamic SQL (criteria built from screen choices) must not grow the cache without bound.
constexpr int maxCachedStatements = 256;

FieldType declaredType(const char* decl)
{
    if (!decl) return FieldType::Null;
    const QByteArray t = QByteArray(decl).toUpper();
    if (t == "INTEGER" || t == "INT" || t == "LONG") return FieldType::Long;
    if (t == "DOUBLE" || t == "REAL" || t == "FLOAT") return FieldType::Double;
    if (t == "CURRENCY") return FieldType::Currency;
    if (t == "DATETEXT") return FieldType::Date;
    if (t == "YESNO") return FieldType::YesNo;
    if (t.contains("CHAR") || t.contains("TEXT") || t.contains("CLOB")) return FieldType::Text;
    return FieldType::Null;
}

QString storedText(sqlite3_stmt* st, int i)
{
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st, i));
    return QString::fromUtf8(p, sqlite3_column_bytes(st, i));
}

Value byStorage(sqlite3_stmt* st, int i)
{
    switch (sqlite3_column_type(st, i)) {
    case SQLITE_INTEGER: return Value(static_cast<long long>(sqlite3_column_int64(st, i)));
    case SQLITE_FLOAT: return Value(sqlite3_column_double(st, i));
    case SQLITE_NULL: return Value();
    default: return Value(storedText(st, i));
    }
}

Value readValue(sqlite3_stmt* st, int i, FieldType type, const QString& column)
{
    const int storage = sqlite3_column_type(st, i);
    if (storage == SQLITE_NULL) return Value();
    switch (type) {
    case FieldType::Currency:
        if (storage == SQLITE_INTEGER) return Value(Importe::desdeDiezmilesimos(sqlite3_column_int64(st, i)));
        if (storage == SQLITE_FLOAT) return Value(sqlite3_column_double(st, i)).toCurrency();
        break;
    case FieldType::YesNo:
        if (storage == SQLITE_INTEGER || storage == SQLITE_FLOAT) return Value(sqlite3_column_double(st, i) != 0);
        break;
    case FieldType::Date:
        if (storage == SQLITE_TEXT) {
            const QString t = storedText(st, i);
            const QDate d = QDate::fromString(t, QStringLiteral("yyyy-MM-dd"));
            if (!d.isValid())
                detail::raise(SQLITE_MISMATCH,
                              QStringLiteral("La fecha '%1' del campo %2 no es válida").arg(t, column));
            return Value(d);
        }
        break;
    case FieldType::Double:
        if (storage == SQLITE_INTEGER || storage == SQLITE_FLOAT) return Value(sqlite3_column_double(st, i));
        break;
    case FieldType::Text:
        return Value(storedText(st, i));
    case FieldType::Long:
    case FieldType::Null:
        break;
    }
    return byStorage(st, i);
}

bool onlyBlanks(const char* tail)
{
    for (; tail && *tail; ++tail)
        if (*tail != ' ' && *tail != '\t' && *tail != '\r' && *tail != '\n' && *tail != ';') return false;
    return true;
}
}

namespace {
// The query time-out: the progress handler interrupts a statement that runs past it.
struct Limite {
    QElapsedTimer reloj;
    qint64 ms = 0;
};

int progreso(void* p)
{
    auto* l = static_cast<Limite*>(p);
    return l->ms > 0 && l->reloj.hasExpired(l->ms) ? 1 : 0;
}
}

struct Database::Cache {
    QHash<QString, sqlite3_stmt*> statements;
    Limite limite;

    void clear()
    {
        for (sqlite3_stmt* st : std::as_const(statements)) sqlite3_finalize(st);
        statements.clear();
    }
    ~Cache() { clear(); }
};

// A cached statement in use: reset and unbound when the operation ends, however it ends.
struct Database::Statement {
    sqlite3_stmt* st = nullptr;
    Limite* limite = nullptr;
    Statement() = default;
    Statement(const Statement&) = delete;
    ~Statement()
    {
        if (!st) return;
        sqlite3_reset(st);
        sqlite3_clear_bindings(st);
        limite->ms = 0;
    }
};

namespace {
int bindValue(sqlite3_stmt* st, int index, const Value& v)
{
    switch (v.type()) {
    case FieldType::Null: return sqlite3_bind_null(st, index);
    case FieldType::Long:
    case FieldType::YesNo: return sqlite3_bind_int64(st, index, v.toInt64());
    case FieldType::Double: return sqlite3_bind_double(st, index, v.toDouble());
    case FieldType::Currency: return sqlite3_bind_int64(st, index, v.toCurrency().diezmilesimos());
    case FieldType::Date: {
        const QByteArray t = v.toDate().toString(QStringLiteral("yyyy-MM-dd")).toUtf8();
        return sqlite3_bind_text(st, index, t.constData(), int(t.size()), SQLITE_TRANSIENT);
    }
    case FieldType::Text: {
        const QByteArray t = v.toText().toUtf8();
        return sqlite3_bind_text(st, index, t.constData(), int(t.size()), SQLITE_TRANSIENT);
    }
    }
    return SQLITE_MISUSE;
}
}

Database::Database() = default;
Database::~Database() { Close(); }

void Database::fail(int rc) const { detail::raiseEngine(db_, rc, path_); }

void Database::attach(sqlite3* db, const QString& path)
{
    db_ = db;
    path_ = path;
    cache_ = std::make_unique<Cache>();
    sqlite3_progress_handler(db_, 1000, progreso, &cache_->limite);
}

void Database::prepare(Statement& s, const QString& sql, const Params& params)
{
    if (!db_) detail::raise(SQLITE_MISUSE, QStringLiteral("La base de datos no está abierta"));
    sqlite3_stmt* st = cache_->statements.value(sql, nullptr);
    if (!st) {
        const QByteArray text = sql.toUtf8();
        const char* tail = nullptr;
        const int rc = sqlite3_prepare_v2(db_, text.constData(), int(text.size()) + 1, &st, &tail);
        if (rc != SQLITE_OK) fail(rc);
        if (!st) detail::raise(SQLITE_MISUSE, QStringLiteral("La instrucción SQL está vacía"));
        if (!onlyBlanks(tail)) {
            sqlite3_finalize(st);
            detail::raise(SQLITE_MISUSE, QStringLiteral("Hay texto después del final de la instrucción SQL"));
        }
        if (cache_->statements.size() >= maxCachedStatements) cache_->clear();
        cache_->statements.insert(sql, st);
    }
    s.st = st;
    s.limite = &cache_->limite;
    const int count = sqlite3_bind_parameter_count(st);
    std::vector<bool> bound(size_t(count) + 1, false);
    for (const auto& [name, value] : params) {
        const int index = sqlite3_bind_parameter_index(st, name.toUtf8().constData());
        if (index == 0)
            detail::raise(SQLITE_RANGE, QStringLiteral("La instrucción SQL no tiene el parámetro %1").arg(name));
        const int rc = bindValue(st, index, value);
        if (rc != SQLITE_OK) fail(rc);
        bound[size_t(index)] = true;
    }
    for (int i = 1; i <= count; ++i)
        if (!bound[size_t(i)]) {
            const char* n = sqlite3_bind_parameter_name(st, i);
            detail::raise(SQLITE_RANGE, QStringLiteral("Falta el valor del parámetro %1")
                                            .arg(n ? QString::fromUtf8(n) : QString::number(i)));
        }
    cache_->limite.ms = timeout_ > 0 ? qint64(timeout_) * 1000 : 0;
    cache_->limite.reloj.start();
}

std::unique_ptr<Recordset> Database::OpenRecordset(const QString& sql, const Params& params,
                                                   const ColumnTypes& types)
{
    Statement s;
    prepare(s, sql, params);
    sqlite3_stmt* st = s.st;
    auto rs = std::unique_ptr<Recordset>(new Recordset);
    const int n = sqlite3_column_count(st);
    for (int i = 0; i < n; ++i) {
        const QString name = QString::fromUtf8(sqlite3_column_name(st, i));
        FieldType t = declaredType(sqlite3_column_decltype(st, i));
        for (const auto& [col, given] : types)
            if (col.compare(name, Qt::CaseInsensitive) == 0) t = given;
        rs->names_.append(name);
        rs->types_.append(t);
        if (!rs->byName_.contains(name.toLower())) rs->byName_.insert(name.toLower(), i);
    }
    for (;;) {
        const int rc = sqlite3_step(st);
        if (rc == SQLITE_DONE) break;
        if (rc != SQLITE_ROW) fail(rc);
        QList<Value> row;
        row.reserve(n);
        for (int i = 0; i < n; ++i) row.append(readValue(st, i, rs->types_.at(i), rs->names_.at(i)));
        rs->rows_.append(std::move(row));
    }
    return rs;
}

int Database::Execute(const QString& sql, const Params& params)
{
    Statement s;
    prepare(s, sql, params);
    int rc;
    while ((rc = sqlite3_step(s.st)) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE) fail(rc);
    return sqlite3_changes(db_);
}

void Database::Close()
{
    if (cache_) cache_->clear();
    if (db_) {
        sqlite3_close_v2(db_);
        db_ = nullptr;
    }
}

}  // namespace dao
