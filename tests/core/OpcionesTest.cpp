// The options loader: the whole row or nothing, fixed options always in place.

#include "core/datos/Conexion.h"
#include "core/datos/Opciones.h"
#include "tests/support/BaseDatosDePrueba.h"
#include "tests/support/OpcionesDePrueba.h"
#include "tests/support/ServiciosGrabadora.h"

#include <gtest/gtest.h>

namespace {

// Shared ground for the tests of RefrescarOpcionesSistema, which copies the configuracion row into
// the global OpcionesSistema. Each test changes the table through bd, reloads and then looks at
// the global. GoogleTest builds a new fixture for each test, so a dropped table or deleted row
// does not reach the next one.
class Opciones : public ::testing::Test {
protected:
    // The tests count on ConDatos to supply a configuracion row: they update it without inserting
    // one first, and one of them expects its formula to be 1.
    Opciones() : bd(BaseDatosDePrueba::ConDatos) {}

    // The values the loader sets by itself, whatever the table holds. It can be called after a
    // load that found no row, and also after a failed load if an earlier one had succeeded.
    void esperarFijas()
    {
        EXPECT_TRUE(OpcionesSistema.ClienteSimultaneo);
        EXPECT_TRUE(OpcionesSistema.ClienteJudicial);
        EXPECT_FALSE(OpcionesSistema.FinalizarAutomaticamente);
        EXPECT_EQ(OpcionesSistema.PrefijoCodigoBarras, 0);
        EXPECT_TRUE(OpcionesSistema.VerLogotipo);
        EXPECT_EQ(OpcionesSistema.FormatoImporte, QStringLiteral("0.00"));
    }

    // Members are built in this order and destroyed in reverse, so the recorder of boxes is in
    // place before the database opens and outlives it.
    ConServiciosGrabadora g;
    OpcionesDePrueba opciones;
    BaseDatosDePrueba bd;
};

}  // namespace

TEST_F(Opciones, CadaCampoTomaSuColumnaDeLaPrimeraFila)
{
    // The UPDATE has no WHERE and would change every row, so it must run before the second row is
    // inserted.
    bd.ejecutar(QStringLiteral(
        "UPDATE configuracion SET empresa = 'PRESTAMOS DEL SUR', ciudad = 'NORVENTO', cuit = '30-1', iva = 'RI',"
        " ingresosbrutos = 'IB-2', domicilio = 'SAN MARTIN 100', telefono = '4400', email = 'a@b.ar',"
        " website = 'w.ar', horarioatencion = '8 a 12', lugarespago = 'CAJA', aplicarrecibo = 0, aplicarmora = 1,"
        " tasamora = 36.5, tasafinanciacion = 72.25, aplicargastos = 1, importegastosfijos = 1502500,"
        " aplicargastoscuota1 = 1, diasvencimientofinanciacion = 15, Parrafolibredeuda = 'LD',"
        " parrafocartareclamo = 'CR', parrafomutuo = 'MU', formula = 4, modelofactura1 = 0,"
        " ultimonumrecibo = 812, imprimircodebar = 1, mostrarlogotipo = 0"));
    // A second row is never the one in force.
    bd.ejecutar(QStringLiteral("INSERT INTO configuracion (empresa, tasamora, tasafinanciacion, importegastosfijos,"
                               " diasvencimientofinanciacion, formula, ultimonumrecibo)"
                               " VALUES ('OTRA', 1, 1, 1, 1, 1, 1)"));
    // Whatever a screen wrote into the record, a reload puts the table's values and the fixed ones back.
    OpcionesSistema.ClienteSimultaneo = false;
    OpcionesSistema.FormatoImporte.clear();
    // 7 is neither the table's 4 nor the second row's 1, so the 4 expected below can only come
    // from the reload.
    OpcionesSistema.formula = 7;

    ASSERT_TRUE(RefrescarOpcionesSistema());

    EXPECT_TRUE(g.s.cajas.isEmpty());
    const TOpcionesSistema& o = OpcionesSistema;
    EXPECT_EQ(o.empresa, QStringLiteral("PRESTAMOS DEL SUR"));
    EXPECT_EQ(o.ciudad, QStringLiteral("NORVENTO"));
    EXPECT_EQ(o.cuit, QStringLiteral("30-1"));
    EXPECT_EQ(o.iva, QStringLiteral("RI"));
    EXPECT_EQ(o.ingresosbrutos, QStringLiteral("IB-2"));
    EXPECT_EQ(o.domicilio, QStringLiteral("SAN MARTIN 100"));
    EXPECT_EQ(o.telefono, QStringLiteral("4400"));
    EXPECT_EQ(o.email, QStringLiteral("a@b.ar"));
    EXPECT_EQ(o.website, QStringLiteral("w.ar"));
    EXPECT_EQ(o.horarioatencion, QStringLiteral("8 a 12"));
    EXPECT_EQ(o.lugarespago, QStringLiteral("CAJA"));
    EXPECT_FALSE(o.aplicarrecibo);
    EXPECT_TRUE(o.aplicarmora);
    // 36.5 and 72.25 are exact in binary, so plain equality is enough.
    EXPECT_EQ(o.tasamora, 36.5);
    EXPECT_EQ(o.tasafinanciacion, 72.25);
    EXPECT_TRUE(o.aplicargastos);
    // The column holds ten-thousandths as an integer: 1502500 stands for 150.25.
    EXPECT_EQ(o.importegastosfijos, Importe::desdeDiezmilesimos(1502500));
    EXPECT_TRUE(o.aplicargastoscuota1);
    EXPECT_EQ(o.diasvencimientofinanciacion, 15);
    EXPECT_EQ(o.Parrafolibredeuda, QStringLiteral("LD"));
    EXPECT_EQ(o.parrafocartareclamo, QStringLiteral("CR"));
    EXPECT_EQ(o.parrafomutuo, QStringLiteral("MU"));
    EXPECT_EQ(o.formula, 4);
    EXPECT_FALSE(o.modelofactura1);
    EXPECT_EQ(o.ultimonumrecibo, 812);
    EXPECT_TRUE(o.imprimircodebar);
    // The logo option is fixed; the column is only the options screen's.
    esperarFijas();
}

TEST_F(Opciones, TextosNulosSonTextosVacios)
{
    bd.ejecutar(QStringLiteral("UPDATE configuracion SET empresa = NULL, ciudad = NULL, lugarespago = NULL,"
                               " Parrafolibredeuda = NULL, parrafomutuo = NULL"));
    // Without a text here, an empty empresa after the load could be just what the record held
    // before.
    OpcionesSistema.empresa = QStringLiteral("ANTES");
    ASSERT_TRUE(RefrescarOpcionesSistema());
    EXPECT_TRUE(g.s.cajas.isEmpty());
    // Qt treats a null QString and an empty one as equal, so this does not tell them apart.
    EXPECT_EQ(OpcionesSistema.empresa, QString());
    EXPECT_EQ(OpcionesSistema.lugarespago, QString());
    EXPECT_EQ(OpcionesSistema.parrafomutuo, QString());
    // The Nulls do not cut the load short: a column that was not touched still arrives with the
    // row's own value.
    EXPECT_EQ(OpcionesSistema.formula, 1);
}

// A Null in any number or amount column: one report naming it, and the record exactly as before.
TEST_F(Opciones, UnNuloEnUnaColumnaNumericaNoCambiaNadaDelRegistro)
{
    for (const char* columna : {"tasamora", "tasafinanciacion", "importegastosfijos", "diasvencimientofinanciacion",
                                "formula", "ultimonumrecibo"}) {
        SCOPED_TRACE(columna);
        // The fixture lives through the whole loop, so the box of the previous column would still
        // be there and break the count of one.
        g.s.cajas.clear();
        // The previous turn left a Null in the row. Unless it is replaced, the load that must
        // succeed below would fail.
        bd.ejecutar(QStringLiteral("DELETE FROM configuracion"));
        bd.insertar(QStringLiteral("configuracion"),
                    {{"empresa", "ANTERIOR"}, {"tasamora", 10.0}, {"tasafinanciacion", 20.0},
                     {"importegastosfijos", Importe::desdeDiezmilesimos(50000)}, {"diasvencimientofinanciacion", 30},
                     {"formula", 2}, {"ultimonumrecibo", 9}, {"aplicarmora", true}});
        ASSERT_TRUE(RefrescarOpcionesSistema());
        // A copy and not a reference: it has to keep the values of the good load while the global
        // goes through the failing one.
        const TOpcionesSistema antes = OpcionesSistema;

        // Text before the Null and after it changes too: neither may reach the record.
        bd.ejecutar(QStringLiteral("UPDATE configuracion SET empresa = 'NUEVA', parrafomutuo = 'NUEVO', aplicarmora = 0, %1 = NULL")
                        .arg(QLatin1String(columna)));
        // Filling the global field by field would leave it mixed, with empresa already "NUEVA"
        // when the Null is met. The checks below need the row to be read completely before any of
        // it counts.
        EXPECT_FALSE(RefrescarOpcionesSistema());

        // ASSERT, because the lines below index the first error and there must be one.
        ASSERT_EQ(g.s.errores().size(), 1);
        EXPECT_TRUE(g.s.errores()[0].startsWith(
            QStringLiteral("ORIGEN: Error en procedimiento RefrescarOpcionesSistema.\rERROR:  ")));
        EXPECT_TRUE(g.s.errores()[0].contains(QLatin1String(columna)));
        EXPECT_EQ(OpcionesSistema.empresa, antes.empresa);
        EXPECT_EQ(OpcionesSistema.parrafomutuo, antes.parrafomutuo);
        // aplicarmora went from 1 to 0 in the table, so a true here shows that flags are held back
        // as well as texts.
        EXPECT_EQ(OpcionesSistema.aplicarmora, antes.aplicarmora);
        EXPECT_EQ(OpcionesSistema.tasamora, antes.tasamora);
        EXPECT_EQ(OpcionesSistema.importegastosfijos, antes.importegastosfijos);
        EXPECT_EQ(OpcionesSistema.formula, antes.formula);
        EXPECT_EQ(OpcionesSistema.ultimonumrecibo, antes.ultimonumrecibo);
        esperarFijas();
    }
}

TEST_F(Opciones, SinFilaElRegistroQuedaComoEstabaYConSusValoresFijos)
{
    // This load gives the record the row's values, so that the comparison after the DELETE has
    // something definite to keep.
    ASSERT_TRUE(RefrescarOpcionesSistema());
    const TOpcionesSistema antes = OpcionesSistema;
    bd.ejecutar(QStringLiteral("DELETE FROM configuracion"));

    // An empty table is not a fault: the answer is true and no box appears. A missing table, in
    // the last test, answers false.
    EXPECT_TRUE(RefrescarOpcionesSistema());
    EXPECT_TRUE(g.s.cajas.isEmpty());
    EXPECT_EQ(OpcionesSistema.formula, antes.formula);
    EXPECT_EQ(OpcionesSistema.diasvencimientofinanciacion, antes.diasvencimientofinanciacion);
    EXPECT_EQ(OpcionesSistema.aplicarrecibo, antes.aplicarrecibo);

    // A first load on an empty table: nothing from the table, but the fixed options are there.
    OpcionesSistema = TOpcionesSistema{};
    EXPECT_TRUE(RefrescarOpcionesSistema());
    // The record has just been reset, and 0 is its initial value. The supplied row had 1, so
    // nothing of the earlier load comes back.
    EXPECT_EQ(OpcionesSistema.formula, 0);
    esperarFijas();
}

TEST_F(Opciones, SinTablaSeInformaYElRegistroNoCambia)
{
    ASSERT_TRUE(RefrescarOpcionesSistema());
    // Written only in memory and not in the table. It survives only if the failed load neither
    // clears the record nor fills it.
    OpcionesSistema.empresa = QStringLiteral("ANTES");
    bd.ejecutar(QStringLiteral("DROP TABLE configuracion"));
    EXPECT_FALSE(RefrescarOpcionesSistema());
    ASSERT_EQ(g.s.errores().size(), 1);
    // The ERROR part after the origin shows that the engine's own message reaches the box, not
    // just the name of the procedure.
    EXPECT_TRUE(g.s.errores()[0].startsWith(QStringLiteral("ORIGEN: Error en procedimiento RefrescarOpcionesSistema.\rERROR:  ")));
    EXPECT_EQ(OpcionesSistema.empresa, QStringLiteral("ANTES"));
}
