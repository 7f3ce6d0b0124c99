#pragma once
// A portfolio with debtors in every criterion, today pinned at Monday 15/03/2027, late interest on at
// 36.5 % a year (1,000.00 earns 1.0000 a day), the layouts registered and the recording services.
//
//   credit  client                  overdue at 15/03          cuotas  dias  saldo en mora  saldo credito
//   101     1 PEREZ JUAN            05/03 (one due today)     1       10    1010.00        3010.00
//   102     2 D'ANGELO ANA          13/02 and 05/03           2       40    2040.00        2040.00
//   103     3 GOMEZ LUIS            13/02, interest from 15/03 1      30    500.00         500.00
//   104     3 GOMEZ LUIS            14/03, interest from 15/03 1      1     499.99         499.99
//   105     4 LOPEZ EVA  finished   13/02                     -
//   106     4 LOPEZ EVA  blocked    13/02                     -
//   107     5 RUIZ ROSA             collected, refinanced and wildcard installments only: none
//   108     6 SOSA PABLO            05/03, 400.00 paid on account and its 6.00 of interest collected
//                                                             1       10    600.00         600.00
// Collection lines (ingresos): 107/1 on 20/02 (1000.00), 108/1 on 01/03 (400.00 on account) and
// 10/03 (6.00 late interest), 105/1 on 01/03 (300.00, a finished credit), 106/1 on 01/03 (250.00, a
// blocked credit).

#include "core/datos/Opciones.h"
#include "tests/support/BaseDatosDePrueba.h"
#include "tests/support/OpcionesDePrueba.h"
#include "tests/support/ServiciosGrabadora.h"

#include <QDate>
#include <gtest/gtest.h>

inline const QDate kHoy(2027, 3, 15);

void CargarCarteraDeudores();

class PruebaDeudores : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Rows of templistadeudores, in order, by credit.
    QList<int> creditosDeLaTabla();
    // An overdue installment without its second amount: every rebuild that reads it faults.
    void RomperUnaCuota();

    ConServiciosGrabadora g;
    BaseDatosDePrueba base;
    OpcionesDePrueba opciones;
};
