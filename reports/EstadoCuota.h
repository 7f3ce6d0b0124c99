#pragma once
// The status word of an installment as the printed lists show it.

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

// Each test that holds replaces the word, the last one wins; "(*)" marks partial payments.
// "Vence hoy" is asked for by the installment list only; elsewhere an installment due today is "Pendiente".
QString statusWord(const EstadoCuota& cuota, const QDate& hoy, bool withVenceHoy);


// The five columns of the current row of a recordset (a Null flag counts as No).
EstadoCuota LeerEstadoCuota(const dao::Recordset& rs);
