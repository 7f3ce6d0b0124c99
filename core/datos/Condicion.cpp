/*
 * Builds a WHERE condition piece by piece, keeping its text and bound values in step so that they
 * can be passed together to a query.
 */
#include "core/datos/Condicion.h"

using namespace Qt::Literals::StringLiterals;

Condicion& Condicion::y(const QString& pieza, const dao::Params& valores)
{
    if (pieza.trimmed().isEmpty()) return *this;
    // The parentheses keep an OR inside a piece from mixing with the joining AND: "a OR b" then
    // "c" gives "(a OR b) AND (c)".
    return unir(u"("_s + pieza + u")"_s, valores);
}

Condicion& Condicion::unir(const QString& parte, const dao::Params& valores)
{
    if (parte.isEmpty()) return *this;
    for (const auto& [nombre, valor] : valores) {
        bool ya = false;
        for (const auto& [n, v] : valores_)
            if (n == nombre) {
                // One name can bind only one value, so a silent overwrite would change the meaning
                // of an earlier piece.
                if (!(v == valor))
                    throw dao::Exception(u"El parámetro "_s + nombre + u" tiene dos valores distintos"_s);
                ya = true;
            }
        if (!ya) valores_.emplace_back(nombre, valor);
    }
    texto_ = texto_.isEmpty() ? parte : texto_ + u" AND "_s + parte;
    return *this;
}

QString Condicion::donde() const { return texto_.isEmpty() ? QString() : u" WHERE "_s + texto_; }
