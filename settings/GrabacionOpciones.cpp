/*
 * Checks typed option values and writes them to configuracion, one group of columns at a time. A
 * save lists its columns and values and passes them to Actualizar, which runs the UPDATE through
 * Grabar, lets FilaTiene settle a doubtful commit and reloads the options record only on success.
 * The saves do not call the checks, so a caller runs those first and passes on the converted
 * values.
 */
#include "settings/GrabacionOpciones.h"

#include "core/servicios/Atrapar.h"
#include "core/datos/BaseAbierta.h"
#include "core/servicios/Grabacion.h"
#include "core/servicios/Mensajes.h"
#include "core/datos/Opciones.h"
#include "platform/types/NumberText.h"

#include <QRegularExpression>

using namespace Qt::Literals::StringLiterals;

namespace {
const QString origenGrabacion = u"Error actualizando las opciones del sistema"_s;

// After a commit the disk answered badly: does the row hold what the save wrote?
bool FilaTiene(const dao::Params& columnas)
{
    // mid(1) drops the colon of the parameter name, so ":tasamora" reads column tasamora and one
    // list serves both the UPDATE and this reading back.
    QString lista;
    for (const auto& [col, v] : columnas) lista += (lista.isEmpty() ? u""_s : u", "_s) + col.mid(1);
    auto rs = BaseAbierta().OpenRecordset(u"SELECT "_s + lista + u" FROM configuracion ORDER BY rowid LIMIT 1"_s);
    if (rs->AtEOF()) return false;
    for (const auto& [col, v] : columnas)
        if (!(rs->Fields(col.mid(1)).toText() == v.toText())) return false;
    return true;
}

// One UPDATE of the listed columns (":columna" names, fixed in this file), through the one save.
bool Actualizar(const dao::Params& columnas)
{
    // Two entries give "aplicarmora = :aplicarmora, tasamora = :tasamora". Values stay bound, so a
    // quote in a company name cannot break the statement. The list must not be empty, or SET would
    // have nothing after it.
    QString sets;
    for (const auto& [col, v] : columnas) sets += (sets.isEmpty() ? u""_s : u", "_s) + col.mid(1) + u" = "_s + col;
    const bool ok = Grabar(
        origenGrabacion, [&] { BaseAbierta().Execute(u"UPDATE configuracion SET "_s + sets, columnas); },
        [&] { return FilaTiene(columnas); });
    if (ok) RefrescarOpcionesSistema();
    return ok;
}
}

bool EmpresaOk(const QString& empresa)
{
    if (!empresa.trimmed().isEmpty()) return true;
    MsgE(u"Debe ingresar el nombre de la empresa"_s);
    return false;
}

bool ModeloCuponOk(bool modelofactura1)
{
    if (modelofactura1) return true;
    MsgE(u"Debe seleccionar un modelo de cuota/cupon"_s);
    return false;
}

std::optional<std::int32_t> LeerNumeroRecibo(const QString& texto)
{
    // toLongLong alone would accept a sign, as in "+5"; the pattern refuses it first. Digits too
    // many for a qlonglong leave ok false, so they are refused too.
    static const QRegularExpression digitos(u"^[0-9]+$"_s);
    const QString t = texto.trimmed();
    bool ok = false;
    const qlonglong n = digitos.match(t).hasMatch() ? t.toLongLong(&ok) : 0;
    // "0007" gives 7, while 0 and 10000000 are refused. The ceiling fits 32 bits, so the cast
    // loses nothing.
    if (ok && n > 0 && n <= 9999999) return std::int32_t(n);
    MsgE(u"El numero inicial de los recibos debe ser un numero entero mayor que 0"_s);
    return std::nullopt;
}

// Both 0 and 99 pass. No message is shown here, so reporting a refusal is left to the caller.
std::optional<double> LeerTasaMora(const QString& texto)
{
    const auto t = parseNumber(texto.trimmed());
    if (!t || *t < 0 || *t > 99) return std::nullopt;
    return t;
}

// Format 'f' keeps exponents out of the text: 60 gives "60".
QString TextoTasaMora(double tasa) { return QString::number(tasa, 'f', QLocale::FloatingPointShortest); }

bool GrabarDatosEmpresa(const DatosEmpresa& d)
{
    // Trimmed as in EmpresaOk, so the name stored is the one that was judged.
    auto t = [](const QString& s) { return dao::Value(s.trimmed()); };
    return Actualizar({{u":empresa"_s, t(d.empresa)},
                       {u":ciudad"_s, t(d.ciudad)},
                       {u":cuit"_s, t(d.cuit)},
                       {u":ingresosbrutos"_s, t(d.ingresosbrutos)},
                       {u":iva"_s, t(d.iva)},
                       {u":telefono"_s, t(d.telefono)},
                       {u":domicilio"_s, t(d.domicilio)},
                       {u":email"_s, t(d.email)},
                       {u":website"_s, t(d.website)},
                       {u":horarioatencion"_s, t(d.horarioatencion)},
                       {u":lugarespago"_s, t(d.lugarespago)},
                       {u":mostrarlogotipo"_s, d.mostrarlogotipo}});
}

bool GrabarTasasMora(bool aplicarmora, double tasamora)
{
    return Actualizar({{u":aplicarmora"_s, aplicarmora}, {u":tasamora"_s, tasamora}});
}

bool GrabarOpcionesImpresion(const DatosImpresion& d)
{
    dao::Params columnas{{u":modelofactura1"_s, d.modelofactura1}, {u":aplicarrecibo"_s, d.aplicarrecibo}};
    // Without a number the UPDATE does not name the counter, and FilaTiene does not compare it.
    if (d.ultimonumrecibo) columnas.emplace_back(u":ultimonumrecibo"_s, *d.ultimonumrecibo);
    columnas.emplace_back(u":imprimircodebar"_s, d.imprimircodebar);
    return Actualizar(columnas);
}

QString TextoPredeterminado(ParrafoPredeterminado cual)
{
    // The last branch takes any value other than the first two, so a new enum value would read
    // parrafomutuobis until it gets its own case.
    const QString columna = cual == ParrafoPredeterminado::LibreDeuda     ? u"parrafolibredeudabis"_s
                            : cual == ParrafoPredeterminado::CartaReclamo ? u"parrafocartareclamobis"_s
                                                                          : u"parrafomutuobis"_s;
    auto rs = BaseAbierta().OpenRecordset(u"SELECT "_s + columna + u" AS parrafo FROM configuracion ORDER BY rowid"_s);
    return rs->AtEOF() ? QString() : rs->Fields(u"parrafo"_s).toText();
}
