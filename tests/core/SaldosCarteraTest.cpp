// The credit and client sums read their installments in bulk; over a generated portfolio they must
// equal the single-installment routines added up, as the balances are defined.
#include "CarteraSintetica.h"
#include "core/datos/CondicionesCuota.h"
#include "core/datos/Conexion.h"
#include "core/datos/Consultas.h"
#include "core/datos/Opciones.h"
#include "core/datos/Saldos.h"
#include "tests/support/BaseDatosDePrueba.h"
#include "tests/support/OpcionesDePrueba.h"
#include "tests/support/ServiciosGrabadora.h"

#include <QHash>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
}

// Adds up the single-installment routines row by row and compares the totals with the credit and
// client routines, for three dates. The sums here are the reference, so their conditions must
// follow the definition of each balance.
TEST(SaldosDeCartera, LasSumasSonLaSumaDeSusCuotas)
{
    ConServiciosGrabadora g;
    BaseDatosDePrueba base;
    ParametrosCartera p;
    p.clientes = 60, p.creditos = 120, p.cuotas = 1800, p.cobros = 1200, p.semilla = 7;
    OpcionesDePrueba opciones;
    g.s.fijarHoy(p.hoy);
    OpcionesSistema.aplicarmora = true;
    OpcionesSistema.tasamora = 47.5;
    const CarteraGenerada cartera = GenerarCartera(*EspacioTrabajo, *BaseDatos, p);
    // A portfolio smaller than asked for would make the comparisons below weak or empty, so the
    // counts are settled first.
    ASSERT_EQ(cartera.cuotas, p.cuotas);
    ASSERT_EQ(cartera.cobros, p.cobros);

    // Dates inside and around the due dates, so first amounts, second amounts and interest all occur.
    for (const QDate& dia : {p.hoy, p.hoy.addDays(-200), p.hoy.addDays(45)}) {
        QHash<std::int32_t, Importe> saldo, mora, saldoMora, dias, cliente;
        auto rs = BaseDatos->OpenRecordset(QString::fromLatin1(
            "SELECT cuotas.idcredito, cuotas.numcuota, cuotas.fechavencimiento2, cuotas.importevencimiento2,"
            " creditos.idcliente, (creditos.fechafinalizacion IS NULL AND creditos.fechabloqueo IS NULL) AS vigente"
            " FROM creditos INNER JOIN cuotas ON creditos.idcredito = cuotas.idcredito"
            " WHERE " SQL_CUOTA_ADEUDADA));
        for (; !rs->AtEOF(); rs->MoveNext()) {
            // Fields are read by position, so the indexes 0 to 5 must follow the order of the
            // SELECT list.
            const std::int32_t c = rs->Fields(0).toLong(), q = rs->Fields(1).toLong();
            const QDate v2 = rs->Fields(2).toDate();
            const bool vigente = rs->Fields(5).toBool();
            saldo[c] += ObtenerSaldoCuota(c, q, dia);
            // ObtenerSaldoCliente takes no date and answers for today, so its reference uses p.hoy
            // and not dia, and is rebuilt equal on each pass. Only credits neither finished nor
            // blocked count.
            if (vigente) cliente[rs->Fields(4).toLong()] += ObtenerSaldoCuota(c, q, p.hoy);
            // The comparison is strict: an installment whose second due date is dia itself is not
            // yet in arrears.
            if (vigente && v2 < dia) {
                mora[c] += ObtenerMoraCuota(c, q, dia);
                dias[c] += Importe::desdePesos(v2.daysTo(dia));
                // The arrears balance always takes the second amount.
                const Importe parcial = ObtenerImporteParcialX(c, q);
                // For example, a second amount of 1000 with 200 paid and 8 of interest adds 1000 -
                // 200 + 8 = 808.
                saldoMora[c] += rs->Fields(3).toCurrency() - parcial + ObtenerMoraCuota(c, q, dia);
            }
        }
        // Walks every credit number and not just those found in the query. One with nothing owed
        // has no entry, and value() then gives a zero amount, which the routine must answer too.
        for (std::int32_t c = 1; c <= p.creditos; ++c) {
            EXPECT_EQ(ObtenerSaldoCredito(c, dia), saldo.value(c)) << c;
            EXPECT_EQ(ObtenerMoraCredito(c, dia), mora.value(c)) << c;
            EXPECT_EQ(ObtenerSaldoMoraCredito(c, dia), saldoMora.value(c)) << c;
            EXPECT_EQ(ObtenerDiasMoraCredito(c, dia), dias.value(c)) << c;
        }
        for (std::int32_t id = 1; id <= p.clientes; ++id) EXPECT_EQ(ObtenerSaldoCliente(id), cliente.value(id)) << id;
    }
    // A routine that fails answers zero and shows a box, so the absence of boxes tells real zeros
    // from failures.
    EXPECT_TRUE(g.s.cajas.isEmpty());
}

namespace {
// A digest of what was generated: amounts, states and dates of every table.
QString Huella(std::uint32_t semilla)
{
    // The database belongs to this call, so two digests never share rows.
    BaseDatosDePrueba base;
    ParametrosCartera p;
    p.clientes = 30, p.creditos = 60, p.cuotas = 700, p.cobros = 450, p.semilla = semilla;
    GenerarCartera(*EspacioTrabajo, *BaseDatos, p);
    // Multiplying client by credit ties each pair together: swapping the clients of two credits
    // changes that sum, where plain sums would not move. A COUNT of a date column counts the rows
    // that have the date. In SQL a null operand makes the whole concatenation null, so each SUM
    // needs at least one value.
    auto rs = BaseDatos->OpenRecordset(
        u"SELECT (SELECT SUM(idcliente * idcredito) || '/' || SUM(importeafinanciar) || '/' ||"
         " COUNT(fechabloqueo) || '/' || COUNT(fechafinalizacion) FROM creditos) || '|' ||"
         " (SELECT SUM(importevencimiento1) || '/' || SUM(julianday(fechavencimiento2)) || '/' ||"
         " SUM(julianday(fechacobro)) || '/' || COUNT(fecharefinanciacion) || '/' || SUM(cuotacomodin) FROM cuotas)"
         " || '|' || (SELECT SUM(importecobrado) || '/' || SUM(itemcomun) || '/' || SUM(julianday(fechacobro))"
         " FROM ingresos) AS huella"_s);
    return rs->Fields(u"huella"_s).toText();
}
}

TEST(CarteraSintetica, LaMismaSemillaDaLaMismaCartera)
{
    const QString una = Huella(11);
    EXPECT_EQ(Huella(11), una);
    // Shows that the seed matters, and also that the digest is not a constant, which would satisfy
    // the equality above by itself.
    EXPECT_NE(Huella(12), una);
}
