// The new credit's checks: each refusal with its message and focus, in the fixed order, and nothing
// written; the mended checks that keep an unsound schedule out of the file.

#include "core/reglas/Calendario.h"
#include "tests/credits/CreditoNuevoDePrueba.h"

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace {
using F = FocoCredito;

// One way to spoil a credit that is otherwise accepted. Each case breaks a single thing, so the
// warning and the focus can be traced to one check.
struct Rechazo {
    const char* nombre;
    std::function<void(DatosCredito&, BaseDatosDePrueba&)> cambiar;
    QString mensaje;  // empty: no warning of its own
    FocoCredito foco;
    bool pregunta = false;  // the month question is asked (and answered No)
};

// The row is an index from zero while the messages number from one: index 4 is reported as
// installment 05 and index 11 as 12.
void Fila(DatosCredito& d, int fila, int columna, const char* texto) { d.filas[fila].fijar(columna, QString::fromLatin1(texto)); }

// 15/04/2027 is a Thursday, so the weekend checks cannot be the ones that refuse it. The case that
// installs this function leaves the due date as the scenario set it.
bool FeriadoAbril15(const QDate& d) { return d == QDate(2027, 4, 15); }
}

TEST(ChequeosCredito, CadaRechazoConSuMensajeYSuFocoSinEscribirNada)
{
    // The prompt shown in place of a client must not pass for one, even with a space in front of
    // it.
    const QString prompt = QString::fromLatin1(AvisoSeleccionCliente);
    const std::vector<Rechazo> casos = {
        {"sin cliente", [](auto& d, auto&) { d.titular = u"   "_s; }, u"Debe seleccionar al cliente"_s, F::Ninguno},
        {"el aviso", [&](auto& d, auto&) { d.titular = u" "_s + prompt; }, u"Debe seleccionar al cliente"_s, F::Ninguno},
        {"credito vigente",
         [](auto&, auto& bd) {
             // The check for a current credit applies only when simultaneous credits are not
             // allowed, so the option has to be off for this case.
             OpcionesSistema.ClienteSimultaneo = false;
             // Neither a finishing nor a blocking date is given, which is what makes this credit
             // of client 7 count as current.
             bd.insertar(u"creditos"_s, {{"idcredito", 50}, {"idcliente", 7}});
         },
         u"El cliente ya tiene un credito vigente..."_s, F::Ninguno},
        {"importe vacio", [](auto& d, auto&) { d.importe = u"  "_s; }, u"Debe ingresar el importe del prestamo"_s,
         F::TxtImporteAFinanciar},
        {"importe con coma", [](auto& d, auto&) { d.importe = u"12000,50"_s; },
         u"El importe del prestamo debe ser numerico"_s, F::TxtImporteAFinanciar},
        {"importe cero", [](auto& d, auto&) { d.importe = u"0.00"_s; }, u"El importe del prestamo debe ser mayor a cero"_s,
         F::TxtImporteAFinanciar},
        {"sobre el limite", [](auto& d, auto&) { d.importe = u"50000.01"_s; },
         u"El importe solicitado es superior al permitido para este cliente"_s, F::Ninguno},
        {"sin numero", [](auto& d, auto&) { d.numCredito = QString(); }, u"Debe ingresar el numero de credito"_s,
         F::TxtNumCredito},
        {"numero con letras", [](auto& d, auto&) { d.numCredito = u"12A"_s; }, u"El numero de credito debe ser numerico"_s,
         F::TxtNumCredito},
        {"numero cero", [](auto& d, auto&) { d.numCredito = u"000000"_s; },
         u"El numero de credito debe ser mayor a cero"_s, F::TxtNumCredito},
        {"fecha de ayer", [](auto& d, auto&) { d.fechaCredito = d.fechaCredito.addDays(-1); },
         u"Verifique la fecha del credito...(debe ser igual a la fecha actual)"_s, F::DTPicker1},
        {"sin formula", [](auto& d, auto&) { d.formula = QString(); }, u"Debe seleccionar una formula de financiacion"_s,
         F::ComboFormulas},
        {"sin vencimiento", [](auto& d, auto&) { d.tipoVencimiento = QString(); },
         u"Debe seleccionar el tipo de vencimiento"_s, F::ComboDiasFinanciacion},
        {"tasa vacia", [](auto& d, auto&) { d.tasa = u" "_s; }, u"Debe ingresar la tasa de financiacion"_s,
         F::TxtTasaFinanciacion},
        {"tasa con letras", [](auto& d, auto&) { d.tasa = u"6O"_s; }, u"La tasa de financiacion debe ser numerica"_s,
         F::TxtTasaFinanciacion},
        {"tasa negativa", [](auto& d, auto&) { d.tasa = u"-1"_s; },
         u"La tasa de financiacion debe ser mayor o igual a cero"_s, F::TxtTasaFinanciacion},
        {"manual sin cuota",
         [](auto& d, auto&) {
             // The manual formula swaps the check of the rate for that of the installment amount,
             // which the scenario's credit leaves empty.
             d.formula = u"FORMULA MANUAL"_s;
             d.tasa = u"abc"_s;  // not looked at under the manual formula
         },
         u"Debe ingresar el importe de la cuota"_s, F::TxtImporteCuota},
        {"manual cuota con letras",
         [](auto& d, auto&) {
             d.formula = u"FORMULA MANUAL"_s;
             // A thousands point with a decimal comma is not read as a number; amounts are typed
             // with a decimal point and no grouping, as the refusal of "12000,50" shows too.
             d.importeCuota = u"1.200,00"_s;
         },
         u"El importe de la cuota debe ser numerico"_s, F::TxtImporteCuota},
        {"manual cuota cero",
         [](auto& d, auto&) {
             d.formula = u"FORMULA MANUAL"_s;
             // Zero passes the numeric check and has to be stopped by the one after it.
             d.importeCuota = u"0"_s;
         },
         u"El importe de la cuota debe ser mayor a cero"_s, F::TxtImporteCuota},
        {"sin cantidad", [](auto& d, auto&) { d.cantidadCuotas = QString(); }, u"Debe ingresar la cantidad de cuotas"_s,
         F::Ninguno},
        {"cantidad con letras", [](auto& d, auto&) { d.cantidadCuotas = u"1x"_s; },
         u"La cantidad de cuotas debe ser numerica"_s, F::Ninguno},
        {"cantidad cero", [](auto& d, auto&) { d.cantidadCuotas = u"0"_s; }, u"La cantidad de cuotas debe ser mayor a cero"_s,
         F::Ninguno},
        {"vence el dia del credito", [](auto& d, auto&) { d.primerVencimiento = d.fechaCredito; },
         u"El primer vencimiento debe ser mayor a la fecha del credito"_s, F::DTPicker2},
        {"mes actual, No", [](auto& d, auto&) { d.primerVencimiento = QDate(2027, 3, 23); }, QString(), F::Ninguno, true},
        {"el mismo mes del año siguiente, No", [](auto& d, auto&) { d.primerVencimiento = QDate(2028, 3, 15); }, QString(),
         F::Ninguno, true},
        {"feriado antes que sabado o domingo", [](auto&, auto&) { InstalarFuenteFeriados(FeriadoAbril15); },
         u"El primer vencimiento es feriado"_s, F::DTPicker2},
        {"sabado", [](auto& d, auto&) { d.primerVencimiento = QDate(2027, 4, 17); }, u"El primer vencimiento es sabado"_s,
         F::DTPicker2},
        {"domingo", [](auto& d, auto&) { d.primerVencimiento = QDate(2027, 4, 18); }, u"El primer vencimiento es domingo"_s,
         F::DTPicker2},
        {"lista vacia", [](auto& d, auto&) { d.filas.clear(); }, u"No hay cuotas generadas en la lista"_s, F::Ninguno},
        {"total menor al prestamo", [](auto& d, auto&) { d.importeTotal = u"11999.99"_s; },
         u"El credito total es menor al importe del prestamo (Verifique los importes de las cuotas)"_s, F::Ninguno},
        // Mends: a schedule built on a fault, an installment that does not repay its capital part, and an
        // amount due that the payment code cannot carry never reach the confirmation.
        {"lista calculada con errores", [](auto& d, auto&) { d.cronogramaConFallos = true; },
         u"La lista de cuotas se calculo con errores y no puede grabarse. Modifique algun dato del credito para "
         u"volver a calcularla."_s,
         F::Ninguno},
        {"cuota menor a su capital", [](auto& d, auto&) { Fila(d, 4, ColImporteCuota, "916.37"); },
         u"La cuota Nº 05 es menor a su capital (Verifique los importes de las cuotas)"_s, F::Ninguno},
        {"un millon en una cuota", [](auto& d, auto&) { Fila(d, 11, ColImporte1Vto, "1000000.00"); },
         u"La cuota Nº 12 supera el maximo de $ 999999.99 por cuota que admite el codigo de pago. Aumente la "
         u"cantidad de cuotas."_s,
         F::Ninguno},
    };
    for (const Rechazo& c : casos) {
        SCOPED_TRACE(c.nombre);
        // A new scenario for each case keeps the rows and recorded boxes of one case out of the
        // next.
        EscenarioCredito e;
        DatosCredito d = e.Credito();
        // The change runs before the contents are read, because a case may insert rows of its own
        // and those must not look like something the save wrote.
        c.cambiar(d, e.bd);
        const QStringList antes = e.Contenido();
        FocoCredito foco = F::Ninguno;
        // A false result alone does not tell which check refused, since an answer of No also stops
        // the save. The focus, the warnings and the questions compared below settle it.
        EXPECT_FALSE(e.ChequearYGrabar(d, foco));  // every question answers No
        EXPECT_EQ(foco, c.foco);
        // Exactly one warning, or none for the cases stopped by the question, shows that the
        // checks end at the first refusal.
        EXPECT_EQ(e.g.s.textos(CajaGrabada::Alerta), c.mensaje.isEmpty() ? QStringList() : QStringList{c.mensaje});
        // The question compares the month and not the year: 23/03/2027 and 15/03/2028 both raise
        // it.
        EXPECT_EQ(e.g.s.textos(CajaGrabada::Pregunta),
                  c.pregunta ? QStringList{u"¿El primer vencimiento es en el mes actual?"_s} : QStringList());
        // An error box stands for a fault. A wrong entry by the operator must be refused without
        // one.
        EXPECT_TRUE(e.g.s.errores().isEmpty()) << e.g.s.errores().join(u'\n').toStdString();
        // Compares the contents before and after, so that a partial save would show as well as a
        // complete one.
        EXPECT_EQ(e.Contenido(), antes);
    }
}

// What the checks let through: the edges that sit right at a limit.
TEST(ChequeosCredito, AceptaLosBordes)
{
    struct Caso {
        const char* nombre;
        // The credit is built by a function because it needs the scenario of its own case, which
        // does not exist yet when the table is filled.
        std::function<DatosCredito(EscenarioCredito&)> credito;
        bool preguntaSi = false;
    };
    // These cases sit just inside limits refused above: 50000 passes where 50000.01 does not,
    // 999999.99 in one installment passes where 1000000.00 does not, and three installments of
    // 1000 give a total equal to the 3000 lent.
    const std::vector<Caso> casos = {
        {"tasa 0", [](auto& e) { return e.Credito(u"12000"_s, u"12"_s, u"0"_s); }},
        {"el limite exacto del cliente", [](auto& e) { return e.Credito(u"50000"_s); }},
        {"total igual al prestamo",
         [](auto& e) {
             return e.Credito(u"3000"_s, u"3"_s, u"0"_s, u"FORMULA MANUAL"_s, u"MENSUAL"_s, QDate(2027, 4, 15), u"1000"_s);
         }},
        {"mes actual, Si", [](auto& e) { return e.Credito(u"900"_s, u"3"_s, u"60"_s, u"METODO LINEAL"_s, u"MENSUAL"_s,
                                                          QDate(2027, 3, 23)); },
         true},
        {"cuota de 999999.99",
         [](auto& e) {
             return e.Credito(u"999999.99"_s, u"1"_s, u"0"_s, u"METODO DIRECTO"_s, u"MENSUAL"_s, QDate(2027, 4, 15));
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // The statement below writes the limit as a raw integer in ten-thousandths, so 1,000,000
        // is stored as 1,000,000 x 10,000 = 10000000000.
        EscenarioCredito e;
        // 1,000,000 of limit, except the case at the client's own 50,000.
        if (QString::fromLatin1(c.nombre) != u"el limite exacto del cliente"_s)
            e.bd.ejecutar(u"UPDATE clientes SET creditomaximo = 10000000000 WHERE idcliente = 7"_s);
        const DatosCredito d = c.credito(e);
        // The answer has to be prepared before DatosOk asks, because an unprepared question is
        // answered No and would refuse the credit.
        if (c.preguntaSi) e.g.s.responder(true);
        // Starts at a real field so that the expected Ninguno proves that DatosOk resets it when
        // it accepts.
        FocoCredito foco = F::TxtNumCredito;
        EXPECT_TRUE(DatosOk(d, foco)) << e.g.s.textos(CajaGrabada::Alerta).join(u'\n').toStdString();
        EXPECT_EQ(foco, F::Ninguno);
        EXPECT_TRUE(e.g.s.textos(CajaGrabada::Alerta).isEmpty());
        EXPECT_TRUE(e.g.s.errores().isEmpty());
    }
}

// A client check that cannot run refuses the credit: one error box and no warning.
TEST(ChequeosCredito, UnFalloEnLosChequeosDelClienteRechaza)
{
    EscenarioCredito e;
    const DatosCredito d = e.Credito();
    // Renaming the table makes the client query fail. It happens after the credit is built, so the
    // fault belongs to the checks alone.
    e.bd.ejecutar(u"ALTER TABLE clientes RENAME TO clientes_ausentes"_s);
    FocoCredito foco;
    EXPECT_FALSE(DatosClienteOk(d, foco));
    EXPECT_FALSE(DatosOk(d, foco));
    EXPECT_TRUE(e.g.s.textos(CajaGrabada::Alerta).isEmpty());
    // Two calls, two error boxes: DatosOk runs the client checks as well and stops at their fault
    // instead of going on to report other things.
    ASSERT_EQ(e.g.s.errores().size(), 2);
    EXPECT_TRUE(e.g.s.errores().first().startsWith(u"ORIGEN: Error en funcion RequisitosBasicosClienteOk."_s));
}

// The prints' silent checks: a fault answers No, so no print goes ahead on it.
TEST(ChequeosCredito, LasComprobacionesDeImpresionDicenNoTrasUnFallo)
{
    EscenarioCredito e;
    DatosCredito d = e.Credito();
    // The confirmation needs a Yes, as the checks below require a credit that was really saved.
    e.g.s.responder(true);
    FocoCredito foco;
    // Asserted, not just expected: without the saved credit the remaining results would mean
    // nothing.
    ASSERT_TRUE(e.ChequearYGrabar(d, foco));
    EXPECT_TRUE(DatosImpresionResumenOk(d));
    EXPECT_TRUE(ValidarCredito(d));

    DatosCredito sinTotal = d;
    // A total of zero is enough to answer No, and the error list further down shows that it does
    // so without a box.
    sinTotal.importeTotal = u"0.00"_s;
    EXPECT_FALSE(ValidarCredito(sinTotal));
    DatosCredito otro = d;
    // No credit was saved under this number, so the summary print has nothing to work from.
    otro.numCredito = u"000002"_s;
    EXPECT_FALSE(DatosImpresionResumenOk(otro));
    // Checked before the faults are provoked, to separate an ordinary No from one caused by an
    // error.
    EXPECT_TRUE(e.g.s.errores().isEmpty());

    DatosCredito enorme = d;
    // Four hundred digits are beyond what an amount can hold, so reading the total fails, and that
    // failure has to end as a No.
    enorme.importeTotal = QString(400, u'9');
    EXPECT_FALSE(ValidarCredito(enorme));
    // Left until last because the checks above need this table. Without it the search for the
    // credit fails.
    e.bd.ejecutar(u"ALTER TABLE creditos RENAME TO creditos_ausentes"_s);
    EXPECT_FALSE(DatosImpresionResumenOk(d));
    // The recorder keeps the boxes in call order, so the first belongs to ValidarCredito and the
    // second to ExisteCredito, which the summary check goes through.
    ASSERT_EQ(e.g.s.errores().size(), 2);
    EXPECT_TRUE(e.g.s.errores()[0].startsWith(u"ORIGEN: Error en funcion ValidarCredito."_s));
    EXPECT_TRUE(e.g.s.errores()[1].startsWith(u"ORIGEN: Error en funcion ExisteCredito."_s));
}
