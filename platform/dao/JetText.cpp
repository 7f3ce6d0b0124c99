/*
 * Gives SQLite text functions and a collation that ignore case and sort Spanish letters.
 * `registerJetText` installs them on a connection, which must happen before any SQL there uses
 * them. `jet_instr` searches through `jetFold`, while the `JETTEXT` collation orders through
 * `jetCompare`.
 */
#include "platform/dao/JetText.h"

#include <sqlcipher/sqlite3.h>

#include <vector>

namespace dao {

namespace {
QString textoDe(sqlite3_value* v)
{
    const auto* p = reinterpret_cast<const char*>(sqlite3_value_text(v));
    return QString::fromUtf8(p, sqlite3_value_bytes(v));
}

void jetAmp(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    const bool aNulo = sqlite3_value_type(argv[0]) == SQLITE_NULL;
    const bool bNulo = sqlite3_value_type(argv[1]) == SQLITE_NULL;
    // Null only if both sides are; otherwise a null counts as empty, so 'A' with NULL gives 'A'.
    if (aNulo && bNulo) {
        sqlite3_result_null(ctx);
        return;
    }
    QByteArray r;
    if (!aNulo) r.append(reinterpret_cast<const char*>(sqlite3_value_text(argv[0])), sqlite3_value_bytes(argv[0]));
    if (!bNulo) r.append(reinterpret_cast<const char*>(sqlite3_value_text(argv[1])), sqlite3_value_bytes(argv[1]));
    sqlite3_result_text(ctx, r.constData(), int(r.size()), SQLITE_TRANSIENT);
}

void jetInstr(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    const QString h = textoDe(argv[0]);
    const QString n = textoDe(argv[1]);
    // Tested before the empty needle, so two empty texts give 0, not 1.
    if (h.isEmpty()) {
        sqlite3_result_int(ctx, 0);
        return;
    }
    if (n.isEmpty()) {
        sqlite3_result_int(ctx, 1);
        return;
    }
    // Positions count from 1, and a failed search turns -1 into 0. `jetFold` maps character by
    // character, so positions hold for the original text: 'ñ' in 'Año' gives 2.
    sqlite3_result_int64(ctx, jetFold(h).indexOf(jetFold(n)) + 1);
}

int jetCollation(void*, int na, const void* a, int nb, const void* b)
{
    return jetCompare(QString::fromUtf8(static_cast<const char*>(a), na),
                      QString::fromUtf8(static_cast<const char*>(b), nb));
}

// Primary weight: the upper-case base letter, doubled so Ñ fits between N and O.
// Secondary weight: the accent (0 for none), which only breaks ties.
struct Peso {
    int primario;
    int secundario;
};

Peso peso(QChar c)
{
    QChar u = c.toUpper();
    // Caught before decomposition, which would make it an accented N. N is 156, Ñ 157 and O 158.
    if (u == u'Ñ') return {int(u'N') * 2 + 1, 0};
    int acento = 0;
    if (u.decompositionTag() == QChar::Canonical) {
        const QString d = u.decomposition();
        if (d.size() >= 2) {
            acento = d.at(1).unicode();
            u = d.at(0).toUpper();
        }
    }
    return {int(u.unicode()) * 2, acento};
}
}

QString jetFold(QStringView s)
{
    QString r;
    r.reserve(s.size());
    for (QChar c : s) r.append(c.toUpper());
    return r;
}

// Base letters decide first, then length, and the first accent difference last. "Álamo" precedes
// "Alba" because a < b at the third letter. Texts differing only in case compare equal. Indexes
// built with `JETTEXT` store this order, so changing it means rebuilding them.
int jetCompare(QStringView a, QStringView b)
{
    const qsizetype n = std::min(a.size(), b.size());
    int desempate = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const Peso pa = peso(a[i]), pb = peso(b[i]);
        if (pa.primario != pb.primario) return pa.primario < pb.primario ? -1 : 1;
        if (!desempate && pa.secundario != pb.secundario) desempate = pa.secundario < pb.secundario ? -1 : 1;
    }
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    return desempate;
}

int registerJetText(sqlite3* db)
{
    // SQLITE_DETERMINISTIC promises that equal arguments give equal results; the functions must
    // not come to depend on anything else.
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    int rc = sqlite3_create_function(db, "jet_amp", 2, flags, nullptr, jetAmp, nullptr, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_create_function(db, "jet_instr", 2, flags, nullptr, jetInstr, nullptr, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_create_collation(db, "JETTEXT", SQLITE_UTF8, nullptr, jetCollation);
    return rc;
}

}  // namespace dao
