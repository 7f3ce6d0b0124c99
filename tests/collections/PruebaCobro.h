#pragma once
// A fresh fixture database for the collection tests, today pinned at Monday 15/03/2027, late interest
// on at 36.5 % a year (1,000.00 earns 1.0000 a day), receipts on with the counter at 41, the layouts
// registered and the recording services installed.
//
// Client 1 PEREZ JUAN:
//   credit 7, current: 1 collected on 10/01 (receipt 7); 2 due 10/02, 1000.00 / second amount 1100.00;
//     3 due 05/03 with 400.00 paid on 06/03 and 2.00 of late interest collected on 08/03, interest
//     counted from 06/03; 4 due today, 1000.00 / 1100.00; 5 due 10/04; 6 refinanced; 7 a wildcard.
//   credit 8, current: 1 due 01/03 with 20.00 of late interest already collected on 05/03 (more than
//     the 14.00 computed at today).
//   credit 9 finished and credit 10 blocked, one open installment each.
// Client 2 GOMEZ ANA: credit 20, one installment due 10/04; receipt 50 is one of her collections.
// Client 3 PEREZ JUAN (another borrower of the same name): credit 30, one installment due 10/04.

#include "core/datos/Opciones.h"
#include "platform/dao/Dao.h"
#include "tests/support/BaseDatosDePrueba.h"
#include "tests/support/ServiciosGrabadora.h"

#include <gtest/gtest.h>

Importe Pesos(const char* texto);

class PruebaCobro : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The rows of cuotas, ingresos and configuracion as text, to tell that a save changed nothing.
    QStringList Tablas();
    void InsertarIngreso(std::int32_t credito, std::int32_t cuota, const QDate& fecha, const char* importe, bool comun,
                         std::int32_t recibo);
    // Writes a value the schema's checks would refuse, as a damaged file may hold.
    void Danar(const QString& sql);
    std::int32_t Contador();

    ConServiciosGrabadora g;
    BaseDatosDePrueba base;
    TOpcionesSistema opcionesAnteriores;
};
