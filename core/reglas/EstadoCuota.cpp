/*
 * Turns one installment's dates and flags into its status word: LeerEstadoCuota fills the struct
 * from a recordset row, and statusWord runs its tests from weakest to strongest, so their order is
 * the precedence.
 */
#include "core/reglas/EstadoCuota.h"

#include "platform/dao/Dao.h"
#include "platform/report/Row.h"

QString statusWord(const EstadoCuota& c, const QDate& hoy, bool withVenceHoy, const QString& marcaParcial)
{
    const bool impaga = !c.fechacobro.isValid();
    const bool conVto = c.fechavencimiento1.isValid();
    QString palabra;
    if (impaga && conVto && c.fechavencimiento1 >= hoy) palabra = QStringLiteral("Pendiente");
    // Must come after the Pendiente test, which also holds for a due date of today.
    if (withVenceHoy && impaga && conVto && c.fechavencimiento1 == hoy) palabra = QStringLiteral("Vence hoy");
    if (impaga && !c.fecharefinanciacion.isValid() && conVto && c.fechavencimiento1 < hoy)
        palabra = QStringLiteral("Vencida");
    if (!impaga) palabra = QStringLiteral("Cobrada");
    if (c.fecharefinanciacion.isValid()) palabra = QStringLiteral("Refinanciada");
    if (c.cuotacomodin) palabra = QStringLiteral("Comodin");
    // Appended, not assigned, so the word already chosen survives: "Refinanciada" becomes
    // "Refinanciada(*)".
    if (c.cobrosparciales) palabra += marcaParcial;
    return palabra;
}

EstadoCuota LeerEstadoCuota(const dao::Recordset& rs)
{
    auto fecha = [&](const char* col) {
        const dao::Value v = rs.Fields(QString::fromLatin1(col));
        return v.isNull() ? QDate() : v.toDate();
    };
    auto marca = [&](const char* col) { return report::flag(&rs, QString::fromLatin1(col)); };
    // Positional: the order must match the fields of EstadoCuota.
    return {fecha("fechavencimiento1"), fecha("fechacobro"), fecha("fecharefinanciacion"), marca("cuotacomodin"),
            marca("cobrosparciales")};
}
