// The join `&`, InStr and the name order of the old engine, as registered on every connection.

#include "platform/dao/JetText.h"
#include "tests/support/BaseDatosDePrueba.h"

#include <gtest/gtest.h>

using dao::Value;

namespace {
// Tests the text functions and the JETTEXT collation from within SQL, and the comparison function
// directly. Most cases are tables of inputs and results: evaluar wraps an expression in a
// one-column SELECT, binds the inputs and returns the single value. The search and sorting tests
// use stored rows instead, to show the same rules at work in WHERE and ORDER BY.
Value evaluar(BaseDatosDePrueba& bd, const QString& expresion, const dao::Params& params)
{
    return bd.consultar(QStringLiteral("SELECT ") + expresion + QStringLiteral(" AS r"), params)->Fields("r");
}
}

TEST(TextoJet, UnionToleranteANull)
{
    BaseDatosDePrueba bd;
    // The result is Null only when both sides are: with one Null the other side comes back
    // unchanged, and two empty texts give an empty text. A number is joined as its text, so 12 and
    // A give 12A.
    struct {
        Value a, b, esperado;
    } casos[] = {
        {Value(), Value(), Value()},
        {Value("PEREZ "), Value(), Value("PEREZ ")},
        {Value(), Value("JUAN"), Value("JUAN")},
        {Value(""), Value(""), Value("")},
        {Value("PEREZ "), Value("JUAN"), Value("PEREZ JUAN")},
        {Value(12), Value("A"), Value("12A")},
    };
    for (const auto& c : casos) {
        const Value r = evaluar(bd, QStringLiteral("jet_amp(:a, :b)"), {{":a", c.a}, {":b", c.b}});
        EXPECT_TRUE(r == c.esperado) << c.a.toText().toStdString() << " & " << c.b.toText().toStdString();
    }
    // The register's name: surname, blank, first name; a Null surname leaves the first name alone.
    EXPECT_TRUE(evaluar(bd, QStringLiteral("jet_amp(:ap || ' ', :no)"), {{":ap", Value()}, {":no", "JUAN"}}) ==
                Value("JUAN"));
}

TEST(TextoJet, InStrIgnoraMayusculasYRespetaLosNull)
{
    BaseDatosDePrueba bd;
    // Positions count from 1, and 0 means not found. A Null on either side gives Null; an empty
    // text to search gives 0 even for an empty term, while an empty term in any other text gives
    // 1. Case is ignored but accents are not, so "pérez" is not found in PEREZ.
    struct {
        Value h, n, esperado;
    } casos[] = {
        {Value(), Value("a"), Value()},
        {Value("a"), Value(), Value()},
        {Value(""), Value(""), Value(0)},
        {Value(""), Value("a"), Value(0)},
        {Value("abc"), Value(""), Value(1)},
        {Value("PEREZ JUAN"), Value("perez"), Value(1)},
        {Value("GOMEZ PEREZ"), Value("pérez"), Value(0)},
        {Value("GÓMEZ"), Value("ómez"), Value(2)},
        {Value("ÑANDU"), Value("ñ"), Value(1)},
        {Value("NUÑEZ"), Value("ez"), Value(4)},
        {Value("100%_X"), Value("%_"), Value(4)},
        {Value("abc"), Value("d"), Value(0)},
    };
    for (const auto& c : casos) {
        // Positions are in characters, not bytes: "ez" in NUÑEZ is at 4, though Ñ takes two bytes
        // in UTF-8. The signs % and _ are plain characters here, found at 4 in "100%_X".
        const Value r = evaluar(bd, QStringLiteral("jet_instr(:h, :n)"), {{":h", c.h}, {":n", c.n}});
        EXPECT_TRUE(r == c.esperado) << c.h.toText().toStdString() << " / " << c.n.toText().toStdString() << " -> "
                                     << r.toText().toStdString();
    }
}

TEST(TextoJet, LaBusquedaEnMinusculasEncuentraElNombreEnMayusculas)
{
    BaseDatosDePrueba bd;
    bd.insertar(QStringLiteral("clientes"), {{"Idcliente", 1}, {"apellido", "PEREZ"}, {"nombre", "ANA"}});
    bd.insertar(QStringLiteral("clientes"), {{"Idcliente", 2}, {"apellido", "GOMEZ"}, {"nombre", "LUIS"}});
    // A row stays when the position is not 0. For a Null surname the comparison would be Null,
    // which also leaves the row out.
    auto rs = bd.consultar(QStringLiteral("SELECT Idcliente FROM clientes WHERE jet_instr(apellido, :t) <> 0"),
                           {{":t", "perez"}});
    // Stops here if nothing was found, since reading a field without a current row throws.
    ASSERT_EQ(rs->RecordCount(), 1);
    EXPECT_EQ(rs->Fields("idcliente").toLong(), 1);
    // With this collation even plain equality ignores case.
    auto igual = bd.consultar(
        QStringLiteral("SELECT Idcliente FROM clientes WHERE apellido = :t COLLATE JETTEXT"), {{":t", "gomez"}});
    ASSERT_EQ(igual->RecordCount(), 1);
    EXPECT_EQ(igual->Fields("idcliente").toLong(), 2);
}

TEST(TextoJet, ElOrdenIgnoraMayusculasYPoneLaEnieDespuesDeLaEne)
{
    BaseDatosDePrueba bd;
    // The column has no collation of its own, so the order comes entirely from the ORDER BY below.
    bd.ejecutar(QStringLiteral("CREATE TABLE nombres (n VARCHAR(50))"));
    const QStringList entrada{"oso", "Ñandu", "nube", "Zorro", "árbol", "ARBOL", "Abeja", "NUÑEZ", "NUNEZ", "Nuñez",
                              "ñu", "b", "Ávila", "AVILA"};
    for (const QString& n : entrada) bd.insertar(QStringLiteral("nombres"), {{"n", n}});
    // The second key settles ties such as NUÑEZ and Nuñez, which the collation holds equal;
    // without it their order would be undefined and the test could fail at random.
    auto rs = bd.consultar(QStringLiteral("SELECT n FROM nombres ORDER BY n COLLATE JETTEXT, n"));
    QStringList orden;
    for (; !rs->AtEOF(); rs->MoveNext()) orden << rs->Fields("n").toText();
    // Plain before accented on a tie; case never counts (ties then go to the second key, binary).
    const QStringList esperado{"Abeja", "ARBOL", "árbol", "AVILA", "Ávila", "b", "nube", "NUNEZ", "NUÑEZ", "Nuñez",
                               "Ñandu", "ñu", "oso", "Zorro"};
    EXPECT_EQ(orden, esperado);
}

TEST(TextoJet, LaComparacionEsUnOrdenCoherente)
{
    // Ñ is a letter of its own, so NZ comes before ÑA. Other accents count only when the letters
    // are otherwise equal: ÉA comes before EB because A precedes B. A trailing blank counts, which
    // puts "JUAN " after "JUAN".
    struct {
        const char16_t *a, *b;
        int signo;
    } casos[] = {
        {u"perez", u"PEREZ", 0}, {u"", u"", 0},         {u"N", u"Ñ", -1},         {u"Ñ", u"O", -1},
        {u"NZ", u"ÑA", -1},      {u"E", u"É", -1},      {u"É", u"F", -1},         {u"ÉA", u"EB", -1},
        {u"AB", u"ABC", -1},     {u"Z", u"a", 1},       {u"JUAN ", u"JUAN", 1},   {u"ü", u"U", 1},
    };
    for (const auto& c : casos) {
        const QString a = QString::fromUtf16(c.a), b = QString::fromUtf16(c.b);
        // Reduces the result to -1, 0 or 1, since only its sign matters: 7 becomes 1 and -3
        // becomes -1.
        auto signo = [](int v) { return (v > 0) - (v < 0); };
        EXPECT_EQ(signo(dao::jetCompare(a, b)), c.signo) << a.toStdString() << " vs " << b.toStdString();
        // Swapping the sides must flip the sign. SQLite relies on this from a collation, and
        // sorting and indexes go wrong without it.
        EXPECT_EQ(signo(dao::jetCompare(b, a)), -c.signo) << b.toStdString() << " vs " << a.toStdString();
    }
}
