#pragma once
// The debtors in arrears at a date: the criterion check, the rebuild of the work table
// templistadeudores, its rows read back, and one debtor's overdue installments. No widget here.

#include "platform/types/Importe.h"

#include <QDate>
#include <QList>
#include <QString>
#include <cstdint>
#include <optional>

enum class CriterioDeudores { PorCliente, PorCuotasAdeudadas, PorDiasDeMora, PorImporteAdeudado };

// The texts of ComboOpciones, in its order.
QString TextoCriterio(CriterioDeudores c);
std::optional<CriterioDeudores> CriterioDeTexto(const QString& texto);

inline const QString kPromptClienteDeudores = QStringLiteral("Seleccione un cliente pulsando el boton azul >");

// The boxes as they stand.
struct EntradasDeudores {
    CriterioDeudores criterio = CriterioDeudores::PorCliente;
    QString cliente, cuotas, dias, importe;
};

// The first rule that fails: its message and the box that takes the focus.
struct FalloEntradas {
    QString mensaje;
    QString foco;  // objectName of the box
};
std::optional<FalloEntradas> ValidarEntradasDeudores(const EntradasDeudores& e);

// What one search asks for, read from valid entries.
struct BusquedaDeudores {
    CriterioDeudores criterio = CriterioDeudores::PorCliente;
    std::int32_t idcliente = 0;
    std::int32_t cuotas = 0;
    std::int32_t dias = 0;
    Importe importe;
    QDate fecha;
};
BusquedaDeudores LeerBusqueda(const EntradasDeudores& e, std::int32_t idcliente, const QDate& fecha);

// The credit's installments in arrears at the date (0 after a fault, reported).
std::int32_t ObtenerCuotasMora(std::int32_t idcredito, const QDate& fecha);

// Empties templistadeudores and fills it with the current credits that meet the criterion, in one
// save. The figures are those of ObtenerCuotasMora, ObtenerSaldoMoraCredito, ObtenerSaldoCredito and
// ObtenerDiasMoraCredito, computed from the installments and collection lines read in a few queries.
// Answers false after a fault (reported once, the table as it was before): the caller shows nothing.
bool CargarTablaDeudores(const BusquedaDeudores& b);

struct FilaDeudor {
    std::int32_t idcliente = 0;
    QString numlegajo;
    std::int32_t idcredito = 0;
    QDate fechacredito;
    QString cliente;
    std::int32_t cuotasenmora = 0;
    QString telefono;
    Importe saldoenmora, saldocredito;
    std::int32_t diasmora = 0;
    std::int32_t numcuotas = 0;
    bool operator==(const FilaDeudor&) const = default;
};
// The work table in its stored order; throws on a fault.
QList<FilaDeudor> LeerTablaDeudores();
// The query that the list and its print read.
inline const QString kSqlTablaDeudores = QStringLiteral("SELECT * FROM templistadeudores ORDER BY rowid");

// One overdue installment of a debtor as the installment list shows it.
struct CuotaEnMora {
    std::int32_t idcredito = 0, numcuota = 0;
    bool parcial = false;  // cobrosparciales
    QDate vencimiento2;
    Importe importe2, mora, saldo;
};
// CargarRecCuotasMora with the late interest of each row: nothing after a fault (reported).
std::optional<QList<CuotaEnMora>> CargarRecCuotasMora(std::int32_t idcredito, const QDate& fecha);
