/*
 * Fills the test database and gives the report tests their shared helpers. SetUp fixes today and
 * the lender's options, registers the layouts, and then inserts the client, the credit, its
 * installments and the two receipt lines that refer to them. A test then either prints through the
 * application and picks up the recorded preview with documento(), or builds a report itself and
 * lays it out with Correr().
 */
#include "tests/reports/CreditoDePrueba.h"

#include "core/servicios/Mensajes.h"
#include "platform/report/Engine.h"
#include "reports/RegistroLayouts.h"
#include "tests/support/FilasDePrueba.h"

void PruebaImpresion::SetUp()
{
    g.s.fijarHoy(QDate(2027, 3, 15));
    OpcionesSistema.empresa = QStringLiteral("CREDITOS DEL SUR");
    OpcionesSistema.ciudad = QStringLiteral("CORDOBA");
    OpcionesSistema.domicilio = QStringLiteral("COLON 250");
    RegistrarReportes();

    base.insertar(QStringLiteral("clientes"),
                  {{"Idcliente", 1}, {"apellido", "PEREZ"}, {"nombre", "JUAN"}, {"numdocumento", "20123456"},
                   {"telefono", "4567890"}, {"domicilio", "SAN MARTIN 123"}, {"cadciudad", "VILLA MARIA"},
                   {"nacionalidad", "CENTRO"}, {"numlegajo", "42"}, {"apellidogarante", "GOMEZ"},
                   {"nombregarante", "ANA"}, {"documentogarante", "18999888"}, {"telefonogarante", "4111222"},
                   {"domiciliogarante", "BELGRANO 50"}, {"nacionalidadgarante", "ARGENTINA"}});
    base.insertar(QStringLiteral("creditos"),
                  {{"idcredito", 7}, {"idcliente", 1}, {"tasa", 45.5}, {"importeafinanciar", Pesos("10000")},
                   {"importefinanciado", Pesos("14400")}, {"importegastos", Pesos("0")},
                   {"importeseguros", Pesos("0")}, {"importeimpuestos", Pesos("0")}, {"numcuotas", 12},
                   {"fechacredito", QDate(2026, 9, 10)}, {"observaciones", "PRIMER CREDITO"},
                   {"formula", "SISTEMA FRANCES"}, {"importetotal", Pesos("14400")},
                   {"fechavencimiento1", QDate(2026, 10, 10)}, {"importecuota", Pesos("1200")},
                   {"tipovencimiento", "MENSUAL"}});
    for (int n = 1; n <= 12; ++n) {
        CuotaDePrueba cuota;
        cuota.credito = 7, cuota.numcuota = n, cuota.numfactura = 100 + n;
        cuota.importe1 = cuota.importe2 = Pesos("1200");
        // Installment 1 falls due on 10/10/2026 and 12 on 10/09/2027; the period below is taken
        // from the same date, 202610 for the first.
        cuota.vencimiento1 = QDate(2026, 10, 10).addMonths(n - 1);
        cuota.otras = {{"importecuota", Pesos("1200")},
                       {"importegastos", Pesos("0")},
                       {"importeseguros", Pesos("0")},
                       {"importeimpuestos", Pesos("0")},
                       {"importerecargovencimiento2", Pesos("0")},
                       {"periodo", cuota.vencimiento1.toString(QStringLiteral("yyyyMM"))}};
        // The first installment is the one collected. Its 1212 matches the two lines of receipt 15
        // inserted below, 1200 and 12.
        if (n == 1) {
            cuota.cobro = QDate(2026, 10, 20);
            cuota.otras.push_back({"importecobrado", Pesos("1212")});
        }
        InsertarCuota(cuota);
    }
    InsertarIngreso(1, 7, 1, QDate(2026, 10, 20), "1200", true, 15, QStringLiteral("LOPEZ"));
    InsertarIngreso(2, 7, 1, QDate(2026, 10, 20), "12", false, 15, QStringLiteral("LOPEZ"));
}

// Wraps the free function of the same name, turning the amount's text into money. The leading ::
// in the call is needed: without it the name would find this member instead.
void PruebaImpresion::InsertarIngreso(std::int32_t idingreso, std::int32_t credito, std::int32_t cuota,
                                      const QDate& fecha, const char* importe, bool comun, std::int32_t recibo,
                                      const QString& cobrador)
{
    ::InsertarIngreso(IngresoDePrueba{
        credito, cuota, fecha, Pesos(importe), comun, recibo,
        {{"idingreso", idingreso}, {"cobrador", cobrador}, {"observaciones", "PAGO EN CAJA"}}});
}

// An expectation records the failure but does not stop, so something must still be returned: the
// empty static document when nothing was previewed, the last one when there are several. The
// reference goes into the recorder's list and must not be used after that list is cleared.
const report::Document& PruebaImpresion::documento() const
{
    static const report::Document vacio;
    EXPECT_EQ(g.s.documentos.size(), 1u);
    return g.s.documentos.empty() ? vacio : *g.s.documentos.back();
}

// Errors raised during the run go to MostrarError, so a test can look for them among the recorded
// messages afterwards.
report::Document PruebaImpresion::Correr(report::Report& r)
{
    return report::Engine([](const QString& origen) { MostrarError(origen); }).run(r);
}
