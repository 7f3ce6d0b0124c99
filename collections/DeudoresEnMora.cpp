/*
 * Finds the current credits with installments past their second due date, works out their figures
 * at a given date and stores them in templistadeudores, from which the list is read back. The
 * screen's texts go through ValidarEntradasDeudores before LeerBusqueda, which converts them with
 * no checks of its own; CargarTablaDeudores then rebuilds the table and LeerTablaDeudores returns
 * its rows. ObtenerCuotasMora and CargarRecCuotasMora answer for a single credit. Balances come
 * from AdeudadoDeCuota both in the table and in the detail of one credit.
 */
#include "collections/DeudoresEnMora.h"

#include "core/reglas/FormaCifra.h"
#include "core/datos/BaseAbierta.h"
#include "core/datos/Condicion.h"
#include "core/datos/CondicionesCuota.h"
#include "core/datos/Consultas.h"
#include "core/datos/LineasDeCobro.h"
#include "core/datos/Saldos.h"
#include "core/reglas/CalculosPrestamo.h"
#include "core/reglas/LecturaEntradas.h"
#include "core/servicios/Atrapar.h"
#include "core/servicios/Grabacion.h"

#include <QHash>
#include <QSet>

using namespace Qt::StringLiterals;

namespace {

// Indexed by the numeric value of the criterion, in both directions. A criterion added or moved in
// the enum needs the same change here and in the count of four in CriterioDeTexto.
const char* const kTextosCriterio[] = {"Por cliente", "Por cuotas adeudadas", "Por dias de mora",
                                       "Por importe adeudado"};

// The current credits of the search: every one, or the picked client's.
Condicion CreditosVigentes(const BusquedaDeudores& b)
{
    // Only the client criterion can narrow the query itself. The other three depend on figures not
    // known until the installments are read, so Cumple decides them later. The condition names
    // both clientes and creditos, so it fits only statements that join the two.
    Condicion c(u"creditos.fechafinalizacion IS NULL AND creditos.fechabloqueo IS NULL"_s);
    if (b.criterio == CriterioDeudores::PorCliente)
        c.y(u"clientes.idcliente = :cli"_s, {{u":cli"_s, b.idcliente}});
    return c;
}

// The leading space lets this follow a column list directly; where the text must start at FROM,
// mid(1) drops it.
const char* const kDesdeCreditos = " FROM clientes INNER JOIN creditos ON clientes.idcliente = creditos.idcliente";


struct Cifras {
    // Open installments whose second due date has passed.
    std::int32_t cuotas = 0;
    // The sum of the days of every overdue installment, not the longest delay: two installments 40
    // and 10 days late give 50.
    std::int64_t dias = 0;
    // saldoMora adds up the overdue installments only; saldoCredito takes in every open
    // installment of the credit, including those not yet due.
    Importe saldoMora, saldoCredito;
};

// The four figures of every current credit of the search that has an open installment, from one read
// of their open installments and one of their collection lines. Each installment is read as the
// balance routines read it, so a missing amount or date faults here where it faults there.
QHash<std::int32_t, Cifras> CifrasDeLosCreditos(const Condicion& vigentes, const QDate& fecha)
{
    // Added to a copy, because the query of collection lines below uses the plain condition and
    // does not join cuotas.
    const Condicion abiertas = Condicion(vigentes).y(QString::fromLatin1(SQL_CUOTA_ADEUDADA));
    auto rs = BaseAbierta().OpenRecordset(
        u"SELECT cuotas.idcredito AS idcredito, cuotas.numcuota AS numcuota,"
         " cuotas.importevencimiento1 AS importe1, cuotas.importevencimiento2 AS importe2,"
         " cuotas.fechavencimiento1 AS fechavencimiento1, cuotas.fechavencimiento2 AS fechavencimiento2,"
         " cuotas.fechacobromora AS fechacobromora"_s +
            QLatin1String(kDesdeCreditos) + u" INNER JOIN cuotas ON creditos.idcredito = cuotas.idcredito"_s +
            abiertas.donde(),
        abiertas.valores());
    // Reads the collection lines of all the credits at once, so the loop below needs no query per
    // installment.
    const LineasDeCobro lineas = LineasDeCobro::DeConsulta(
        QLatin1String(kDesdeCreditos).mid(1) + u" INNER JOIN ingresos ON creditos.idcredito = ingresos.idcredito"_s +
            vigentes.donde(),
        vigentes.valores());

    // Strictly before the date: an installment whose second due date is 10 March is not in arrears
    // on the 10th and is one day late on the 11th. One without that date is never in arrears.
    auto enMora = [&](const dao::Value& v2) { return !v2.isNull() && v2.toDate() < fecha; };
    // The routines are asked only about credits with an installment in arrears: an unreadable
    // installment of a credit that owes nothing overdue stops no search.
    QSet<std::int32_t> conMora;
    for (; !rs->AtEOF(); rs->MoveNext())
        if (enMora(rs->Fields(5))) conMora.insert(rs->Fields(0).toLong());

    QHash<std::int32_t, Cifras> cifras;
    // A second pass over the same rows, possible only once conMora is complete: the rows come in
    // no set order, so a credit's overdue installment may follow its others.
    for (rs->MoveFirst(); !rs->AtEOF(); rs->MoveNext()) {
        const std::int32_t credito = rs->Fields(0).toLong(), cuota = rs->Fields(1).toLong();
        if (!conMora.contains(credito)) continue;
        const dao::Value v2 = rs->Fields(5), inicioMora = rs->Fields(6);
        // The first installment of a credit creates its entry with all figures at zero; later ones
        // add to it.
        Cifras& c = cifras[credito];
        // The credit's balance: the first amount up to the first due date, the second after it.
        const bool primerVencimiento = rs->Fields(4).toDate() >= fecha;
        // With a first due date of 10 March for 100 and a second of 20 March for 110, the balance
        // starts from 100 on the 10th and from 110 on the 11th, although the installment is not in
        // arrears until the 21st.
        const Importe debido = rs->Fields(primerVencimiento ? 2 : 3).toCurrency();
        c.saldoCredito += AdeudadoDeCuota(lineas, credito, cuota, debido, inicioMora, v2, fecha).saldo();
        // In arrears once its second due date is past: the second amount, and the days since then.
        if (!enMora(v2)) continue;
        ++c.cuotas;
        // At least 1, since enMora has just established that the second due date is before the
        // date.
        c.dias += v2.toDate().daysTo(fecha);
        c.saldoMora += AdeudadoDeCuota(lineas, credito, cuota, rs->Fields(3).toCurrency(), inicioMora, v2, fecha).saldo();
    }
    // Credits with nothing overdue have no entry, which CargarTablaDeudores takes as a reason to
    // leave them out.
    return cifras;
}

bool Cumple(const BusquedaDeudores& b, const Cifras& c)
{
    // Greater than or equal, although the captions read "mas de" and "mayores a".
    switch (b.criterio) {
    // The query was already limited to the picked client, so there is nothing left to test.
    case CriterioDeudores::PorCliente: return true;
    case CriterioDeudores::PorCuotasAdeudadas: return c.cuotas >= b.cuotas;
    case CriterioDeudores::PorDiasDeMora: return c.dias >= b.dias;
    // Compared with the overdue balance, not with that of the whole credit.
    case CriterioDeudores::PorImporteAdeudado: return c.saldoMora >= b.importe;
    }
    return false;
}

QString Texto(const dao::Value& v) { return v.isNull() ? QString() : v.toText(); }
}

QString TextoCriterio(CriterioDeudores c) { return QString::fromLatin1(kTextosCriterio[int(c)]); }

// The text must match a caption exactly, capitals included; any other gives no criterion.
std::optional<CriterioDeudores> CriterioDeTexto(const QString& texto)
{
    for (int i = 0; i < 4; ++i)
        if (texto == QLatin1String(kTextosCriterio[i])) return CriterioDeudores(i);
    return std::nullopt;
}

// Looks only at the box of the chosen criterion and returns the first failure, with its message
// and the name of the box; no value means the entries passed. Each check relies on those before
// it: the sign is tested only once the text is known to be a readable number.
std::optional<FalloEntradas> ValidarEntradasDeudores(const EntradasDeudores& e)
{
    // A number too long for its type fails as not numeric: the boxes' lengths keep it from happening
    // when typed.
    auto entero = [](const QString& t) -> std::optional<std::int32_t> {
        if (!EsNumero(t)) return std::nullopt;
        try {
            return LeerEntero(t);
        } catch (...) {
            return std::nullopt;
        }
    };
    switch (e.criterio) {
    case CriterioDeudores::PorCliente: {
        const QString t = e.cliente.trimmed();
        // The prompt left in the box counts as no client. Only the text is checked here; the
        // client's id reaches LeerBusqueda separately.
        if (t.isEmpty() || t == kPromptClienteDeudores)
            return FalloEntradas{u"Debe seleccionar un cliente"_s, u"TxtCliente"_s};
        return std::nullopt;
    }
    case CriterioDeudores::PorCuotasAdeudadas: {
        if (e.cuotas.trimmed().isEmpty())
            return FalloEntradas{u"Debe ingresar la cantidad de cuotas adeudadas"_s, u"TxtCuotas"_s};
        const auto n = entero(e.cuotas);
        if (!n) return FalloEntradas{u"La cantidad de cuotas debe ser numerica"_s, u"TxtCuotas"_s};
        // One is the lowest figure that makes sense: a credit is listed only with at least one
        // overdue installment, so 0 would filter nothing.
        if (*n <= 0) return FalloEntradas{u"La cantidad de cuotas debe ser mayor a cero"_s, u"TxtCuotas"_s};
        return std::nullopt;
    }
    case CriterioDeudores::PorDiasDeMora: {
        if (e.dias.trimmed().isEmpty())
            return FalloEntradas{u"Debe ingresar la cantidad de dias de mora"_s, u"TxtDiasMora"_s};
        const auto n = entero(e.dias);
        if (!n) return FalloEntradas{u"La cantidad de dias de mora debe ser numerica"_s, u"TxtDiasMora"_s};
        if (*n <= 0) return FalloEntradas{u"La cantidad de dias de mora debe ser mayor a cero"_s, u"TxtDiasMora"_s};
        if (CifraLeidaComoOtra(e.dias, FormaCifra::Entero))
            return FalloEntradas{MensajeFormaCifra(u"La cantidad de dias de mora"_s, FormaCifra::Entero), u"TxtDiasMora"_s};
        return std::nullopt;
    }
    case CriterioDeudores::PorImporteAdeudado: {
        if (e.importe.trimmed().isEmpty())
            return FalloEntradas{u"Debe ingresar el importe adeudado"_s, u"TxtImporteMora"_s};
        // Both tests must hold before LeerImporte reads the text in the next check.
        if (!EsNumero(e.importe) || !Importe::parsear(e.importe))
            return FalloEntradas{u"El importe debe ser numerico"_s, u"TxtImporteMora"_s};
        if (LeerImporte(e.importe) <= Importe())
            return FalloEntradas{u"El importe debe ser mayor a cero"_s, u"TxtImporteMora"_s};
        if (CifraLeidaComoOtra(e.importe, FormaCifra::Importe))
            return FalloEntradas{MensajeFormaCifra(u"El importe adeudado"_s, FormaCifra::Importe), u"TxtImporteMora"_s};
        return std::nullopt;
    }
    }
    return std::nullopt;
}

// Fills only the field of the chosen criterion and leaves the others at their defaults. Call it
// after ValidarEntradasDeudores has passed, because LeerEntero can throw on a text it cannot read.
BusquedaDeudores LeerBusqueda(const EntradasDeudores& e, std::int32_t idcliente, const QDate& fecha)
{
    BusquedaDeudores b;
    b.criterio = e.criterio;
    b.fecha = fecha;
    switch (e.criterio) {
    case CriterioDeudores::PorCliente: b.idcliente = idcliente; break;
    case CriterioDeudores::PorCuotasAdeudadas: b.cuotas = LeerEntero(e.cuotas); break;
    case CriterioDeudores::PorDiasDeMora: b.dias = LeerEntero(e.dias); break;
    case CriterioDeudores::PorImporteAdeudado: b.importe = LeerImporte(e.importe); break;
    }
    return b;
}

// Zero has several meanings: nothing overdue, a blocked or finished credit, or a fault that was
// already reported. The date test is the strict one of CifrasDeLosCreditos, so an installment due
// on the date itself is not counted.
std::int32_t ObtenerCuotasMora(std::int32_t idcredito, const QDate& fecha)
{
    return Atrapar(u"Error en funcion ObtenerCuotasMora"_s, std::int32_t(0), [&] {
        auto rs = BaseAbierta().OpenRecordset(
            u"SELECT count(cuotas.numcuota) AS cantidad FROM creditos INNER JOIN cuotas"
             " ON creditos.idcredito = cuotas.idcredito WHERE cuotas.idcredito = :c AND " SQL_CUOTA_ADEUDADA
             " AND cuotas.fechavencimiento2 < :d AND creditos.fechabloqueo IS NULL"
             " AND creditos.fechafinalizacion IS NULL"_s,
            {{u":c"_s, idcredito}, {u":d"_s, fecha}});
        if (rs->AtEOF()) return std::int32_t(0);
        const dao::Value n = rs->Fields(u"cantidad"_s);
        return n.isNull() ? std::int32_t(0) : n.toLong();
    });
}

bool CargarTablaDeudores(const BusquedaDeudores& b)
{
    // Declared outside both lambdas because the first fills it with the rows written and the
    // second compares them with the table.
    std::vector<dao::Params> filas;
    return Grabar(u"Error en funcion ImprimirDeudores"_s, [&] {
        const Condicion vigentes = CreditosVigentes(b);
        auto creditos = BaseAbierta().OpenRecordset(
            u"SELECT clientes.idcliente AS idcliente, clientes.numlegajo AS numlegajo, clientes.telefono AS telefono,"
             " clientes.apellido || ' ' || clientes.nombre AS cliente, creditos.idcredito AS idcredito,"
             " creditos.fechacredito AS fechacredito, creditos.numcuotas AS numcuotas"_s +
                QLatin1String(kDesdeCreditos) + vigentes.donde() + u" ORDER BY clientes.idcliente, creditos.idcredito"_s,
            vigentes.valores());
        // Worked out before the table is emptied, so an installment that cannot be read stops the
        // rebuild with the earlier rows untouched.
        const QHash<std::int32_t, Cifras> cifras = CifrasDeLosCreditos(vigentes, b.fecha);

        // Set up before LimpiarTabla so that a fault reported during the clearing is noticed here.
        // Going on after one could mix old rows with the new.
        GuardiaFallos guardia;
        LimpiarTabla(Tabla::templistadeudores);
        if (guardia.hubo()) throw FalloInformado{};
        for (; !creditos->AtEOF(); creditos->MoveNext()) {
            const std::int32_t idcredito = creditos->Fields(u"idcredito"_s).toLong();
            const auto it = cifras.constFind(idcredito);
            // Applies to every criterion, the client one included: a picked client whose credits
            // are all up to date gives an empty table.
            if (it == cifras.constEnd() || it->cuotas <= 0 || !Cumple(b, *it)) continue;
            // Every value bound: a stored apostrophe in a name or a telephone is only text.
            dao::Params fila{{u":idcliente"_s, creditos->Fields(u"idcliente"_s)},
                             {u":numlegajo"_s, Texto(creditos->Fields(u"numlegajo"_s))},
                             {u":idcredito"_s, idcredito},
                             {u":fechacredito"_s, creditos->Fields(u"fechacredito"_s)},
                             {u":cliente"_s, Texto(creditos->Fields(u"cliente"_s))},
                             {u":cuotasenmora"_s, it->cuotas},
                             {u":telefono"_s, Texto(creditos->Fields(u"telefono"_s))},
                             {u":saldoenmora"_s, it->saldoMora},
                             {u":saldocredito"_s, it->saldoCredito},
                             {u":diasmora"_s, static_cast<long long>(it->dias)},
                             {u":numcuotas"_s, creditos->Fields(u"numcuotas"_s)}};
            BaseAbierta().Execute(
                u"INSERT INTO templistadeudores (idcliente, numlegajo, idcredito, fechacredito, cliente, cuotasenmora,"
                 " telefono, saldoenmora, saldocredito, diasmora, numcuotas) VALUES (:idcliente, :numlegajo,"
                 " :idcredito, :fechacredito, :cliente, :cuotasenmora, :telefono, :saldoenmora, :saldocredito,"
                 " :diasmora, :numcuotas)"_s,
                fila);
            // Kept only after the insert has returned, and moved only once Execute no longer needs
            // it.
            filas.push_back(std::move(fila));
        }
    }, [&] {
        // The table holds the rebuild when it holds exactly its rows (one per credit).
        const auto n = BaseAbierta().OpenRecordset(u"SELECT count(*) FROM templistadeudores"_s)->Fields(0).toInt64();
        // The count catches what the search row by row cannot: with three rows written and four in
        // the table, each of the three would still be found. A rebuild without debtors is
        // confirmed by a count of zero.
        if (n != std::int64_t(filas.size())) return false;
        for (const dao::Params& f : filas)
            if (!HayFilaCon(u"templistadeudores"_s, f)) return false;
        return true;
    });
}

// Returns whatever the last rebuild left, so CargarTablaDeudores must have succeeded first for the
// rows to match the search. Faults are not caught here and reach the caller.
QList<FilaDeudor> LeerTablaDeudores()
{
    auto rs = BaseAbierta().OpenRecordset(kSqlTablaDeudores);
    QList<FilaDeudor> filas;
    // Reads the field by name from the current row; a null number becomes 0.
    auto entero = [&](const char* c) {
        const dao::Value v = rs->Fields(QLatin1String(c));
        return v.isNull() ? std::int32_t(0) : v.toLong();
    };
    for (; !rs->AtEOF(); rs->MoveNext()) {
        FilaDeudor f;
        f.idcliente = entero("idcliente");
        f.numlegajo = Texto(rs->Fields(u"numlegajo"_s));
        f.idcredito = entero("idcredito");
        const dao::Value fecha = rs->Fields(u"fechacredito"_s);
        // A null date becomes an invalid QDate, which the caller can tell apart with isValid().
        f.fechacredito = fecha.isNull() ? QDate() : fecha.toDate();
        f.cliente = Texto(rs->Fields(u"cliente"_s));
        f.cuotasenmora = entero("cuotasenmora");
        f.telefono = Texto(rs->Fields(u"telefono"_s));
        // An amount is never shown as a 0 it does not hold.
        f.saldoenmora = rs->Fields(u"saldoenmora"_s).toCurrency();
        f.saldocredito = rs->Fields(u"saldocredito"_s).toCurrency();
        f.diasmora = entero("diasmora");
        f.numcuotas = entero("numcuotas");
        filas.append(f);
    }
    return filas;
}

// No value means a fault that was already reported; an empty list means the credit has nothing
// overdue. Unlike ObtenerCuotasMora, it does not ask whether the credit is blocked or finished.
std::optional<QList<CuotaEnMora>> CargarRecCuotasMora(std::int32_t idcredito, const QDate& fecha)
{
    return Atrapar(u"Error cargando el registro de cuotas en mora"_s, std::optional<QList<CuotaEnMora>>(), [&] {
        auto rs = BaseAbierta().OpenRecordset(
            u"SELECT cuotas.idcredito AS idcredito, cuotas.numcuota AS numcuota,"
             " cuotas.cobrosparciales AS cobrosparciales, cuotas.fechavencimiento2 AS fechavencimiento2,"
             " cuotas.importevencimiento2 AS importevencimiento2, cuotas.fechacobromora AS fechacobromora"_s +
                QLatin1String(kDesdeCreditos) +
                u" INNER JOIN cuotas ON creditos.idcredito = cuotas.idcredito WHERE cuotas.idcredito = :c AND "
                 SQL_CUOTA_ADEUDADA " AND cuotas.fechavencimiento2 < :d ORDER BY cuotas.numcuota"_s,
            {{u":c"_s, idcredito}, {u":d"_s, fecha}});
        // One read of the credit's collection lines serves all its installments.
        const LineasDeCobro lineas = LineasDeCobro::DeCredito(idcredito);
        QList<CuotaEnMora> cuotas;
        for (; !rs->AtEOF(); rs->MoveNext()) {
            CuotaEnMora q;
            q.idcredito = rs->Fields(0).toLong();
            q.numcuota = rs->Fields(1).toLong();
            const dao::Value parcial = rs->Fields(2);
            q.parcial = !parcial.isNull() && parcial.toBool();
            const dao::Value v2 = rs->Fields(3);
            // Needs no null test: the comparison with :d in the query already drops installments
            // without a second due date.
            q.vencimiento2 = v2.toDate();
            q.importe2 = rs->Fields(4).toCurrency();
            // Takes the second amount, as every row here is past its second due date. These are
            // the same inputs that build saldoMora, so for the same date and data the balances
            // listed here add up to the credit's overdue balance in the table.
            const AdeudadoCuota a = AdeudadoDeCuota(lineas, q.idcredito, q.numcuota, q.importe2, rs->Fields(5), v2, fecha);
            q.mora = a.mora;
            q.saldo = a.saldo();
            cuotas.append(q);
        }
        return std::optional<QList<CuotaEnMora>>(cuotas);
    });
}
