// A fault reported while a save is open turns its commit into a rollback.

#include "core/datos/Conexion.h"
#include "core/servicios/Mensajes.h"
#include "tests/support/BaseDatosDePrueba.h"
#include "tests/support/ServiciosGrabadora.h"

#include <gtest/gtest.h>

namespace {
// A helper of the kind that traps its own fault, reports it and answers a neutral value.
bool PasoQueFallaYSeReporta()
{
    try {
        BaseDatos->OpenRecordset(QStringLiteral("SELECT columnainexistente FROM cuotas"));
        return true;
    } catch (...) {
        MostrarError(QStringLiteral("Error en funcion PasoQueFallaYSeReporta"));
        return false;
    }
}
}

TEST(GrabacionConFallo, UnErrorReportadoDuranteLaGrabacionImpideConfirmarla)
{
    ConServiciosGrabadora g;
    BaseDatosDePrueba bd;
    bool confirmada = false;
    try {
        EspacioTrabajo->BeginTrans();
        BaseDatos->Execute(QStringLiteral("INSERT INTO clientes (Idcliente) VALUES (:id)"), {{":id", 1}});
        PasoQueFallaYSeReporta();  // the save goes on with the neutral answer
        BaseDatos->Execute(QStringLiteral("INSERT INTO clientes (Idcliente) VALUES (:id)"), {{":id", 2}});
        EspacioTrabajo->CommitTrans();
        confirmada = true;
    } catch (const dao::TransactionFailed&) {
        EspacioTrabajo->Rollback();
    }
    EXPECT_FALSE(confirmada);
    EXPECT_FALSE(EspacioTrabajo->InTransaction());
    EXPECT_EQ(bd.contar(QStringLiteral("clientes")), 0);
    ASSERT_EQ(g.s.errores().size(), 1);
    EXPECT_TRUE(g.s.errores().first().contains(QStringLiteral("no such column: columnainexistente")));
}
