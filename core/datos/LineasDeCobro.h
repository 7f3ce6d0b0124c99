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
#include <cstdint>
#include <utility>
#include <vector>

class LineasDeCobro {
public:
    static LineasDeCobro DeCuota(std::int32_t idcredito, std::int32_t numcuota);
    static LineasDeCobro DeCredito(std::int32_t idcredito);
    static LineasDeCobro DeCreditosVigentesDelCliente(std::int32_t idcliente);
    // The lines that a FROM ... WHERE tail selects (it names `ingresos`), for a list over many credits.
    static LineasDeCobro DeConsulta(const QString& desdeDonde, const dao::Params& params);
    // The lines of the credits that `creditos` admits, over clientes JOIN creditos. For most of the
    // portfolio (`muchos`) the engine reads the table through instead of looking each credit up.
    static LineasDeCobro DeCreditosQue(const Condicion& creditos, bool muchos = false);

    // Installment parts (itemcomun true). Lines without an amount are skipped in every sum.
    Importe parcial(std::int32_t idcredito, std::int32_t numcuota) const;
    // Late-interest lines collected strictly after `desde` (none after an unset date).
    Importe moraCobradaDespuesDe(std::int32_t idcredito, std::int32_t numcuota, const QDate& desde) const;
    Importe total(std::int32_t idcredito, std::int32_t numcuota) const;
    // parcial and moraCobradaDespuesDe of one installment in one look-up.
    struct DeCuotaSumas {
        Importe parcial, moraCobrada;
    };
    DeCuotaSumas sumas(std::int32_t idcredito, std::int32_t numcuota, const QDate& moraDesde) const;
    // Every line of the credit with an amount, also those that name no installment.
    Importe totalDelCredito(std::int32_t idcredito) const { return porCredito_.value(idcredito); }
    template <class F>
    void paraCadaCredito(F&& f) const
    {
        for (auto it = porCredito_.constBegin(); it != porCredito_.constEnd(); ++it) f(it.key(), it.value());
    }

private:
    // Held flat, in installment order (each installment's lines in reading order): a list of the
    // whole portfolio holds some 200,000 of them.
    struct Linea {
        quint64 clave;
        Importe importe;
        std::int32_t fecha;  // Julian day, 0 when not set
        bool comun;
    };
    static LineasDeCobro Leer(const QString& sql, const dao::Params& params);
    std::pair<const Linea*, const Linea*> de(std::int32_t idcredito, std::int32_t numcuota) const;

    std::vector<Linea> lineas_;
    QHash<std::int32_t, Importe> porCredito_;
};
