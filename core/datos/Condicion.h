#pragma once
// A condition built from optional pieces, with its bound values: a list and its print share one,
// and no value ever enters the text.
//
//   Condicion c;
//   if (soloVigentes) c.y(u"creditos.fechafinalizacion IS NULL"_s);
//   if (idcliente) c.y(u"creditos.idcliente = :cli"_s, {{u":cli"_s, idcliente}});
//   BaseAbierta().OpenRecordset(u"SELECT ... FROM creditos"_s + c.donde() + u" ORDER BY ..."_s, c.valores());

#include "platform/dao/Dao.h"

#include <QString>

class Condicion {
public:
    Condicion() = default;
    explicit Condicion(const QString& pieza, const dao::Params& valores = {}) { y(pieza, valores); }

    // Joins a piece with AND (each piece in parentheses); an empty piece changes nothing. A parameter
    // name given twice must carry the same value, or the join is a fault.
    Condicion& y(const QString& pieza, const dao::Params& valores = {});
    Condicion& y(const Condicion& otra) { return unir(otra.texto_, otra.valores_); }

    bool vacia() const { return texto_.isEmpty(); }
    const QString& texto() const { return texto_; }
    const dao::Params& valores() const { return valores_; }
    // " WHERE <condition>", or nothing when empty.
    QString donde() const;

private:
    Condicion& unir(const QString& parte, const dao::Params& valores);
    QString texto_;
    dao::Params valores_;
};
