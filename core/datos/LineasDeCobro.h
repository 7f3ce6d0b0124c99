#pragma once
// The collection lines (ingresos) of one installment, one credit or a client's current credits,
// read in one query, and the sums the lookups and balances take from them. A list loads the lines of
// all its rows at once through the same condition as its rows.
// Loading throws on a fault; the public routines trap and report.

#include "core/datos/Condicion.h"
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
    // The lines of the credits that `creditos` admits, over clientes JOIN creditos.
    static LineasDeCobro DeCreditosQue(const Condicion& creditos);

    // Installment parts (itemcomun true). Lines without an amount are skipped in every sum.
    Importe parcial(std::int32_t idcredito, std::int32_t numcuota) const;
    // Late-interest lines collected strictly after `desde` (none after an unset date).
    Importe moraCobradaDespuesDe(std::int32_t idcredito, std::int32_t numcuota, const QDate& desde) const;
    Importe total(std::int32_t idcredito, std::int32_t numcuota) const;
    // Every line of the credit with an amount, also those that name no installment.
    Importe totalDelCredito(std::int32_t idcredito) const { return porCredito_.value(idcredito); }
    template <class F>
    void paraCadaCredito(F&& f) const
    {
        for (auto it = porCredito_.constBegin(); it != porCredito_.constEnd(); ++it) f(it.key(), it.value());
    }

private:
    struct Linea {
        QDate fecha;
        Importe importe;
        bool comun;
    };
    static LineasDeCobro Leer(const QString& sql, const dao::Params& params);
    const QList<Linea>* de(std::int32_t idcredito, std::int32_t numcuota) const;

    QHash<quint64, QList<Linea>> porCuota_;
    QHash<std::int32_t, Importe> porCredito_;
};
