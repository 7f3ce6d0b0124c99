#pragma once
// The prints of the credit query screen, without its widgets: the screen hands in the selected credit,
// its filters as conditions with their bound values and the dates it shows; each print opens its own
// query, stops with its message on an empty result and previews its layout.
//
// Wiring on FrmConsultarCreditos (each Click does nothing more):
//   GGCmdHistorial        list has rows -> ImprimirHistorialCredito(selected "Credito Nº")
//   GGCmdImprimirPagare   list has rows -> ImprimirPagare(...) (core/impresion/ImprimirPagare.h)
//   GGCmdImprimirCredito  list has rows -> ImprimirDatosCredito(selected "Credito Nº")
//   GGCmdListadoCreditos  DatosImpresionCreditosOk(rows) -> ImprimirListadoCreditos(ConsultaCreditos)
//   GGCmdListadoCuotas    ImpresionDeCuotas(..., ImprimirListadoCuotas, filtro)
//   GGCmdListadoMes       ImpresionDeCuotas(..., ImprimirCuotasPorMes, filtro)
//   GGCmdImprimirCupones  ImpresionDeCuotas(..., ImprimirCupones, filtro)

#include "core/datos/Condicion.h"
#include "platform/dao/Dao.h"

#include <QDate>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

// The installment statement of the credit query (its select list and joins, without WHERE or ORDER BY):
// the installment list and its three prints share it, each in its own order.
QString SelectCuotasConsulta();

// The orders of the installment list (ComboOrden's entries, by index) and the month print's.
enum class OrdenCuotas { CreditoCuota = 0, VencimientoCredito = 1, ClienteCreditoCuota = 2, PeriodoCreditoCuota };
// " ORDER BY ..." of an order.
QString TextoOrdenCuotas(OrdenCuotas orden);

// What the installment prints need from the screen: the installment query's condition (credit, state,
// period, client, blocked, finalised and credit-date parts with their values), ComboOrden's order, and
// DTPicker3/DTPicker4 when CheckPeriodo is ticked (they go into the title).
struct FiltroCuotas {
    Condicion condicion;
    OrdenCuotas orden = OrdenCuotas::CreditoCuota;
    bool porPeriodo = false;
    QDate desde, hasta;
};

// What the credit-list print needs: the credit query's condition, the mode (ComboOpciones' text),
// TxtCliente's text and DTPicker1/DTPicker2.
struct ConsultaCreditos {
    Condicion condicion;
    QString modo;
    QString cliente;
    QDate desde, hasta;
};

// The collection lines of one credit in installment and recording order, with their collector; no
// recordset after a reported failure.
std::unique_ptr<dao::Recordset> CargarRecHistorial(std::int32_t idcredito);
void ImprimirHistorialCredito(std::int32_t idcredito);

// The credit list has rows; otherwise "No hay creditos para imprimir".
bool DatosImpresionCreditosOk(int filasCreditos);
// LabelTitulo of the credit list by mode ("" for a mode it does not know).
QString TituloListadoCreditos(const QString& modo, const QString& cliente, const QDate& hoy, const QDate& desde,
                              const QDate& hasta);
void ImprimirListadoCreditos(const ConsultaCreditos& consulta);

// A credit row is selected and the installment list has rows; each refusal says why. False also after a
// reported fault, so no print goes ahead on a check that did not run.
bool DatosImpresionCuotasOk(bool creditoSeleccionado, int filasCuotas);

void ImprimirListadoCuotas(const FiltroCuotas& filtro);
void ImprimirCuotasPorMes(const FiltroCuotas& filtro);
// Printed only with the coupon model on in the options; with it off, nothing and no message.
void ImprimirCupones(const FiltroCuotas& filtro);

// The frame of the three installment buttons: after DatosCuponOk, the clicked button is disabled while
// the check and the print run, and enabled again however they end.
void ImpresionDeCuotas(bool datosCuponOk, bool creditoSeleccionado, int filasCuotas,
                       const std::function<void(bool)>& habilitarBoton,
                       const std::function<void(const FiltroCuotas&)>& imprimir, const FiltroCuotas& filtro);
