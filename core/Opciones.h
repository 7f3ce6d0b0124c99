#pragma once
// The lender's options: a copy of table configuracion's one row plus a few fixed values.

#include "platform/types/Importe.h"

#include <QString>
#include <cstdint>

struct TOpcionesSistema {
    QString empresa, ciudad, cuit, iva, ingresosbrutos, domicilio, telefono, email, website,
        horarioatencion, lugarespago;
    bool ClienteSimultaneo = false;
    bool ClienteJudicial = false;
    bool FinalizarAutomaticamente = false;
    bool aplicarrecibo = false;
    bool aplicarmora = false;
    double tasamora = 0;
    double tasafinanciacion = 0;
    bool aplicargastos = false;
    Importe importegastosfijos;
    bool aplicargastoscuota1 = false;
    std::int32_t diasvencimientofinanciacion = 0;
    std::int32_t PrefijoCodigoBarras = 0;
    QString Parrafolibredeuda, parrafocartareclamo, parrafomutuo;
    std::int32_t formula = 0;
    bool modelofactura1 = false;
    std::int32_t ultimonumrecibo = 0;
    bool VerLogotipo = false;
    bool imprimircodebar = false;
    QString FormatoImporte;
};

extern TOpcionesSistema OpcionesSistema;

// Reloads OpcionesSistema from configuracion. Answers false after a reported failure
// (the record then keeps its previous values).
bool RefrescarOpcionesSistema();
