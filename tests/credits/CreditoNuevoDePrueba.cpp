/*
 * Prepares each new-credit test by adding one client to the database, and turns loan terms into a
 * full set of credit values by running the real schedule calculation. A test can snapshot the
 * tables as text, send the values through the checks and the save, then compare a second snapshot.
 */
#include "tests/credits/CreditoNuevoDePrueba.h"

#include "core/reglas/Calendario.h"

EscenarioCredito::EscenarioCredito()
{
    RefrescarOpcionesSistema();
    InstalarFuenteFeriados(nullptr);
    bd.insertar(QStringLiteral("clientes"),
                {{"idcliente", 7}, {"apellido", "PEREZ"}, {"nombre", "JUAN"}, {"numlegajo", "107"},
                 {"numdocumento", "20123456"}, {"domicilio", "SAN MARTIN 123"}, {"creditomaximo", Pesos("50000")}});
}

// Cleared again at the end so that a holiday source installed by one test cannot move the due
// dates of the next.
EscenarioCredito::~EscenarioCredito() { InstalarFuenteFeriados(nullptr); }

// The parse result is dereferenced unchecked, so pass only text that parses as an amount.
Importe Pesos(const char* texto) { return *Importe::parsear(QString::fromLatin1(texto)); }

DatosCredito EscenarioCredito::Credito(const QString& importe, const QString& cuotas, const QString& tasa,
                                         const QString& formula, const QString& tipo, const QDate& primero,
                                         const QString& cuotaManual)
{
    EntradasCronograma e{importe, cuotas, tasa, formula, tipo, primero, cuotaManual};
    Cronograma c;
    CalcularImportes(e, c);
    DatosCredito d;
    d.titular = QStringLiteral("PEREZ JUAN");
    d.idCliente = 7;
    d.numCredito = QStringLiteral("000001");
    d.fechaCredito = g.s.hoy();
    d.primerVencimiento = primero;
    // Read back from e, not from the argument: the calculation works on e, and the entry check
    // sets the rate to 0 for FORMULA MANUAL.
    d.tasa = e.tasa;
    d.importe = importe;
    d.cantidadCuotas = cuotas;
    d.formula = formula;
    d.tipoVencimiento = tipo;
    d.importeCuota = cuotaManual;
    d.importeFinanciado = c.importeFinanciado;
    d.totalGastos = c.totalGastos;
    d.totalSeguros = c.totalSeguros;
    d.totalImpuestos = c.totalImpuestos;
    d.importeTotal = c.importeTotal;
    d.sonPesos = c.sonPesos;
    d.filas = c.filas;
    d.cronogramaConFallos = c.conFallos;
    return d;
}

bool EscenarioCredito::ChequearYGrabar(const DatosCredito& d, FocoCredito& foco)
{
    // The save runs only when the checks pass; either step can report through foco.
    return DatosOk(d, foco) && GrabarCredito(d, foco);
}

QStringList EscenarioCredito::Contenido()
{
    QStringList filas;
    for (const char* tabla : {"creditos", "cuotas", "configuracion"}) {
        // Without an ORDER BY, the comparison also depends on the order in which rows come back.
        auto rs = bd.consultar(QStringLiteral("SELECT * FROM ") + QString::fromLatin1(tabla));
        for (; !rs->AtEOF(); rs->MoveNext()) {
            QStringList celdas;
            for (int i = 0; i < rs->FieldCount(); ++i) celdas << rs->Fields(i).toText();
            filas << QString::fromLatin1(tabla) + u':' + celdas.join(u'|');
        }
    }
    return filas;
}
