/*
 * Runs SQL text on an open connection and turns the engine's rows into typed values. Queries,
 * readers and single writes all go through prepare, which finds or compiles the statement in a
 * cache keyed by the SQL text, binds the parameters and starts the time limit. A Statement then
 * holds it until its destructor resets it for the next use. Recordsets step to the end at once,
 * while a Reader keeps its Statement and steps on demand; both convert columns through readValue.
 * Close empties the cache before it closes the connection.
 */
#include "platform/dao/Internal.h"

#include <sqlcipher/sqlite3.h>

#include <QElapsedTimer>
#include <QHash>
#include <cmath>
#include <cstdio>

namespace dao {

namespace {
// Dynamic SQL (criteria built from screen choices) must not grow the cache without bound.
constexpr int maxCachedStatements = 256;

// Exact names are compared first, without regard to case, then fragments: VARCHAR(50) contains
// CHAR and gives Text. An expression has no declared type, and an unlisted one such as
// NUMERIC(10,2) is treated alike: both give Null, which leaves the typing to byStorage.
FieldType declaredType(const char* decl)
{
    if (!decl) return FieldType::Null;
    const QByteArray t = QByteArray(decl).toUpper();
    if (t == "INTEGER" || t == "INT" || t == "LONG") return FieldType::Long;
    if (t == "DOUBLE" || t == "REAL" || t == "FLOAT") return FieldType::Double;
    if (t == "CURRENCY") return FieldType::Currency;
    // Must stay ahead of the fragment tests below, since DATETEXT also contains TEXT and would
    // become plain Text.
    if (t == "DATETEXT") return FieldType::Date;
    if (t == "YESNO") return FieldType::YesNo;
    if (t.contains("CHAR") || t.contains("TEXT") || t.contains("CLOB")) return FieldType::Text;
    return FieldType::Null;
}

// 'YYYY-MM-DD' read by hand: QDate::fromString goes through the general date parser, far too slow
// for a value read in every row.
QDate isoDate(const unsigned char* p, int n)
{
    auto digit = [&](int i) { return p[i] >= '0' && p[i] <= '9'; };
    // The length is tested first, so the fixed positions read afterwards lie within the text.
    if (n != 10 || p[4] != '-' || p[7] != '-') return {};
    for (int i : {0, 1, 2, 3, 5, 6, 8, 9})
        if (!digit(i)) return {};
    auto num = [&](int i, int len) {
        int v = 0;
        for (int k = 0; k < len; ++k) v = v * 10 + (p[i + k] - '0');
        return v;
    };
    // A well-formed but impossible date such as 2024-02-30 gives an invalid QDate here, which
    // readValue reports as an error.
    return QDate(num(0, 4), num(5, 2), num(8, 2));
}

// A column is read through its value, so the connection's lock is taken once per column, not for
// its type and again for its contents.
QString storedText(sqlite3_value* v)
{
    const auto* p = reinterpret_cast<const char*>(sqlite3_value_text(v));
    return QString::fromUtf8(p, sqlite3_value_bytes(v));
}

// Anything that is not an integer, a real or null, blobs included, is read as UTF-8 text.
Value byStorage(sqlite3_value* v)
{
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER: return Value(static_cast<long long>(sqlite3_value_int64(v)));
    case SQLITE_FLOAT: return Value(sqlite3_value_double(v));
    case SQLITE_NULL: return Value();
    default: return Value(storedText(v));
    }
}

// NULL stays Null whatever the column type. Where the storage does not fit the declared type, the
// value is not forced: it leaves the switch and is typed by storage, so text in a CURRENCY column
// comes back as Text and 2.5 in an INTEGER column as a Double.
Value readValue(sqlite3_stmt* st, int i, FieldType type, const QString& column)
{
    sqlite3_value* v = sqlite3_column_value(st, i);
    const int storage = sqlite3_value_type(v);
    if (storage == SQLITE_NULL) return Value();
    switch (type) {
    case FieldType::Currency:
        // Amounts are stored as whole ten-thousandths: 125000 is 12.5.
        if (storage == SQLITE_INTEGER) return Value(Importe::desdeDiezmilesimos(sqlite3_value_int64(v)));
        if (storage == SQLITE_FLOAT) {
            // Still ten-thousandths (an expression over amounts), to the nearest whole one.
            const double d = std::nearbyint(sqlite3_value_double(v));
            // Casting a double outside the 64-bit range is undefined, so it is refused first. The
            // upper bound is exclusive because 2^63 itself does not fit, and the negated test also
            // refuses a NaN.
            if (!(d >= -9223372036854775808.0 && d < 9223372036854775808.0))
                detail::raise(SQLITE_MISMATCH, QStringLiteral("Desbordamiento en el campo %1").arg(column));
            return Value(Importe::desdeDiezmilesimos(static_cast<std::int64_t>(d)));
        }
        break;
    case FieldType::YesNo:
        if (storage == SQLITE_INTEGER || storage == SQLITE_FLOAT) return Value(sqlite3_value_double(v) != 0);
        break;
    case FieldType::Date:
        if (storage == SQLITE_TEXT) {
            const QDate d = isoDate(sqlite3_value_text(v), sqlite3_value_bytes(v));
            if (!d.isValid())
                detail::raise(SQLITE_MISMATCH, QStringLiteral("La fecha '%1' del campo %2 no es válida")
                                                   .arg(storedText(v), column));
            return Value(d);
        }
        break;
    case FieldType::Double:
        if (storage == SQLITE_INTEGER || storage == SQLITE_FLOAT) return Value(sqlite3_value_double(v));
        break;
    case FieldType::Text:
        return Value(storedText(v));
    case FieldType::Long:
    case FieldType::Null:
        break;
    }
    return byStorage(v);
}

// Accepts what may follow the first statement: blanks and further semicolons. A trailing SQL
// comment counts as text and is refused.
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

// Called by the engine while a statement runs; a non-zero answer makes it stop with an interrupt
// error. With ms at 0 it never interrupts.
int progreso(void* p)
{
    auto* l = static_cast<Limite*>(p);
    return l->ms > 0 && l->reloj.hasExpired(l->ms) ? 1 : 0;
}
}

// A prepared statement and the shape of its result, read once.
struct Preparada {
    // Owned here and finalised by the destructor. Preparada is held through shared_ptr, so
    // dropping it from the cache while a reader is on it leaves the statement alive until that
    // reader ends.
    sqlite3_stmt* st = nullptr;
    QStringList names;
    QList<FieldType> types;  // from the declared types
    QHash<QString, int> byName;  // lower-case name -> first column of that name
    bool enUso = false;          // a reader (or an outer statement) is stepping through it
    ~Preparada() { sqlite3_finalize(st); }

    void leerForma()
    {
        names.clear();
        types.clear();
        byName.clear();
        const int n = sqlite3_column_count(st);
        for (int i = 0; i < n; ++i) {
            const QString name = QString::fromUtf8(sqlite3_column_name(st, i));
            names.append(name);
            types.append(declaredType(sqlite3_column_decltype(st, i)));
            const QString clave = name.toLower();
            // With SELECT a.id, b.id the name id leads to column 0; the second one can still be
            // read by its index.
            if (!byName.contains(clave)) byName.insert(clave, i);
        }
    }
};

struct Database::Cache {
    QHash<QString, std::shared_ptr<Preparada>> statements;
    // The engine keeps this object's address for its progress handler, so Close empties the cache
    // but does not destroy it.
    Limite limite;

    void clear() { statements.clear(); }
    ~Cache() { clear(); }
};

// A cached statement in use: reset and unbound when the operation ends, however it ends.
struct Database::Statement {
    sqlite3_stmt* st = nullptr;
    std::shared_ptr<Preparada> forma;
    Limite* limite = nullptr;
    Statement() = default;
    // A copy would reset and release the same statement a second time, perhaps while another user
    // steps through it.
    Statement(const Statement&) = delete;
    ~Statement()
    {
        // Still null when prepare threw before handing over a statement, so there is nothing to
        // release.
        if (!st) return;
        sqlite3_reset(st);
        // A reset keeps the bound values, so they are cleared apart; otherwise the cached
        // statement would hold on to the last texts.
        sqlite3_clear_bindings(st);
        forma->enUso = false;
        limite->ms = 0;
    }
};

namespace {
// Writes each type in the form readValue expects: amounts as whole ten-thousandths, Yes/No as 0 or
// 1, and dates as text, so 5 March 2024 becomes 2024-03-05.
int bindValue(sqlite3_stmt* st, int index, const Value& v)
{
    switch (v.type()) {
    case FieldType::Null: return sqlite3_bind_null(st, index);
    case FieldType::Long:
    case FieldType::YesNo: return sqlite3_bind_int64(st, index, v.toInt64());
    case FieldType::Double: return sqlite3_bind_double(st, index, v.toDouble());
    case FieldType::Currency: return sqlite3_bind_int64(st, index, v.toCurrency().diezmilesimos());
    case FieldType::Date: {
        const QDate d = v.toDate();
        char t[32];
        const int n = std::snprintf(t, sizeof t, "%04d-%02d-%02d", d.year(), d.month(), d.day());
        // SQLITE_TRANSIENT makes the engine take its own copy, needed because t is gone when this
        // function returns.
        return sqlite3_bind_text(st, index, t, n, SQLITE_TRANSIENT);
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
    // The engine calls progreso about every 1000 of its virtual machine steps, so the time limit
    // is checked during a long step and not just between rows.
    sqlite3_progress_handler(db_, 1000, progreso, &cache_->limite);
}

// Leaves in s a statement bound and ready for its first step. From the moment s.st is set, any
// throw is cleaned up by the destructor of s; before that, this method must finalise what it
// compiled.
void Database::prepare(Statement& s, const QString& sql, const Params& params)
{
    if (!db_) detail::raise(SQLITE_MISUSE, QStringLiteral("La base de datos no está abierta"));
    // The engine may end a transaction on its own (an interrupted or failed write). Whatever runs
    // after that would be written at once, outside the save that its caller believes still open.
    if (begun_ && sqlite3_get_autocommit(db_)) {
        // Autocommit is on when the engine has no transaction open, so together with begun_ it
        // shows that the transaction was lost.
        if (ws_ && ws_->MarkedFailed()) throw TransactionFailed();  // that fault has its report already
        detail::raiseLostTransaction();
    }
    std::shared_ptr<Preparada> p = cache_->statements.value(sql);
    // The same text while a reader still steps through it: a statement of its own, not cached.
    const bool propia = p && p->enUso;
    if (propia) p.reset();
    sqlite3_stmt* st = p ? p->st : nullptr;
    if (!st) {
        const QByteArray text = sql.toUtf8();
        const char* tail = nullptr;
        const int rc = sqlite3_prepare_v2(db_, text.constData(), int(text.size()) + 1, &st, &tail);
        if (rc != SQLITE_OK) fail(rc);
        // Text that is empty or holds only SQL comments compiles without an error but yields no
        // statement.
        if (!st) detail::raise(SQLITE_MISUSE, QStringLiteral("La instrucción SQL está vacía"));
        // The engine compiles just the first statement, so a second one would be dropped without
        // notice. Nothing owns st yet, hence the explicit finalise.
        if (!onlyBlanks(tail)) {
            sqlite3_finalize(st);
            detail::raise(SQLITE_MISUSE, QStringLiteral("Hay texto después del final de la instrucción SQL"));
        }
        p = std::make_shared<Preparada>();
        p->st = st;
        p->leerForma();
        if (!propia) {
            // When 256 texts are held, the next new one empties the whole cache and becomes its
            // sole entry. Statements in use survive through their own shared_ptr.
            if (cache_->statements.size() >= maxCachedStatements) cache_->clear();
            cache_->statements.insert(sql, p);
        }
    }
    p->enUso = true;
    s.st = st;
    s.forma = p;
    s.limite = &cache_->limite;
    const int count = sqlite3_bind_parameter_count(st);
    // Parameter indexes start at 1, so slot 0 stays unused: two parameters need three slots.
    std::vector<bool> bound(size_t(count) + 1, false);
    for (const auto& [name, value] : params) {
        // The name is looked up with its prefix, as in :id. A name repeated in the SQL has one
        // index, so a single value serves all its places.
        const int index = sqlite3_bind_parameter_index(st, name.toUtf8().constData());
        if (index == 0)
            detail::raise(SQLITE_RANGE, QStringLiteral("La instrucción SQL no tiene el parámetro %1").arg(name));
        const int rc = bindValue(st, index, value);
        if (rc != SQLITE_OK) fail(rc);
        bound[size_t(index)] = true;
    }
    // The engine would take an unbound parameter as NULL, and a comparison with it would quietly
    // match nothing; it is reported instead. A nameless one is reported by its number.
    for (int i = 1; i <= count; ++i)
        if (!bound[size_t(i)]) {
            const char* n = sqlite3_bind_parameter_name(st, i);
            detail::raise(SQLITE_RANGE, QStringLiteral("Falta el valor del parámetro %1")
                                            .arg(n ? QString::fromUtf8(n) : QString::number(i)));
        }
    cache_->limite.ms = timeout_ > 0 ? qint64(timeout_) * 1000 : 0;
    // Started last, so compiling and binding do not count against the limit. It is not paused
    // between a reader's steps, so the caller's own work on each row counts too.
    cache_->limite.reloj.start();
}

std::unique_ptr<Recordset> Database::OpenRecordset(const QString& sql, const Params& params,
                                                   const ColumnTypes& types)
{
    Statement s;
    prepare(s, sql, params);
    sqlite3_stmt* st = s.st;
    // A changed schema re-prepares the statement underneath; its shape is read again then.
    if (sqlite3_column_count(st) != s.forma->names.size()) s.forma->leerForma();
    auto rs = std::unique_ptr<Recordset>(new Recordset);
    rs->names_ = s.forma->names;
    rs->types_ = s.forma->types;
    rs->byName_ = s.forma->byName;
    for (const auto& [col, given] : types) {
        const int i = rs->byName_.value(col.toLower(), -1);
        // Changes this recordset's own list, not the cached shape. A name that is not in the
        // result is ignored.
        if (i >= 0) rs->types_[i] = given;
    }
    const int n = int(rs->names_.size());
    for (;;) {
        const int rc = sqlite3_step(st);
        if (rc == SQLITE_DONE) break;
        // The rows read so far are discarded with rs, so a caller never receives a partial result.
        if (rc != SQLITE_ROW) fail(rc);
        QList<Value> row;
        row.reserve(n);
        for (int i = 0; i < n; ++i) row.append(readValue(st, i, rs->types_.at(i), rs->names_.at(i)));
        rs->rows_.append(std::move(row));
    }
    return rs;
}

// Keeps the statement in use for the reader's whole life, with its own copies of names and types
// so that the given types do not touch the cached shape.
struct Reader::Estado {
    Database::Statement s;
    QStringList names;
    QList<FieldType> types;
    QHash<QString, int> byName;
    QString path;
    sqlite3* db = nullptr;
};

std::unique_ptr<Reader> Database::OpenReader(const QString& sql, const Params& params, const ColumnTypes& types)
{
    auto e = std::make_unique<Reader::Estado>();
    prepare(e->s, sql, params);
    if (sqlite3_column_count(e->s.st) != e->s.forma->names.size()) e->s.forma->leerForma();
    e->names = e->s.forma->names;
    e->types = e->s.forma->types;
    e->byName = e->s.forma->byName;
    for (const auto& [col, given] : types) {
        const int i = e->byName.value(col.toLower(), -1);
        if (i >= 0) e->types[i] = given;
    }
    e->path = path_;
    e->db = db_;
    auto r = std::unique_ptr<Reader>(new Reader(std::move(e)));
    // The first step is taken here, so an empty result is at EOF at once and a failing query
    // throws from OpenReader.
    r->step();
    return r;
}

Reader::Reader(std::unique_ptr<Estado> e) : e_(std::move(e)) {}
Reader::~Reader() = default;

void Reader::step()
{
    const int rc = sqlite3_step(e_->s.st);
    if (rc == SQLITE_ROW) return;
    // Set before the error is raised, so a reader that failed counts as finished and cannot be
    // stepped again.
    eof_ = true;
    if (rc != SQLITE_DONE) detail::raiseEngine(e_->db, rc, e_->path);
}

void Reader::MoveNext()
{
    if (eof_) detail::raise(SQLITE_MISUSE, QStringLiteral("No hay un registro activo"));
    step();
}

int Reader::FieldCount() const { return int(e_->names.size()); }
QString Reader::FieldName(int i) const { return e_->names.at(i); }
int Reader::indexOf(const QString& name) const { return e_->byName.value(name.toLower(), -1); }

Value Reader::Fields(const QString& name) const
{
    const int i = indexOf(name);
    if (i < 0) detail::raise(SQLITE_NOTFOUND, QStringLiteral("No se encontró el campo %1 en esta consulta").arg(name));
    return Fields(i);
}

Value Reader::Fields(int index) const
{
    if (index < 0 || index >= e_->names.size())
        detail::raise(SQLITE_NOTFOUND, QStringLiteral("No existe el campo número %1 en esta consulta").arg(index));
    if (eof_) detail::raise(SQLITE_MISUSE, QStringLiteral("No hay un registro activo"));
    // Converted from the engine's current row at each call; once MoveNext has run, the earlier row
    // can no longer be read.
    return readValue(e_->s.st, index, e_->types.at(index), e_->names.at(index));
}

int Database::Execute(const QString& sql, const Params& params)
{
    Statement s;
    prepare(s, sql, params);
    // A write of its own, outside a save, is refused as a save is when the file has moved.
    if (!begun_ && !sqlite3_stmt_readonly(s.st)) {
        // Comes before the first step, so a refused write has changed nothing.
        const Error e = detail::checkNotMoved(db_, path_);
        if (e.Number != 0) detail::raise(e.Number, e.Description);
    }
    int rc;
    // Rows the statement returns are discarded, but it must be stepped to its end for its work to
    // be complete.
    while ((rc = sqlite3_step(s.st)) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE) fail(rc);
    return sqlite3_changes(db_);
}

void Database::Close()
{
    if (cache_) cache_->clear();
    if (db_) {
        // A statement still held by a reader does not make this call fail: the engine puts off the
        // real close until that statement is finalised. The null handle makes a second Close
        // harmless and later calls to prepare throw.
        sqlite3_close_v2(db_);
        db_ = nullptr;
    }
}

}  // namespace dao
