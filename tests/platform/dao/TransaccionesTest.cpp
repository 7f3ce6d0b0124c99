// A save is all or nothing: a failing step, or a fault reported while it was open, leaves the tables as before.

#include "core/datos/Conexion.h"
#include "tests/support/BaseDatosDePrueba.h"

#include <sqlcipher/sqlite3.h>

#include <gtest/gtest.h>

namespace {
void insertarCliente(int id, const QString& legajo)
{
    BaseDatos->Execute(QStringLiteral("INSERT INTO clientes (Idcliente, numlegajo) VALUES (:id, :legajo)"),
                       {{":id", id}, {":legajo", legajo}});
}
}

TEST(Transacciones, UnFalloEnMedioDeLaGrabacionNoDejaNadaDeElla)
{
    BaseDatosDePrueba bd;
    insertarCliente(1, QStringLiteral("000000001"));
    bool fallo = false;
    try {
        EspacioTrabajo->BeginTrans();
        insertarCliente(2, QStringLiteral("000000002"));
        BaseDatos->Execute(QStringLiteral("UPDATE clientes SET apellido = 'X'"));
        // Reads inside the save see its own rows.
        EXPECT_EQ(bd.contar(QStringLiteral("clientes")), 2);
        insertarCliente(1, QStringLiteral("000000003"));  // duplicate key
        EspacioTrabajo->CommitTrans();
    } catch (const dao::Exception&) {
        EspacioTrabajo->Rollback();
        fallo = true;
    }
    EXPECT_TRUE(fallo);
    EXPECT_FALSE(EspacioTrabajo->InTransaction());
    auto rs = bd.consultar(QStringLiteral("SELECT Idcliente, apellido FROM clientes"));
    ASSERT_EQ(rs->RecordCount(), 1);
    EXPECT_TRUE(rs->Fields("apellido").isNull());
}

TEST(Transacciones, UnaTransaccionMarcadaFallidaNoSeConfirma)
{
    BaseDatosDePrueba bd;
    EspacioTrabajo->BeginTrans();
    insertarCliente(1, QStringLiteral("1"));
    EspacioTrabajo->MarkFailed();
    try {
        EspacioTrabajo->CommitTrans();
        ADD_FAILURE() << "confirmó";
    } catch (const dao::TransactionFailed& e) {
        EXPECT_EQ(e.number(), SQLITE_ABORT_ROLLBACK);
    }
    EXPECT_FALSE(EspacioTrabajo->InTransaction());
    EXPECT_FALSE(EspacioTrabajo->MarkedFailed());
    EXPECT_EQ(bd.contar(QStringLiteral("clientes")), 0);

    // The next save starts clean.
    EspacioTrabajo->BeginTrans();
    insertarCliente(1, QStringLiteral("1"));
    EspacioTrabajo->CommitTrans();
    EXPECT_EQ(bd.contar(QStringLiteral("clientes")), 1);
}

TEST(Transacciones, LlamadasFueraDeOrden)
{
    BaseDatosDePrueba bd;
    // Rollback with nothing open does nothing and leaves the errors alone.
    dao::DBEngine::clearErrors();
    EspacioTrabajo->Rollback();
    EXPECT_TRUE(dao::DBEngine::Errors().isEmpty());
    EspacioTrabajo->MarkFailed();
    EXPECT_FALSE(EspacioTrabajo->MarkedFailed());

    try {
        EspacioTrabajo->CommitTrans();
        ADD_FAILURE();
    } catch (const dao::Exception& e) {
        EXPECT_EQ(e.number(), SQLITE_MISUSE);
    }

    EspacioTrabajo->BeginTrans();
    insertarCliente(1, QStringLiteral("1"));
    try {
        EspacioTrabajo->BeginTrans();
        ADD_FAILURE() << "anidó";
    } catch (const dao::Exception& e) {
        EXPECT_EQ(e.number(), SQLITE_MISUSE);
    }
    EXPECT_TRUE(EspacioTrabajo->InTransaction());
    EspacioTrabajo->Rollback();
    EXPECT_EQ(bd.contar(QStringLiteral("clientes")), 0);
}

TEST(Transacciones, CerrarConUnaTransaccionAbiertaLaDeshace)
{
    BaseDatosDePrueba bd;
    EspacioTrabajo->BeginTrans();
    insertarCliente(1, QStringLiteral("1"));
    bd.abrir();  // closes the workspace and opens the file again
    EXPECT_EQ(bd.contar(QStringLiteral("clientes")), 0);
    EspacioTrabajo->Close();
    EspacioTrabajo->Close();
    BaseDatos->Close();
}

TEST(Transacciones, SiElMotorAnulaLaTransaccionNadaSeGrabaFueraDeElla)
{
    // An interrupted write makes the engine roll the whole transaction back by itself.
    const QString eterna = QStringLiteral(
        "INSERT INTO clientes (Idcliente, numlegajo) SELECT 2, (WITH RECURSIVE n(i) AS"
        " (SELECT 1 UNION ALL SELECT i + 1 FROM n) SELECT count(*) FROM n)");
    for (const bool informado : {false, true}) {
        SCOPED_TRACE(informado ? "fallo informado" : "fallo sin informar");
        BaseDatosDePrueba bd;
        BaseDatos->SetQueryTimeout(1);
        EspacioTrabajo->BeginTrans();
        insertarCliente(1, QStringLiteral("1"));
        EXPECT_THROW(BaseDatos->Execute(eterna), dao::Exception);
        EXPECT_TRUE(EspacioTrabajo->InTransaction());
        if (informado) EspacioTrabajo->MarkFailed();  // as the error report does

        // A caller that goes on (a trapped step) must not write outside the save, nor see it commit;
        // a fault already reported is not announced twice.
        for (int paso = 0; paso < 2; ++paso) {
            try {
                if (paso == 0)
                    insertarCliente(3, QStringLiteral("3"));
                else
                    EspacioTrabajo->CommitTrans();
                ADD_FAILURE() << (paso == 0 ? "grabó fuera de la transacción" : "confirmó lo que el motor anuló");
            } catch (const dao::TransactionFailed&) {
                EXPECT_TRUE(informado) << paso;
            } catch (const dao::Exception& e) {
                EXPECT_FALSE(informado) << paso;
                EXPECT_EQ(e.number(), SQLITE_ABORT_ROLLBACK);
                EXPECT_TRUE(e.description().startsWith(QStringLiteral("La transacción se anuló"))) << e.what();
            }
        }
        EXPECT_FALSE(EspacioTrabajo->InTransaction());
        EXPECT_EQ(bd.contar(QStringLiteral("clientes")), 0);

        // The next save works as usual.
        EspacioTrabajo->BeginTrans();
        insertarCliente(4, QStringLiteral("4"));
        EspacioTrabajo->CommitTrans();
        EXPECT_EQ(bd.contar(QStringLiteral("clientes")), 1);
    }
}
