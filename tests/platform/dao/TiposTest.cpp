// Every declared type comes back as the value that went in, typed.

#include "tests/support/BaseDatosDePrueba.h"

#include <gtest/gtest.h>
#include <limits>

using dao::FieldType;
using dao::Value;

namespace {
// Stores values in a table with one column per declared type and checks that each returns with the
// same value and the expected FieldType. The fixture creates that table anew for every test.
// Further tests cover Null, the type given to computed columns, with or without a hint from the
// caller, and a stored date that does not exist.
struct Caso {
    const char* columna;
    Value valor;
    FieldType tipo;
};

class Tipos : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Only y refuses Null, with a default of 0, so rows that leave it out are still valid.
        bd.ejecutar(QStringLiteral("CREATE TABLE tipos (id INTEGER PRIMARY KEY, l INTEGER, d DOUBLE, c CURRENCY,"
                                   " f DATETEXT, t VARCHAR(20), m TEXT, y YESNO NOT NULL DEFAULT 0)"));
    }
    BaseDatosDePrueba bd;
};
}

TEST_F(Tipos, CadaTipoDeclaradoVuelveConSuValorYSuTipo)
{
    // The extremes matter most: both ends of the 32-bit range for l and of the 64-bit range for c,
    // which counts ten-thousandths, so 1 is 0.0001. The lowest integer is written as a subtraction
    // because 2147483648 does not fit an int. A null QString is expected back as text, not as
    // Null.
    const Caso casos[] = {
        {"l", Value(0), FieldType::Long},
        {"l", Value(2147483647), FieldType::Long},
        {"l", Value(-2147483647 - 1), FieldType::Long},
        {"d", Value(0.1), FieldType::Double},
        {"d", Value(-1234.5e10), FieldType::Double},
        {"c", Value(Importe::desdeDiezmilesimos(1)), FieldType::Currency},
        {"c", Value(Importe::desdeDiezmilesimos(std::numeric_limits<std::int64_t>::max())), FieldType::Currency},
        {"c", Value(Importe::desdeDiezmilesimos(std::numeric_limits<std::int64_t>::min())), FieldType::Currency},
        {"c", Value(*Importe::parsear(u"1234.56")), FieldType::Currency},
        {"f", Value(QDate(2027, 3, 15)), FieldType::Date},
        {"f", Value(QDate(2024, 2, 29)), FieldType::Date},
        {"f", Value(QDate(1, 1, 1)), FieldType::Date},
        {"t", Value(QStringLiteral("Ñandú Güemes")), FieldType::Text},
        {"t", Value(QString()), FieldType::Text},
        {"m", Value(QString(5000, u'x')), FieldType::Text},
        {"y", Value(true), FieldType::YesNo},
        {"y", Value(false), FieldType::YesNo},
    };
    int id = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.columna << " = " << c.valor.toText().toStdString());
        ++id;
        // Sets only the key and the column under test; the others stay Null or take their default.
        bd.insertar(QStringLiteral("tipos"), {{"id", id}, {QString::fromLatin1(c.columna), c.valor}});
        auto rs = bd.consultar(QStringLiteral("SELECT * FROM tipos WHERE id = :id"), {{":id", id}});
        ASSERT_FALSE(rs->AtEOF());
        const Value leido = rs->Fields(QString::fromLatin1(c.columna));
        // The type is checked apart from the value, so the test does not depend on equality
        // telling types apart.
        EXPECT_EQ(leido.type(), c.tipo);
        EXPECT_TRUE(leido == c.valor);
    }
}

TEST_F(Tipos, NullVuelveNullEnCadaColumnaQueLoAdmite)
{
    // An invalid QDate counts as Null, unlike a null QString, which is stored as text.
    bd.insertar(QStringLiteral("tipos"), {{"id", 1}, {"l", Value()}, {"d", Value()}, {"c", Value()},
                                          {"f", Value(QDate())}, {"t", Value()}, {"m", Value()}});
    auto rs = bd.consultar(QStringLiteral("SELECT l, d, c, f, t, m FROM tipos"));
    for (int i = 0; i < rs->FieldCount(); ++i) {
        EXPECT_TRUE(rs->Fields(i).isNull()) << rs->FieldName(i).toStdString();
        EXPECT_EQ(rs->Fields(i).toText(), QString());
    }
}

TEST_F(Tipos, LasExpresionesSeTipanPorLoGuardadoSalvoQueSeIndiqueElTipo)
{
    // 15000 ten-thousandths are 1.50 and 2500 are 0.25, so the sum is 17500, or 1.75.
    bd.insertar(QStringLiteral("tipos"), {{"id", 1}, {"c", Importe::desdeDiezmilesimos(15000)}, {"t", "A"}});
    bd.insertar(QStringLiteral("tipos"), {{"id", 2}, {"c", Importe::desdeDiezmilesimos(2500)}, {"t", "B"}});
    // Beside the aggregates, t and c are taken from a single row of SQLite's choice, so the checks
    // on them look only at the type.
    const QString sql = QStringLiteral(
        "SELECT SUM(c) AS suma, count(*) AS cantidad, max(id) AS Num, t || ' ' || t AS doble,"
        " c AS importetotal, 1 AS totalcuotasadeudadas, julianday(:hoy) - julianday('2027-03-10') AS dias"
        " FROM tipos WHERE id = 1 OR id = 2");
    const dao::Params hoy{{":hoy", QDate(2027, 3, 15)}};

    auto sinTipo = bd.consultar(sql, hoy);
    // The sum no longer carries the column's type, so it is read as the stored integer.
    EXPECT_TRUE(sinTipo->Fields("suma") == Value(17500));
    EXPECT_TRUE(sinTipo->Fields("cantidad") == Value(2));
    EXPECT_TRUE(sinTipo->Fields("Num") == Value(2));
    EXPECT_EQ(sinTipo->Fields("doble").type(), FieldType::Text);
    EXPECT_EQ(sinTipo->Fields("importetotal").type(), FieldType::Currency);  // an alias keeps the column's type
    EXPECT_TRUE(sinTipo->Fields("totalcuotasadeudadas") == Value(1));
    // From 10 to 15 March is five days, and julianday works in floating point, hence 5.0.
    EXPECT_TRUE(sinTipo->Fields("dias") == Value(5.0));

    // The hint turns the same 17500 into an amount. Its name matches whatever the case: SUMA here,
    // suma in the query.
    auto conTipo = bd.consultar(sql, hoy, {{"SUMA", FieldType::Currency}});
    EXPECT_TRUE(conTipo->Fields("suma") == Value(Importe::desdeDiezmilesimos(17500)));

    auto vacia = bd.consultar(QStringLiteral("SELECT SUM(c) AS suma FROM tipos WHERE id = 99"), {},
                              {{"suma", FieldType::Currency}});
    // SUM over no rows is Null, and the type hint must not turn it into zero.
    EXPECT_TRUE(vacia->Fields("suma").isNull());
}

TEST_F(Tipos, UnaFechaMalGuardadaEsUnErrorAlLeerla)
{
    // This table has no rule on its date column, so the impossible date gets stored and only
    // reading can find it.
    bd.ejecutar(QStringLiteral("CREATE TABLE sinregla (f DATETEXT); INSERT INTO sinregla VALUES ('2027-02-30')"));
    try {
        // Rows are converted while the snapshot is loaded, so the query itself throws before any
        // field is asked for.
        bd.consultar(QStringLiteral("SELECT f FROM sinregla"));
        ADD_FAILURE() << "leyó una fecha imposible";
    } catch (const dao::Exception& e) {
        // The message must quote the bad value, so that it can be searched for in the data.
        EXPECT_TRUE(e.description().contains(QStringLiteral("2027-02-30"))) << e.what();
    }
}
