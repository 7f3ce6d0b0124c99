#pragma once
// The lender's options: a copy of table configuracion's one row plus a few fixed values.

#include "platform/types/Importe.h"

#include <QString>
#include <cstdint>

struct TOpcionesSistema {
    QString empresa, ciudad, cuit, iva, ingresosbrutos, domicilio, telefono, email, website,
        horarioatencion, lugarespago;
    // Fixed by the program, never read from the table: every record starts with them, so no failed
    // or empty load can leave them unset.
    bool ClienteSimultaneo = true;
    bool ClienteJudicial = true;
    bool FinalizarAutomaticamente = false;
    bool aplicarrecibo = false;
    bool aplicarmora = false;
    double tasamora = 0;
    double tasafinanciacion = 0;
    bool aplicargastos = false;
    Importe importegastosfijos;
    bool aplicargastoscuota1 = false;
    std::int32_t diasvencimientofinanciacion = 0;
    std::int32_t PrefijoCodigoBarras = 0;  // fixed
    QString Parrafolibredeuda, parrafocartareclamo, parrafomutuo;
    std::int32_t formula = 0;
    bool modelofactura1 = false;
    std::int32_t ultimonumrecibo = 0;
    bool VerLogotipo = true;  // fixed
    bool imprimircodebar = false;
    QString FormatoImporte = QStringLiteral("0.00");  // fixed
};

extern TOpcionesSistema OpcionesSistema;

// Reloads OpcionesSistema from the first row of configuracion; the record is replaced only when the
// whole row converted. Answers false after a reported failure (the record then keeps its previous
// values). An empty table changes nothing and reports nothing.
bool RefrescarOpcionesSistema();
