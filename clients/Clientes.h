#pragma once
// The client register's data, without widgets: the one query of the register, its list rows, one
// client's record, the checks before a save and the save itself.
// Texts travel exactly as the boxes hold them; numbers are read only here, in the one grammar of
// platform/widgets/NumberText.h.

#include "core/datos/Condicion.h"
#include "platform/dao/Dao.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

// How a column of `clientes` is shown on the register and written back.
enum class ClaseCampo { Texto, Monto, Entero, SiNo };

struct CampoCliente {
    QString columna;
    QString control;  // the register's control that shows it
    ClaseCampo clase;
    bool enModificacion;  // false: a modification leaves the stored value alone
};

// Every column the register shows, in the order of the new client's INSERT (without the id, the
// birth date and the entry date, which are written apart).
const QList<CampoCliente>& CamposCliente();

// A client as the register's controls hold it: texts and drop-down entries by column (combos: the
// shown entry or ""), ticks by column, and the birth date (invalid: the picker holds none).
struct DatosCliente {
    QHash<QString, QString> textos;
    QHash<QString, bool> marcas;
    QDate fechanacimiento;

    QString texto(const QString& columna) const { return textos.value(columna); }
    QString& texto(const QString& columna) { return textos[columna]; }
};

// The register's criteria: all clients, the search by surname and name (case-insensitive, the text
// anywhere, `%` and `_` plain characters), one client.
Condicion CriterioTodos();
Condicion CriterioBusqueda(const QString& texto);
Condicion CriterioCliente(std::int32_t idcliente);

// CargarRecClientes: every column of `clientes` plus `cliente` and `garante`, in surname-name order.
// After a fault (reported) answers nullptr.
std::unique_ptr<dao::Recordset> CargarRecClientes(const Condicion& criterio);

// One row of the register's list.
struct FilaCliente {
    QString id;       // idcliente, "000000"
    QString legajo;   // numlegajo, "" when Null
    QString nombre;   // apellido, a blank, nombre
};
QList<FilaCliente> FilasClientes(dao::Recordset& rs);
// The list row's key back to the id; none when it is not one.
std::optional<std::int32_t> IdDeFila(const QString& textoFila);

// The current row as the register shows it: a Null is "", numbers and amounts in plain text form.
DatosCliente DatosDeFila(const dao::Recordset& rs);

// The client number as a value (the number the text stands for), none when it is not a number.
std::optional<Importe> ValorLegajo(const QString& numlegajo);

// Whether some client (other than `excepto`) already has this client number, compared by its value:
// "7" and "007" are the same number. After a fault (reported) none: the caller refuses the save.
std::optional<bool> ExisteLegajoCliente(const QString& numlegajo);
std::optional<bool> ExisteLegajoIgual(std::int32_t idcliente, const QString& numlegajo);

// The proposed client number of a new client: the newest client's number plus one.
QString LegajoPropuesto();

// DatosOk's answer: the refusal's message and the control that takes the focus; an empty message
// after a fault already reported.
struct Rechazo {
    QString mensaje;
    QString control;
};
// The checks in their order on the screen's values; the normalisations (zeros in the numeric boxes,
// blanks removed) are made in `datos` also when a later check refuses. An amount or count the
// operator wrote with a comma or thousands points is refused (FormaCifra.h); `mostrado` is the
// record as it was shown, whose values left unchanged are never refused (none for a new client).
std::optional<Rechazo> DatosOk(DatosCliente& datos, const QDate& hoy, const DatosCliente* mostrado = nullptr);

// The two saves, each one statement in one transaction through Grabar (origin "Error actualizando
// clientes"). The new client's id (0 when nothing was saved); whether the modification was saved.
std::int32_t InsertarCliente(const DatosCliente& datos, const QDate& hoy);
bool ModificarCliente(std::int32_t idcliente, const DatosCliente& datos);
