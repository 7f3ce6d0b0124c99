#pragma once
// Collecting a client's installments: the list of the collection screen with each row's amount due
// and late interest at a date, the ticks and the change, the receipt number to propose, and the
// recording of a collection in one transaction. No widget is touched: the screen copies both ways.

#include "platform/types/Importe.h"

#include <QDate>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// The columns of lvcuotas.
enum ColumnaCobro {
    CobEstado, CobCliente, CobSinUso, CobCredito, CobCuota, CobCapital, CobInteres, CobFechaVto1, CobImporteVto1,
    CobSaldo, CobFechaCobro, CobImporteCobrado, CobComprobante, CobGastos, CobSeguros, CobImpuestos,
    CobCodigoBarras, CobDescuentos, CobRecargos, CobMora, CobParcial, CobRecRefin, CobFechaCobroMora,
    CobMoraCobrada, ColumnasCobro
};

// Blue: not yet due at the date; red: overdue at the date; green: collected.
enum class ColorCuota { Azul, Rojo, Verde };

struct FilaCobro {
    std::array<QString, ColumnasCobro> celdas;
    ColorCuota color = ColorCuota::Azul;
    Importe saldo;  // the amount due before it is written as "0.00"
};

struct ListaCobro {
    std::vector<FilaCobro> filas;
    // TxtImporteTotal, the sum of column "Saldo"; unset after a fault (the box keeps its text).
    std::optional<QString> importeTotal;
};

// The prompt TxtCliente shows while no client is picked.
QString IndicacionCliente();

// The status word by today's date: the later test that holds wins, " *" marks partial payments.
QString EstadoCuotaCobro(const QDate& fechavencimiento1, const QDate& fechacobro, bool cobrosparciales,
                         const QDate& hoy);

// The client's installments of current credits (no refinanced or wildcard ones), with the amount due
// and the late interest still owed at `fecha`. Reports its own faults: a failed query gives no rows, a
// fault in the middle the rows built before it.
ListaCobro CargarListaCuotasCobro(std::int32_t idcliente, bool incluirCobradas, const QDate& fecha);

// TxtCuotasACobrar and TxtImporteACobrar after one row's tick changed; only unpaid rows count.
struct Seleccion {
    QString cuotas = QStringLiteral("0");
    QString importe = QStringLiteral("0");
};
// Throws on a text that is no number, so the caller reports it.
void TildarCuota(Seleccion& seleccion, const FilaCobro& fila, bool tildada);
void TildarCuota(Seleccion& seleccion, const QString& fechaCobro, const QString& saldo, bool tildada);

// TxtVuelto and the hidden total/partial indicator from the subtotal and the amount received.
struct Vuelto {
    QString vuelto = QStringLiteral("0");
    std::optional<QString> mensaje;  // unchanged when not set
};
Vuelto ActualizarVuelto(const QString& subtotal, const QString& recibido);

// TxtNumRecibo: "0" with receipts off, otherwise the first number at or above the stored counter that
// no collection uses yet, as "0000000".
QString PropuestaRecibo();

// What the collection reads from the screen, as the controls hold it.
struct CuotaACobrar {
    bool tildada = false;
    QString credito, cuota, saldo, comprobante, mora, fechaCobro;  // columns 3, 4, 9, 12, 19, 10
};
struct EntradasCobro {
    QString cliente;             // TxtCliente
    std::int32_t idcliente = 0;  // IdCliente
    std::vector<CuotaACobrar> cuotas;
    QDate fecha;               // DTPicker1
    QString importeACobrar;    // TxtImporteACobrar
    QString numRecibo;         // TxtNumRecibo
    QString importeRecibido;   // TxtImporteRecibido
    QString observaciones;     // TxtObservaciones
    bool elegirCobrador = false;  // CheckCobradores
    QString cobrador;             // ComboCobradores' text
};

enum class FocoCobro { SinCambio, Fecha, NumRecibo, ImporteRecibido };

// The checks of the collection in their order; the first that fails shows its box and tells where the
// focus goes. Nothing is written.
std::optional<FocoCobro> ComprobarCobro(const EntradasCobro& e);

enum class ResultadoCobro {
    Cancelado,    // the operator answered No: nothing written
    Cobrado,      // committed; notice shown, receipt offered
    NadaCobrado,  // every ticked row was skipped: nothing written
    Fallo,        // rolled back after one error box
};
// After ComprobarCobro passed and the remarks were cleaned: asks, records in one transaction, then
// announces it and offers the receipt. trasGrabar runs once the transaction committed, before any box
// that tells of it (the screen empties its amount boxes there).
ResultadoCobro GrabarCobro(const EntradasCobro& e, const std::function<void()>& trasGrabar = {});
