/*
 * Reads the cities: ListarLocalidades gives ids and names, and LeerLocalidad takes one id and
 * gives that city's detail. Both run inside Atrapar with an empty optional as the answer after a
 * fault, so an empty vector still means a table without rows.
 */
#include "clients/Localidades.h"

#include "core/servicios/Atrapar.h"
#include "core/datos/BaseAbierta.h"

namespace {
QString P(const char* s) { return QString::fromLatin1(s); }
}

std::optional<std::vector<FilaLocalidad>> ListarLocalidades()
{
    using Resultado = std::optional<std::vector<FilaLocalidad>>;
    return Atrapar(P("Error cargando la lista de localidades"), Resultado(), [] {
        auto rs = BaseAbierta().OpenRecordset(
            P("SELECT IDlocalidad AS IDlocalidad, nombre AS Localidad FROM localidades"
              " ORDER BY localidades.nombre COLLATE JETTEXT, IDlocalidad"));
        std::vector<FilaLocalidad> filas;
        // The count only sizes the reservation; the loop ends at AtEOF.
        filas.reserve(std::size_t(rs->RecordCount()));
        for (; !rs->AtEOF(); rs->MoveNext())
            filas.push_back({rs->Fields(P("IDlocalidad")).toLong(), rs->Fields(P("Localidad")).toText()});
        return Resultado(std::move(filas));
    });
}

std::optional<DatosLocalidad> LeerLocalidad(std::int32_t id)
{
    using Resultado = std::optional<DatosLocalidad>;
    return Atrapar(P("Error cargando datos de localidades"), Resultado(), [&] {
        auto rs = BaseAbierta().OpenRecordset(
            P("SELECT IDlocalidad AS IDlocalidad, nombre AS Localidad, Codigopostal AS Codigopostal,"
              " provincia AS provincia, predeterminada AS predeterminada FROM localidades"
              " WHERE IDlocalidad = :id"),
            {{P(":id"), id}});
        // An unknown id gives the same empty answer as a fault, but without a message.
        if (rs->AtEOF()) return Resultado();
        const dao::Value marca = rs->Fields(P("predeterminada"));
        // The null test comes first, so toBool is not asked of an unset flag.
        return Resultado(DatosLocalidad{rs->Fields(P("Localidad")).toText(), rs->Fields(P("Codigopostal")).toText(),
                                        rs->Fields(P("provincia")).toText(), !marca.isNull() && marca.toBool()});
    });
}
