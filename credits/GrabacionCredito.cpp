/*
 * Turns the screen's values into a saved credit in two stages: DatosOk decides whether they may be
 * saved, and GrabarCredito writes them. Both work on texts, so each figure is parsed again
 * wherever it is used, and the amounts stored are the ones the list and the totals display. The
 * public entry points mostly wrap an inner routine in Atrapar, while refusals pass through Rechazo
 * and hand the focus back through an output parameter. CambiarCuotaIndividual belongs to an
 * earlier moment: it rewrites one row of the schedule and its totals, and its fault flag can later
 * block the save. DatosOk has to pass before GrabarCredito is called, since the save converts the
 * texts without repeating the format checks.
 */
#include "credits/GrabacionCredito.h"

#include "core/servicios/Atrapar.h"
#include "core/datos/BaseAbierta.h"
#include "core/reglas/CalculosPrestamo.h"
#include "core/reglas/Calendario.h"
#include "core/reglas/CodigoBarras.h"
#include "core/reglas/FormaCifra.h"
#include "core/datos/Consultas.h"
#include "core/servicios/Grabacion.h"
#include "core/servicios/Mensajes.h"
#include "core/datos/Opciones.h"
#include "core/reglas/RequisitosCliente.h"
#include "core/pantallas/RutinasPantalla.h"
#include "core/servicios/Servicios.h"
#include "core/reglas/SonPesos.h"
#include "core/reglas/LecturaEntradas.h"
#include "platform/types/VbText.h"

#include <algorithm>
#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

// DatosClienteOk recognises "no client" by comparing the trimmed name box with this exact text.
// The constant must therefore keep no blanks at its ends and stay the same text the box displays.
const char* const AvisoSeleccionCliente = "Seleccione un cliente pulsando el boton azul ------------------->>>";

namespace {
// Formula numbers start at 1 and table positions at 0, hence the minus one here and the plus one
// in NumeroFormula.
const QString FormulaManual = QString::fromLatin1(NombresFormulas[Manual - 1]);

// The result is stored in creditos.formulafinanciacion and configuracion.formula, so moving an
// entry of NombresFormulas would change what the numbers already stored refer to.
int NumeroFormula(const QString& nombre)
{
    for (std::size_t i = 0; i < NombresFormulas.size(); ++i)
        if (nombre == QLatin1String(NombresFormulas[i])) return int(i) + 1;
    // An empty or unknown name throws instead of returning 0, so no credit is written with a
    // number that matches no formula.
    throw std::invalid_argument("Formula desconocida");
}

// Finds the name's position in NombresVencimientos and returns the days at the same position; the
// third name, for example, gives 15.
int DiasVencimiento(const QString& nombre)
{
    // Runs parallel to NombresVencimientos: a name added, removed or moved there needs the same
    // change here, because the loop is bounded by the names and not by this array.
    static constexpr int dias[] = {30, 60, 15, 7, 1};
    for (std::size_t i = 0; i < NombresVencimientos.size(); ++i)
        if (nombre == QLatin1String(NombresVencimientos[i])) return dias[i];
    throw std::invalid_argument("Tipo de vencimiento desconocido");
}

// The list's cells are texts, so this is how a row's amounts become exact figures for comparing,
// adding and saving.
Importe ImporteDe(const FilaCuota& fila, int columna) { return LeerImporte(fila.texto(columna)); }

std::int32_t NumeroDe(const FilaCuota& fila) { return LeerEntero(fila.texto(ColNumero)); }

// The row of installment `numero` (column 0), wherever it stands; none when there is no such row.
template <class Filas>
auto FilaDeCuota(Filas& filas, std::int32_t numero) -> decltype(&filas.front())
{
    // With a repeated number the first row wins. The pointer refers to an element of the caller's
    // container, so it is good only while that container is alive and not resized; a const
    // container gives a pointer to const.
    for (auto& f : filas)
        if (NumeroDe(f) == numero) return &f;
    return nullptr;
}

// Takes the rows by value, so the order in the caller's DatosCredito is left as it was.
std::vector<FilaCuota> PorNumeroDeCuota(std::vector<FilaCuota> filas)
{
    // Compares the numbers as integers, so 10 comes after 9, and rows with equal numbers keep
    // their list order.
    std::stable_sort(filas.begin(), filas.end(),
                     [](const FilaCuota& a, const FilaCuota& b) { return NumeroDe(a) < NumeroDe(b); });
    return filas;
}

QDate FechaDe(const FilaCuota& fila)
{
    const QDate d = QDate::fromString(fila.texto(ColVencimiento), u"dd/MM/yyyy"_s);
    // A text such as 31/02/2025 gives an invalid QDate; throwing stops it before it reaches the
    // due date, the period or the barcode.
    if (!d.isValid()) throw std::invalid_argument("Fecha de vencimiento no valida en la lista");
    return d;
}

// A refusal: its warning, its focus, False.
bool Rechazo(FocoCredito& foco, FocoCredito donde, const QString& mensaje)
{
    MsgE(mensaje);
    foco = donde;
    return false;
}

// The leading-number reader of the old form runtime, on a text the checks already found numeric.
double ValorInicial(const QString& texto) { return EsNumero(texto) ? LeerDouble(texto) : 0.0; }

// A check that shows its own message: a fault it reported refuses as well.
bool PasaSinFallo(const std::function<bool()>& chequeo)
{
    // The guard has to exist before the check runs in order to notice a fault reported during it;
    // a true answer obtained along with a fault still counts as a refusal.
    GuardiaFallos guardia;
    const bool ok = chequeo();
    return ok && !guardia.hubo();
}

// The tests stop at the first failure, and their order matters: each text is tested for being
// empty, then for being numeric, and only then converted and compared.
bool DatosOkSinAtrapar(const DatosCredito& d, FocoCredito& foco)
{
    using F = FocoCredito;
    if (!DatosClienteOk(d, foco)) return false;
    if (EstaVacio(d.numCredito)) return Rechazo(foco, F::TxtNumCredito, u"Debe ingresar el numero de credito"_s);
    if (!EsNumero(d.numCredito))
        return Rechazo(foco, F::TxtNumCredito, u"El numero de credito debe ser numerico"_s);
    if (LeerEntero(d.numCredito) <= 0)
        return Rechazo(foco, F::TxtNumCredito, u"El numero de credito debe ser mayor a cero"_s);
    // A text can be numeric and still be read as a different figure from the one typed, so its
    // written form is checked as well as its value.
    if (CifraLeidaComoOtra(d.numCredito, FormaCifra::Entero))
        return Rechazo(foco, F::TxtNumCredito, MensajeFormaCifra(u"El numero de credito"_s, FormaCifra::Entero));
    // Past and future dates are both refused: the credit has to be dated the day it is saved.
    if (d.fechaCredito != Hoy())
        return Rechazo(foco, F::DTPicker1, u"Verifique la fecha del credito...(debe ser igual a la fecha actual)"_s);
    if (d.formula.isEmpty())
        return Rechazo(foco, F::ComboFormulas, u"Debe seleccionar una formula de financiacion"_s);
    if (d.tipoVencimiento.isEmpty())
        return Rechazo(foco, F::ComboDiasFinanciacion, u"Debe seleccionar el tipo de vencimiento"_s);
    // The manual formula starts from a typed installment amount, the others from a rate, so only
    // the figure the chosen formula uses is required.
    if (d.formula != FormulaManual) {
        if (EstaVacio(d.tasa))
            return Rechazo(foco, F::TxtTasaFinanciacion, u"Debe ingresar la tasa de financiacion"_s);
        if (!EsNumero(d.tasa))
            return Rechazo(foco, F::TxtTasaFinanciacion, u"La tasa de financiacion debe ser numerica"_s);
        // A rate of zero is accepted; only negative ones are refused.
        if (LeerDouble(d.tasa) < 0)
            return Rechazo(foco, F::TxtTasaFinanciacion, u"La tasa de financiacion debe ser mayor o igual a cero"_s);
    } else {
        if (EstaVacio(d.importeCuota))
            return Rechazo(foco, F::TxtImporteCuota, u"Debe ingresar el importe de la cuota"_s);
        if (!EsNumero(d.importeCuota))
            return Rechazo(foco, F::TxtImporteCuota, u"El importe de la cuota debe ser numerico"_s);
        // A default Importe is zero, so this refuses zero and negative amounts.
        if (LeerImporte(d.importeCuota) <= Importe())
            return Rechazo(foco, F::TxtImporteCuota, u"El importe de la cuota debe ser mayor a cero"_s);
        if (CifraLeidaComoOtra(d.importeCuota, FormaCifra::Importe))
            return Rechazo(foco, F::TxtImporteCuota, MensajeFormaCifra(u"El importe de la cuota"_s, FormaCifra::Importe));
    }
    if (EstaVacio(d.cantidadCuotas)) return Rechazo(foco, F::Ninguno, u"Debe ingresar la cantidad de cuotas"_s);
    if (!EsNumero(d.cantidadCuotas))
        return Rechazo(foco, F::Ninguno, u"La cantidad de cuotas debe ser numerica"_s);
    if (!(ValorInicial(d.cantidadCuotas) > 0))
        return Rechazo(foco, F::Ninguno, u"La cantidad de cuotas debe ser mayor a cero"_s);
    // Strictly later: a first due date on the day of the credit itself is refused.
    if (!(d.primerVencimiento > d.fechaCredito))
        return Rechazo(foco, F::DTPicker2, u"El primer vencimiento debe ser mayor a la fecha del credito"_s);
    // Only the month is compared: a first due date in the same month of another year asks too.
    if (d.primerVencimiento.month() == Hoy().month() && !MsgP(u"¿El primer vencimiento es en el mes actual?"_s)) {
        // Answering no ends the check without a further warning, since the question has already
        // told the user what to look at.
        foco = F::Ninguno;
        return false;
    }
    // False means the date is accepted, so a lookup that failed must not pass for a plain "not a
    // holiday"; the same holds for the two weekend tests below.
    if (SinFalloInformado([&] { return EsFeriado(d.primerVencimiento); }))
        return Rechazo(foco, F::DTPicker2, u"El primer vencimiento es feriado"_s);
    if (SinFalloInformado([&] { return EsSabado(d.primerVencimiento); }))
        return Rechazo(foco, F::DTPicker2, u"El primer vencimiento es sabado"_s);
    if (SinFalloInformado([&] { return EsDomingo(d.primerVencimiento); }))
        return Rechazo(foco, F::DTPicker2, u"El primer vencimiento es domingo"_s);
    // Must come before the loops over the rows, which would find nothing wrong in an empty list.
    if (d.filas.empty()) return Rechazo(foco, F::Ninguno, u"No hay cuotas generadas en la lista"_s);
    // Equality passes, as in a credit without interest: a loan of 1000.00 is accepted with a total
    // of 1000.00 and refused with 999.99.
    if (LeerImporte(d.importeTotal) < LeerImporte(d.importe))
        return Rechazo(foco, F::Ninguno,
                       u"El credito total es menor al importe del prestamo (Verifique los importes de las cuotas)"_s);

    // Figures built on a routine's fallback answer are not a schedule.
    if (d.cronogramaConFallos)
        return Rechazo(foco, F::Ninguno,
                       u"La lista de cuotas se calculo con errores y no puede grabarse. Modifique algun dato del "
                       u"credito para volver a calcularla."_s);
    // Goes row by row because the total can look right while one row falls short: an installment
    // of 90.00 with a capital of 100.00 may be offset by a larger one elsewhere.
    for (const FilaCuota& f : d.filas) {
        if (ImporteDe(f, ColImporteCuota) < ImporteDe(f, ColCapital))
            return Rechazo(foco, F::Ninguno,
                           u"La cuota Nº "_s + f.texto(ColNumero) +
                               u" es menor a su capital (Verifique los importes de las cuotas)"_s);
    }
    // Tests the amount due, expenses included, because that is the figure InsertarCuota puts in
    // the barcode. Exactly 999999.99 is still accepted. Being a separate loop, it runs only once
    // every row has passed the capital test.
    for (const FilaCuota& f : d.filas) {
        if (ImporteDe(f, ColImporte1Vto) > MaximoPorCuota())
            return Rechazo(foco, F::Ninguno,
                           u"La cuota Nº "_s + f.texto(ColNumero) +
                               u" supera el maximo de $ 999999.99 por cuota que admite el codigo de pago. "
                               u"Aumente la cantidad de cuotas."_s);
    }
    return true;
}

// Must run inside the transaction opened by Grabar. The totals are saved as the screen shows them
// and are not added up again from the rows.
void InsertarCredito(const DatosCredito& d, std::int32_t idcredito, double tasa, Importe importeCuotaCredito)
{
    // The formula goes in twice: its name in formula and its number in formulafinanciacion. The
    // importecuota column receives the typical amount due worked out by the caller, not the text
    // of the installment box.
    BaseAbierta().Execute(
        u"INSERT INTO creditos (idcredito, idcliente, tasa, importeafinanciar, importefinanciado, importegastos,"
        u" importeseguros, importeimpuestos, numcuotas, fechacredito, observaciones, sonpesos, formula,"
        u" importetotal, fechavencimiento1, importecuota, moneda, formulafinanciacion, tipovencimiento)"
        u" VALUES (:idcredito, :idcliente, :tasa, :importeafinanciar, :importefinanciado, :importegastos,"
        u" :importeseguros, :importeimpuestos, :numcuotas, :fechacredito, :observaciones, :sonpesos, :formula,"
        u" :importetotal, :fechavencimiento1, :importecuota, :moneda, :formulafinanciacion, :tipovencimiento)"_s,
        {{u":idcredito"_s, idcredito},
         {u":idcliente"_s, d.idCliente},
         {u":tasa"_s, tasa},
         {u":importeafinanciar"_s, LeerImporte(d.importe)},
         {u":importefinanciado"_s, LeerImporte(d.importeFinanciado)},
         {u":importegastos"_s, LeerImporte(d.totalGastos)},
         {u":importeseguros"_s, LeerImporte(d.totalSeguros)},
         {u":importeimpuestos"_s, LeerImporte(d.totalImpuestos)},
         {u":numcuotas"_s, LeerEntero(d.cantidadCuotas)},
         {u":fechacredito"_s, d.fechaCredito},
         {u":observaciones"_s, d.observaciones},
         {u":sonpesos"_s, d.sonPesos},
         {u":formula"_s, d.formula},
         {u":importetotal"_s, LeerImporte(d.importeTotal)},
         {u":fechavencimiento1"_s, d.primerVencimiento},
         {u":importecuota"_s, importeCuotaCredito},
         {u":moneda"_s, u"Pesos"_s},
         {u":formulafinanciacion"_s, NumeroFormula(d.formula)},
         {u":tipovencimiento"_s, d.tipoVencimiento}});
}

void InsertarCuota(const FilaCuota& f, std::int32_t idcredito)
{
    // Read inside the open transaction, so one credit's coupons follow each other and the table's largest.
    const std::int32_t numfactura = SinFalloInformado([] { return UltimoId(Numerador::numfactura); }) + 1;
    // Two amounts are kept apart: with an installment of 110.00 and expenses of 5.00, importecuota
    // gets 110.00 and importevencimiento1 gets 115.00.
    const Importe aPagar = ImporteDe(f, ColImporte1Vto);
    // One date serves both due dates, the barcode and the period; 15/03/2025 gives the period
    // 202503.
    const QDate vencimiento = FechaDe(f);
    // The first and second due dates carry the same amount and date, in the code as in the
    // columns, so the surcharge stored below is zero.
    const QString codigo = SinFalloInformado([&] {
        return GenerarCodigoBarras(std::int16_t(OpcionesSistema.PrefijoCodigoBarras), aPagar, vencimiento, numfactura,
                                   1, aPagar, vencimiento);
    });
    // Only a code of exactly 46 characters is accepted; throwing here leaves the routine before
    // its INSERT.
    if (codigo.size() != 46) throw std::runtime_error("Codigo de barras incompleto");
    const Importe importeCuotaSinGastos = ImporteDe(f, ColImporteCuota);
    BaseAbierta().Execute(
        u"INSERT INTO cuotas (numfactura, idcredito, numcuota, importecuota, fechavencimiento1, fechavencimiento2,"
        u" importegastos, importeseguros, importeimpuestos, importerecargovencimiento2, codigobarras,"
        u" importeamortizacion, importeinteres, periodo, importevencimiento1, importevencimiento2)"
        u" VALUES (:numfactura, :idcredito, :numcuota, :importecuota, :vto1, :vto2, :importegastos,"
        u" :importeseguros, :importeimpuestos, :recargo, :codigobarras, :importeamortizacion, :importeinteres,"
        u" :periodo, :importevencimiento1, :importevencimiento2)"_s,
        {{u":numfactura"_s, numfactura},
         {u":idcredito"_s, idcredito},
         {u":numcuota"_s, NumeroDe(f)},
         {u":importecuota"_s, importeCuotaSinGastos},
         {u":vto1"_s, vencimiento},
         {u":vto2"_s, vencimiento},
         {u":importegastos"_s, ImporteDe(f, ColGastos)},
         {u":importeseguros"_s, ImporteDe(f, ColSeguros)},
         {u":importeimpuestos"_s, ImporteDe(f, ColImpuestos)},
         {u":recargo"_s, aPagar - aPagar},
         {u":codigobarras"_s, codigo},
         {u":importeamortizacion"_s, ImporteDe(f, ColCapital)},
         {u":importeinteres"_s, ImporteDe(f, ColInteres)},
         {u":periodo"_s, vencimiento.toString(u"yyyyMM"_s)},
         {u":importevencimiento1"_s, aPagar},
         {u":importevencimiento2"_s, aPagar}});
}

bool GrabarCreditoSinAtrapar(const DatosCredito& d, FocoCredito& foco)
{
    const double tasa = LeerDouble(d.tasa);
    const std::int32_t idcredito = LeerEntero(d.numCredito);
    // DatosOk checks only the form of the number, so this is where one already used by another
    // credit is refused.
    if (SinFalloInformado([&] { return ExisteCredito(idcredito); }))
        return Rechazo(foco, FocoCredito::TxtNumCredito, u"El numero de credito ya existe...(Debe ingresar uno nuevo)"_s);
    if (!SinFalloInformado([&] { return ExisteCliente(d.idCliente); }))
        return Rechazo(foco, FocoCredito::Ninguno, u"El cliente seleccionado no existe"_s);
    // The rows go in by installment number whatever order the list shows them in, so the coupon
    // numbers follow numcuota.
    const std::vector<FilaCuota> filas = PorNumeroDeCuota(d.filas);
    // creditos.importecuota is the amount due (expenses included) of a typical installment: 02,
    // which differs from 01 when 01 alone carries the expenses.
    const FilaCuota* tipica = FilaDeCuota(filas, LeerEntero(d.cantidadCuotas) > 1 ? 2 : 1);
    // Reached when the list has no row with the number sought, for instance a count of 3 without
    // an installment 2. It stops the save before the user is asked to confirm.
    if (!tipica) throw std::out_of_range("Faltan cuotas en la lista");
    // If 01 is due at 120.00 because it carries the expenses and 02 at 115.00, the credit records
    // 115.00; with a single installment, it records that one's amount due.
    const Importe importeCuotaCredito = ImporteDe(*tipica, ColImporte1Vto);
    if (!MsgP(u"¿Confirma el nuevo credito?"_s)) return false;

    // Both names are translated before the transaction begins, so an unknown one throws with
    // nothing written.
    const int formula = NumeroFormula(d.formula);
    const int dias = DiasVencimiento(d.tipoVencimiento);
    // These two options match the formula and diasvencimientofinanciacion columns that the
    // transaction updates in configuracion.
    OpcionesSistema.formula = formula;
    OpcionesSistema.diasvencimientofinanciacion = dias;
    // Grabar gets the error title, the writes, and a query that looks for the credit number in the
    // database; its answer decides whether success is announced.
    const bool grabado = Grabar(
        u"Error grabando el nuevo credito"_s,
        [&] {
            // The credit goes in ahead of the installments that refer to it by idcredito.
            InsertarCredito(d, idcredito, tasa, importeCuotaCredito);
            // Each call takes the table's last coupon number plus one, so the sorted order decides
            // the numbering: after 500, installments 1, 2 and 3 get 501, 502 and 503.
            for (const FilaCuota& f : filas) InsertarCuota(f, idcredito);
            // There is no WHERE clause, so the new defaults go into every row of configuracion.
            BaseAbierta().Execute(u"UPDATE configuracion SET tasafinanciacion = :tasa, formula = :formula,"
                                  u" diasvencimientofinanciacion = :dias"_s,
                                  {{u":tasa"_s, tasa}, {u":formula"_s, formula}, {u":dias"_s, dias}});
        },
        [&] { return ExisteCredito(idcredito); });
    if (!grabado) return false;
    MsgOK(u"El nuevo credito fue registrado exitosamente !!!"_s);
    return true;
}
}

// Built from whole pesos plus 9900 ten-thousandths, that is 0.99, so the limit is exactly
// 999999.99 with no floating-point rounding.
Importe MaximoPorCuota() { return Importe::desdePesos(999999) + Importe::desdeDiezmilesimos(9900); }

bool DatosClienteOk(const DatosCredito& d, FocoCredito& foco)
{
    // Cleared before anything can fail, so the caller never acts on a focus left over from an
    // earlier check.
    foco = FocoCredito::Ninguno;
    return Atrapar(u"Error en funcion DatosClienteOk-RegistrarCreditos"_s, false, [&] {
        using F = FocoCredito;
        const QString titular = vbTrim(d.titular);
        if (titular.isEmpty() || titular == QLatin1String(AvisoSeleccionCliente))
            return Rechazo(foco, F::Ninguno, u"Debe seleccionar al cliente"_s);
        // Needs only the client, so it runs before the amount is looked at; the basic requirements
        // further down also depend on the amount and have to wait until it has been validated.
        if (!PasaSinFallo([&] { return RequisitosGeneralesClienteOk(d.idCliente); })) return false;
        if (EstaVacio(d.importe))
            return Rechazo(foco, F::TxtImporteAFinanciar, u"Debe ingresar el importe del prestamo"_s);
        if (!EsNumero(d.importe))
            return Rechazo(foco, F::TxtImporteAFinanciar, u"El importe del prestamo debe ser numerico"_s);
        if (LeerImporte(d.importe) <= Importe())
            return Rechazo(foco, F::TxtImporteAFinanciar, u"El importe del prestamo debe ser mayor a cero"_s);
        if (CifraLeidaComoOtra(d.importe, FormaCifra::Importe))
            return Rechazo(foco, F::TxtImporteAFinanciar, MensajeFormaCifra(u"El importe del prestamo"_s, FormaCifra::Importe));
        if (!PasaSinFallo([&] { return RequisitosBasicosClienteOk(d.idCliente, LeerImporte(d.importe)); }))
            return false;
        return true;
    });
}

bool DatosOk(const DatosCredito& d, FocoCredito& foco)
{
    foco = FocoCredito::Ninguno;
    return Atrapar(u"Error en funcion DatosOk-RegistrarCreditos"_s, false, [&] { return DatosOkSinAtrapar(d, foco); });
}

// False covers a refusal, an unconfirmed question and a failed save alike; only a refusal may name
// a control for the focus.
bool GrabarCredito(const DatosCredito& d, FocoCredito& foco)
{
    foco = FocoCredito::Ninguno;
    return Atrapar(u"Error grabando el nuevo credito"_s, false, [&] { return GrabarCreditoSinAtrapar(d, foco); });
}

bool DatosImpresionResumenOk(const DatosCredito& d)
{
    return Atrapar(u"Error en funcion DatosImpresionResumenOk"_s, false, [&] {
        if (vbTrim(d.titular).isEmpty()) return false;
        if (!ValidarNum(d.numCredito)) return false;
        // The sheet can be printed only for a credit already in the database; entries not yet
        // saved are not enough. The number is validated first because it is converted here.
        if (!SinFalloInformado([&] { return ExisteCredito(LeerEntero(d.numCredito)); })) return false;
        return !d.filas.empty();
    });
}

bool ValidarCredito(const DatosCredito& d)
{
    return Atrapar(u"Error en funcion ValidarCredito"_s, false, [&] {
        // All three texts must be filled in, numeric and different from zero. The database is not
        // consulted, unlike in DatosImpresionResumenOk.
        for (const QString* t : {&d.numCredito, &d.cantidadCuotas, &d.importeTotal})
            if (EstaVacio(*t) || !EsNumero(*t) || ValorInicial(*t) == 0) return false;
        return true;
    });
}

bool CifrasDelCambioOk(const EntradasCronograma& e, FocoCredito& foco)
{
    foco = FocoCredito::Ninguno;
    // Looks only at how the two figures are written; missing ones get their own messages in
    // CambiarCuotaIndividual.
    if (CifraLeidaComoOtra(e.importe, FormaCifra::Importe))
        return Rechazo(foco, FocoCredito::TxtImporteAFinanciar,
                       MensajeFormaCifra(u"El importe del prestamo"_s, FormaCifra::Importe));
    if (CifraLeidaComoOtra(e.importeCuota, FormaCifra::Importe))
        return Rechazo(foco, FocoCredito::TxtImporteCuota, MensajeFormaCifra(u"El importe de la cuota"_s, FormaCifra::Importe));
    return true;
}

void CambiarCuotaIndividual(const EntradasCronograma& e, Cronograma& c, bool haySeleccion, const QString& numeroFila)
{
    // Declared outside the try so that it is still there after the catch, when the flag is
    // decided.
    GuardiaFallos guardia;
    try {
        if (c.filas.empty()) {
            MsgE(u"Debe tener cuotas en la lista"_s);
            return;
        }
        if (!ValidarMon(e.importe)) {
            MsgE(u"Debe ingresar el importe del prestamo"_s);
            return;
        }
        if (!ValidarNum(e.cantidadCuotas)) {
            MsgE(u"Debe ingresar la cantidad de cuotas"_s);
            return;
        }
        if (!ValidarMon(e.importeCuota)) {
            MsgE(u"Debe ingresar el importe de la cuotas"_s);
            return;
        }
        // Comes after the checks of the figures, so a wrong entry is reported even when no row is
        // selected.
        if (!haySeleccion) return;
        const Importe cuota = LeerImporte(e.importeCuota);
        const std::int32_t j = LeerEntero(numeroFila);
        const Importe capital = CapitalPorCuota(LeerImporte(e.importe), LeerEntero(e.cantidadCuotas));
        // An installment equal to the capital is allowed and leaves an interest of zero; a smaller
        // one would make the interest negative.
        if (cuota < capital) {
            MsgE(u"El importe de cuota ingresado es menor al capital"_s);
            return;
        }
        FilaCuota* encontrada = FilaDeCuota(c.filas, j);
        if (!encontrada) throw std::out_of_range("Indice fuera de los limites");
        FilaCuota& fila = *encontrada;
        // The typed installment is split into capital and interest: 115.00 with a capital of
        // 100.00 leaves 15.00 of interest.
        const Importe interes = cuota - capital;
        fila.fijar(ColCapital, capital.texto());
        fila.fijar(ColInteres, interes.texto());
        Importe aPagar = cuota;
        const Importe gastos = CalcularGastosCuota();
        // When aplicargastoscuota1 is set, only installment 1 bears the expenses. With 115.00
        // typed and expenses of 5.00, row 1 is due at 120.00 and row 2 at 115.00; with the option
        // off, both are due at 120.00.
        if (!OpcionesSistema.aplicargastoscuota1 || j == 1) {
            fila.fijar(ColGastos, gastos.texto());
            aPagar = cuota + gastos;
        }
        fila.fijar(ColSeguros, u"0.00"_s);
        fila.fijar(ColImpuestos, u"0.00"_s);
        fila.fijar(ColImporte1Vto, aPagar.texto());
        fila.fijar(ColImporteCuota, (capital + interes).texto());
        // The sums cover the whole list, so they have to follow the writes to the row.
        c.importeTotal = SumarCuotas(c.filas).texto();
        // The amount in words is that of the loan, not of the total to pay.
        c.sonPesos = SonPesos(LeerImporte(e.importe));
        c.totalGastos = SumarGastos(c.filas).texto();
        c.totalSeguros = u"0.00"_s;
        c.totalImpuestos = u"0.00"_s;
        // Reads back the four texts set just above, so it must stay last: a total of 350.00 with
        // expenses of 5.00 gives 345.00.
        c.importeFinanciado = (LeerImporte(c.importeTotal) - LeerImporte(c.totalGastos) -
                               LeerImporte(c.totalSeguros) - LeerImporte(c.totalImpuestos))
                                  .texto();
    } catch (...) {
        MostrarError(u"Error en boton de cuota manual individual"_s);
    }
    // A fault may strike after some cells were rewritten and before the totals were, so the
    // schedule is marked and the checks before saving can refuse it. The flag is only ever raised
    // here; a later change without faults does not clear it.
    if (guardia.hubo()) c.conFallos = true;
}
