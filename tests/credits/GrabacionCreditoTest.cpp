// The credit's save: every column of the credit and of each installment, the coupon numbers and
// payment codes, the new defaults, and all or nothing when any step of it fails.

#include "core/reglas/CodigoBarras.h"
#include "core/datos/Opciones.h"
#include "tests/credits/CreditoNuevoDePrueba.h"

using namespace Qt::Literals::StringLiterals;

namespace {
// A coupon of another credit, so the new ones must continue the table's largest number.
void CuotaAjena(BaseDatosDePrueba& bd, int numfactura)
{
    // No credit 90 is added here. The number just keeps this coupon out of the tests' queries,
    // which ask for credits 1, 2 or 42.
    bd.insertar(u"cuotas"_s, {{"numfactura", numfactura}, {"idcredito", 90}, {"numcuota", 1}});
}

// Same pattern as the text of the due date column, so a stored date can be compared with a row of
// the list.
QString Fecha(const QDate& d) { return d.toString(u"dd/MM/yyyy"_s); }

// "METODO LINEAL" with expenses on installment 1 only, as credit 42, after another credit's coupon 500.
DatosCredito LinealConGastosEnLaPrimera(EscenarioCredito& e)
{
    // The expense options are global and must be set before Credito() is called, because the rows
    // and totals it returns already include them.
    OpcionesSistema.aplicargastos = true;
    OpcionesSistema.importegastosfijos = Pesos("5");
    OpcionesSistema.aplicargastoscuota1 = true;
    CuotaAjena(e.bd, 500);
    // 900 in three parts is 300 of capital each. 60 a year is 10 % per two months, charged on the
    // balance: 90, 60 and 30. The total is 900 + 180 + 5 of expenses = 1085.
    DatosCredito d = e.Credito(u"900"_s, u"3"_s, u"60"_s, u"METODO LINEAL"_s, u"BIMESTRAL"_s, QDate(2027, 4, 15));
    // Set as the text the screen would show, leading zeros included; it is stored as the number
    // 42.
    d.numCredito = u"000042"_s;
    return d;
}
}

using GrabacionCredito = PruebaCreditoNuevo;

// "METODO LINEAL" with expenses on installment 1 only: row 01's amount due differs from row 02's, and
// the installments without expenses differ from the amounts due.
TEST_F(GrabacionCredito, GuardaElCreditoSusCuotasYLasNuevasOpciones)
{
    DatosCredito d = LinealConGastosEnLaPrimera(*this);
    d.observaciones = u"PRIMER CREDITO"_s;
    ASSERT_EQ(d.importeTotal, u"1085.00"_s);
    // The answer is queued before the call because the question is asked inside ChequearYGrabar.
    g.s.responder(true);
    FocoCredito foco;
    ASSERT_TRUE(ChequearYGrabar(d, foco)) << g.s.errores().join(u'\n').toStdString();
    EXPECT_EQ(g.s.textos(CajaGrabada::Pregunta), QStringList{u"¿Confirma el nuevo credito?"_s});
    EXPECT_EQ(g.s.textos(CajaGrabada::Exito), QStringList{u"El nuevo credito fue registrado exitosamente !!!"_s});

    auto c = bd.consultar(u"SELECT * FROM creditos WHERE idcredito = 42"_s);
    ASSERT_FALSE(c->AtEOF());
    EXPECT_EQ(c->Fields(u"idcliente"_s).toLong(), 7);
    EXPECT_EQ(c->Fields(u"tasa"_s).toDouble(), 60.0);
    // The parts must add up: 1080 financed is 900 plus 180 of interest, and 1080 + 5 + 0 + 0 gives
    // the 1085 total.
    const std::pair<const char*, const char*> importes[] = {
        {"importeafinanciar", "900"}, {"importefinanciado", "1080"}, {"importegastos", "5"},
        {"importeseguros", "0"},      {"importeimpuestos", "0"},     {"importetotal", "1085"},
        {"importecuota", "360"},  // row 02's amount due, not row 01's 395.00
    };
    for (const auto& [columna, valor] : importes)
        EXPECT_EQ(c->Fields(QString::fromLatin1(columna)).toCurrency(), Pesos(valor)) << columna;
    EXPECT_EQ(c->Fields(u"numcuotas"_s).toLong(), 3);
    EXPECT_EQ(c->Fields(u"fechacredito"_s).toDate(), QDate(2027, 3, 15));
    EXPECT_EQ(c->Fields(u"fechavencimiento1"_s).toDate(), QDate(2027, 4, 15));
    EXPECT_EQ(c->Fields(u"observaciones"_s).toText(), u"PRIMER CREDITO"_s);
    EXPECT_EQ(c->Fields(u"sonpesos"_s).toText(), d.sonPesos);
    EXPECT_EQ(c->Fields(u"formula"_s).toText(), u"METODO LINEAL"_s);
    EXPECT_EQ(c->Fields(u"moneda"_s).toText(), u"Pesos"_s);
    // The formula is stored twice, by name in formula and by number here. The number counts from
    // one, so the manual formula, index 6 in the screen's list, is stored as 7.
    EXPECT_EQ(c->Fields(u"formulafinanciacion"_s).toDouble(), 2.0);
    EXPECT_EQ(c->Fields(u"tipovencimiento"_s).toText(), u"BIMESTRAL"_s);
    for (const char* nula : {"fechafinalizacion", "fechabloqueo"})
        EXPECT_TRUE(c->Fields(QString::fromLatin1(nula)).isNull()) << nula;

    auto q = bd.consultar(u"SELECT * FROM cuotas WHERE idcredito = 42 ORDER BY numcuota"_s);
    // aPagar is capital + interes + gastos, while cuota leaves the expenses out. For the first
    // installment that is 300 + 90 + 5 = 395 against 390.
    struct Esperada {
        int numfactura;
        const char *capital, *interes, *gastos, *aPagar, *cuota;
        QDate vto;
    };
    // A two-month period rate of 10 %.
    const Esperada esperadas[] = {{501, "300", "90", "5", "395", "390", QDate(2027, 4, 15)},
                                  {502, "300", "60", "0", "360", "360", QDate(2027, 6, 15)},
                                  {503, "300", "30", "0", "330", "330", QDate(2027, 8, 16)}};  // Sunday 15 moved on
    int n = 0;
    for (const Esperada& e : esperadas) {
        SCOPED_TRACE(n + 1);
        ASSERT_FALSE(q->AtEOF());
        EXPECT_EQ(q->Fields(u"numcuota"_s).toLong(), n + 1);
        EXPECT_EQ(q->Fields(u"numfactura"_s).toLong(), e.numfactura);
        EXPECT_EQ(q->Fields(u"importeamortizacion"_s).toCurrency(), Pesos(e.capital));
        EXPECT_EQ(q->Fields(u"importeinteres"_s).toCurrency(), Pesos(e.interes));
        EXPECT_EQ(q->Fields(u"importegastos"_s).toCurrency(), Pesos(e.gastos));
        EXPECT_EQ(q->Fields(u"importeseguros"_s).toCurrency(), Importe());
        EXPECT_EQ(q->Fields(u"importeimpuestos"_s).toCurrency(), Importe());
        EXPECT_EQ(q->Fields(u"importecuota"_s).toCurrency(), Pesos(e.cuota));
        EXPECT_EQ(q->Fields(u"importevencimiento1"_s).toCurrency(), Pesos(e.aPagar));
        // With no surcharge, the second due date repeats the amount and the date of the first.
        EXPECT_EQ(q->Fields(u"importevencimiento2"_s).toCurrency(), Pesos(e.aPagar));
        EXPECT_EQ(q->Fields(u"importerecargovencimiento2"_s).toCurrency(), Importe());
        EXPECT_EQ(q->Fields(u"fechavencimiento1"_s).toDate(), e.vto);
        EXPECT_EQ(q->Fields(u"fechavencimiento2"_s).toDate(), e.vto);
        // Indexing filas by n works because the rows here are still in installment order; the
        // stored date must be the one the operator saw.
        EXPECT_EQ(Fecha(e.vto), d.filas[std::size_t(n)].texto(ColVencimiento));
        // The period comes from the date after it is moved, so 16/08/2027 gives 202708.
        EXPECT_EQ(q->Fields(u"periodo"_s).toText(), e.vto.toString(u"yyyyMM"_s));
        const QString codigo = q->Fields(u"codigobarras"_s).toText();
        // The expected code is built again from the expected amount, date and coupon, so a wrong
        // value in any of them shows up here. The slices below then check the layout without
        // relying on that function's result.
        EXPECT_EQ(codigo, GenerarCodigoBarras(0, Pesos(e.aPagar), e.vto, e.numfactura, 1, Pesos(e.aPagar), e.vto));
        // The length is asserted first because the slices use fixed positions: 3 to 15 and 32 to
        // 44 hold amount and date, 16 to 30 the coupon.
        ASSERT_EQ(codigo.size(), 46);
        EXPECT_EQ(codigo.mid(3, 13), codigo.mid(32, 13));  // both halves: the same amount and date
        // The coupon fills 15 digits with leading zeros, which the conversion to a number drops:
        // 000000000000501 reads as 501.
        EXPECT_EQ(codigo.mid(16, 15).toLongLong(), e.numfactura);
        EXPECT_TRUE(q->Fields(u"fechacobro"_s).isNull());
        ++n;
        q->MoveNext();
    }
    // Being at the end after three rows proves that no fourth installment was stored.
    EXPECT_TRUE(q->AtEOF());

    // The saved terms become the defaults for the next credit; the kind is kept as days, so
    // BIMESTRAL is stored as 60.
    auto o = bd.consultar(u"SELECT tasafinanciacion, formula, diasvencimientofinanciacion FROM configuracion"_s);
    EXPECT_EQ(o->Fields(u"tasafinanciacion"_s).toDouble(), 60.0);
    EXPECT_EQ(o->Fields(u"formula"_s).toLong(), 2);
    EXPECT_EQ(o->Fields(u"diasvencimientofinanciacion"_s).toLong(), 60);
    // The options in memory must change along with the stored row, or the two would disagree until
    // the next load.
    EXPECT_EQ(OpcionesSistema.formula, 2);
    EXPECT_EQ(OpcionesSistema.diasvencimientofinanciacion, 60);
}

// One installment stores its own amount due as the credit's; a second credit's coupons continue the
// first's.
TEST_F(GrabacionCredito, UnaSolaCuotaYUnSegundoCreditoQueContinuaLosCupones)
{
    // With 7 as the largest coupon, the single installment takes 8 and the second credit's twelve
    // take 9 to 20.
    CuotaAjena(bd, 7);
    DatosCredito uno = Credito(u"1000"_s, u"1"_s, u"24"_s, u"SISTEMA FRANCES"_s, u"MENSUAL"_s, QDate(2027, 4, 15));
    DatosCredito doce = Credito(u"12000"_s, u"12"_s, u"60"_s);
    // Both credits are built before either is saved, so the second needs its own number; a number
    // already stored is refused.
    doce.numCredito = u"000002"_s;
    // One answer for each of the two saves.
    g.s.responder(true);
    g.s.responder(true);
    FocoCredito foco;
    ASSERT_TRUE(ChequearYGrabar(uno, foco));
    ASSERT_TRUE(ChequearYGrabar(doce, foco));
    auto c = bd.consultar(u"SELECT importecuota, importeafinanciar FROM creditos WHERE idcredito = 1"_s);
    EXPECT_EQ(c->Fields(u"importecuota"_s).toCurrency(), Pesos("1020"));  // amt(1000 x 1.02)
    auto q = bd.consultar(u"SELECT idcredito, numcuota, numfactura FROM cuotas WHERE idcredito IN (1, 2)"
                          u" ORDER BY idcredito, numcuota"_s);
    int esperado = 8;
    for (; !q->AtEOF(); q->MoveNext()) EXPECT_EQ(q->Fields(u"numfactura"_s).toLong(), esperado++);
    // The counter ends one past the last coupon, 20. This also fails if the query returned no
    // rows, a case the loop alone would let pass.
    EXPECT_EQ(esperado, 8 + 13);
    // The other credit's coupon, plus 1, plus 12.
    EXPECT_EQ(bd.contar(u"cuotas"_s), 14);
}

// A fault at the n-th installment's insert, or a payment code that cannot be built, rolls the whole
// save back: no credit, no installment, the options row as it was, one error box.
TEST(GrabacionCreditoConFallo, NadaQuedaGrabadoYSeMuestraUnaSolaCaja)
{
    // preparar plants the fault in the scenario or in the credit; origen is the name the error box
    // must give as its source.
    struct Caso {
        const char* nombre;
        std::function<void(EscenarioCredito&, DatosCredito&)> preparar;
        const char* origen;
    };
    auto falloEnCuota = [](int n) {
        // n is captured by value because the returned function runs after falloEnCuota has ended.
        // In SQLite, RAISE(ABORT) undoes just the failing insert, so with n = 6 the five earlier
        // installments go away only if the save rolls back its transaction.
        return [n](EscenarioCredito& e, DatosCredito&) {
            e.bd.ejecutar(QStringLiteral("CREATE TRIGGER falla BEFORE INSERT ON cuotas WHEN NEW.numcuota = %1"
                                         " BEGIN SELECT RAISE(ABORT, 'disco lleno'); END")
                              .arg(n));
        };
    };
    const std::vector<Caso> casos = {
        {"primera cuota", falloEnCuota(1), "Error grabando el nuevo credito"},
        {"sexta cuota", falloEnCuota(6), "Error grabando el nuevo credito"},
        {"ultima cuota", falloEnCuota(12), "Error grabando el nuevo credito"},
        {"las opciones",
         [](EscenarioCredito& e, DatosCredito&) {
             // The options belong to the same transaction, so a fault in their update must take
             // the credit and its installments with it.
             e.bd.ejecutar(u"CREATE TRIGGER falla BEFORE UPDATE ON configuracion BEGIN SELECT RAISE(ABORT, 'x'); END"_s);
         },
         "Error grabando el nuevo credito"},
        {"un codigo de pago imposible",
         [](EscenarioCredito&, DatosCredito& d) { d.filas[5].fijar(ColImporte1Vto, u"1000000.00"_s); },
         "Error en funcion GenerarCodigoBarras"},
        // The largest coupon cannot be read as a coupon number: no installment may take 0 + 1.
        {"el ultimo cupon ilegible",
         [](EscenarioCredito& e, DatosCredito&) {
             // The table's checks are lifted for this one insert and restored before the save.
             // 3000000000 exceeds 2147483647, the largest 32-bit signed integer, and outranks
             // coupon 300 as the table's largest.
             e.bd.ejecutar(u"PRAGMA ignore_check_constraints = 1"_s);
             e.bd.ejecutar(u"INSERT INTO cuotas (numfactura, idcredito, numcuota) VALUES (3000000000, 91, 1)"_s);
             e.bd.ejecutar(u"PRAGMA ignore_check_constraints = 0"_s);
         },
         "Error en funcion UltimoId"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // A new scenario for each case keeps one case's trigger away from the next; several of
        // them create a trigger with the same name.
        EscenarioCredito e;
        // This must come before preparar: the coupon has numcuota 1 and would itself fire the
        // trigger of the first case.
        CuotaAjena(e.bd, 300);
        DatosCredito d = e.Credito();
        c.preparar(e, d);
        // Taken after preparar, so rows planted by the case count as existing content and the
        // comparison sees just what the save leaves behind.
        const QStringList antes = e.Contenido();
        // The question is answered Yes so that the save gets past it and reaches the planted
        // fault.
        e.g.s.responder(true);
        FocoCredito foco;
        // Straight to the save: the checks would refuse the impossible code before it.
        EXPECT_FALSE(GrabarCredito(d, foco));
        EXPECT_EQ(e.Contenido(), antes);
        // A transaction left open would still hide a missing rollback, since the same connection
        // can see its own pending writes.
        EXPECT_FALSE(EspacioTrabajo->InTransaction());
        ASSERT_EQ(e.g.s.errores().size(), 1);
        // The period and carriage return close the source name, so a longer name with the same
        // beginning does not match.
        EXPECT_TRUE(e.g.s.errores().first().startsWith(u"ORIGEN: "_s + QString::fromLatin1(c.origen) + u".\r"_s))
            << e.g.s.errores().first().toStdString();
        EXPECT_TRUE(e.g.s.textos(CajaGrabada::Exito).isEmpty());
    }
}

// Refusals after the checks: a credit number already stored, a client gone, the answer No.
TEST(GrabacionCreditoConFallo, LosRechazosPreviosALaTransaccionNoEscribenNada)
{
    // A null mensaje means that no warning may appear, as when the operator answers No; foco is
    // the field the refusal must point to.
    struct Caso {
        const char* nombre;
        std::function<void(EscenarioCredito&, DatosCredito&)> preparar;
        const char* mensaje;
        FocoCredito foco;
    };
    const std::vector<Caso> casos = {
        {"numero existente",
         [](EscenarioCredito& e, DatosCredito&) { e.bd.insertar(u"creditos"_s, {{"idcredito", 1}, {"idcliente", 3}}); },
         "El numero de credito ya existe...(Debe ingresar uno nuevo)", FocoCredito::TxtNumCredito},
        {"cliente inexistente", [](EscenarioCredito&, DatosCredito& d) { d.idCliente = 99; },
         "El cliente seleccionado no existe", FocoCredito::Ninguno},
        {"respuesta No", [](EscenarioCredito& e, DatosCredito&) { e.g.s.responder(false); }, nullptr,
         FocoCredito::Ninguno},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        EscenarioCredito e;
        DatosCredito d = e.Credito();
        c.preparar(e, d);
        const QStringList antes = e.Contenido();
        // A copy, taken so that the options in memory can be compared after the refusal.
        const TOpcionesSistema opciones = OpcionesSistema;
        FocoCredito foco;
        EXPECT_FALSE(GrabarCredito(d, foco));
        EXPECT_EQ(foco, c.foco);
        EXPECT_EQ(e.g.s.textos(CajaGrabada::Alerta),
                  c.mensaje ? QStringList{QString::fromUtf8(c.mensaje)} : QStringList());
        EXPECT_EQ(e.Contenido(), antes);
        EXPECT_EQ(OpcionesSistema.formula, opciones.formula);
        EXPECT_TRUE(e.g.s.errores().isEmpty());
    }
}

// The manual formula runs at rate 0: the credit and the new default both keep 0.
TEST_F(GrabacionCredito, LaFormulaManualGuardaTasaCero)
{
    // 33 differs from both the 48 passed below and the expected 0, so a final 0 can only come from
    // the save.
    bd.ejecutar(u"UPDATE configuracion SET tasafinanciacion = 33"_s);
    // The last argument is the manual installment, 200. It covers the capital part of 500 / 3,
    // about 166.67, so the checks accept it.
    DatosCredito d = Credito(u"500"_s, u"3"_s, u"48"_s, u"FORMULA MANUAL"_s, u"DIARIO"_s, QDate(2027, 4, 15), u"200"_s);
    ASSERT_EQ(d.tasa, u"0"_s);
    g.s.responder(true);
    FocoCredito foco;
    ASSERT_TRUE(ChequearYGrabar(d, foco));
    auto c = bd.consultar(u"SELECT tasa, formulafinanciacion, importecuota FROM creditos WHERE idcredito = 1"_s);
    EXPECT_EQ(c->Fields(u"tasa"_s).toDouble(), 0.0);
    EXPECT_EQ(c->Fields(u"formulafinanciacion"_s).toDouble(), 7.0);
    EXPECT_EQ(c->Fields(u"importecuota"_s).toCurrency(), Pesos("200"));
    auto o = bd.consultar(u"SELECT tasafinanciacion, formula, diasvencimientofinanciacion FROM configuracion"_s);
    EXPECT_EQ(o->Fields(u"tasafinanciacion"_s).toDouble(), 0.0);
    EXPECT_EQ(o->Fields(u"formula"_s).toLong(), 7);
    // DIARIO is stored as one day.
    EXPECT_EQ(o->Fields(u"diasvencimientofinanciacion"_s).toLong(), 1);
}

// Rows in another order than their numbers: the coupons still follow numcuota, and the credit's
// installment amount is installment 02's.
TEST_F(GrabacionCredito, LasCuotasEntranPorSuNumeroAunqueLaListaLasMuestreEnOtroOrden)
{
    DatosCredito d = LinealConGastosEnLaPrimera(*this);
    ASSERT_EQ(d.filas.size(), 3u);
    // The two swaps leave installment 02 last and 01 in the middle, so neither its number nor its
    // neighbours match its place in the list.
    std::swap(d.filas[0], d.filas[2]);  // 03, 02, 01
    std::swap(d.filas[1], d.filas[2]);  // 03, 01, 02
    g.s.responder(true);
    FocoCredito foco;
    ASSERT_TRUE(ChequearYGrabar(d, foco)) << g.s.errores().join(u'\n').toStdString();
    auto c = bd.consultar(u"SELECT importecuota FROM creditos WHERE idcredito = 42"_s);
    // Taking the second row by position would give installment 01's 395 instead.
    EXPECT_EQ(c->Fields(u"importecuota"_s).toCurrency(), Pesos("360"));
    auto q = bd.consultar(u"SELECT numcuota, numfactura, importevencimiento1 FROM cuotas WHERE idcredito = 42"
                          u" ORDER BY numcuota"_s);
    // If coupons followed the list, installment 03 would take 501; by number, 01 takes it and 03
    // gets 503.
    const std::pair<int, const char*> esperadas[] = {{501, "395"}, {502, "360"}, {503, "330"}};
    for (const auto& [numfactura, aPagar] : esperadas) {
        ASSERT_FALSE(q->AtEOF());
        EXPECT_EQ(q->Fields(u"numfactura"_s).toLong(), numfactura);
        EXPECT_EQ(q->Fields(u"importevencimiento1"_s).toCurrency(), Pesos(aPagar));
        q->MoveNext();
    }
    EXPECT_TRUE(q->AtEOF());
}
