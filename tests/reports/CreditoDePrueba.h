#pragma once
// A fixture database with one client (with a guarantor) and credit 7 of twelve installments of
// 1,200.00 due on the 10th from October 2026; installment 1 was collected late, on 20/10/2026, with
// 12.00 of late interest under receipt 15. Today is pinned at Monday 15/03/2027, late interest off,
// the layouts registered, and the recording services installed.

#include "core/datos/Opciones.h"
#include "platform/report/Document.h"
#include "tests/support/BaseDatosDePrueba.h"
#include "tests/support/OpcionesDePrueba.h"
#include "tests/support/Pesos.h"
#include "tests/support/ServiciosGrabadora.h"

#include <gtest/gtest.h>

namespace report { class Report; }

// The installment columns the three layouts read, as the credit query selects them.
inline const QString kSqlCuotasDeLista =
    QStringLiteral("SELECT clientes.apellido || ' ' || clientes.nombre AS cliente, clientes.domicilio AS domicilio,"
    " clientes.cadciudad AS localidad, clientes.telefono AS telefono, creditos.numcuotas AS numcuotas,"
    " cuotas.idcredito AS idcredito, cuotas.numcuota AS numcuota, cuotas.numfactura AS numfactura,"
    " cuotas.periodo AS periodo, cuotas.fechavencimiento1 AS fechavencimiento1,"
    " cuotas.fechavencimiento2 AS fechavencimiento2, cuotas.importevencimiento1 AS importetotal,"
    " cuotas.importevencimiento2 AS importevencimiento2, cuotas.fechacobro AS fechacobro,"
    " cuotas.importecobrado AS importecobrado, cuotas.fecharefinanciacion AS fecharefinanciacion,"
    " cuotas.cuotacomodin AS cuotacomodin, cuotas.cobrosparciales AS cobrosparciales"
    " FROM clientes JOIN creditos ON clientes.idcliente = creditos.idcliente"
    " JOIN cuotas ON creditos.idcredito = cuotas.idcredito");

class PruebaImpresion : public ::testing::Test {
protected:
    void SetUp() override;

    // The one document previewed so far (fails the test when there is none or several).
    const report::Document& documento() const;
    // Lays a report out as the preview would, without the opener.
    static report::Document Correr(report::Report& r);
    void InsertarIngreso(std::int32_t idingreso, std::int32_t credito, std::int32_t cuota, const QDate& fecha,
                         const char* importe, bool comun, std::int32_t recibo, const QString& cobrador = {});

    ConServiciosGrabadora g;
    BaseDatosDePrueba base;
    OpcionesDePrueba opciones;
};
