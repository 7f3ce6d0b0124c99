/*
 * Checks how a WHERE clause is put together from pieces while their values travel apart from the
 * SQL text.
 */
#include "core/datos/Condicion.h"
#include "tests/support/BaseDatosDePrueba.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

TEST(Condicion, UneLasPiezasConAndYLlevaSusValores)
{
    Condicion c;
    EXPECT_TRUE(c.vacia());
    EXPECT_EQ(c.donde(), QString());
    // Blank pieces are skipped, and the brackets keep an OR inside its own piece. The name :a
    // stands twice in the text but its value is stored once.
    c.y(u""_s).y(u"a = :a OR b = :a"_s, {{u":a"_s, 1}}).y(u"  "_s).y(Condicion(u"c = :c"_s, {{u":c"_s, u"x"_s}}));
    EXPECT_EQ(c.donde(), u" WHERE (a = :a OR b = :a) AND (c = :c)"_s);
    ASSERT_EQ(c.valores().size(), 2u);
    EXPECT_EQ(c.valores()[1].second, dao::Value(u"x"_s));
    c.y(u"d = :a"_s, {{u":a"_s, 1}});  // the same name, the same value
    EXPECT_EQ(c.valores().size(), 2u);
    EXPECT_THROW(c.y(u"e = :a"_s, {{u":a"_s, 2}}), dao::Exception);
}

// A value with quotes or SQL in it stays a value.
TEST(Condicion, UnValorConSqlSigueSiendoUnValor)
{
    BaseDatosDePrueba bd;
    bd.insertar(u"clientes"_s, {{u"Idcliente"_s, 1}, {u"apellido"_s, u"O'HARA"_s}});
    const Condicion c(u"apellido = :ap"_s, {{u":ap"_s, u"x' OR '1'='1"_s}});
    EXPECT_TRUE(bd.consultar(u"SELECT Idcliente FROM clientes"_s + c.donde(), c.valores())->AtEOF());
    // The same row is found by its real surname, which shows that the empty result above was not
    // due to an empty table.
    const Condicion d(u"apellido = :ap"_s, {{u":ap"_s, u"O'HARA"_s}});
    EXPECT_FALSE(bd.consultar(u"SELECT Idcliente FROM clientes"_s + d.donde(), d.valores())->AtEOF());
}
