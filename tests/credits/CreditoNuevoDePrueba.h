#pragma once
// A fresh fixture database with the delivered options and one client (id 7, limit 50,000), the
// recording services at today 15/03/2027, and a credit's values as the new-credit screen would hold
// them once its schedule is built.

#include "core/datos/Opciones.h"
#include "credits/GrabacionCredito.h"
#include "tests/support/OpcionesDePrueba.h"
#include "tests/support/BaseDatosDePrueba.h"
#include "tests/support/ServiciosGrabadora.h"

#include <gtest/gtest.h>

class EscenarioCredito {
public:
    EscenarioCredito();
    ~EscenarioCredito();
    EscenarioCredito(const EscenarioCredito&) = delete;
    EscenarioCredito& operator=(const EscenarioCredito&) = delete;

    // The terms' schedule as CalcularImportes builds it, with a client and an unused credit number.
    DatosCredito Credito(const QString& importe = QStringLiteral("12000"), const QString& cuotas = QStringLiteral("12"),
                         const QString& tasa = QStringLiteral("60"),
                         const QString& formula = QStringLiteral("SISTEMA FRANCES"),
                         const QString& tipo = QStringLiteral("MENSUAL"), const QDate& primero = QDate(2027, 4, 15),
                         const QString& cuotaManual = QString());
    // The screen's road: the checks, then the save.
    bool ChequearYGrabar(const DatosCredito& d, FocoCredito& foco);

    // Every row of creditos, cuotas and configuracion as text, to compare before and after.
    QStringList Contenido();

    OpcionesDePrueba opciones;
    ConServiciosGrabadora g;
    BaseDatosDePrueba bd{BaseDatosDePrueba::ConDatos};
};

class PruebaCreditoNuevo : public ::testing::Test, public EscenarioCredito {};

Importe Pesos(const char* texto);
