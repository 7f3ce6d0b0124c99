/*
 * Works out a loan's installment schedule from the text entries of the screen. CalcularImportes
 * has DatosNumericosOk check the entries, sets the opening amounts for the chosen formula, then
 * writes the rows in order, carrying balance, capital, interest and due date from one to the next,
 * and finally derives the totals. Calculation keeps four decimals while cells show two, and the
 * installment total adds up the shown values. The due-date kind and the formula go into the shared
 * OpcionesSistema before the rows are computed. CambiarTodasLasCuotas puts stricter checks in
 * front of the same calculation.
 */
#include "credits/CronogramaCuotas.h"

#include "core/datos/Opciones.h"
#include "core/reglas/CalculosPrestamo.h"
#include "core/reglas/Calendario.h"
#include "core/reglas/FechaCorta.h"
#include "core/reglas/LecturaEntradas.h"
#include "core/reglas/SonPesos.h"
#include "core/servicios/Atrapar.h"

#include <cmath>
#include <cstring>
#include <stdexcept>

// Every floating step is one double operation in the written order (the build forbids
// contraction). amt(x) is Importe::desdeDouble: times 10,000, ties to even.

namespace {
template <std::size_t N>
std::array<QString, N> comoTextos(const std::array<const char*, N>& nombres)
{
    std::array<QString, N> t;
    for (std::size_t i = 0; i < N; ++i) t[i] = QString::fromLatin1(nombres[i]);
    return t;
}

// The result is the place in NombresFormulas plus one, and it is compared with constants such as
// Frances and Manual, so the order of the names must agree with their values. 0 means no match.
int numeroFormula(const QString& texto)
{
    static const auto nombres = comoTextos(NombresFormulas);
    for (std::size_t i = 0; i < nombres.size(); ++i)
        if (texto == nombres[i]) return int(i) + 1;
    return 0;
}

struct Vencimiento {
    int dias;  // 0 with no kind chosen
    int divisor;
};

Vencimiento vencimiento(const QString& texto)
{
    // Parallel by index to NombresVencimientos: the days that name the kind, then its periods per
    // year. At 24 % a year, {30, 12} gives 24 / 12 / 100 = 0.02 per period.
    static constexpr Vencimiento tabla[] = {{30, 12}, {60, 6}, {15, 24}, {7, 52}, {1, 365}};
    static const auto nombres = comoTextos(NombresVencimientos);
    for (std::size_t i = 0; i < nombres.size(); ++i)
        if (texto == nombres[i]) return tabla[i];
    return {0, 0};
}

Importe amt(double x) { return Importe::desdeDouble(x); }

// The text a running total holds between rows: the amount's general form, up to four decimals.
QString textoGeneral(Importe v)
{
    const std::int64_t d = v.diezmilesimos();
    const std::int64_t pesos = d / 10000;
    // The remainder of a negative amount is negative in C++, so its sign is dropped before the
    // digits are written.
    const std::int64_t resto = d % 10000 < 0 ? -(d % 10000) : d % 10000;
    // A peso part of 0 loses the sign, so it is put back by hand: -0.25 is -2500 ten-thousandths,
    // pesos is 0, and the text becomes "-0" and then "-0.25".
    QString s = (d < 0 && pesos == 0 ? QStringLiteral("-") : QString()) + QString::number(pesos);
    if (resto != 0) {
        // Padding to four digits keeps the leading zeros: a remainder of 500 becomes "0500", and
        // trimmed ".05" rather than ".5".
        QString decimales = QStringLiteral("%1").arg(resto, 4, 10, QLatin1Char('0'));
        while (decimales.endsWith(u'0')) decimales.chop(1);
        s += u'.' + decimales;
    }
    return s;
}

// The next due date from the current one D; the day of the month always comes from the first.
QDate siguienteVencimiento(int dias, const QDate& primero, int diaPrimero, const QDate& actual)
{
    // Kinds 30 and 60 take the day from the first due date, so a date moved in one month does not
    // drag the later ones along. Kinds 7 and 1 count from the current date, so a shift made there
    // carries on.
    switch (dias) {
    case 30: return ObtenerFechaVencimiento(ArmarFecha(diaPrimero, actual, 1), 30);
    case 60: return ObtenerFechaVencimiento(ArmarFecha(diaPrimero, actual, 2), 60);
    case 7: return ObtenerFechaVencimiento(actual.addDays(7), 7);
    case 1: return ObtenerFechaVencimiento(actual.addDays(1), 1);
    case 15: return ObtenerProx(primero, actual);
    default: return ObtenerFechaVencimiento(actual, 0);
    }
}

// A level payment of `importe` over n periods at `tasa` per period, paid at the end of each.
double cuotaNivelada(double tasa, double n, double importe)
{
    // At a zero rate the formula below would divide zero by zero. Otherwise 1000 over 12 periods
    // at 0.02 gives 20 / (1 - 0.788493) = 94.56.
    if (tasa == 0) return importe / n;
    return (importe * tasa) / (1 - std::pow(1 + tasa, -n));
}

Importe sumarColumna(const std::vector<FilaCuota>& filas, int columna)
{
    Importe suma;
    for (const FilaCuota& f : filas) {
        const auto v = Importe::parsear(f.celda(columna));
        // A cell that does not read as an amount stops the sum instead of counting as zero.
        if (!v) throw std::invalid_argument("No coinciden los tipos");
        suma += *v;
    }
    return suma;
}

void fijarNumero(FilaCuota& fila, std::int32_t j)
{
    // Numbers below 100 take two digits, 7 becoming "07"; others are written as they are.
    if (j >= 0 && j < 100) {
        const char b[2] = {char('0' + j / 10), char('0' + j % 10)};
        fila.fijar(ColNumero, b, 2);
    } else {
        const QByteArray t = QByteArray::number(j);
        fila.fijar(ColNumero, t.constData(), int(t.size()));
    }
}
}

void FilaCuota::textoLargo() { throw std::length_error("Texto demasiado largo para la lista"); }

void FilaCuota::fijar(int columna, QStringView texto)
{
    // The length has to be checked before the loop, which fills a buffer of exactly AnchoCelda
    // characters.
    if (texto.size() > AnchoCelda) textoLargo();
    char b[AnchoCelda];
    for (qsizetype i = 0; i < texto.size(); ++i) {
        // A cell holds one byte per character, so a character beyond Latin-1 is refused rather
        // than cut to its low byte.
        if (texto[i].unicode() > 0xff) throw std::invalid_argument("Texto no admitido en la lista");
        b[i] = char(texto[i].unicode());
    }
    fijar(columna, b, int(texto.size()));
}

// 1000 over 3 gives 333.3333; rounding to two decimals waits until a row is written.
Importe CapitalPorCuota(Importe importe, std::int32_t cuotas) { return amt(importe.aDouble() / double(cuotas)); }

bool DatosNumericosOk(EntradasCronograma& e)
{
    // Unchecked entries never make a schedule.
    return Atrapar(QStringLiteral("Error en funcion DatosNumericosOk-RegistrarCreditos"), false, [&] {
        if (!ValidarMon(e.importe)) return false;
        if (e.formula.isEmpty()) return false;
        if (numeroFormula(e.formula) != Manual) {
            if (EstaVacio(e.tasa) || !EsNumero(e.tasa) || LeerDouble(e.tasa) < 0) return false;
        } else {
            // The entry itself is changed: a manual schedule has no rate, and CalcularImportes
            // reads e.tasa afterwards whatever the formula.
            e.tasa = QStringLiteral("0");
            if (EstaVacio(e.importeCuota) || !EsNumero(e.importeCuota) || LeerDouble(e.importeCuota) < 0) return false;
        }
        return ValidarNum(e.cantidadCuotas);
    });
}

Importe SumarCuotas(const std::vector<FilaCuota>& filas)
{
    return Atrapar(QStringLiteral("Error en funcion SumarCuotas"), Importe(), [&] {
        return sumarColumna(filas, ColImporte1Vto);
    });
}

Importe SumarGastos(const std::vector<FilaCuota>& filas)
{
    return Atrapar(QStringLiteral("Error en funcion SumarGastos"), Importe(), [&] {
        return sumarColumna(filas, ColGastos);
    });
}

void CalcularImportes(EntradasCronograma& e, Cronograma& c)
{
    // Must exist before the first call that can report a fault, since it only notices those
    // reported after its construction.
    const GuardiaFallos guardia;
    c.filas.clear();
    const QString cero = QStringLiteral("0");
    // Cleared before the checks, so refused entries leave an empty schedule with zero totals, not
    // the previous one.
    c.totalGastos = c.totalSeguros = c.totalImpuestos = c.importeFinanciado = c.importeTotal = cero;
    c.conFallos = false;
    Importe totalGastos, totalSeguros, totalImpuestos;
    bool calculando = false;
    try {
        if (!DatosNumericosOk(e)) {
            // DatosNumericosOk returns false both for a refused entry and for a trapped fault; the
            // guard tells the two apart.
            c.conFallos = guardia.hubo();
            return;
        }
        calculando = true;
        const double tasa = LeerDouble(e.tasa);
        const QDate primero = e.primerVencimiento;
        const int diaPrimero = primero.isValid() ? Partes(primero).dia : 0;
        QDate vto = primero;

        const Vencimiento tipo = vencimiento(e.tipoVencimiento);
        if (tipo.dias != 0) OpcionesSistema.diasvencimientofinanciacion = tipo.dias;
        const int formula = numeroFormula(e.formula);
        if (formula == 0) throw std::invalid_argument("Formula desconocida");
        OpcionesSistema.formula = formula;

        const Importe importe = LeerImporte(e.importe);
        const std::int32_t n = LeerEntero(e.cantidadCuotas);
        Importe financiado;
        if (formula == SimpleI || formula == SimpleII)
            financiado = CalcularImporteFinanciado(tasa, importe, n, primero);

        const double tasaMensual = (tasa / 12) / 100;
        // The rate per period follows the due-date kind and is 0 when none is chosen, which avoids
        // dividing by zero. Frances uses the monthly rate instead, whatever the kind.
        const double tasaPeriodo = tipo.divisor == 0 ? 0.0 : (tasa / tipo.divisor) / 100;
        Importe saldo, capital, interes, cuota;
        switch (formula) {
        case Frances:
            // These are the values of row 1; the loop moves them on. For 1000 at 24 % over 12,
            // interest is 20, the installment 94.5596 and capital the remaining 74.5596.
            interes = amt(tasaMensual * importe.aDouble());
            cuota = amt(cuotaNivelada(tasaMensual, LeerDouble(e.cantidadCuotas), LeerDouble(e.importe)));
            capital = cuota - interes;
            saldo = importe;
            break;
        case Lineal:
            capital = CapitalPorCuota(importe, n);
            saldo = importe;
            break;
        case SimpleI:
        case SimpleII:
            capital = CapitalPorCuota(importe, n);
            // Interest is what the installment leaves after capital: 1200 financed for a loan of
            // 1000 over 10 gives 120 - 100 = 20 in each row.
            cuota = amt(financiado.aDouble() / double(n));
            interes = cuota - capital;
            break;
        case Directo:
            capital = CapitalPorCuota(importe, n);
            interes = amt(tasaPeriodo * importe.aDouble());
            cuota = capital + interes;
            break;
        case Americana:
            interes = amt(tasaPeriodo * importe.aDouble());
            cuota = interes;
            break;
        case Manual:
            capital = CapitalPorCuota(importe, n);
            cuota = LeerImporte(e.importeCuota);
            // An installment below the capital share shows zero interest, not a negative amount.
            interes = cuota > capital ? cuota - capital : Importe();
            break;
        }

        const bool gastosSoloPrimera = OpcionesSistema.aplicargastoscuota1;
        Importe gastos;
        // What the list shows of each amount column in the previous row: a repeated amount is copied
        // rather than written again. The sum of column 7 is kept as it goes, from the values the
        // texts show, which is what reading them back gives.
        std::array<Importe, ColumnasCuota> anteriores;
        // A sum beyond the amount type is left to SumarCuotas, which reports it as the list's own fault.
        std::int64_t sumaCuotas = 0;
        bool sumaDesbordada = false;
        // The flag stays set once an addition overflows, so the wrapped sum is not used for the
        // total.
        auto sumar = [&](Importe v) { sumaDesbordada |= __builtin_add_overflow(sumaCuotas, v.diezmilesimos(), &sumaCuotas); };
        Importe primeraAPagar;
        c.filas.reserve(std::size_t(n > 0 ? n : 0));
        for (std::int32_t j = 1; j <= n; ++j) {
            if (formula == Lineal) {
                // Interest falls with the balance: 1200 over 12 at 0.02 per period pays 24 in row
                // 1 and, on 1100, 22 in row 2.
                interes = amt(saldo.aDouble() * tasaPeriodo);
                cuota = capital + interes;
            }
            Importe aPagar = cuota;
            FilaCuota& fila = c.filas.emplace_back();
            // Taken after emplace_back, so that it points into the vector's current storage.
            const FilaCuota* anterior = j > 1 ? &c.filas[c.filas.size() - 2] : nullptr;
            auto escribir = [&](int columna, Importe valor) {
                const Importe mostrado = valor.aDosDecimales();
                // Copying is right only if the previous row wrote this column through escribir
                // too; otherwise anteriores would not describe the cell being copied.
                if (anterior && anteriores[columna] == mostrado) fila.copiar(columna, *anterior);
                else fila.fijarImporte(columna, mostrado);
                anteriores[columna] = mostrado;
                return mostrado;
            };
            fijarNumero(fila, j);
            gastos = CalcularGastosCuota();
            if (!gastosSoloPrimera) {
                escribir(ColGastos, gastos);
                aPagar += gastos;
                totalGastos += gastos;
            } else {
                fila.fijar(ColGastos, "0.00", 4);
            }
            fila.fijar(ColSeguros, "0.00", 4);
            fila.fijar(ColImpuestos, "0.00", 4);
            // Until the last row only interest is paid; that row also returns the whole loan. For
            // 1000 at 0.02 the rows are 20, and the last 1020.
            if (formula == Americana && j == n) {
                cuota += importe;
                aPagar += importe;
                capital = importe;
            }
            escribir(ColCapital, capital);
            escribir(ColInteres, interes);
            const Importe aPagarMostrado = escribir(ColImporte1Vto, aPagar);
            if (j == 1) primeraAPagar = aPagarMostrado;
            // The shown amount is added, not the exact one: three rows of 33.3333 show 33.33 each
            // and sum to 99.99.
            sumar(aPagarMostrado);
            char fecha[16];
            fila.fijar(ColVencimiento, fecha, EscribirFechaCorta(vto, fecha));
            escribir(ColImporteCuota, cuota);
            // Prepares the next row, so it must follow the writing of this one. In the example
            // above the balance drops to 925.4404, interest to 18.5088, and capital rises to
            // 76.0508.
            if (formula == Frances) {
                saldo -= capital;
                interes = amt(saldo.aDouble() * tasaMensual);
                capital = cuota - interes;
            } else if (formula == Lineal) {
                saldo -= capital;
            }
            vto = siguienteVencimiento(tipo.dias, primero, diaPrimero, vto);
        }

        // From here on the totals get their final form, so a later fault must not have the handler
        // replace them with the running ones.
        calculando = false;
        if (gastosSoloPrimera && !c.filas.empty()) {
            FilaCuota& primera = c.filas.front();
            // Row 1 is rewritten with the charges, and the sum is corrected by taking out its old
            // amount and adding the new one: 100.00 with charges of 15 means -100 + 115.
            const Importe antes = primeraAPagar;
            const Importe despues = (antes + gastos).aDosDecimales();
            primera.fijarImporte(ColGastos, gastos);
            primera.fijarImporte(ColImporte1Vto, despues);
            sumar(-antes);
            sumar(despues);
            totalGastos = gastos.aDosDecimales();  // the column's sum: row 01 alone carries it
        }
        c.totalImpuestos = totalImpuestos.texto();
        c.totalGastos = totalGastos.texto();
        c.totalSeguros = totalSeguros.texto();
        c.sonPesos = SonPesos(importe);
        const Importe total = sumaDesbordada ? SumarCuotas(c.filas) : Importe::desdeDiezmilesimos(sumaCuotas);
        // Works back from the rows: a total of 1215 with 15 of charges gives 1200 financed.
        c.importeFinanciado = (total - totalGastos.aDosDecimales() - totalSeguros.aDosDecimales() -
                               totalImpuestos.aDosDecimales()).texto();
        c.importeTotal = total.texto();
    } catch (...) {
        MostrarError(QStringLiteral("Error en procedimiento CalcularImportes-RegistrarCreditos"));
        // The rows added so far and the running totals stay as the screen held them.
        if (calculando) {
            c.totalGastos = textoGeneral(totalGastos);
            c.totalSeguros = textoGeneral(totalSeguros);
            c.totalImpuestos = textoGeneral(totalImpuestos);
        }
    }
    c.conFallos = guardia.hubo();
}

void CambiarTodasLasCuotas(EntradasCronograma& e, Cronograma& c)
{
    AtraparProcedimiento(QStringLiteral("Error en boton CambiarTodasLasCuotas"), [&] {
        // The first failed check ends the call before c is touched, so the schedule on show
        // survives a refused entry.
        if (!ValidarMon(e.importe)) {
            MsgE(QStringLiteral("Debe ingresar el importe del prestamo"));
            return;
        }
        if (!ValidarNum(e.cantidadCuotas)) {
            MsgE(QStringLiteral("Debe ingresar la cantidad de cuotas"));
            return;
        }
        if (!ValidarMon(e.importeCuota)) {
            MsgE(QStringLiteral("Debe ingresar el importe de la cuotas"));
            return;
        }
        // As for a single row: no installment may repay less than its share of the capital.
        if (LeerImporte(e.importeCuota) < CapitalPorCuota(LeerImporte(e.importe), LeerEntero(e.cantidadCuotas))) {
            MsgE(QStringLiteral("El importe de cuota ingresado es menor al capital"));
            return;
        }
        CalcularImportes(e, c);
    });
}
