#pragma once
// The prints of the credit query screen, without its widgets: the screen hands in the selected credit
// or the inputs of its lists; each print opens the query of what it prints (for the two lists, the
// list's own), stops with its message on an empty result and previews its layout.
//
// Wiring on FrmConsultarCreditos (each Click does nothing more):
//   GGCmdHistorial        list has rows -> ImprimirHistorialCredito(selected "Credito Nº")
//   GGCmdImprimirPagare   list has rows -> ImprimirPagare(...) (core/impresion/ImprimirPagare.h)
//   GGCmdImprimirCredito  list has rows -> ImprimirDatosCredito(selected "Credito Nº")
//   GGCmdListadoCreditos  DatosImpresionCreditosOk(rows) -> ImprimirListadoCreditos(ConsultaCreditos)
//   GGCmdListadoCuotas    ImpresionDeCuotas(..., ImprimirListadoCuotas, ConsultaCuotas)
//   GGCmdListadoMes       ImpresionDeCuotas(..., ImprimirCuotasPorMes, ConsultaCuotas)
//   GGCmdImprimirCupones  ImpresionDeCuotas(..., ImprimirCupones, ConsultaCuotas)

#include "credits/ConsultaCreditos.h"
#include "platform/dao/Dao.h"

#include <QDate>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

// What the installment prints need from the screen: the inputs of its installment list, from which
// each print opens the list's own statement (CargarRecCuotas) in its order; with CheckPeriodo ticked
// DTPicker3 and DTPicker4 go into the title as well.
struct ConsultaCuotas {
    FiltroCreditos creditos;
    FiltroCuotas cuotas;
};

// What the credit-list print needs: the credit list's inputs (it opens CargarRecCreditos, the list's
// own query) and TxtCliente's text for the by-client title.
struct ConsultaCreditos {
    FiltroCreditos creditos;
    QString cliente;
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

void ImprimirListadoCuotas(const ConsultaCuotas& consulta);
void ImprimirCuotasPorMes(const ConsultaCuotas& consulta);
// Printed only with the coupon model on in the options; with it off, nothing and no message.
void ImprimirCupones(const ConsultaCuotas& consulta);

// The frame of the three installment buttons: after DatosCuponOk, the clicked button is disabled while
// the check and the print run, and enabled again however they end.
void ImpresionDeCuotas(bool datosCuponOk, bool creditoSeleccionado, int filasCuotas,
                       const std::function<void(bool)>& habilitarBoton,
                       const std::function<void(const ConsultaCuotas&)>& imprimir, const ConsultaCuotas& consulta);
