#pragma once
// The collection lines (ingresos) of one installment, one credit or a client's current credits,
// read in one query, and the sums the lookups and balances take from them.
// Loading throws on a fault; the public routines trap and report.

#include "platform/dao/Dao.h"
#include "platform/types/Importe.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <cstdint>

class LineasDeCobro {
public:
    static LineasDeCobro DeCuota(std::int32_t idcredito, std::int32_t numcuota);
    static LineasDeCobro DeCredito(std::int32_t idcredito);
    static LineasDeCobro DeCreditosVigentesDelCliente(std::int32_t idcliente);
    // The lines that a FROM ... WHERE tail selects (it names `ingresos`), for a list over many credits.
    static LineasDeCobro DeConsulta(const QString& desdeDonde, const dao::Params& params);

    // Installment parts (itemcomun true). Lines without an amount are skipped in every sum.
    Importe parcial(std::int32_t idcredito, std::int32_t numcuota) const;
    // Late-interest lines collected strictly after `desde` (none after an unset date).
    Importe moraCobradaDespuesDe(std::int32_t idcredito, std::int32_t numcuota, const QDate& desde) const;
    Importe total(std::int32_t idcredito, std::int32_t numcuota) const;

private:
    struct Linea {
        QDate fecha;
        Importe importe;
        bool comun;
    };
    static LineasDeCobro Leer(const QString& sql, const dao::Params& params);
    const QList<Linea>* de(std::int32_t idcredito, std::int32_t numcuota) const;

    QHash<quint64, QList<Linea>> porCuota_;
};
