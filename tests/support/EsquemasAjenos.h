#pragma once
// Files with the program's seven tables that are not of this version, for the opening and the restore
// to refuse: each case is the SQL that turns a fixture database into it and the end of the refusal's
// description.

#include <QString>
#include <ostream>
#include <vector>

struct EsquemaAjeno {
    const char* nombre;
    const char* sql;
    const char* motivo;
};
inline void PrintTo(const EsquemaAjeno& e, std::ostream* os) { *os << e.nombre; }

const std::vector<EsquemaAjeno>& EsquemasAjenos();

// Runs `sql` on the closed database file `archivo`, keyed with `clave`; throws on failure.
void AlterarArchivo(const QString& archivo, const QString& clave, const char* sql);
