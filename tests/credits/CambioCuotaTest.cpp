// "Cambiar una sola cuota" under the manual formula: the chosen row gets the new installment, the
// others keep theirs, the totals follow; a row below its capital part is refused.

#include "core/datos/Opciones.h"
#include "credits/GrabacionCredito.h"
#include "tests/support/OpcionesDePrueba.h"
#include "tests/support/ServiciosGrabadora.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {
// One table row: what is typed, which row is chosen and what must come out. A null pointer means
// "none" in fila, esperada and mensaje; writing {} for esperada leaves its five cells null.
struct Caso {
    const char* nombre;
    const char* cuota;  // TxtImporteCuota
    bool gastosSoloPrimera;
    const char* fila;  // the selected row's number; nullptr: none selected
    // The changed row's capital, interest, expenses, amount due and installment; nullptr: list unchanged.
    std::array<const char*, 5> esperada;
    const char* mensaje;
    const char* total;
};
}

// The schedule lends 500 in 3 installments of 200, so the capital part is 166.67 and the total
// starts at 3 x 200 + 3 x 5 of expenses = 615.00. Raising one row to 250 gives interest 250 -
// 166.67 = 83.33 and a total of 665.00. With expenses on the first row alone the start is 605.00,
// hence 655.00.
TEST(CambioCuota, UnaFilaConSuCuotaYLosTotales)
{
    const std::vector<Caso> casos = {
        {"otra cuota en la fila 2", "250", false, "02", {"166.67", "83.33", "5.00", "255.00", "250.00"}, nullptr, "665.00"},
        {"igual al capital: interes 0", "166.6667", false, "02", {"166.67", "0.00", "5.00", "171.67", "166.67"}, nullptr,
         "581.67"},
        {"un centavo menos que el capital", "166.66", false, "02", {}, "El importe de cuota ingresado es menor al capital",
         "615.00"},
        {"gastos solo en la primera: fila 3", "250", true, "03", {"166.67", "83.33", "0.00", "250.00", "250.00"}, nullptr,
         "655.00"},
        {"gastos solo en la primera: fila 1", "250", true, "01", {"166.67", "83.33", "5.00", "255.00", "250.00"}, nullptr,
         "655.00"},
        {"sin fila elegida", "250", false, nullptr, {}, nullptr, "615.00"},
        {"cuota vacia", "", false, "02", {}, "Debe ingresar el importe de la cuotas", "615.00"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        OpcionesDePrueba opciones;
        ConServiciosGrabadora g;
        // The expense options are set before CalcularImportes runs, because the amounts it builds
        // already carry the 5.00.
        OpcionesSistema.aplicargastos = true;
        OpcionesSistema.importegastosfijos = Importe::desdePesos(5);
        OpcionesSistema.aplicargastoscuota1 = c.gastosSoloPrimera;
        EntradasCronograma e{u"500"_s, u"3"_s, u"0"_s, u"FORMULA MANUAL"_s, u"DIARIO"_s, QDate(2027, 1, 15), u"200"_s};
        Cronograma cr;
        CalcularImportes(e, cr);
        // A copy taken before the change, since CambiarCuotaIndividual works on cr in place and
        // the untouched rows need something to be compared with.
        const Cronograma antes = cr;
        // The schedule was built with 200; the new installment replaces it afterwards, as when the
        // box is retyped over a finished list.
        e.importeCuota = QString::fromLatin1(c.cuota);
        CambiarCuotaIndividual(e, cr, c.fila != nullptr, c.fila ? QString::fromLatin1(c.fila) : QString());
        EXPECT_EQ(g.s.textos(CajaGrabada::Alerta), c.mensaje ? QStringList{QString::fromLatin1(c.mensaje)} : QStringList());
        EXPECT_TRUE(g.s.errores().isEmpty());
        EXPECT_FALSE(cr.conFallos);
        ASSERT_EQ(cr.filas.size(), 3u);
        // "02" becomes index 1. A refused or skipped case has a null first cell and gets -1, which
        // matches no row, so the loop then compares all three rows with the copy.
        const int cambiada = c.esperada[0] ? QString::fromLatin1(c.fila).toInt() - 1 : -1;
        for (int j = 0; j < 3; ++j) {
            SCOPED_TRACE(j + 1);
            const int columnas[] = {ColCapital, ColInteres, ColGastos, ColImporte1Vto, ColImporteCuota};
            for (int k = 0; k < 5; ++k) {
                const QString esperado = j == cambiada ? QString::fromLatin1(c.esperada[std::size_t(k)])
                                                       : antes.filas[std::size_t(j)].texto(columnas[k]);
                EXPECT_EQ(cr.filas[std::size_t(j)].texto(columnas[k]), esperado) << columnas[k];
            }
            EXPECT_EQ(cr.filas[std::size_t(j)].texto(ColVencimiento), antes.filas[std::size_t(j)].texto(ColVencimiento));
        }
        EXPECT_EQ(cr.importeTotal, QString::fromLatin1(c.total));
        if (cambiada >= 0) {
            const Importe gastos = *Importe::parsear(cr.totalGastos);
            // The financed amount leaves the expenses out: in the first case 665.00 - 15.00 =
            // 650.00.
            EXPECT_EQ(cr.importeFinanciado, (*Importe::parsear(cr.importeTotal) - gastos).texto());
            EXPECT_EQ(cr.totalSeguros, u"0.00"_s);
        }
    }
}

// A fault on the way marks the schedule, so it can no longer be saved.
TEST(CambioCuota, UnFalloMarcaLaListaComoCalculadaConErrores)
{
    OpcionesDePrueba opciones;
    ConServiciosGrabadora g;
    EntradasCronograma e{u"500"_s, u"3"_s, u"0"_s, u"FORMULA MANUAL"_s, u"DIARIO"_s, QDate(2027, 1, 15), u"200"_s};
    Cronograma cr;
    CalcularImportes(e, cr);
    // The list holds rows 01 to 03, so number 07 cannot be found; that counts as a fault, not as a
    // refusal with an alert.
    CambiarCuotaIndividual(e, cr, true, u"07"_s);
    EXPECT_TRUE(cr.conFallos);
    ASSERT_EQ(g.s.errores().size(), 1);
    EXPECT_TRUE(g.s.errores().first().startsWith(u"ORIGEN: Error en boton de cuota manual individual."_s));

    // An empty schedule is a plain refusal. The alerts are compared as a whole list, which also
    // shows that the 07 call above raised none.
    Cronograma vacia;
    CambiarCuotaIndividual(e, vacia, true, u"01"_s);
    EXPECT_EQ(g.s.textos(CajaGrabada::Alerta), QStringList{u"Debe tener cuotas en la lista"_s});
}

// The row changed is the one numbered as chosen, wherever it stands in the list.
TEST(CambioCuota, LaFilaDelNumeroElegidoAunqueLaListaEsteInvertida)
{
    OpcionesDePrueba opciones;
    ConServiciosGrabadora g;
    OpcionesSistema.aplicargastos = false;
    // 800 in 4 gives a capital part of 200, so 300 is high enough to be accepted. With expenses
    // off, the total is 300 + 3 x 200 = 900.00.
    EntradasCronograma e{u"800"_s, u"4"_s, u"0"_s, u"FORMULA MANUAL"_s, u"MENSUAL"_s, QDate(2027, 1, 15), u"200"_s};
    Cronograma cr;
    CalcularImportes(e, cr);
    ASSERT_EQ(cr.filas.size(), 4u);
    // Number 03 now stands at index 1. Taking the number minus one as the position would reach
    // index 2, which holds 02.
    std::reverse(cr.filas.begin(), cr.filas.end());  // 04, 03, 02, 01
    e.importeCuota = u"300"_s;
    CambiarCuotaIndividual(e, cr, true, u"03"_s);
    ASSERT_TRUE(g.s.errores().isEmpty()) << g.s.errores().join(u'\n').toStdString();
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(cr.filas[i].texto(ColNumero).toStdString());
        const bool tres = cr.filas[i].texto(ColNumero) == u"03"_s;
        EXPECT_EQ(cr.filas[i].texto(ColImporteCuota), tres ? u"300.00"_s : u"200.00"_s);
    }
    EXPECT_EQ(cr.importeTotal, u"900.00"_s);
}
