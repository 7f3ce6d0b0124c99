#pragma once
// The three saves of the options screen: each writes only its own columns of configuracion's one row,
// in one transaction, then reloads the options record so every later computation sees them.

#include <QString>
#include <cstdint>
#include <optional>

struct DatosEmpresa {
    QString empresa, ciudad, cuit, ingresosbrutos, iva, telefono, domicilio, email, website, horarioatencion,
        lugarespago;
    bool mostrarlogotipo = true;
};

struct DatosImpresion {
    bool modelofactura1 = true;
    bool aplicarrecibo = false;
    // Only when the operator changed the number: a counter moved on by collections meanwhile stays.
    std::optional<std::int32_t> ultimonumrecibo;
    bool imprimircodebar = false;
};

// The checks, each with its message box on refusal.
bool EmpresaOk(const QString& empresa);           // "Debe ingresar el nombre de la empresa"
bool ModeloCuponOk(bool modelofactura1);          // "Debe seleccionar un modelo de cuota/cupon"
// A whole number above 0 in digits only; answers it, or shows why not and answers nothing.
std::optional<std::int32_t> LeerNumeroRecibo(const QString& texto);
// A rate as typed; nothing when it is not a number from 0 to 99.
std::optional<double> LeerTasaMora(const QString& texto);

// The stored rate in full, without trailing zeros (12.375 stays 12.375).
QString TextoTasaMora(double tasa);

// Each answers true when saved (and the options reloaded).
bool GrabarDatosEmpresa(const DatosEmpresa& d);
bool GrabarTasasMora(bool aplicarmora, double tasamora);
bool GrabarOpcionesImpresion(const DatosImpresion& d);

// The program's own text of a paragraph, kept in configuracion beside the lender's.
enum class ParrafoPredeterminado { LibreDeuda, CartaReclamo, Mutuo };
// Empty text when the table has no row.
QString TextoPredeterminado(ParrafoPredeterminado cual);
