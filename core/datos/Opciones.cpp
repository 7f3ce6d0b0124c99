#include "core/datos/Opciones.h"

#include "core/datos/BaseAbierta.h"
#include "core/servicios/Atrapar.h"
#include "platform/dao/Dao.h"

TOpcionesSistema OpcionesSistema;

namespace {

// Reads one column; a failed conversion names the column, so the report says which option is broken.
template <typename F>
auto columna(const dao::Recordset& fila, const char* nombre, F convertir)
{
    const QString col = QString::fromLatin1(nombre);
    try {
        return convertir(fila.Fields(col));
    } catch (const dao::Exception& e) {
        throw dao::Exception(QStringLiteral("Columna %1 de configuracion: %2").arg(col, e.description()),
                             e.number());
    }
}

QString texto(const dao::Recordset& f, const char* c) { return columna(f, c, [](const dao::Value& v) { return v.toText(); }); }
bool sino(const dao::Recordset& f, const char* c) { return columna(f, c, [](const dao::Value& v) { return v.toBool(); }); }
double doble(const dao::Recordset& f, const char* c) { return columna(f, c, [](const dao::Value& v) { return v.toDouble(); }); }
std::int32_t entero(const dao::Recordset& f, const char* c) { return columna(f, c, [](const dao::Value& v) { return v.toLong(); }); }
Importe importe(const dao::Recordset& f, const char* c) { return columna(f, c, [](const dao::Value& v) { return v.toCurrency(); }); }

// The whole row, or an exception: the fixed options keep the values the record type gives them.
TOpcionesSistema convertirFila(const dao::Recordset& f)
{
    TOpcionesSistema o;
    o.empresa = texto(f, "empresa");
    o.ciudad = texto(f, "ciudad");
    o.cuit = texto(f, "cuit");
    o.iva = texto(f, "iva");
    o.ingresosbrutos = texto(f, "ingresosbrutos");
    o.domicilio = texto(f, "domicilio");
    o.telefono = texto(f, "telefono");
    o.email = texto(f, "email");
    o.website = texto(f, "website");
    o.horarioatencion = texto(f, "horarioatencion");
    o.lugarespago = texto(f, "lugarespago");
    o.aplicarrecibo = sino(f, "aplicarrecibo");
    o.aplicarmora = sino(f, "aplicarmora");
    o.tasamora = doble(f, "tasamora");
    o.tasafinanciacion = doble(f, "tasafinanciacion");
    o.aplicargastos = sino(f, "aplicargastos");
    o.importegastosfijos = importe(f, "importegastosfijos");
    o.aplicargastoscuota1 = sino(f, "aplicargastoscuota1");
    o.diasvencimientofinanciacion = entero(f, "diasvencimientofinanciacion");
    o.Parrafolibredeuda = texto(f, "Parrafolibredeuda");
    o.parrafocartareclamo = texto(f, "parrafocartareclamo");
    o.parrafomutuo = texto(f, "parrafomutuo");
    o.formula = entero(f, "formula");
    o.modelofactura1 = sino(f, "modelofactura1");
    o.ultimonumrecibo = entero(f, "ultimonumrecibo");
    o.imprimircodebar = sino(f, "imprimircodebar");
    return o;
}

}  // namespace

bool RefrescarOpcionesSistema()
{
    return Atrapar(QStringLiteral("Error en procedimiento RefrescarOpcionesSistema"), false, [&] {
        // The table has one row and no key; the first one inserted is the one in force.
        const auto fila = BaseAbierta().OpenRecordset(QStringLiteral("SELECT * FROM configuracion ORDER BY rowid"));
        // With no row there is nothing to load: the record keeps what it had.
        if (fila->AtEOF()) return true;
        TOpcionesSistema nuevo = convertirFila(*fila);
        OpcionesSistema = std::move(nuevo);
        return true;
    });
}
