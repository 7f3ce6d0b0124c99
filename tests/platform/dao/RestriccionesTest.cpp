// The schema refuses what does not fit a column's type, and the layer says so loudly.

#include "tests/support/BaseDatosDePrueba.h"

#include <sqlcipher/sqlite3.h>

#include <gtest/gtest.h>

using dao::Value;

namespace {
// Feeds the tables values that break a type, length, null or key rule and checks the number and
// wording of each refusal, then checks the values at the limit and the column defaults.
// insertarCuota builds the installment rows, always for credit 1, so within a test the installment
// numbers must differ unless a duplicate is wanted. A row wrongly accepted reaches ADD_FAILURE,
// which records the failure and lets the other cases run.
struct Rechazo {
    const char* columna;
    Value valor;
    long numero;
    const char* enDescripcion;
};

// One installment row with every NOT NULL column set, plus the value under test.
void insertarCuota(BaseDatosDePrueba& bd, int numfactura, int numcuota, const char* columna, const Value& valor)
{
    dao::Params fila{{"numfactura", numfactura}, {"idcredito", 1}, {"numcuota", numcuota}};
    // For numcuota and numfactura this adds a second entry beside the valid one, and those cases
    // rely on the later value taking effect. A null column name means that the extra value is
    // ignored.
    if (columna) fila.emplace_back(QString::fromLatin1(columna), valor);
    bd.insertar(QStringLiteral("cuotas"), fila);
}
}

TEST(Restricciones, CadaColumnaRechazaLoQueNoEsDeSuTipo)
{
    BaseDatosDePrueba bd;
    // Wrong types and excess length break a CHECK, while Null breaks NOT NULL, whose text gives
    // table and column. Several values miss by little: 2147483648 is one above the 32-bit maximum,
    // 2015-02-30 has the right shape but no such day exists, and 47 digits are one more than
    // codigobarras takes.
    const Rechazo casos[] = {
        {"importecuota", Value(1.5), SQLITE_CONSTRAINT_CHECK, "importecuota no es del tipo correcto"},
        {"importecuota", Value("100"), SQLITE_CONSTRAINT_CHECK, "importecuota"},  // checked before affinity
        {"importecuota", Value("cien"), SQLITE_CONSTRAINT_CHECK, "importecuota"},
        {"numcuota", Value(2.5), SQLITE_CONSTRAINT_CHECK, "numcuota"},
        {"numcuota", Value(2147483648LL), SQLITE_CONSTRAINT_CHECK, "numcuota"},
        {"numcuota", Value("x"), SQLITE_CONSTRAINT_CHECK, "numcuota"},
        {"fechacobro", Value("2015-02-30"), SQLITE_CONSTRAINT_CHECK, "fechacobro"},
        {"fechacobro", Value("2015-2-3"), SQLITE_CONSTRAINT_CHECK, "fechacobro"},
        {"fechacobro", Value("15/03/2027"), SQLITE_CONSTRAINT_CHECK, "fechacobro"},
        {"fechacobro", Value(""), SQLITE_CONSTRAINT_CHECK, "fechacobro"},
        {"fechacobro", Value(20270315), SQLITE_CONSTRAINT_CHECK, "fechacobro"},
        {"cuotacomodin", Value(2), SQLITE_CONSTRAINT_CHECK, "cuotacomodin"},
        {"cuotacomodin", Value(), SQLITE_CONSTRAINT_NOTNULL, "cuotas.cuotacomodin"},
        {"importedescuentos", Value(), SQLITE_CONSTRAINT_NOTNULL, "cuotas.importedescuentos"},
        {"numfactura", Value(), SQLITE_CONSTRAINT_NOTNULL, "cuotas.numfactura"},
        {"codigobarras", Value(QString(47, u'1')), SQLITE_CONSTRAINT_CHECK, "codigobarras es más largo"},
        {"periodo", Value("2027031"), SQLITE_CONSTRAINT_CHECK, "periodo es más largo"},
    };
    int n = 0;
    for (const Rechazo& c : casos) {
        SCOPED_TRACE(c.columna);
        // The first case inserts invoice 101 and installment 1, the next 102 and 2. With fresh
        // keys, a row accepted by mistake cannot make a later case fail as a duplicate.
        ++n;
        try {
            insertarCuota(bd, 100 + n, n, c.columna, c.valor);
            ADD_FAILURE() << "aceptó " << c.valor.toText().toStdString();
        } catch (const dao::Exception& e) {
            EXPECT_EQ(e.number(), c.numero);
            EXPECT_TRUE(e.description().contains(QString::fromUtf8(c.enDescripcion))) << e.what();
            // Still one error after many failures in a row, so each failure replaces the list
            // instead of adding to it. It must be an ASSERT because the next line reads the first
            // element.
            ASSERT_EQ(dao::DBEngine::Errors().size(), 1);
            EXPECT_EQ(dao::DBEngine::Errors().first().Number, c.numero);
        }
    }
    EXPECT_EQ(bd.contar(QStringLiteral("cuotas")), 0);
}

TEST(Restricciones, UnaClaveQueNoEsEnteraSeRechazaConUnTextoClaro)
{
    BaseDatosDePrueba bd;
    // The key is an INTEGER PRIMARY KEY, for which SQLite itself refuses anything it cannot turn
    // into an integer without loss, with SQLITE_MISMATCH rather than a constraint code.
    for (const Value& clave : {Value("x"), Value(1.5)}) {
        try {
            bd.insertar(QStringLiteral("creditos"), {{"idcredito", clave}, {"idcliente", 1}});
            ADD_FAILURE() << "aceptó " << clave.toText().toStdString();
        } catch (const dao::Exception& e) {
            EXPECT_EQ(e.number(), SQLITE_MISMATCH);
            EXPECT_EQ(e.description().toStdString(), "El valor de la clave no es un número entero");
        }
    }
    EXPECT_EQ(bd.contar(QStringLiteral("creditos")), 0);
}

TEST(Restricciones, LosLimitesExactosSeAceptan)
{
    BaseDatosDePrueba bd;
    // 46 characters is the longest accepted; the first test shows 47 refused.
    insertarCuota(bd, 1, 1, "codigobarras", QString(46, u'9'));
    // A leap day is a real date, so the check must know the calendar and not just cap the day
    // number.
    insertarCuota(bd, 2, 2, "fechacobro", QDate(2024, 2, 29));
    // The refused row must leave the two good ones in place.
    EXPECT_THROW(insertarCuota(bd, 3, 3, "numcuota", Value()), dao::Exception);
    EXPECT_EQ(bd.contar(QStringLiteral("cuotas")), 2);
}

TEST(Restricciones, ClaveDuplicadaNombraLaColumna)
{
    BaseDatosDePrueba bd;
    // Takes invoice 7 and the pair of credit 1 and installment 1.
    insertarCuota(bd, 7, 1, nullptr, {});
    // Each row clashes with just one key, so the one reported is certain: 7, 2 repeats only the
    // invoice, and 8, 1 only the pair. The two keys also give different numbers.
    struct {
        int numfactura, numcuota;
        long numero;
        const char* columnas;
    } casos[] = {
        {7, 2, SQLITE_CONSTRAINT_UNIQUE, "cuotas.numfactura"},
        {8, 1, SQLITE_CONSTRAINT_PRIMARYKEY, "cuotas.idcredito, cuotas.numcuota"},
    };
    for (const auto& c : casos) {
        try {
            insertarCuota(bd, c.numfactura, c.numcuota, nullptr, {});
            ADD_FAILURE() << "aceptó un duplicado";
        } catch (const dao::Exception& e) {
            EXPECT_EQ(e.number(), c.numero);
            EXPECT_TRUE(e.description().startsWith(QStringLiteral("Clave duplicada"))) << e.what();
            EXPECT_TRUE(e.description().contains(QLatin1String(c.columnas))) << e.what();
        }
    }
}

TEST(Restricciones, LosValoresPorDefectoDejanVigenteYAbierta)
{
    BaseDatosDePrueba bd;
    // Only the key and the client are given, so the other columns read below show what the schema
    // fills in.
    bd.insertar(QStringLiteral("creditos"), {{"idcredito", 1}, {"idcliente", 1}});
    insertarCuota(bd, 1, 1, nullptr, {});
    auto credito = bd.consultar(QStringLiteral("SELECT * FROM creditos"));
    // Amounts left out must come back as a default Importe, not as Null.
    for (const char* c : {"importesellado", "importesellados", "importerefinanciacion"})
        EXPECT_TRUE(credito->Fields(QLatin1String(c)) == Value(Importe())) << c;
    // Dates have no default and stay Null.
    for (const char* c : {"fechafinalizacion", "fechabloqueo"}) EXPECT_TRUE(credito->Fields(QLatin1String(c)).isNull());

    auto cuota = bd.consultar(QStringLiteral("SELECT * FROM cuotas"));
    for (const char* c : {"importedescuentos", "importerecargos", "importerefinanciacion", "importesellados"})
        EXPECT_TRUE(cuota->Fields(QLatin1String(c)) == Value(Importe())) << c;
    // The flags start as false, not Null.
    for (const char* c : {"cuotacomodin", "cobrosparciales"}) EXPECT_TRUE(cuota->Fields(QLatin1String(c)) == Value(false));
    for (const char* c : {"fechacobro", "fecharefinanciacion", "fechacobromora"})
        EXPECT_TRUE(cuota->Fields(QLatin1String(c)).isNull()) << c;
}
