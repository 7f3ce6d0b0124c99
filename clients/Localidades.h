#pragma once
// The cities of table localidades as the city register shows them: the list by name and one city's
// detail. Nothing here writes the table.

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

struct FilaLocalidad {
    std::int32_t id = 0;
    QString nombre;  // "" for a city without a name
};

struct DatosLocalidad {
    QString nombre;
    QString codigoPostal;
    QString provincia;
    bool predeterminada = false;
};

// Every city by name (case ignored, an accented letter as its plain one, Ñ after N), equal names by id.
// A fault is reported ("Error cargando la lista de localidades") and answers nothing, so the caller
// keeps what it showed.
std::optional<std::vector<FilaLocalidad>> ListarLocalidades();

// The city with that id; nothing when there is none, or after a fault, which is reported
// ("Error cargando datos de localidades"). Empty columns read as "" and an unset flag as false.
std::optional<DatosLocalidad> LeerLocalidad(std::int32_t id);
