/*
 * Checks the search for overdue debtors, which rebuilds a work table for one criterion and reads
 * it back. The expected figures come from two sources: amounts worked out by hand for the small
 * portfolio of the fixture, and SegunLasRutinas, which builds the same rows from the per-credit
 * balance routines. The table and those routines must agree row by row, also over a larger
 * generated portfolio. A rebuild either replaces the whole table or leaves the earlier one, which
 * the fault tests check by starting from contents they can tell apart. The installments of a
 * debtor and the validation of the search boxes are tested separately.
 */
#include "CarteraSintetica.h"
#include "collections/DeudoresEnMora.h"
#include "core/datos/Conexion.h"
#include "core/datos/Saldos.h"
#include "tests/collections/CarteraDeudores.h"
#include "tests/support/DiscoConFallos.h"
#include "tests/support/Pesos.h"

using namespace Qt::StringLiterals;

namespace {
// Turns the text of a case into a search, filling only the field that belongs to the criterion;
// the others keep their defaults. One table of cases can thus mix counts, days, amounts and
// clients.
BusquedaDeudores Busqueda(CriterioDeudores c, const char* valor, const QDate& fecha = kHoy)
{
    BusquedaDeudores b;
    b.criterio = c, b.fecha = fecha;
    const QString v = QString::fromLatin1(valor);
    switch (c) {
    case CriterioDeudores::PorCliente: b.idcliente = v.toInt(); break;
    case CriterioDeudores::PorCuotasAdeudadas: b.cuotas = v.toInt(); break;
    case CriterioDeudores::PorDiasDeMora: b.dias = v.toInt(); break;
    case CriterioDeudores::PorImporteAdeudado: b.importe = Pesos(valor); break;
    }
    return b;
}

// The work table as the balance routines define it: every current credit with installments in arrears,
// in client order, its figures from the per-credit routines.
QList<FilaDeudor> SegunLasRutinas(const QDate& fecha)
{
    QList<FilaDeudor> filas;
    // The order by client and credit matters, because the result is compared with the table as a
    // list, position by position. Finished and blocked credits are left out here, before any
    // routine is asked about them.
    auto rs = BaseDatos->OpenRecordset(
        u"SELECT clientes.idcliente, clientes.numlegajo, clientes.telefono, clientes.apellido || ' ' || clientes.nombre,"
         " creditos.idcredito, creditos.fechacredito, creditos.numcuotas FROM clientes INNER JOIN creditos"
         " ON clientes.idcliente = creditos.idcliente WHERE creditos.fechafinalizacion IS NULL"
         " AND creditos.fechabloqueo IS NULL ORDER BY clientes.idcliente, creditos.idcredito"_s);
    for (; !rs->AtEOF(); rs->MoveNext()) {
        const std::int32_t credito = rs->Fields(4).toLong();
        const std::int32_t n = ObtenerCuotasMora(credito, fecha);
        // Besides dropping the credit, this keeps the balance routines below from reading its
        // installments, one of which may lack its amounts without harming the search.
        if (n <= 0) continue;
        FilaDeudor f;
        f.idcliente = rs->Fields(0).toLong();
        f.numlegajo = rs->Fields(1).isNull() ? QString() : rs->Fields(1).toText();
        f.telefono = rs->Fields(2).isNull() ? QString() : rs->Fields(2).toText();
        // Joining texts with || gives Null when either part is Null, so a client without a surname
        // or first name ends up with an empty name.
        f.cliente = rs->Fields(3).isNull() ? QString() : rs->Fields(3).toText();
        f.idcredito = credito;
        f.fechacredito = rs->Fields(5).isNull() ? QDate() : rs->Fields(5).toDate();
        f.numcuotas = rs->Fields(6).isNull() ? 0 : rs->Fields(6).toLong();
        f.cuotasenmora = n;
        f.saldoenmora = ObtenerSaldoMoraCredito(credito, fecha);
        f.saldocredito = ObtenerSaldoCredito(credito, fecha);
        // The days come back as an amount with four decimals: 40 days are 400000 ten-thousandths,
        // and the division brings back 40.
        f.diasmora = std::int32_t(ObtenerDiasMoraCredito(credito, fecha).diezmilesimos() / 10000);
        filas.append(f);
    }
    return filas;
}
}

using DeudoresEnMora = PruebaDeudores;

TEST_F(DeudoresEnMora, CadaCriterioConservaSusCreditosConLosBordesIncluidos)
{
    using C = CriterioDeudores;
    struct Caso {
        C criterio;
        const char* valor;
        QList<int> creditos;
    };
    // Every limit is a minimum that includes its own value. With 500 the search keeps 103, which
    // owes exactly 500.00, and drops 104 with 499.99; with 500.01 it drops 103 too. The client
    // criterion has no minimum, but still lists only credits in arrears.
    const Caso casos[] = {
        {C::PorCuotasAdeudadas, "1", {101, 102, 103, 104, 108}},
        {C::PorCuotasAdeudadas, "2", {102}},  // exactly 2 in arrears is kept
        {C::PorCuotasAdeudadas, "3", {}},
        {C::PorDiasDeMora, "10", {101, 102, 103, 108}},
        {C::PorDiasDeMora, "30", {102, 103}},  // 103 has exactly 30 days
        {C::PorDiasDeMora, "31", {102}},       // days are summed: 30 + 10
        {C::PorImporteAdeudado, "500", {101, 102, 103, 108}},  // 103 owes exactly 500.00
        {C::PorImporteAdeudado, "500.01", {101, 102, 108}},
        {C::PorImporteAdeudado, "2040", {102}},
        {C::PorCliente, "3", {103, 104}},
        {C::PorCliente, "4", {}},  // finished and blocked credits only
        {C::PorCliente, "5", {}},  // nothing in arrears
    };
    for (const Caso& c : casos) {
        // A search that finds nobody is still a success: it answers true and leaves the table
        // empty, without a message.
        EXPECT_TRUE(CargarTablaDeudores(Busqueda(c.criterio, c.valor))) << c.valor;
        EXPECT_EQ(creditosDeLaTabla(), c.creditos) << TextoCriterio(c.criterio).toStdString() << " " << c.valor;
    }
    EXPECT_TRUE(g.s.cajas.isEmpty());
}

TEST_F(DeudoresEnMora, LasColumnasSonLasDeLasRutinasYLosDatosDelCliente)
{
    // On its second due date an installment is not yet in arrears; the day after, it is.
    struct Caso {
        QDate fecha;
        int credito, cuotas, dias;
        const char *saldoMora, *saldoCredito;
    };
    // One day later the installment of 101 due on 15/03 falls into arrears: the days go from 10 to
    // 11 + 1 = 12 and the overdue balance to 1011.00 + 1001.00 = 2012.00. The credit balance adds
    // the 1000.00 not yet due, which gives 3012.00.
    const Caso casos[] = {
        {kHoy, 101, 1, 10, "1010", "3010"},
        {kHoy.addDays(1), 101, 2, 12, "2012", "3012"},
        {kHoy, 102, 2, 40, "2040", "2040"},
        {kHoy, 108, 1, 10, "600", "600"},  // the 6.00 of interest already collected is not owed again
    };
    for (const Caso& c : casos) {
        ASSERT_TRUE(CargarTablaDeudores(Busqueda(CriterioDeudores::PorCuotasAdeudadas, "1", c.fecha)));
        const QList<FilaDeudor> filas = LeerTablaDeudores();
        EXPECT_EQ(filas, SegunLasRutinas(c.fecha));
        const auto f = std::find_if(filas.begin(), filas.end(), [&](const FilaDeudor& x) { return x.idcredito == c.credito; });
        ASSERT_NE(f, filas.end()) << c.credito;
        EXPECT_EQ(f->cuotasenmora, c.cuotas) << c.credito;
        EXPECT_EQ(f->diasmora, c.dias) << c.credito;
        EXPECT_EQ(f->saldoenmora, Pesos(c.saldoMora)) << c.credito;
        EXPECT_EQ(f->saldocredito, Pesos(c.saldoCredito)) << c.credito;
    }
    // Names and telephones with apostrophes are copied as they are stored.
    const FilaDeudor d = LeerTablaDeudores()[1];
    EXPECT_EQ(d.idcredito, 102);
    EXPECT_EQ(d.cliente, u"D'ANGELO ANA"_s);
    EXPECT_EQ(d.telefono, u"O'HIGGINS 12"_s);
    EXPECT_EQ(d.numlegajo, u"2"_s);
    EXPECT_EQ(d.numcuotas, 12);
    EXPECT_EQ(d.fechacredito, QDate(2026, 9, 3));
    EXPECT_TRUE(g.s.cajas.isEmpty());
}

TEST_F(DeudoresEnMora, SobreUnaCarteraGeneradaLaTablaEsLaDeLasRutinasFilaPorFila)
{
    // Deleted from the dependent tables upwards: collection lines, installments, credits and then
    // clients, so that no row refers to one already gone.
    base.ejecutar(u"DELETE FROM ingresos; DELETE FROM cuotas; DELETE FROM creditos; DELETE FROM clientes"_s);
    ParametrosCartera p;
    // The fixed seed makes each run generate the same portfolio, so a difference can be
    // reproduced.
    p.clientes = 60, p.creditos = 140, p.cuotas = 2000, p.cobros = 1300, p.semilla = 23;
    g.s.fijarHoy(p.hoy);
    // Unlike 36.5 %, this rate gives no round daily figure (47.5 / 365 = 0.1301... %), so a
    // difference in rounding between the table and the routines can come to light.
    OpcionesSistema.tasamora = 47.5;
    GenerarCartera(*EspacioTrabajo, *BaseDatos, p);
    for (const QDate& dia : {p.hoy, p.hoy.addDays(-200), p.hoy.addDays(45)}) {
        ASSERT_TRUE(CargarTablaDeudores(Busqueda(CriterioDeudores::PorCuotasAdeudadas, "1", dia)));
        const QList<FilaDeudor> esperadas = SegunLasRutinas(dia);
        // Two empty lists would also be equal; this makes sure that there is something to compare
        // on each date.
        EXPECT_GT(esperadas.size(), 10);
        EXPECT_EQ(LeerTablaDeudores(), esperadas);
    }
    EXPECT_TRUE(g.s.cajas.isEmpty());
}

TEST_F(DeudoresEnMora, UnaReconstruccionQueFallaSeDeshaceYLoDice)
{
    // The first rebuild leaves five credits and the second, had it worked, would leave only 102.
    // The contents at the end therefore show which of the two remained.
    ASSERT_TRUE(CargarTablaDeudores(Busqueda(CriterioDeudores::PorCuotasAdeudadas, "1")));
    RomperUnaCuota();
    EXPECT_FALSE(CargarTablaDeudores(Busqueda(CriterioDeudores::PorCuotasAdeudadas, "2")));
    ASSERT_EQ(g.s.errores().size(), 1);
    EXPECT_TRUE(g.s.errores()[0].contains(u"Error en funcion ImprimirDeudores"_s)) << g.s.errores()[0].toStdString();
    // Nothing of the failed rebuild stays; the caller knows not to show what is there.
    EXPECT_EQ(creditosDeLaTabla(), (QList<int>{101, 102, 103, 104, 108}));
}

TEST_F(DeudoresEnMora, CuotasEnMoraDeUnDeudorConSuMoraAdeudada)
{
    struct Fila {
        int cuota;
        bool parcial;
        const char *importe, *mora, *saldo;
    };
    struct Caso {
        int credito;
        QList<Fila> filas;
    };
    // Credit 102 owes 1030.00 + 1010.00 = 2040.00, the figure of its row in the table. Credit 103
    // is 30 days overdue but its interest starts today, so it owes none. For 108 the amount stays
    // at 1000.00 while the balance is 600.00, after 400.00 on account.
    const Caso casos[] = {
        {101, {{1, false, "1000", "10", "1010"}}},  // the installment due today is not listed
        {102, {{1, false, "1000", "30", "1030"}, {2, false, "1000", "10", "1010"}}},
        {103, {{1, false, "500", "0", "500"}}},  // interest counts from its own start date
        // Collected interest equal to the computed one: none owed, not the whole of it again.
        {108, {{1, true, "1000", "0", "600"}}},
        {107, {}},
    };
    for (const Caso& c : casos) {
        const auto cuotas = CargarRecCuotasMora(c.credito, kHoy);
        // A value holding an empty list means no installments in arrears, as for 107; no value at
        // all would mean that the reading failed.
        ASSERT_TRUE(cuotas.has_value());
        ASSERT_EQ(cuotas->size(), c.filas.size()) << c.credito;
        Importe suma;
        for (int i = 0; i < c.filas.size(); ++i) {
            const CuotaEnMora& q = (*cuotas)[i];
            EXPECT_EQ(q.idcredito, c.credito);
            EXPECT_EQ(q.numcuota, c.filas[i].cuota);
            EXPECT_EQ(q.parcial, c.filas[i].parcial);
            EXPECT_EQ(q.importe2, Pesos(c.filas[i].importe));
            EXPECT_EQ(q.mora, Pesos(c.filas[i].mora)) << c.credito << "/" << q.numcuota;
            EXPECT_EQ(q.saldo, Pesos(c.filas[i].saldo)) << c.credito << "/" << q.numcuota;
            suma += q.saldo;
        }
        // The debtor's row and its installments agree.
        EXPECT_EQ(suma, ObtenerSaldoMoraCredito(c.credito, kHoy)) << c.credito;
    }
    EXPECT_TRUE(g.s.cajas.isEmpty());
}

TEST(ValidarEntradasDeudores, LaPrimeraReglaQueFallaDaSuMensajeYSuCaja)
{
    using C = CriterioDeudores;
    struct Caso {
        C criterio;
        const char* valor;
        const char *mensaje, *foco;  // nullptr: valid
    };
    // The rules run from empty to non-numeric to not greater than zero, and then the written form.
    // "0.5" is rounded to the nearest even number, 0, and so fails as not positive, while
    // 99999999999 does not fit in 32 bits and counts as non-numeric. "1.5" and "1.500" can be read
    // as numbers but are refused for their form.
    const Caso casos[] = {
        {C::PorCliente, "", "Debe seleccionar un cliente", "TxtCliente"},
        {C::PorCliente, "  ", "Debe seleccionar un cliente", "TxtCliente"},
        {C::PorCliente, " Seleccione un cliente pulsando el boton azul > ", "Debe seleccionar un cliente", "TxtCliente"},
        {C::PorCliente, "GOMEZ LUIS", nullptr, nullptr},
        {C::PorCuotasAdeudadas, " ", "Debe ingresar la cantidad de cuotas adeudadas", "TxtCuotas"},
        {C::PorCuotasAdeudadas, "x", "La cantidad de cuotas debe ser numerica", "TxtCuotas"},
        {C::PorCuotasAdeudadas, "0", "La cantidad de cuotas debe ser mayor a cero", "TxtCuotas"},
        {C::PorCuotasAdeudadas, "1", nullptr, nullptr},
        {C::PorDiasDeMora, "", "Debe ingresar la cantidad de dias de mora", "TxtDiasMora"},
        {C::PorDiasDeMora, "3a", "La cantidad de dias de mora debe ser numerica", "TxtDiasMora"},
        {C::PorDiasDeMora, "0.5", "La cantidad de dias de mora debe ser mayor a cero", "TxtDiasMora"},  // to even: 0
        {C::PorDiasDeMora, "-4", "La cantidad de dias de mora debe ser mayor a cero", "TxtDiasMora"},
        {C::PorDiasDeMora, "99999999999", "La cantidad de dias de mora debe ser numerica", "TxtDiasMora"},
        {C::PorDiasDeMora, "1.5", "La cantidad de dias de mora debe escribirse sin puntos ni comas (ejemplo: 12)",
         "TxtDiasMora"},  // would search from 2 days
        {C::PorDiasDeMora, "15", nullptr, nullptr},
        {C::PorImporteAdeudado, "", "Debe ingresar el importe adeudado", "TxtImporteMora"},
        {C::PorImporteAdeudado, "1,5", "El importe debe ser numerico", "TxtImporteMora"},
        {C::PorImporteAdeudado, "0.00", "El importe debe ser mayor a cero", "TxtImporteMora"},
        {C::PorImporteAdeudado, "0.01", nullptr, nullptr},
        {C::PorImporteAdeudado, "1.500",
         "El importe adeudado debe escribirse con punto decimal y sin separador de miles (ejemplo: 1500.50)",
         "TxtImporteMora"},  // would search from 1.50
        {C::PorImporteAdeudado, "1500.50", nullptr, nullptr},
    };
    for (const Caso& c : casos) {
        EntradasDeudores e;
        e.criterio = c.criterio;
        // Only the chosen criterion's box counts; the others hold what would fail.
        e.cliente = e.cuotas = e.dias = e.importe = QString();
        const QString v = QString::fromUtf8(c.valor);
        switch (c.criterio) {
        case C::PorCliente: e.cliente = v; break;
        case C::PorCuotasAdeudadas: e.cuotas = v; break;
        case C::PorDiasDeMora: e.dias = v; break;
        case C::PorImporteAdeudado: e.importe = v; break;
        }
        const auto f = ValidarEntradasDeudores(e);
        // A case without a message must be accepted; it ends here because there is no message or
        // box to compare.
        if (!c.mensaje) {
            EXPECT_FALSE(f.has_value()) << c.valor << ": " << f->mensaje.toStdString();
            continue;
        }
        ASSERT_TRUE(f.has_value()) << c.valor;
        EXPECT_EQ(f->mensaje.toStdString(), c.mensaje);
        EXPECT_EQ(f->foco.toStdString(), c.foco);
    }
}

TEST_F(DeudoresEnMora, UnaCuotaSinImportesDeUnCreditoSinMoraNoDetieneLaBusqueda)
{
    // The balance routines are asked only about credits in arrears: a future installment without its
    // amounts on a credit that owes nothing overdue is never read by them.
    base.insertar(u"cuotas"_s, {{u"numfactura"_s, 998},
                                {u"idcredito"_s, 107},
                                {u"numcuota"_s, 5},
                                {u"fechavencimiento1"_s, QDate(2027, 5, 15)},
                                {u"fechavencimiento2"_s, QDate(2027, 5, 15)}});
    ASSERT_TRUE(CargarTablaDeudores(Busqueda(CriterioDeudores::PorCuotasAdeudadas, "1")));
    EXPECT_EQ(creditosDeLaTabla(), (QList<int>{101, 102, 103, 104, 108}));
    EXPECT_EQ(LeerTablaDeudores(), SegunLasRutinas(kHoy));
    EXPECT_TRUE(g.s.cajas.isEmpty()) << g.s.errores().join(u'\n').toStdString();
}

class DeudoresConDisco : public ConDiscoConFallos, public PruebaDeudores {};

// Whichever sync of the rebuild the disk fails, the answer is what the file holds: the table is the
// rebuild when it answers true, the earlier table when false.
TEST_F(DeudoresConDisco, LaReconstruccionQueInformaEsLaQueQuedaEnElArchivo)
{
    // The minimum of two installments leaves only 102 and the minimum of one leaves five credits,
    // so the contents tell without doubt which rebuild is in the file.
    const QList<int> antes{102}, nueva{101, 102, 103, 104, 108};
    bool completa = false;
    int noGrabadas = 0, grabadasConError = 0;
    // Each round fails one sync later than the last and ends when the fault no longer fires, that
    // is, when n is beyond the last sync of the rebuild. Unlike the collection test, it does not
    // stop at the first success, because a rebuild may be in the file although a sync failed.
    for (int n = 1; n <= 80 && !completa; ++n) {
        SCOPED_TRACE(testing::Message() << "falla la sincronizacion " << n);
        // The earlier table is built again in every round, with the disk still working, because a
        // previous round may have left the new one in the file.
        ASSERT_TRUE(CargarTablaDeudores(Busqueda(CriterioDeudores::PorCuotasAdeudadas, "2")));
        ASSERT_EQ(creditosDeLaTabla(), antes);
        g.s.cajas.clear();
        disco.armar(DiscoConFallos::Sincronizacion, n);
        const bool grabada = CargarTablaDeudores(Busqueda(CriterioDeudores::PorCuotasAdeudadas, "1"));
        disco.desarmar();
        completa = !disco.disparo();
        // Only rounds in which the fault fired are counted, by what the rebuild answered. The
        // undisturbed last round enters neither count.
        if (!completa) ++(grabada ? grabadasConError : noGrabadas);
        // Reopened so that the table is read from the file and not from what the connection had in
        // memory.
        base.abrir();
        EXPECT_EQ(creditosDeLaTabla(), grabada ? nueva : antes);
    }
    EXPECT_TRUE(completa);
    EXPECT_GT(noGrabadas, 0);
    // A sync after the engine's commit point: the rebuild is in the file although COMMIT failed.
    EXPECT_GT(grabadasConError, 0);
}
