// The options saves: each writes its own columns only, the record follows, refusals write nothing.

#include "core/datos/Opciones.h"
#include "core/datos/Saldos.h"
#include "settings/GrabacionOpciones.h"
#include "tests/support/OpcionesDePrueba.h"
#include "tests/support/BaseDatosDePrueba.h"
#include "tests/support/ServiciosGrabadora.h"

#include <functional>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {
// Every column of the row as text, to compare before and after.
QMap<QString, QString> Fila(BaseDatosDePrueba& bd)
{
    // The columns are taken from the recordset itself, so one added to the table later is compared
    // without touching the test. Only the first row is read.
    QMap<QString, QString> fila;
    auto rs = bd.consultar(u"SELECT * FROM configuracion ORDER BY rowid"_s);
    for (int i = 0; i < rs->FieldCount(); ++i) fila.insert(rs->FieldName(i), rs->Fields(i).toText());
    return fila;
}

// Walks the keys of antes, which are those of despues too when both come from Fila. The names come
// out sorted, as QMap keeps its keys.
QStringList Cambiadas(const QMap<QString, QString>& antes, const QMap<QString, QString>& despues)
{
    QStringList c;
    for (auto it = antes.begin(); it != antes.end(); ++it)
        if (despues.value(it.key()) != it.value()) c << it.key();
    return c;
}

// Members are built in this order and destroyed in reverse, so the recorder g is there before the
// database is made and still there when it goes.
struct Fixture : ::testing::Test {
    ConServiciosGrabadora g;
    OpcionesDePrueba opciones;
    BaseDatosDePrueba bd{BaseDatosDePrueba::ConDatos};
};
}

TEST_F(Fixture, CadaGrabacionEscribeSoloSusColumnasYRecargaLasOpciones)
{
    struct Caso {
        const char* nombre;
        std::function<bool()> grabar;
        QStringList columnas;
    };
    DatosEmpresa e;
    e.empresa = u"  PRESTAMOS DEL SUR  "_s;
    e.ciudad = u"SALTA"_s;
    e.mostrarlogotipo = true;
    // The third value of the printing options is the receipt number: with std::nullopt
    // ultimonumrecibo is not among the permitted columns, while with 500 it is.
    const QList<Caso> casos{
        {"empresa", [&] { return GrabarDatosEmpresa(e); },
         {u"empresa"_s, u"ciudad"_s, u"cuit"_s, u"ingresosbrutos"_s, u"iva"_s, u"telefono"_s, u"domicilio"_s,
          u"email"_s, u"website"_s, u"horarioatencion"_s, u"lugarespago"_s, u"mostrarlogotipo"_s}},
        {"mora", [] { return GrabarTasasMora(true, 12.375); }, {u"aplicarmora"_s, u"tasamora"_s}},
        {"impresion sin numero", [] { return GrabarOpcionesImpresion({true, true, std::nullopt, true}); },
         {u"modelofactura1"_s, u"aplicarrecibo"_s, u"imprimircodebar"_s}},
        {"impresion con numero", [] { return GrabarOpcionesImpresion({true, false, 500, false}); },
         {u"modelofactura1"_s, u"aplicarrecibo"_s, u"ultimonumrecibo"_s, u"imprimircodebar"_s}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Make every listed column differ from what the save writes, so an unwritten one shows.
        bd.ejecutar(u"UPDATE configuracion SET empresa = 'X', ciudad = 'X', cuit = 'X', ingresosbrutos = 'X', iva = 'X',"
                    " telefono = 'X', domicilio = 'X', email = 'X', website = 'X', horarioatencion = 'X',"
                    " lugarespago = 'X', mostrarlogotipo = 0, aplicarmora = 0, tasamora = 1,"
                    " modelofactura1 = 0, aplicarrecibo = 1, ultimonumrecibo = 77, imprimircodebar = 0"_s);
        // Taken after the reset, so that the reset itself does not show up as a change.
        const auto antes = Fila(bd);
        ASSERT_TRUE(c.grabar());
        const QStringList cambiadas = Cambiadas(antes, Fila(bd));
        for (const QString& col : cambiadas)
            EXPECT_TRUE(c.columnas.contains(col, Qt::CaseInsensitive)) << col.toStdString();
    }
    EXPECT_TRUE(g.s.errores().isEmpty());
    // Every pass resets the column to 77 and the last case alone writes 500, so this holds only
    // while that case stays last.
    EXPECT_EQ(OpcionesSistema.ultimonumrecibo, 500);  // reloaded after the last save
}

TEST_F(Fixture, LaEmpresaSeGuardaSinBlancosAlosLados)
{
    DatosEmpresa e;
    e.empresa = u"  PRESTAMOS DEL SUR  "_s;
    ASSERT_TRUE(GrabarDatosEmpresa(e));
    EXPECT_EQ(OpcionesSistema.empresa, u"PRESTAMOS DEL SUR"_s);
}

// The late-interest rate saved is the one every later computation uses, exactly as typed.
TEST_F(Fixture, LaTasaGrabadaLlegaAlCalculoSiguiente)
{
    ASSERT_TRUE(GrabarTasasMora(true, *LeerTasaMora(u"12.375"_s)));
    EXPECT_TRUE(OpcionesSistema.aplicarmora);
    // 12.375 is 12 + 3/8, exact in binary, so a difference here would come from the save or the
    // reload. 0.1 is not exact and must still be shown as typed, without trailing digits.
    EXPECT_DOUBLE_EQ(OpcionesSistema.tasamora, 12.375);
    EXPECT_EQ(TextoTasaMora(OpcionesSistema.tasamora), u"12.375"_s);
    EXPECT_EQ(TextoTasaMora(12.0), u"12"_s);
    EXPECT_EQ(TextoTasaMora(0.1), u"0.1"_s);
}

// A counter that collections moved on while the screen stayed open is left where they put it.
TEST_F(Fixture, ElContadorDeRecibosSoloSeEscribeSiElOperadorLoCambio)
{
    // Changed by plain SQL, as if collections had moved the counter on; with std::nullopt the save
    // has to leave the 41 in the column and not put back an older number from memory.
    bd.ejecutar(u"UPDATE configuracion SET ultimonumrecibo = 41"_s);
    ASSERT_TRUE(GrabarOpcionesImpresion({true, true, std::nullopt, false}));
    EXPECT_EQ(bd.consultar(u"SELECT ultimonumrecibo FROM configuracion"_s)->Fields(0).toLong(), 41);
}

TEST_F(Fixture, LosControlesRechazanConSuMensaje)
{
    EXPECT_FALSE(EmpresaOk(u"   "_s));
    EXPECT_TRUE(EmpresaOk(u"A"_s));
    EXPECT_FALSE(ModeloCuponOk(false));
    for (const char* malo : {"", " ", "0", "-5", "1.5", "abc", "12a", "99999999"}) {
        SCOPED_TRACE(malo);
        EXPECT_FALSE(LeerNumeroRecibo(QString::fromLatin1(malo)).has_value());
    }
    // Blanks around the number and leading zeros are accepted, and the zeros do not make it octal.
    EXPECT_EQ(LeerNumeroRecibo(u" 0001200 "_s), 1200);
    // One alert from EmpresaOk, one from ModeloCuponOk and eight from the loop make 10; the
    // accepted values add none. The list is taken before the rate checks, so nothing they show is
    // counted.
    const QStringList alertas = g.s.textos(CajaGrabada::Alerta);
    ASSERT_EQ(alertas.size(), 10);
    EXPECT_EQ(alertas[0], u"Debe ingresar el nombre de la empresa"_s);
    EXPECT_EQ(alertas[1], u"Debe seleccionar un modelo de cuota/cupon"_s);
    // A comma is not taken as the decimal separator, and 150 is over what a rate may be.
    EXPECT_FALSE(LeerTasaMora(u"1,5"_s).has_value());
    EXPECT_FALSE(LeerTasaMora(u"150"_s).has_value());
}

TEST_F(Fixture, UnaGrabacionQueFallaDejaLaTablaComoEstaba)
{
    const auto antes = Fila(bd);
    const auto opcionesAntes = OpcionesSistema.ultimonumrecibo;
    // RAISE(ABORT) makes SQLite undo the UPDATE and report a failure, as a write error would. The
    // 900 must then reach neither the row nor OpcionesSistema.
    bd.ejecutar(u"CREATE TRIGGER falla BEFORE UPDATE ON configuracion BEGIN SELECT RAISE(ABORT, 'disco'); END"_s);
    EXPECT_FALSE(GrabarOpcionesImpresion({true, true, 900, true}));
    EXPECT_EQ(Cambiadas(antes, Fila(bd)), QStringList());
    EXPECT_EQ(OpcionesSistema.ultimonumrecibo, opcionesAntes);
    ASSERT_EQ(g.s.errores().size(), 1);
    EXPECT_TRUE(g.s.errores().first().startsWith(u"ORIGEN: Error actualizando las opciones del sistema."_s));
}

// With no configuracion row nothing is written: each save says so and answers false, never "saved".
TEST_F(Fixture, SinFilaDeConfiguracionNingunaGrabacionSeDaPorHecha)
{
    // In SQL an UPDATE that finds no row succeeds, so the saves have to notice that nothing was
    // changed and answer false themselves.
    bd.ejecutar(u"DELETE FROM configuracion"_s);
    const struct {
        const char* nombre;
        std::function<bool()> grabar;
    } casos[] = {
        {"empresa", [] { return GrabarDatosEmpresa(DatosEmpresa{u"NUEVA"_s}); }},
        {"tasas", [] { return GrabarTasasMora(true, 20); }},
        {"impresion", [] { return GrabarOpcionesImpresion({true, true, 900, true}); }},
    };
    for (const auto& c : casos) {
        g.s.cajas.clear();
        EXPECT_FALSE(c.grabar()) << c.nombre;
        EXPECT_EQ(g.s.textos(CajaGrabada::Alerta),
                  QStringList{u"La base de datos no tiene su fila de configuración: no se grabó ninguna opción."_s})
            << c.nombre;
        EXPECT_EQ(g.s.cajas.size(), 1) << c.nombre;
        // The missing row must not be created by the save either.
        EXPECT_EQ(bd.contar(u"configuracion"_s), 0) << c.nombre;
    }
}
