#pragma once
// The status word of an installment, as the printed lists and the screens show it.

#include <QDate>
#include <QString>

namespace dao { class Recordset; }

struct EstadoCuota {
    QDate fechavencimiento1;    // invalid when Null
    QDate fechacobro;           // invalid while not collected
    QDate fecharefinanciacion;  // invalid while not refinanced
    bool cuotacomodin = false;
    bool cobrosparciales = false;
};

// Each test that holds replaces the word, the last one wins; `marcaParcial` is appended for partial
// payments ("(*)" on paper, " *" on screen). "Vence hoy" is asked for by the installment list only;
// elsewhere an installment due today is "Pendiente".
QString statusWord(const EstadoCuota& cuota, const QDate& hoy, bool withVenceHoy, const QString& marcaParcial);

// The five columns of the current row of a recordset (a Null flag counts as No).
EstadoCuota LeerEstadoCuota(const dao::Recordset& rs);
