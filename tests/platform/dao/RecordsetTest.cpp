// Recordsets are snapshots read by name; statements take only bound values.

#include "tests/support/BaseDatosDePrueba.h"

#include <sqlcipher/sqlite3.h>

#include <gtest/gtest.h>

namespace {
// The result is the number of the dao::Exception thrown, or 0 when the call throws nothing.
// Exceptions of other types pass through and fail the test.
template <typename F>
long numeroDeError(F&& f)
{
    try {
        f();
    } catch (const dao::Exception& e) {
        return e.number();
    }
    return 0;
}
}

TEST(Recordset, CamposPorNombreSinMayusculasYFinDeDatos)
{
    BaseDatosDePrueba bd(BaseDatosDePrueba::ConDatos);
    auto rs = bd.consultar(QStringLiteral("SELECT * FROM localidades WHERE IDlocalidad <= 2 ORDER BY IDlocalidad"));
    EXPECT_EQ(rs->Fields("idlocalidad").toLong(), 1);
    EXPECT_EQ(rs->Fields("NOMBRE").toText(), QStringLiteral("NORVENTO"));
    EXPECT_TRUE(rs->HasField("codigopostal"));
    // A fragment of IDlocalidad is no match: names compare without case but in full.
    EXPECT_FALSE(rs->HasField("local"));
    EXPECT_EQ(numeroDeError([&] { rs->Fields("local"); }), SQLITE_NOTFOUND);
    rs->MoveNext();
    EXPECT_EQ(rs->Fields("nombre").toText(), QStringLiteral("BUENOS AIRES"));
    rs->MoveNext();
    EXPECT_TRUE(rs->AtEOF());
    // Past the last row the column exists but there is no row to read, so the error is
    // SQLITE_MISUSE and not SQLITE_NOTFOUND. A further MoveNext fails the same way, and MoveFirst
    // makes the rows readable again.
    EXPECT_EQ(numeroDeError([&] { rs->Fields("nombre"); }), SQLITE_MISUSE);
    EXPECT_EQ(numeroDeError([&] { rs->MoveNext(); }), SQLITE_MISUSE);
    rs->MoveFirst();
    EXPECT_EQ(rs->Fields("nombre").toText(), QStringLiteral("NORVENTO"));

    auto vacia = bd.consultar(QStringLiteral("SELECT * FROM clientes"));
    EXPECT_TRUE(vacia->AtEOF());
    EXPECT_TRUE(vacia->AtBOF());
}

TEST(Recordset, LaInstantaneaNoRetieneNadaMientrasSeEscribe)
{
    BaseDatosDePrueba bd;
    for (int i = 1; i <= 3; ++i) bd.insertar(QStringLiteral("creditos"), {{"idcredito", i}, {"idcliente", 1}});
    // Read before the transaction, which then deletes from this same table. The loop still visits
    // ids 1, 2 and 3, copying each and then deleting it, hence 3 rows in one table and 0 in the
    // other.
    auto rs = bd.consultar(QStringLiteral("SELECT idcredito FROM creditos ORDER BY idcredito"));
    EspacioTrabajo->BeginTrans();
    BaseDatos->Execute(QStringLiteral("DELETE FROM templistadeudores"));
    for (; !rs->AtEOF(); rs->MoveNext()) {
        BaseDatos->Execute(QStringLiteral("INSERT INTO templistadeudores (idcredito) VALUES (:id)"),
                           {{":id", rs->Fields("idcredito")}});
        BaseDatos->Execute(QStringLiteral("DELETE FROM creditos WHERE idcredito = :id"), {{":id", rs->Fields("idcredito")}});
    }
    EspacioTrabajo->CommitTrans();
    EXPECT_EQ(bd.contar(QStringLiteral("templistadeudores")), 3);
    EXPECT_EQ(bd.contar(QStringLiteral("creditos")), 0);
}

TEST(Recordset, LosValoresVanSiempreComoParametros)
{
    BaseDatosDePrueba bd;
    // Spliced into the SQL, the quote would end the literal and the rest would run as a DELETE.
    // Bound, it is stored and read back character for character.
    const QString trampa = QStringLiteral("O'Brien'); DELETE FROM clientes; --");
    const QString sql = QStringLiteral("INSERT INTO clientes (Idcliente, apellido) VALUES (:id, :ap)");
    EXPECT_EQ(BaseDatos->Execute(sql, {{":id", 1}, {":ap", trampa}}), 1);
    EXPECT_EQ(BaseDatos->Execute(sql, {{":id", 2}, {":ap", "OTRO"}}), 1);  // the cached statement, new values
    auto rs = bd.consultar(QStringLiteral("SELECT apellido FROM clientes WHERE Idcliente = :id"), {{":id", 1}});
    EXPECT_EQ(rs->Fields("apellido").toText(), trampa);

    // The bound names must match the statement's parameters exactly: one missing and one extra
    // both give SQLITE_RANGE, and neither call inserts id 3.
    EXPECT_EQ(numeroDeError([&] { BaseDatos->Execute(sql, {{":id", 3}}); }), SQLITE_RANGE);  // :ap missing
    EXPECT_EQ(numeroDeError([&] { BaseDatos->Execute(sql, {{":id", 3}, {":ap", "X"}, {":otro", 1}}); }), SQLITE_RANGE);
    // Text with two statements is refused before the first one runs; otherwise the count below
    // would be 0, not 2.
    EXPECT_EQ(numeroDeError([&] { BaseDatos->Execute(QStringLiteral("DELETE FROM clientes; DELETE FROM creditos")); }),
              SQLITE_MISUSE);
    EXPECT_EQ(numeroDeError([&] { BaseDatos->Execute(QStringLiteral("SELECT nada FROM clientes")); }), SQLITE_ERROR);
    EXPECT_EQ(bd.contar(QStringLiteral("clientes")), 2);
}

TEST(Recordset, UnaConsultaQueExcedeElTiempoLimiteSeInterrumpe)
{
    BaseDatosDePrueba bd;
    BaseDatos->SetQueryTimeout(1);
    // The recursion has no stopping condition and count(*) needs all its rows, so no first row
    // would ever arrive; only the limit set above ends the query.
    const QString eterna = QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n) SELECT count(*) AS c FROM n");
    EXPECT_EQ(numeroDeError([&] { bd.consultar(eterna); }), SQLITE_INTERRUPT);
    // The connection stays usable.
    EXPECT_EQ(bd.contar(QStringLiteral("clientes")), 0);
}

// The reader of long lists gives the recordset's rows and typed values, and a query of the same text
// run while it steps (a balance read inside a list's loop) neither disturbs it nor is disturbed.
TEST(Reader, LasMismasFilasQueElRecordsetYUnaConsultaIgualEnMedio)
{
    BaseDatosDePrueba bd(BaseDatosDePrueba::ConDatos);
    const QString sql = QStringLiteral("SELECT IDlocalidad, nombre, NULL AS nada FROM localidades ORDER BY IDlocalidad");
    auto rs = bd.consultar(sql);
    // With more than two rows, the inner query at filas == 1 runs while the reader still has rows
    // ahead.
    ASSERT_GT(rs->RecordCount(), 2);
    auto r = BaseDatos->OpenReader(sql);
    EXPECT_EQ(r->FieldCount(), 3);
    EXPECT_EQ(r->FieldName(1), QStringLiteral("nombre"));
    int filas = 0;
    for (; !r->AtEOF(); r->MoveNext(), rs->MoveNext(), ++filas) {
        // Stops the test if the reader has more rows than the recordset; the AtEOF check after the
        // loop covers the opposite case.
        ASSERT_FALSE(rs->AtEOF());
        for (int c = 0; c < 3; ++c) EXPECT_EQ(r->Fields(c), rs->Fields(c)) << filas << ' ' << c;
        EXPECT_EQ(r->Fields("NOMBRE"), rs->Fields("nombre"));
        EXPECT_TRUE(r->Fields("nada").isNull());
        if (filas == 1) {
            EXPECT_EQ(bd.consultar(sql)->RecordCount(), rs->RecordCount());
        }
    }
    EXPECT_TRUE(rs->AtEOF());
    EXPECT_EQ(numeroDeError([&] { r->Fields(0); }), SQLITE_MISUSE);
    EXPECT_EQ(numeroDeError([&] { r->MoveNext(); }), SQLITE_MISUSE);
    // The reader is still at its end, yet an unknown name gives SQLITE_NOTFOUND: that error takes
    // precedence over the position.
    EXPECT_EQ(numeroDeError([&] { r->Fields("local"); }), SQLITE_NOTFOUND);
    r.reset();
    // Released, its statement serves the next query as before.
    EXPECT_EQ(bd.consultar(sql)->RecordCount(), filas);
    EXPECT_TRUE(BaseDatos->OpenReader(QStringLiteral("SELECT * FROM clientes"))->AtEOF());
}
