#pragma once
// Installment and collection-line rows written into the open fixture database. Every field has a
// default, so a test names only what it is about; `otras` adds columns the row type leaves out.
//
//   CuotaDePrueba q;
//   q.credito = 10, q.numcuota = 4, q.vencimiento1 = QDate(2027, 3, 5);
//   InsertarCuota(q);

#include "platform/dao/Dao.h"
#include "tests/support/Pesos.h"

#include <QDate>
#include <cstdint>

struct CuotaDePrueba {
    std::int32_t credito = 0, numcuota = 0, numfactura = 0;
    Importe importe1 = Pesos("1000"), importe2 = Pesos("1000");
    QDate vencimiento1, vencimiento2;  // the second defaults to the first
    QDate cobro, refinanciacion, inicioMora;
    bool comodin = false;
    dao::Params otras;
};
void InsertarCuota(const CuotaDePrueba& c);

struct IngresoDePrueba {
    std::int32_t credito = 0, numcuota = 0;
    QDate fecha;
    Importe importe;
    bool comun = true;
    std::int32_t numrecibo = 0;
    dao::Params otras;
};
void InsertarIngreso(const IngresoDePrueba& i);
inline void InsertarIngreso(std::int32_t credito, std::int32_t numcuota, const QDate& fecha, Importe importe,
                            bool comun, std::int32_t numrecibo = 0)
{
    InsertarIngreso(IngresoDePrueba{credito, numcuota, fecha, importe, comun, numrecibo, {}});
}
