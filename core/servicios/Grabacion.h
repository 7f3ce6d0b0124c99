#pragma once
// The one save of every screen: BeginTrans, the body, CommitTrans. A fault rolls the save back first
// and then shows one box (none for a fault already shown); a transaction marked failed never commits.
//
//   bool ok = Grabar(u"Error grabando el cliente"_s, [&] { BaseAbierta().Execute(...); ... },
//                    [&] { return ExisteCliente(id); });   // optional: did a failed commit still land?
//
// A COMMIT the disk answered with an error may still have reached the file (the error came after the
// engine's commit point). The optional check reads back a row the save wrote and decides what the
// operator is told: saved, with the disk's error, or not saved (or, when the check itself faults, that
// it could not be told). Every save that writes a row it can find again should pass one.

#include "platform/dao/Dao.h"

#include <QString>
#include <functional>

// Thrown by a body that finds nothing to write (the row it updates is gone): the save rolls back and
// the operator is told this reason, not a bare origin.
struct GrabacionSinFila {
    QString motivo;
};

// Answers true when the save is in the file.
bool Grabar(const QString& origen, const std::function<void()>& cuerpo,
            const std::function<bool()>& persistio = {});

// The usual check: `tabla` holds a row with every value of `columnas` (":columna" names, words fixed in
// code), each compared as the engine stored it (Null only with Null). An UPDATE's check names every
// column it wrote and the key, so a row that kept its old values is not taken for the new one.
bool HayFilaCon(const QString& tabla, const dao::Params& columnas);
