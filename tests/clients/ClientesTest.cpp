// The register's data without the screen: search, record, client-number checks, DatosOk and the saves.

#include "clients/FotoCliente.h"
#include "core/reglas/Edad.h"
#include "tests/clients/ClientesDePrueba.h"
#include "tests/support/DiscoConFallos.h"

#include <QDir>
#include <QFile>
#include <QImage>

#include <sqlcipher/sqlite3.h>

namespace {
// Runs a condition through the same two steps as the list, CargarRecClientes and FilasClientes,
// and keeps the displayed names in their order.
QStringList Nombres(const Condicion& c)
{
    QStringList r;
    auto rs = CargarRecClientes(c);
    // A query that fails gives a mark that no expected list contains; an empty list would pass for
    // "no matches", as the "ZZZ" case expects.
    if (!rs) return {"<fallo>"};
    for (const FilaCliente& f : FilasClientes(*rs)) r << f.nombre;
    return r;
}

// Denies the engine's reading or writing of one table or column from now on, so one step faults.
int Negar(void* que, int accion, const char* tabla, const char* columna, const char*, const char*)
{
    // The request is text of the form action:table.column, read again on every call, so a test can
    // change its QByteArray and aim at another step without registering again. Names that arrive
    // null count as empty: an insert has no column, so its key ends in the point, "clientes.". The
    // QByteArray must live as long as the authorizer is set.
    const QByteArray pedido = *static_cast<QByteArray*>(que);
    const QByteArray aqui = QByteArray::number(accion) + ":" + (tabla ? tabla : "") + "." + (columna ? columna : "");
    return aqui == pedido ? SQLITE_DENY : SQLITE_OK;
}
}

// Gives these tests their own suite name and is the base that ClientesConDisco extends with a
// failing disk.
class Clientes : public ClientesDePrueba {};

// The condition is matched against surname and name joined by a blank, which is why "EZ JU" finds
// PEREZ JUAN. Each expected list also fixes the order, not just the matches.
TEST_F(Clientes, BusquedaSinMayusculasEnCualquierParteYEnOrden)
{
    cliente(1, "PEREZ", "JUAN", "1");
    cliente(2, "GARCIA PEREZ", "ANA", "2");
    cliente(3, "O BRIEN", "KEVIN", "3");
    cliente(4, "100%", "PURO", "4");
    cliente(5, "PE_EZ", "LUIS", "5");
    cliente(6, "ÑANDU", "MARIA", "6");
    cliente(7, "NUÑEZ", "EVA", "7");
    struct Caso {
        const char* texto;
        QStringList esperados;
    };
    const Caso casos[] = {
        {"perez", {"GARCIA PEREZ ANA", "PEREZ JUAN"}},  // second word of a compound surname too
        {"EZ JU", {"PEREZ JUAN"}},                      // across surname and name
        {"o brien", {"O BRIEN KEVIN"}},                 // the apostrophe typed arrives as a blank
        {"%", {"100% PURO"}},                           // no wildcards
        {"_", {"PE_EZ LUIS"}},
        {"ñ", {"NUÑEZ EVA", "ÑANDU MARIA"}},
        {"ZZZ", {}},
    };
    // The texts go through fromUtf8 because of the ñ; a lower-case ñ must find both NUÑEZ and
    // ÑANDU.
    for (const Caso& c : casos) EXPECT_EQ(Nombres(CriterioBusqueda(QString::fromUtf8(c.texto))), c.esperados) << c.texto;
    // The whole list: surname then name, Ñ after N.
    EXPECT_EQ(Nombres(CriterioTodos()), (QStringList{"100% PURO", "GARCIA PEREZ ANA", "NUÑEZ EVA", "ÑANDU MARIA",
                                                     "O BRIEN KEVIN", "PEREZ JUAN", "PE_EZ LUIS"}));
    EXPECT_TRUE(g.s.cajas.isEmpty());
}

TEST_F(Clientes, FilasDeLaListaYSuClave)
{
    cliente(1234567, "ROJAS", "ELSA", "77");
    // This row leaves surname and number Null. It sorts ahead of ROJAS although S follows R,
    // because the order looks at the surname first.
    base.insertar("clientes", {{"Idcliente", 42}, {"nombre", "SOLO"}});
    auto rs = CargarRecClientes(CriterioTodos());
    ASSERT_TRUE(rs);
    const QList<FilaCliente> filas = FilasClientes(*rs);
    ASSERT_EQ(filas.size(), 2);
    // The id is shown with at least six digits: 42 becomes "000042", while 1234567 is longer and
    // is not cut. IdDeFila undoes this below.
    EXPECT_EQ(filas[0].id, "000042");
    EXPECT_EQ(filas[0].legajo, "");
    EXPECT_EQ(filas[1].id, "1234567");
    EXPECT_EQ(filas[1].nombre, "ROJAS ELSA");
    EXPECT_EQ(IdDeFila(filas[0].id), 42);
    EXPECT_EQ(IdDeFila(filas[1].id), 1234567);
    // Text that is not wholly a number gives no id at all, rather than 0 or the leading digits of
    // "12A".
    EXPECT_EQ(IdDeFila(""), std::nullopt);
    EXPECT_EQ(IdDeFila("12A"), std::nullopt);
    // The join of the sheet: a Null surname leaves the name alone.
    rs = CargarRecClientes(CriterioCliente(42));
    EXPECT_EQ(rs->Fields("cliente").toText(), "SOLO");
}

TEST_F(Clientes, RegistroComoLoMuestraLaPantalla)
{
    cliente(9, "PEREZ", "JUAN", "0009",
            {{"sueldo", Importe::parsear(u"1500.50").value()}, {"antiguedad", 3}, {"veraz", true},
             {"fechanacimiento", QDate(1980, 12, 31)}, {"cadciudad", "MENDOZA"}});
    // A second PEREZ, without a birth date: it shows that the condition picks by id, and serves
    // the invalid date at the end.
    cliente(10, "PEREZ", "PEDRO", "10");
    auto rs = CargarRecClientes(CriterioCliente(9));
    ASSERT_EQ(rs->RecordCount(), 1);
    const DatosCliente d = DatosDeFila(*rs);
    // The client number is text and keeps its zeros, while an amount is written in its shortest
    // form: 1500.50 is shown as "1500.5".
    EXPECT_EQ(d.texto("numlegajo"), "0009");
    EXPECT_EQ(d.texto("sueldo"), "1500.5");
    EXPECT_EQ(d.texto("antiguedad"), "3");
    EXPECT_EQ(d.texto("creditomaximo"), "");  // Null
    EXPECT_EQ(d.texto("cadciudad"), "MENDOZA");
    EXPECT_TRUE(d.marcas.value("veraz"));
    EXPECT_FALSE(d.marcas.value("jubilado"));
    EXPECT_EQ(d.fechanacimiento, QDate(1980, 12, 31));
    rs = CargarRecClientes(CriterioCliente(10));
    EXPECT_FALSE(DatosDeFila(*rs).fechanacimiento.isValid());
}

// "007", "7.0" and " 7" are all the number 7 of client 1, so ExisteLegajoCliente says yes and
// ExisteLegajoIgual, which leaves out the client with the given id, says no. "70" and "7.5" guard
// against matching by the first digits. "7A" is no number and matches just the same text.
TEST_F(Clientes, NumeroDeClienteRepetidoSeComparaPorSuValor)
{
    cliente(1, "A", "A", "7");
    cliente(2, "B", "B", "0012");
    cliente(3, "C", "C", "7A");  // stored outside the register: not the number 7
    struct Caso {
        const char* legajo;
        bool existe;
        bool otroQueEl1;
    };
    const Caso casos[] = {
        {"7", true, false},   {"007", true, false}, {"7.0", true, false}, {" 7", true, false},
        {"12", true, true},   {"0012", true, true}, {"8", false, false},  {"70", false, false},
        {"7A", true, true},   {"7.5", false, false},
    };
    for (const Caso& c : casos) {
        // Both functions return an optional, so comparing with a bool also demands that the check
        // ran: an empty answer equals neither true nor false.
        EXPECT_EQ(ExisteLegajoCliente(c.legajo), c.existe) << c.legajo;
        EXPECT_EQ(ExisteLegajoIgual(1, c.legajo), c.otroQueEl1) << c.legajo;
    }
    EXPECT_EQ(ExisteLegajoIgual(2, "12"), false);  // its own number
    EXPECT_TRUE(g.s.cajas.isEmpty());
}

// A check that could not run returns nullopt. A plain false would read as "the number is free" and
// let a repeated one through.
TEST_F(Clientes, UnaComprobacionQueFallaNoContestaQueNoExiste)
{
    cliente(1, "A", "A", "7");
    // The engine asks for permission to read each column when it prepares a statement, so denying
    // this one makes both checks fail.
    QByteArray pedido = QByteArray::number(SQLITE_READ) + ":clientes.numlegajo";
    sqlite3_set_authorizer(BaseDatos->handle(), Negar, &pedido);
    EXPECT_EQ(ExisteLegajoCliente("8"), std::nullopt);
    EXPECT_EQ(ExisteLegajoIgual(1, "8"), std::nullopt);
    // Taken off at once: the authorizer holds a pointer to pedido, which ends with this test.
    sqlite3_set_authorizer(BaseDatos->handle(), nullptr, nullptr);
    ASSERT_EQ(g.s.errores().size(), 2);
    EXPECT_TRUE(g.s.errores()[0].contains("Error en funcion ExisteLegajoCliente"));
    EXPECT_TRUE(g.s.errores()[1].contains("Error en funcion ExisteLegajoIgual"));
}

// The last client is the one with the highest Idcliente: client 2 has 15, so 16 is proposed and
// not 41. An empty table proposes 1.
TEST_F(Clientes, NumeroPropuestoEsElDelUltimoClienteMasUno)
{
    EXPECT_EQ(LegajoPropuesto(), "1");
    cliente(1, "A", "A", "40");
    cliente(2, "B", "B", "15");  // the newest, not the highest
    EXPECT_EQ(LegajoPropuesto(), "16");
}

TEST_F(Clientes, DatosOkRechazaEnSuOrden)
{
    struct Caso {
        const char* columna;
        const char* valor;
        const char* mensaje;
        const char* control;
    };
    // Each row spoils one field of a valid client. Text made of blanks counts as empty, and a
    // number with a comma is not a number.
    const Caso casos[] = {
        {"nombre", "  ", "Debe ingresar el nombre del cliente", "TxtNombre"},
        {"apellido", "", "Debe ingresar el apellido del cliente", "TxtApellido"},
        {"numlegajo", " ", "Debe ingresar el numero de cliente", "TxtNumLegajo"},
        {"numlegajo", "ABC", "El numero de cliente debe ser numerico", "TxtNumLegajo"},
        {"numlegajo", "1,5", "El numero de cliente debe ser numerico", "TxtNumLegajo"},
        {"numlegajo", "0", "El numero de cliente debe ser mayor a cero", "TxtNumLegajo"},
        {"numlegajo", "-3", "El numero de cliente debe ser mayor a cero", "TxtNumLegajo"},
        {"numdocumento", "", "Debe ingresar numero de documento", "TxtNumDocumento"},
        {"domicilio", " ", "Debe ingresar el domicilio", "TxtDomicilio"},
        {"cadciudad", "", "Debe seleccionar una localidad", "ComboLocalidades"},
        {"creditomaximo", "0", "Debe ingresar el limite maximo de credito", "TxtCreditoMaximo"},
        {"creditomaximo", "", "Debe ingresar el limite maximo de credito", "TxtCreditoMaximo"},
    };
    for (const Caso& c : casos) {
        // A new copy for each case, because DatosOk writes its normalised values into the data it
        // receives.
        DatosCliente d = valido();
        d.texto(c.columna) = c.valor;
        const std::optional<Rechazo> r = DatosOk(d, hoy);
        // Fatal, as r is dereferenced in the lines that follow.
        ASSERT_TRUE(r) << c.columna << "=" << c.valor;
        EXPECT_EQ(r->mensaje, QString::fromUtf8(c.mensaje)) << c.columna << "=" << c.valor;
        EXPECT_EQ(r->control, c.control);
    }
    DatosCliente d = valido();
    // The unspoiled client passes, so each refusal above comes from the field that was changed.
    EXPECT_EQ(DatosOk(d, hoy), std::nullopt);
    // DatosOk shows nothing by itself: it returns the message and the control, and showing them is
    // left to the caller.
    EXPECT_TRUE(g.s.cajas.isEmpty());
}

TEST_F(Clientes, FechaDeNacimiento)
{
    const QString anio = QString::fromUtf8("Verifique la fecha de nacimiento...(el año debe ser mayor a 1900)");
    const QString actual = "Verifique la fecha de nacimiento...(debe ser menor a la fecha actual)";
    const QString mayor = "Verifique la fecha de nacimiento...el cliente debe ser mayor de edad";
    struct Caso {
        QDate nacimiento;
        QString mensaje;  // empty: passes
    };
    // With today at 15/03/2027, the latest birth date accepted is 15/03/2009. Today and tomorrow
    // would also fail as under age; their message shows that the comparison with the current date
    // comes first.
    const Caso casos[] = {
        {QDate(), "Debe ingresar la fecha de nacimiento del cliente"},  // a record shown without one
        {QDate(1899, 12, 31), anio},
        {QDate(1900, 1, 1), ""},
        {hoy, actual},
        {hoy.addDays(1), actual},
        {QDate(2009, 3, 16), mayor},    // turns 18 tomorrow
        {QDate(2009, 12, 31), mayor},   // the year 18 back is not enough
        {QDate(2009, 3, 15), ""},       // the 18th birthday
        {QDate(2009, 3, 14), ""},
    };
    for (const Caso& c : casos) {
        DatosCliente d = valido();
        d.fechanacimiento = c.nacimiento;
        const std::optional<Rechazo> r = DatosOk(d, hoy);
        EXPECT_EQ(r ? r->mensaje : QString(), c.mensaje) << c.nacimiento.toString(Qt::ISODate).toStdString();
        if (r) {
            EXPECT_EQ(r->control, "DTPicker1");
        }
    }
}

// DatosOk passes these clients and changes d in place. In the number fields what is empty, not
// numeric or negative becomes "0". In free text a value of blanks becomes empty, but " 44 " keeps
// its blanks.
TEST_F(Clientes, DatosOkNormalizaLosNumerosYLosBlancos)
{
    struct Caso {
        const char* columna;
        const char* valor;
        const char* queda;
    };
    const Caso casos[] = {
        {"sueldo", "", "0"},          {"sueldo", "MUCHO", "0"},    {"sueldo", "-10", "0"},
        {"sueldo", "1500.5", "1500.5"}, {"antiguedad", "X", "0"},    {"antiguedad", "4", "4"},
        {"residencia", "-1", "0"},    {"sueldogarante", "", "0"},  {"valuacionpropiedad", "-1,5", "0"},
        {"valuacionvehiculo", "0", "0"}, {"telefono", "   ", ""},  {"metrospropiedad", "  ", ""},
        {"modelovehiculo", " ", ""},  {"telefono", " 44 ", " 44 "},
    };
    for (const Caso& c : casos) {
        DatosCliente d = valido();
        d.texto(c.columna) = c.valor;
        EXPECT_EQ(DatosOk(d, hoy), std::nullopt) << c.columna;
        EXPECT_EQ(d.texto(c.columna), c.queda) << c.columna << "=" << c.valor;
    }
    // The normalisations already made stay when the credit limit refuses.
    DatosCliente d = valido();
    // The salary comes before the credit limit in the order of checks, so it already reads "0"
    // when the refusal is returned.
    d.texto("sueldo") = "MUCHO";
    d.texto("creditomaximo") = "";
    EXPECT_TRUE(DatosOk(d, hoy));
    EXPECT_EQ(d.texto("sueldo"), "0");
}

// Twenty digits do not fit in an amount. The answer is still a refusal, which keeps the caller
// from saving, but with an empty message: the fault has already been reported through the recorded
// errors.
TEST_F(Clientes, DatosOkConUnNumeroQueNoCabeEnUnImporteEsUnFallo)
{
    DatosCliente d = valido();
    d.texto("sueldo") = "99999999999999999999";
    const std::optional<Rechazo> r = DatosOk(d, hoy);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->mensaje, "");
    ASSERT_EQ(g.s.errores().size(), 1);
    EXPECT_TRUE(g.s.errores()[0].contains("Error en funcion DatosOk-AbmClientes"));
}

TEST_F(Clientes, ClienteNuevoSeGrabaColumnaPorColumna)
{
    // An existing client 40 makes the expected id 41, which tells the highest id plus one apart
    // from a count of rows.
    cliente(40, "VIEJO", "CLIENTE", "1");
    DatosCliente d = valido();
    d.texto("sueldo") = "1500.5";
    d.texto("sueldogarante") = "0";
    d.texto("valuacionvehiculo") = "250000";
    d.texto("antiguedad") = "2";
    d.texto("residencia") = "0";
    d.texto("estadocivil") = "CASADO/A";
    d.texto("codigodescuento") = "JUAN@CORREO.COM";
    d.texto("observaciones") = "";
    d.marcas["veraz"] = true;
    d.marcas["recibosueldo"] = true;
    // DatosOk goes before the save in these tests, as it leaves the number fields in a form that
    // can be stored.
    ASSERT_EQ(DatosOk(d, hoy), std::nullopt);
    const std::int32_t id = InsertarCliente(d, hoy);
    EXPECT_EQ(id, 41);
    auto rs = base.consultar("SELECT * FROM clientes WHERE Idcliente = 41");
    ASSERT_EQ(rs->RecordCount(), 1);
    // Going through CamposCliente() compares every column of the list by its class, so a column
    // added there is checked without touching this test.
    for (const CampoCliente& c : CamposCliente()) {
        const dao::Value v = rs->Fields(c.columna);
        switch (c.clase) {
        case ClaseCampo::SiNo:
            EXPECT_EQ(v.toBool(), d.marcas.value(c.columna)) << c.columna.toStdString();
            break;
        case ClaseCampo::Texto:
            // The type is checked apart because the text alone might not tell an empty value from
            // a Null.
            EXPECT_EQ(v.type(), dao::FieldType::Text) << c.columna.toStdString();  // empty text, never Null
            EXPECT_EQ(v.toText(), d.texto(c.columna)) << c.columna.toStdString();
            break;
        case ClaseCampo::Monto:
            EXPECT_EQ(v.toCurrency(), Importe::parsear(d.texto(c.columna)).value()) << c.columna.toStdString();
            break;
        case ClaseCampo::Entero:
            EXPECT_EQ(v.type(), dao::FieldType::Long);
            break;
        }
    }
    // The loop checks just the type of the whole-number columns, so their value is looked at here.
    EXPECT_EQ(rs->Fields("antiguedad").toLong(), 2);
    EXPECT_EQ(rs->Fields("fechanacimiento").toDate(), QDate(1980, 5, 20));
    // The registration date is not part of the data: it comes from the hoy argument of
    // InsertarCliente.
    EXPECT_EQ(rs->Fields("fechaalta").toDate(), hoy);
    EXPECT_TRUE(g.s.cajas.isEmpty());
}

// The data come from the stored row, are changed and go back. ModificarCliente takes nombre and
// creditomaximo, but residencia stays at 12 although the data say 30, and fechaalta and
// tipocliente keep what they had.
TEST_F(Clientes, ModificarDejaEnPazElAltaYLoQueNoSeEscribe)
{
    cliente(5, "PEREZ", "JUAN", "5",
            {{"fechaalta", QDate(2001, 2, 3)}, {"residencia", 12}, {"tipocliente", "A"},
             {"fechanacimiento", QDate(1970, 1, 1)}, {"numdocumento", "1"}, {"domicilio", "X"},
             {"cadciudad", "ROSARIO"}});
    auto rs = CargarRecClientes(CriterioCliente(5));
    DatosCliente d = DatosDeFila(*rs);
    d.texto("nombre") = "JUANA";
    d.texto("residencia") = "30";
    d.texto("creditomaximo") = "800";
    ASSERT_EQ(DatosOk(d, hoy), std::nullopt);
    EXPECT_TRUE(ModificarCliente(5, d));
    rs = base.consultar("SELECT * FROM clientes WHERE Idcliente = 5");
    EXPECT_EQ(rs->Fields("nombre").toText(), "JUANA");
    EXPECT_EQ(rs->Fields("creditomaximo").toCurrency(), Importe::desdePesos(800));
    EXPECT_EQ(rs->Fields("fechaalta").toDate(), QDate(2001, 2, 3));
    EXPECT_EQ(rs->Fields("residencia").toLong(), 12);
    EXPECT_EQ(rs->Fields("tipocliente").toText(), "A");
    EXPECT_EQ(base.contar("clientes"), 1);
}

TEST_F(Clientes, UnaGrabacionQueFallaNoDejaNada)
{
    cliente(5, "PEREZ", "JUAN", "5", {{"fechanacimiento", QDate(1970, 1, 1)}});
    DatosCliente d = valido();
    ASSERT_EQ(DatosOk(d, hoy), std::nullopt);
    // The key ends in the point because the engine names no column when it authorizes an insert.
    QByteArray pedido = QByteArray::number(SQLITE_INSERT) + ":clientes.";
    sqlite3_set_authorizer(BaseDatos->handle(), Negar, &pedido);
    // 0 is the answer of a failed insertion, so it cannot be taken for an id.
    EXPECT_EQ(InsertarCliente(d, hoy), 0);
    // The same QByteArray is changed under the authorizer, which reads it on each call: from here
    // on inserts pass and updating nombre is denied.
    pedido = QByteArray::number(SQLITE_UPDATE) + ":clientes.nombre";
    EXPECT_FALSE(ModificarCliente(5, d));
    sqlite3_set_authorizer(BaseDatos->handle(), nullptr, nullptr);
    EXPECT_EQ(base.contar("clientes"), 1);
    EXPECT_EQ(base.consultar("SELECT nombre FROM clientes")->Fields("nombre").toText(), "JUAN");
    ASSERT_EQ(g.s.errores().size(), 2);
    for (const QString& e : g.s.errores()) EXPECT_TRUE(e.contains("Error actualizando clientes")) << e.toStdString();
    // A failed save must also close its transaction; one left open would take in the next save.
    EXPECT_FALSE(EspacioTrabajo->InTransaction());
    // The next save starts afresh.
    EXPECT_EQ(InsertarCliente(d, hoy), 6);
}

// Bases are built in the order written, so the failing disk is in place before the member base is
// created, and it is removed after base is gone. Swapping them would reverse both.
class ClientesConDisco : public ConDiscoConFallos, public Clientes {};

// Whichever write or sync of the modification the disk fails, the answer is what the file holds: a
// change of the address alone, rolled back, is not reported as saved because the name is still there.
TEST_F(ClientesConDisco, UnaModificacionQueElDiscoDeshaceNoSeDaPorGrabada)
{
    cliente(5, "PEREZ", "JUAN", "5",
            {{"fechanacimiento", QDate(1970, 1, 1)}, {"numdocumento", "1"}, {"domicilio", "SAN MARTIN 100"},
             {"cadciudad", "ROSARIO"}, {"creditomaximo", Importe::desdePesos(800)}});
    DatosCliente d = DatosDeFila(*CargarRecClientes(CriterioCliente(5)));
    d.texto("domicilio") = "BELGRANO 200";
    ASSERT_EQ(DatosOk(d, hoy), std::nullopt);
    // For each kind of operation the save is repeated with the fault on the first, the second, the
    // nth one. If a save made five writes, n from 1 to 5 would fail one each, and n = 6 would run
    // to the end and close the loop.
    for (const DiscoConFallos::Operacion op : {DiscoConFallos::Escritura, DiscoConFallos::Sincronizacion}) {
        int noGrabadas = 0;
        bool completa = false;
        for (int n = 1; n <= 60 && !completa; ++n) {
            SCOPED_TRACE(testing::Message() << (op == DiscoConFallos::Escritura ? "escritura " : "sincronización ") << n);
            // The old address is put back before the fault is armed, so that this statement does
            // not use up an operation of the count.
            base.ejecutar("UPDATE clientes SET domicilio = 'SAN MARTIN 100' WHERE Idcliente = 5");
            g.s.cajas.clear();
            // Armed around the save alone; the restoring above and the reading below must work
            // normally.
            disco.armar(op, n);
            const bool grabada = ModificarCliente(5, d);
            disco.desarmar();
            // The fault did not fire, so n is past the last operation of the save and no case is
            // left to try.
            completa = !disco.disparo();
            if (!grabada) ++noGrabadas;
            // The database is opened again so that the comparison reads what the file holds, not
            // what the connection still had in memory.
            base.abrir();
            EXPECT_EQ(base.consultar("SELECT domicilio FROM clientes WHERE Idcliente = 5")->Fields(0).toText(),
                      grabada ? "BELGRANO 200" : "SAN MARTIN 100");
        }
        // The loop ended because all the operations were covered, not because it ran into the
        // limit of 60.
        EXPECT_TRUE(completa);
        // At least one fault really undid the save; otherwise the comparison would have proved
        // nothing about a rollback.
        EXPECT_GT(noGrabadas, 0);
    }
}

// The age goes up on the birthday itself, not with the year: born on 31/12/1980, 34 on 30/12/2015
// and 35 the next day. A birth on 29 February is counted on 1 March in a common year. Without a
// birth date there is no age.
TEST(EdadCumplida, CuentaLosCumpleaniosAlcanzados)
{
    struct Caso {
        QDate nacimiento, hoy;
        int edad;
    };
    const Caso casos[] = {
        {QDate(1980, 12, 31), QDate(2015, 1, 1), 34},
        {QDate(1980, 12, 31), QDate(2015, 12, 30), 34},
        {QDate(1980, 12, 31), QDate(2015, 12, 31), 35},
        {QDate(2000, 2, 29), QDate(2018, 2, 28), 17},
        {QDate(2000, 2, 29), QDate(2018, 3, 1), 18},
        {QDate(2000, 2, 29), QDate(2020, 2, 29), 20},
        {QDate(2027, 3, 15), QDate(2027, 3, 15), 0},
    };
    for (const Caso& c : casos) EXPECT_EQ(EdadCumplida(c.nacimiento, c.hoy), c.edad);
    EXPECT_EQ(EdadCumplida(QDate(), QDate(2027, 3, 15)), std::nullopt);
}

TEST_F(Clientes, LaFotoSaleSoloDelNumeroDelCliente)
{
    const QString carpeta = QDir(CarpetaPrograma()).filePath("imagenes");
    QImage img(40, 30, QImage::Format_RGB32);
    img.fill(Qt::red);
    // The file is named after the id with six digits, and the extension is found in capitals too,
    // as 000008.PNG shows.
    ASSERT_TRUE(img.save(QDir(carpeta).filePath("000007.jpg")));
    ASSERT_TRUE(img.save(QDir(carpeta).filePath("000008.PNG")));
    // A file with the right name that is not an image must give an empty photo and no message.
    QFile roto(QDir(carpeta).filePath("000009.jpg"));
    ASSERT_TRUE(roto.open(QIODevice::WriteOnly));
    roto.write("esto no es una imagen");
    roto.close();
    // A link that leads outside the folder is not the client's photo.
    const QString afuera = QDir(base.carpeta()).filePath("afuera.png");
    ASSERT_TRUE(img.save(afuera));
    ASSERT_TRUE(QFile::link(afuera, QDir(carpeta).filePath("000010.png")));

    EXPECT_EQ(CargarFotoCliente(7).size(), QSize(40, 30));
    EXPECT_EQ(CargarFotoCliente(8).size(), QSize(40, 30));
    EXPECT_TRUE(CargarFotoCliente(9).isNull());
    EXPECT_TRUE(CargarFotoCliente(10).isNull());
    // No file exists for 11, and 0 belongs to no client: both give the empty photo.
    EXPECT_TRUE(CargarFotoCliente(11).isNull());
    EXPECT_TRUE(CargarFotoCliente(0).isNull());
    EXPECT_TRUE(g.s.cajas.isEmpty());
}
