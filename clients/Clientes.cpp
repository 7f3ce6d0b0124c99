/*
 * Reads, checks and writes the rows of `clientes` for the register's screen, without holding a
 * widget. One table of columns drives the reading of a row, the INSERT and the UPDATE, so the
 * three stay in step. A save passes first through DatosOk, which normalises the values in place,
 * then through the check that the client number is free, and last through InsertarCliente or
 * ModificarCliente, which bind typed values and run inside Grabar. Faults in the query, the number
 * checks and DatosOk are caught here and come back as an answer of their own, which callers must
 * keep apart from an ordinary "no".
 */
#include "clients/Clientes.h"

#include "core/servicios/Atrapar.h"
#include "core/datos/BaseAbierta.h"
#include "core/reglas/Ceros.h"
#include "core/datos/Consultas.h"
#include "core/reglas/Edad.h"
#include "core/reglas/FormaCifra.h"
#include "core/servicios/Grabacion.h"
#include "core/pantallas/RutinasPantalla.h"
#include "core/reglas/LecturaEntradas.h"
#include "platform/types/NumberText.h"
#include "platform/types/VbText.h"

#include <QStringList>
#include <limits>

using namespace Qt::Literals::StringLiterals;

const QList<CampoCliente>& CamposCliente()
{
    using enum ClaseCampo;
    // `columna` is pasted into the SQL as a column name and, behind a colon, as its parameter
    // name, so it must be a plain identifier and occur once. `control` must equal the object name
    // the form gives the widget. Only `residencia` ends in false: it is written with a new client
    // and skipped in a modification.
    static const QList<CampoCliente> campos = {
        {u"nombre"_s, u"TxtNombre"_s, Texto, true},
        {u"apellido"_s, u"TxtApellido"_s, Texto, true},
        {u"telefono"_s, u"TxtTelefono"_s, Texto, true},
        {u"domicilio"_s, u"TxtDomicilio"_s, Texto, true},
        {u"numdocumento"_s, u"TxtNumDocumento"_s, Texto, true},
        {u"nacionalidad"_s, u"TxtNacionalidad"_s, Texto, true},
        {u"empresa"_s, u"TxtEmpresa"_s, Texto, true},
        {u"sueldo"_s, u"TxtSueldo"_s, Monto, true},
        {u"observaciones"_s, u"TxtObservaciones"_s, Texto, true},
        {u"numlegajo"_s, u"TxtNumLegajo"_s, Texto, true},
        {u"recibosueldo"_s, u"CheckReciboSueldo"_s, SiNo, true},
        {u"veraz"_s, u"Checkveraz"_s, SiNo, true},
        {u"jubilado"_s, u"CheckJubilado"_s, SiNo, true},
        {u"bloqueado"_s, u"CheckBloqueado"_s, SiNo, true},
        {u"residencia"_s, u"TxtResidencia"_s, Entero, false},
        {u"cuil"_s, u"TxtCuil"_s, Texto, true},
        {u"facturaservicio"_s, u"CheckFacturaServicio"_s, SiNo, true},
        {u"codigodescuento"_s, u"TxtCodigoDescuento"_s, Texto, true},
        {u"numcbu"_s, u"TxtNumCBU"_s, Texto, true},
        {u"estadocivil"_s, u"ComboEstadoCivil"_s, Texto, true},
        {u"profesion"_s, u"TxtActividad"_s, Texto, true},
        {u"nombregarante"_s, u"TxtNombreGarante"_s, Texto, true},
        {u"apellidogarante"_s, u"TxtApellidoGarante"_s, Texto, true},
        {u"cuitgarante"_s, u"TxtCuitGarante"_s, Texto, true},
        {u"documentogarante"_s, u"TxtDocumentoGarante"_s, Texto, true},
        {u"telefonogarante"_s, u"TxtTelefonoGarante"_s, Texto, true},
        {u"domiciliogarante"_s, u"TxtDomicilioGarante"_s, Texto, true},
        {u"sueldogarante"_s, u"TxtSueldoGarante"_s, Monto, true},
        {u"verazgarante"_s, u"CheckVerazGarante"_s, SiNo, true},
        {u"profesiongarante"_s, u"TxtProfesionGarante"_s, Texto, true},
        {u"tipopropiedad"_s, u"ComboTipoPropiedad"_s, Texto, true},
        {u"catastropropiedad"_s, u"TxtCatastroPropiedad"_s, Texto, true},
        {u"metrospropiedad"_s, u"TxtMetrosPropiedad"_s, Texto, true},
        {u"valuacionpropiedad"_s, u"TxtValuacionPropiedad"_s, Monto, true},
        {u"tipovehiculo"_s, u"ComboTipoVehiculo"_s, Texto, true},
        {u"patentevehiculo"_s, u"TxtPatenteVehiculo"_s, Texto, true},
        {u"marcavehiculo"_s, u"TxtMarcaVehiculo"_s, Texto, true},
        {u"modelovehiculo"_s, u"TxtModeloVehiculo"_s, Texto, true},
        {u"valuacionvehiculo"_s, u"TxtValuacionVehiculo"_s, Monto, true},
        {u"bancocentral"_s, u"TxtBancoCentral"_s, Texto, true},
        {u"anses"_s, u"TxtAnses"_s, Texto, true},
        {u"judicial"_s, u"TxtJudicial"_s, Texto, true},
        {u"afip"_s, u"TxtAfip"_s, Texto, true},
        {u"domicilioempleador"_s, u"TxtDomicilioEmpleador"_s, Texto, true},
        {u"telefonoempleador"_s, u"TxtTelefonoEmpleador"_s, Texto, true},
        {u"creditomaximo"_s, u"TxtCreditoMaximo"_s, Monto, true},
        {u"tipoiva"_s, u"TxtTipoIva"_s, Texto, true},
        {u"antiguedad"_s, u"TxtAntiguedad"_s, Entero, true},
        {u"cadciudad"_s, u"ComboLocalidades"_s, Texto, true},
    };
    return campos;
}

Condicion CriterioTodos() { return {}; }

Condicion CriterioBusqueda(const QString& texto)
{
    // The blank joins both names into one text, so a search can run across them: in "PEREZ JUAN"
    // the text "EZ JU" is found. The typed text is bound as a parameter, so quotes in it cannot
    // change the statement.
    return Condicion(u"jet_instr(clientes.apellido || ' ' || clientes.nombre, :texto) > 0"_s,
                     {{u":texto"_s, texto}});
}

Condicion CriterioCliente(std::int32_t idcliente)
{
    return Condicion(u"clientes.idcliente = :idcliente"_s, {{u":idcliente"_s, idcliente}});
}

std::unique_ptr<dao::Recordset> CargarRecClientes(const Condicion& criterio)
{
    return Atrapar(u"Error en funcion CargarRecClientes"_s, std::unique_ptr<dao::Recordset>(), [&] {
        // The WHERE text and its values must come from the same Condicion. The id closes the ORDER
        // BY so that two clients with equal names keep a fixed order between loads. The two
        // computed columns have no column in the table to take a type from, so theirs is stated as
        // Text.
        return BaseAbierta().OpenRecordset(
            u"SELECT clientes.*, jet_amp(clientes.apellido || ' ', clientes.nombre) AS cliente,"
            " clientes.apellidogarante || ' ' || clientes.nombregarante AS garante FROM clientes"_s +
                criterio.donde() +
                u" ORDER BY clientes.apellido COLLATE JETTEXT, clientes.nombre COLLATE JETTEXT, clientes.idcliente"_s,
            criterio.valores(), {{u"cliente"_s, dao::FieldType::Text}, {u"garante"_s, dao::FieldType::Text}});
    });
}

QList<FilaCliente> FilasClientes(dao::Recordset& rs)
{
    QList<FilaCliente> filas;
    // The cursor is moved by this walk, so a caller in the middle of a recordset would lose its
    // place. The form's llenarLista is called only after AtEOF has ruled out an empty result.
    filas.reserve(rs.RecordCount());
    for (rs.MoveFirst(); !rs.AtEOF(); rs.MoveNext())
        filas.append({Ceros(rs.Fields(u"idcliente"_s).toLong(), 6), rs.Fields(u"numlegajo"_s).toText(),
                      rs.Fields(u"apellido"_s).toText() + u' ' + rs.Fields(u"nombre"_s).toText()});
    // Leaves the recordset on its first row again, so the caller can go on reading it after the
    // list is built.
    rs.MoveFirst();
    return filas;
}

std::optional<std::int32_t> IdDeFila(const QString& textoFila)
{
    // Digits only: a sign, a blank or a decimal point is turned away before parseLong sees it.
    // Thus "000042" gives 42 and "-42" gives none.
    for (QChar c : textoFila)
        if (!c.isDigit()) return std::nullopt;
    return parseLong(textoFila);
}

DatosCliente DatosDeFila(const dao::Recordset& rs)
{
    DatosCliente d;
    for (const CampoCliente& c : CamposCliente()) {
        const dao::Value v = rs.Fields(c.columna);
        // A Null tick counts as not ticked. Amounts and whole numbers go the way of the texts, as
        // the boxes hold them, and are turned back into numbers only in Valor.
        if (c.clase == ClaseCampo::SiNo) d.marcas.insert(c.columna, !v.isNull() && v.toBool());
        else d.textos.insert(c.columna, v.toText());
    }
    const dao::Value nacimiento = rs.Fields(u"fechanacimiento"_s);
    // A Null birth date becomes an invalid QDate. DatosOk later asks for it, and Nacimiento
    // refuses to save without it.
    d.fechanacimiento = nacimiento.isNull() ? QDate() : nacimiento.toDate();
    return d;
}

std::optional<Importe> ValorLegajo(const QString& numlegajo)
{
    if (!isNumberText(numlegajo)) return std::nullopt;
    // Still none when the text reads as a number but does not fit an amount; HayLegajo then falls
    // back to comparing the texts.
    return parseAmount(numlegajo);
}

namespace {
// Clients other than `excepto` whose number has the value of `numlegajo` (or, for a number that is
// not one, exactly its text). The engine narrows by the whole part; the value decides.
bool HayLegajo(const QString& numlegajo, std::optional<std::int32_t> excepto)
{
    // With `excepto` the client's own row is left out, so that a modification which keeps its
    // number does not collide with itself.
    const QString otro = excepto ? u" AND idcliente <> :idcliente"_s : QString();
    dao::Params params;
    if (excepto) params.push_back({u":idcliente"_s, *excepto});
    const std::optional<Importe> valor = ValorLegajo(numlegajo);
    if (!valor) {
        params.push_back({u":numlegajo"_s, numlegajo});
        return !BaseAbierta()
                    .OpenRecordset(u"SELECT idcliente FROM clientes WHERE numlegajo = :numlegajo"_s + otro, params)
                    ->AtEOF();
    }
    // The value counts ten-thousandths, so dividing by 10000 drops the decimals: "007" and "7" are
    // both 70000 and give 7, while "7.5" is 75000 and gives 7 as well.
    params.push_back({u":entero"_s, static_cast<long long>(valor->diezmilesimos() / 10000)});
    auto rs = BaseAbierta().OpenRecordset(
        u"SELECT idcliente, numlegajo FROM clientes WHERE CAST(numlegajo AS INTEGER) = :entero"_s + otro, params);
    // Rows with the same whole part can still differ, as 7 and 7.5 do, so each candidate is
    // compared in full. A stored text that is not a number gives none, which is unequal to `valor`
    // and is passed over.
    for (; !rs->AtEOF(); rs->MoveNext())
        if (ValorLegajo(rs->Fields(u"numlegajo"_s).toText()) == valor) return true;
    return false;
}
}

std::optional<bool> ExisteLegajoCliente(const QString& numlegajo)
{
    // The fallback is an empty optional and not false: false would tell the caller that the number
    // is free although nothing had been checked.
    return Atrapar(u"Error en funcion ExisteLegajoCliente"_s, std::optional<bool>(),
                   [&]() -> std::optional<bool> { return HayLegajo(numlegajo, std::nullopt); });
}

std::optional<bool> ExisteLegajoIgual(std::int32_t idcliente, const QString& numlegajo)
{
    return Atrapar(u"Error en funcion ExisteLegajoIgual"_s, std::optional<bool>(),
                   [&]() -> std::optional<bool> { return HayLegajo(numlegajo, idcliente); });
}

QString LegajoPropuesto()
{
    const std::int32_t ultimo = ObtenerUltimoLegajo();
    // Widened before the addition, since 2147483647 + 1 does not fit 32 bits; here it yields
    // "2147483648".
    return QString::number(static_cast<long long>(ultimo) + 1);
}

std::optional<Rechazo> DatosOk(DatosCliente& d, const QDate& hoy, const DatosCliente* mostrado)
{
    // The fallback is a Rechazo with empty texts and not nullopt, because nullopt means the data
    // may be saved. A fault during the checks therefore stops the save.
    return Atrapar(u"Error en funcion DatosOk-AbmClientes"_s, std::optional<Rechazo>(Rechazo{}),
                   [&]() -> std::optional<Rechazo> {
        auto vacio = [&](const char* columna) { return vbTrim(d.texto(QString::fromLatin1(columna))).isEmpty(); };
        auto rechazo = [](const char* mensaje, const char* control) {
            return Rechazo{QString::fromUtf8(mensaje), QString::fromLatin1(control)};
        };
        // A number that reads but does not fit an amount is a fault, not a refusal.
        auto valor = [](const QString& texto) {
            const std::optional<Importe> v = parseAmount(texto);
            if (!v) throw std::overflow_error("Desbordamiento");
            return *v;
        };

        if (vacio("nombre")) return rechazo("Debe ingresar el nombre del cliente", "TxtNombre");
        if (vacio("apellido")) return rechazo("Debe ingresar el apellido del cliente", "TxtApellido");
        const QString legajo = d.texto(u"numlegajo"_s);
        if (vbTrim(legajo).isEmpty()) return rechazo("Debe ingresar el numero de cliente", "TxtNumLegajo");
        if (!isNumberText(legajo)) return rechazo("El numero de cliente debe ser numerico", "TxtNumLegajo");
        if (valor(legajo) <= ::Importe()) return rechazo("El numero de cliente debe ser mayor a cero", "TxtNumLegajo");
        // A figure typed in the local form would be stored as another one (or as 0): it is refused
        // where the check of its own would have let it through. A value shown and left alone passes.
        // `tambienNoLeida`: a text the grammar does not read at all would have become a silent 0.
        auto otraForma = [&](const char* columna, const char* control, const char* campo, FormaCifra forma,
                             bool tambienNoLeida) -> std::optional<Rechazo> {
            const QString c = QString::fromLatin1(columna);
            const QString& t = d.texto(c);
            // Compared as exact text with the record as loaded, so a stored figure in an unusual
            // form does not block a change made to some other field.
            if (mostrado && t == mostrado->texto(c)) return std::nullopt;
            if (!(tambienNoLeida ? CifraEnOtraForma(t, forma) : CifraLeidaComoOtra(t, forma))) return std::nullopt;
            return Rechazo{MensajeFormaCifra(QString::fromLatin1(campo), forma), QString::fromLatin1(control)};
        };
        using enum FormaCifra;
        // Needs no test for unreadable text (the last argument is false), because the isNumberText
        // check above has already refused it.
        if (auto r = otraForma("numlegajo", "TxtNumLegajo", "El numero de cliente", Entero, false)) return r;
        if (vacio("numdocumento")) return rechazo("Debe ingresar numero de documento", "TxtNumDocumento");
        const QDate nacimiento = d.fechanacimiento;
        // A record kept without a birth date is asked for one, not told its year is too early.
        if (!nacimiento.isValid()) return rechazo("Debe ingresar la fecha de nacimiento del cliente", "DTPicker1");
        if (nacimiento.year() < 1900)
            return rechazo("Verifique la fecha de nacimiento...(el año debe ser mayor a 1900)", "DTPicker1");
        if (nacimiento >= hoy)
            return rechazo("Verifique la fecha de nacimiento...(debe ser menor a la fecha actual)", "DTPicker1");
        // When no age can be worked out, 0 stands in for it, and the client is refused as under
        // age instead of being let through.
        if (EdadCumplida(nacimiento, hoy).value_or(0) < 18)
            return rechazo("Verifique la fecha de nacimiento...el cliente debe ser mayor de edad", "DTPicker1");
        if (vacio("domicilio")) return rechazo("Debe ingresar el domicilio", "TxtDomicilio");
        if (vacio("cadciudad")) return rechazo("Debe seleccionar una localidad", "ComboLocalidades");

        const QString cero = u"0"_s;
        // Must come before the zeroing below: once the box holds "0", the figure the operator
        // typed is lost and could no longer be refused.
        if (auto r = otraForma("sueldo", "TxtSueldo", "El sueldo", Importe, true)) return r;
        // A reference into the hash. Adding another column to `d` while it is in use could move
        // the entries and leave it dangling.
        QString& sueldo = d.texto(u"sueldo"_s);
        if (vbTrim(sueldo).isEmpty()) sueldo = cero;
        if (!isNumberText(sueldo)) sueldo = cero;
        // The leading :: is needed, as plain Importe here means the FormaCifra enumerator brought
        // in by `using enum`. Negative salaries become "0" too: "-5" is stored as 0.
        if (valor(sueldo) <= ::Importe()) sueldo = cero;
        auto ceroSiNoValida = [&](const char* columna) {
            QString& t = d.texto(QString::fromLatin1(columna));
            // Puts a readable number in place of whatever ValidarCampo rejects, so that Valor does
            // not fail on the column when the save binds it.
            if (!ValidarCampo(t)) t = cero;
        };
        auto vacioSiBlancos = [&](std::initializer_list<const char*> columnas) {
            for (const char* c : columnas) {
                QString& t = d.texto(QString::fromLatin1(c));
                // Only a text made up of blanks is emptied; blanks around other text stay as they
                // are.
                if (vbTrim(t).isEmpty()) t.clear();
            }
        };
        if (auto r = otraForma("antiguedad", "TxtAntiguedad", "La antiguedad", Entero, true)) return r;
        ceroSiNoValida("antiguedad");
        ceroSiNoValida("residencia");
        vacioSiBlancos({"nacionalidad", "telefono", "observaciones", "cuil", "numcbu", "codigodescuento", "profesion",
                        "nombregarante", "apellidogarante", "documentogarante", "telefonogarante",
                        "domiciliogarante", "profesiongarante"});
        if (auto r = otraForma("sueldogarante", "TxtSueldoGarante", "El sueldo del garante", Importe, true))
            return r;
        ceroSiNoValida("sueldogarante");
        vacioSiBlancos({"catastropropiedad", "metrospropiedad"});
        if (auto r = otraForma("valuacionpropiedad", "TxtValuacionPropiedad", "La valuacion de la propiedad",
                               Importe, true))
            return r;
        ceroSiNoValida("valuacionpropiedad");
        vacioSiBlancos({"patentevehiculo", "marcavehiculo", "modelovehiculo"});
        if (auto r = otraForma("valuacionvehiculo", "TxtValuacionVehiculo", "La valuacion del vehiculo", Importe,
                               true))
            return r;
        ceroSiNoValida("valuacionvehiculo");

        // Unlike the salaries and valuations, a missing credit limit is refused and not turned
        // into 0: the operator has to state it.
        if (!ValidarCampo(d.texto(u"creditomaximo"_s)))
            return rechazo("Debe ingresar el limite maximo de credito", "TxtCreditoMaximo");
        if (auto r = otraForma("creditomaximo", "TxtCreditoMaximo", "El limite maximo de credito", Importe, false))
            return r;
        return std::nullopt;
    });
}

namespace {
// The value bound for a column, typed; a number that does not read is a fault (nothing is saved).
dao::Value Valor(const CampoCliente& c, const DatosCliente& d)
{
    switch (c.clase) {
    case ClaseCampo::SiNo:
        // A column missing from `marcas` is stored as false, whereas a numeric column that cannot
        // be read breaks out of the switch into the throw below, so no made-up figure reaches the
        // table.
        return d.marcas.value(c.columna, false);
    case ClaseCampo::Texto:
        return d.texto(c.columna);
    case ClaseCampo::Monto:
        if (const auto v = parseAmount(d.texto(c.columna))) return *v;
        break;
    case ClaseCampo::Entero:
        if (const auto v = parseLong(d.texto(c.columna))) return *v;
        break;
    }
    throw dao::Exception(u"El valor de "_s + c.columna + u" no es un numero valido"_s);
}

QDate Nacimiento(const DatosCliente& d)
{
    if (!d.fechanacimiento.isValid()) throw dao::Exception(u"Falta la fecha de nacimiento"_s);
    return d.fechanacimiento;
}

const QString OrigenGrabar = u"Error actualizando clientes"_s;
}

std::int32_t InsertarCliente(const DatosCliente& datos, const QDate& hoy)
{
    std::int32_t id = 0;
    const bool ok = Grabar(
        OrigenGrabar,
        [&] {
            // The last id is read inside the action given to Grabar, beside the INSERT that uses
            // it, so the number is not worked out ahead of the save.
            const std::int32_t ultimo = SinFalloInformado([] { return UltimoId(Numerador::idcliente); });
            // Tested before the addition, because adding one to the largest 32-bit value would
            // overflow.
            if (ultimo == std::numeric_limits<std::int32_t>::max())
                throw dao::Exception(u"No quedan numeros de cliente libres"_s);
            id = ultimo + 1;
            QStringList columnas{u"Idcliente"_s}, valores{u":Idcliente"_s};
            dao::Params params{{u":Idcliente"_s, id}};
            // Column names, placeholders and parameters grow together in one pass, so a column
            // added to CamposCliente reaches all three. Valor may throw here, before any statement
            // has run.
            for (const CampoCliente& c : CamposCliente()) {
                columnas << c.columna;
                valores << u':' + c.columna;
                params.push_back({u':' + c.columna, Valor(c, datos)});
            }
            columnas << u"fechanacimiento"_s << u"fechaalta"_s;
            valores << u":fechanacimiento"_s << u":fechaalta"_s;
            params.push_back({u":fechanacimiento"_s, Nacimiento(datos)});
            params.push_back({u":fechaalta"_s, hoy});
            BaseAbierta().Execute(u"INSERT INTO clientes ("_s + columnas.join(u", "_s) + u") VALUES ("_s +
                                      valores.join(u", "_s) + u')',
                                  params);
        },
        [&] { return id != 0 && ExisteCliente(id); });
    // `id` may already hold a number when the save failed, so only the answer of Grabar decides
    // whether it is handed out.
    return ok ? id : 0;
}

bool ModificarCliente(std::int32_t idcliente, const DatosCliente& datos)
{
    // Declared outside the action because the closing check reads the same values to look for the
    // row as it was meant to be written.
    dao::Params params;
    return Grabar(
        OrigenGrabar,
        [&] {
            QStringList asignaciones;
            for (const CampoCliente& c : CamposCliente()) {
                if (!c.enModificacion) continue;
                asignaciones << c.columna + u" = :"_s + c.columna;
                params.push_back({u':' + c.columna, Valor(c, datos)});
            }
            asignaciones << u"fechanacimiento = :fechanacimiento"_s;
            params.push_back({u":fechanacimiento"_s, Nacimiento(datos)});
            params.push_back({u":Idcliente"_s, idcliente});
            const int filas = BaseAbierta().Execute(
                u"UPDATE clientes SET "_s + asignaciones.join(u", "_s) + u" WHERE Idcliente = :Idcliente"_s, params);
            // An UPDATE that matches no row is not an error to the engine. Without this test,
            // changes to a client deleted in the meantime would be reported as saved.
            if (filas != 1)
                throw GrabacionSinFila{u"El cliente que se está modificando ya no está en la base de datos: no se "
                                       u"grabó ningún cambio. Búsquelo de nuevo en la lista."_s};
        },
        // Every column written and the key: a change of the address alone must not find the old row.
        [&] { return !params.empty() && HayFilaCon(u"clientes"_s, params); });
}
