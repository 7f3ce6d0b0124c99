#pragma once
// The credit query and its installment list, without widgets: the five query modes, the credit
// rows with their nine totals, the installment statement built from the screen's filters (shared
// with the installment prints) and the installment rows with status word, colour, balance and late
// interest. Each list is one query for its rows and one load of their collection lines.

#include "core/datos/Condicion.h"
#include "platform/dao/Dao.h"
#include "platform/types/Importe.h"

#include <QDate>
#include <QList>
#include <QRgb>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <optional>

enum class ModoConsulta { Ninguno, PorCliente, Vigentes, Bloqueados, Finalizados, Todos };

// ComboOpciones' entries in their order; Ninguno for any other text (no entry chosen).
const QStringList& TextosModoConsulta();
ModoConsulta ModoDeTexto(const QString& texto);

// The credit query's inputs as the screen holds them.
struct FiltroCreditos {
    ModoConsulta modo = ModoConsulta::Ninguno;
    std::int32_t idcliente = 0;
    QDate desde, hasta;  // DTPicker1, DTPicker2
    bool incluirBloqueados = false, incluirFinalizados = false;
};

// The mode's condition over clientes JOIN creditos, every value bound.
Condicion CondicionCreditos(const FiltroCreditos& f);
// The credit query in credit order; nullptr after reporting a fault.
std::unique_ptr<dao::Recordset> CargarRecCreditos(const FiltroCreditos& f);

// The installment filters as the screen holds them.
struct FiltroCuotas {
    bool soloCreditoSeleccionado = false;  // ComboFiltroCreditos' second entry
    std::int32_t idcreditoSeleccionado = 0;
    bool cobradas = false, pendientes = false, vencidas = false, vencenHoy = false;
    bool periodo = false;
    QDate desdeVencimiento, hastaVencimiento;  // DTPicker3, DTPicker4
    int orden = 0;                             // ComboOrden's index, -1 for none
};

struct Sentencia {
    QString sql;
    dao::Params valores;
};
// The installment condition: the credit, state, period, client, blocked, finished and credit-date
// parts over clientes JOIN creditos JOIN cuotas. Refinanced and wildcard installments never pass.
Condicion CondicionCuotas(const FiltroCreditos& creditos, const FiltroCuotas& cuotas, const QDate& hoy);
// The one installment statement (the list fills from it in its own columns, under the same condition,
// values and order): the list and two prints in ComboOrden's order, the month print by period, credit
// and installment.
Sentencia SentenciaCuotas(const FiltroCreditos& creditos, const FiltroCuotas& cuotas, const QDate& hoy,
                          bool porPeriodo);
// nullptr after reporting a fault.
std::unique_ptr<dao::Recordset> CargarRecCuotas(const FiltroCreditos& creditos, const FiltroCuotas& cuotas,
                                                const QDate& hoy, bool porPeriodo);

// One row of the installment list, kept as data: a list of every current credit holds some
// 300,000 of them, so its cells are written only when shown.
struct CuotaListada {
    QString estado;
    QRgb color;
    std::int32_t idcredito = 0, numcuota = 0;
    QDate vencimiento, cobro;  // cobro invalid while unpaid
    std::optional<Importe> capital, interes, importe1, cobrado, gastos, seguros, impuestos, sellados;
    std::optional<std::int32_t> numfactura;
    Importe saldo, mora;
};
Q_DECLARE_TYPEINFO(CuotaListada, Q_RELOCATABLE_TYPE);
struct TotalesCreditos {
    Importe capital, interes, gastos, seguros, impuestos, sellados, mora, cobrado, saldo;
};
// The installment list read together with the credit list, and the inputs it was read for.
struct CuotasLeidas {
    std::shared_ptr<const QList<CuotaListada>> filas;
    FiltroCreditos creditos;
    FiltroCuotas cuotas;
    QDate hoy;
    // These rows are the list LeerListaCuotas would read for these inputs now.
    bool para(const FiltroCreditos& creditos, const FiltroCuotas& cuotas, const QDate& hoy) const;
};
struct ListaCreditos {
    QList<QStringList> filas;  // the 15 columns of lvCreditos
    TotalesCreditos totales;
    CuotasLeidas cuotas;  // empty unless asked for and read in the same pass
};
// The rows and totals at `hoy`. Given the installment filters, the installment list comes from the same
// pass that adds the balances, over one load of their collection lines, when no state or period filter
// narrows it (outside the current credits, only in an order without ties); otherwise `cuotas` stays
// empty. Throws on a fault: the screen's trap reports it.
ListaCreditos LeerListaCreditos(const FiltroCreditos& f, const QDate& hoy, const FiltroCuotas* cuotas = nullptr);

// The text of one of the 17 columns of lvcuotas (a Null column is empty text).
QString CeldaCuota(const CuotaListada& c, int columna);
QStringList CeldasCuota(const CuotaListada& c);
// The rows at `hoy`, in the list's order. Throws on a fault: the screen's trap reports it.
QList<CuotaListada> LeerListaCuotas(const FiltroCreditos& creditos, const FiltroCuotas& cuotas, const QDate& hoy);

// The coupon-number filter is not offered, so there is never a number to refuse.
bool DatosCuponOk(bool porCupon, const QString& numeroCupon);
