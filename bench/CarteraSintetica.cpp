/*
 * Builds a loan portfolio in memory from one seeded random source and then writes it out.
 * GenerarCartera checks the sizes, Creditos lays out credits and installments using the lengths
 * from Plazos, Cobros decides what has been collected, and Escribir inserts the result inside one
 * transaction. Cobros changes the credits in place, so it has to run before Escribir. The same
 * Azar passes through all the steps, so adding, removing or reordering a draw changes what is
 * generated after it.
 */
#include "CarteraSintetica.h"

#include "core/reglas/FormulasPrestamo.h"

#include <QStringList>
#include <array>
#include <random>
#include <stdexcept>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

struct Cuota {
    std::int32_t numfactura, numcuota;
    Importe importe;
    QDate vencimiento;
    QDate cobro;  // invalid while unpaid
    QDate inicioMora;
    bool refinanciada = false, comodin = false;
};

struct Credito {
    std::int32_t id, cliente;
    // Indexes into NombresFormulas (0 to 6) and NombresVencimientos (0 to 4); tipo also selects
    // the step in Vencimiento.
    int formula, tipo;
    Importe capital, cuota;
    double tasa;
    QDate fecha, bloqueo, finalizacion;
    std::vector<Cuota> cuotas;
};

struct Ingreso {
    std::int32_t credito, numcuota;
    QDate fecha;
    Importe importe;
    // True for money paid towards the installment, false for late interest.
    bool comun;
};

const std::array<int, 6> kPlazos{3, 6, 9, 12, 18, 24};

class Azar {
public:
    explicit Azar(std::uint32_t semilla) : g_(semilla) {}
    // Plain modulo on the engine's output keeps the sequence the same on every standard library.
    int entre(int desde, int hasta) { return desde + int(g_() % std::uint32_t(hasta - desde + 1)); }
    // Out of a thousand: 700 accepts draws 0 to 699, that is 70%. It uses up one draw even when
    // porMil is 0.
    bool chance(int porMil) { return entre(0, 999) < porMil; }

private:
    std::mt19937 g_;
};

// Dates are counted from the first one and not from the previous one, because addMonths cuts to
// the end of a short month: from 31 January 2027, i = 1 gives 28 February and i = 2 gives 31
// March, where chaining would give 28 March.
QDate Vencimiento(const QDate& primero, int tipo, int i)
{
    switch (tipo) {
    case 0: return primero.addMonths(i);
    case 1: return primero.addMonths(2 * i);
    case 2: return primero.addDays(15 * i);
    case 3: return primero.addDays(7 * i);
    default: return primero.addDays(i);
    }
}

// Returns the installment count of each credit. The first five are fixed at 24 for client 1; the
// others start from kPlazos and move one step at a time between 1 and 36. With the defaults,
// 19,995 free credits share 300,000 - 120 = 299,880 installments, about 15 each. With exactly five
// credits nothing is free and the total is 120 whatever p.cuotas asks.
std::vector<int> Plazos(Azar& azar, const ParametrosCartera& p)
{
    const int fijos = std::min(5, p.creditos);
    std::vector<int> n(p.creditos);
    long total = 0;
    for (int k = 0; k < p.creditos; ++k) total += n[k] = k < fijos ? 24 : kPlazos[azar.entre(0, 5)];
    // Nudge the free credits until the installments add up exactly.
    while (total != p.cuotas && p.creditos > fijos) {
        int& m = n[azar.entre(fijos, p.creditos - 1)];
        if (total < p.cuotas && m < 36) ++m, ++total;
        else if (total > p.cuotas && m > 1) --m, --total;
    }
    return n;
}

std::vector<Credito> Creditos(Azar& azar, const ParametrosCartera& p)
{
    const std::vector<int> plazos = Plazos(azar, p);
    std::vector<Credito> creditos;
    creditos.reserve(p.creditos);
    std::int32_t numfactura = 0;
    for (int k = 0; k < p.creditos; ++k) {
        Credito c;
        c.id = k + 1;
        const bool delPrimero = k < 5;
        // Every client gets a credit before any gets a second one.
        c.cliente = delPrimero ? 1 : (k - 5 < p.clientes - 1 ? 2 + (k - 5) : azar.entre(2, p.clientes));
        c.formula = azar.entre(0, 6);
        c.tipo = delPrimero ? 0 : (azar.chance(700) ? 0 : azar.entre(1, 4));
        c.capital = Importe::desdePesos(100 * azar.entre(50, 2000));
        c.tasa = azar.entre(40, 120);
        const int n = plazos[k];
        // Simple yearly interest over n months, whatever the due-date kind: 12,000 at 60% over 24
        // installments is 12,000 x (1 + 0.6 x 2) = 26,400, so 1,100.00 each after rounding to
        // cents.
        const double total = c.capital.aDouble() * (1.0 + c.tasa / 100.0 * n / 12.0);
        c.cuota = Importe::desdeDouble(std::nearbyint(total / n * 100.0) / 100.0);
        // Starting a year back puts client 1 halfway through: for k = 1 and 15 March 2027 as
        // today, the credit dates from 14 March 2026, its first due date is 14 April 2026 and the
        // twelfth, 14 March 2027, has just passed.
        c.fecha = delPrimero ? p.hoy.addMonths(-12).addDays(-k) : p.hoy.addDays(-azar.entre(0, 900));
        if (!delPrimero && azar.chance(30)) c.bloqueo = c.fecha.addDays(azar.entre(60, 300));
        const QDate primero = Vencimiento(c.fecha, c.tipo, 1);
        for (int i = 0; i < n; ++i) {
            Cuota q{++numfactura, i + 1, c.cuota, Vencimiento(primero, c.tipo, i), {}, {}};
            if (azar.chance(10)) q.inicioMora = q.vencimiento.addDays(azar.entre(1, 20));
            c.cuotas.push_back(q);
        }
        creditos.push_back(std::move(c));
    }
    return creditos;
}

Importe MoraAproximada(Importe base, int dias) { return Importe::desdeDouble(base.aDouble() * dias * 0.001); }

// Fills ingresos in two passes, full payments up to 92% of p.cobros and then smaller rows, and
// finally settles the state of each credit. A valid q.cobro is what marks an installment as paid,
// and the second pass skips those.
std::vector<Ingreso> Cobros(Azar& azar, std::vector<Credito>& creditos, const ParametrosCartera& p)
{
    std::vector<Ingreso> ingresos;
    ingresos.reserve(p.cobros);
    const long conMora = long(p.cobros) * 92 / 100;
    // Spread the collections over the whole portfolio: about 1.3 rows per collected installment.
    long vencidas = 0;
    for (const Credito& c : creditos)
        for (const Cuota& q : c.cuotas) vencidas += q.vencimiento < p.hoy;
    // With 200,000 collections conMora is 184,000; over 200,000 overdue installments that gives
    // 1,840,000,000 / 2,600,000 = 707 per thousand. The cap of 870 keeps the expected unpaid share
    // at 13% or more, and having nothing overdue gives 0 instead of a division by zero.
    const int porMil = int(std::min<long>(870, vencidas ? conMora * 1000 * 10 / (vencidas * 13) : 0));
    for (Credito& c : creditos) {
        for (Cuota& q : c.cuotas) {
            // One installment may add two rows, so this stops while there is still room for both.
            if (long(ingresos.size()) + 2 > conMora) break;
            if (q.vencimiento >= p.hoy || !azar.chance(porMil)) continue;
            const int atraso = azar.chance(300) ? azar.entre(1, 40) : -azar.entre(0, 5);
            // No collection is dated after today. The due date is already past, so a late payment
            // cut to today is still late and keeps its interest row.
            q.cobro = std::min(q.vencimiento.addDays(atraso), p.hoy);
            ingresos.push_back({c.id, q.numcuota, q.cobro, q.importe, true});
            if (q.cobro > q.vencimiento)
                ingresos.push_back({c.id, q.numcuota, q.cobro, MoraAproximada(q.importe, int(q.vencimiento.daysTo(q.cobro))), false});
        }
    }
    // The rest: partial payments and late interest on unpaid overdue installments.
    for (std::size_t vuelta = 0; long(ingresos.size()) < p.cobros && vuelta < 4; ++vuelta) {
        // q.cobro stays invalid here, so a later round can pick the same installment again. If
        // four rounds don't reach p.cobros the list is shorter, and GenerarCartera reports the
        // real count.
        for (Credito& c : creditos) {
            for (Cuota& q : c.cuotas) {
                if (long(ingresos.size()) >= p.cobros) break;
                if (q.cobro.isValid() || q.vencimiento >= p.hoy || !azar.chance(400)) continue;
                const QDate dia = q.vencimiento.addDays(azar.entre(1, int(q.vencimiento.daysTo(p.hoy))));
                const bool comun = azar.chance(600);
                const Importe importe = comun ? Importe::desdePesos(azar.entre(1, 5) * 100) : MoraAproximada(q.importe, 5);
                ingresos.push_back({c.id, q.numcuota, dia, importe, comun});
            }
        }
    }
    for (Credito& c : creditos) {
        QDate ultimo;
        bool todas = true;
        for (Cuota& q : c.cuotas) {
            // Client 1's credits are left out, so their unpaid installments stay ordinary ones. No
            // installment is both refinanciada and comodin.
            if (!q.cobro.isValid() && c.id > 5) {
                if (azar.chance(5)) q.refinanciada = true;
                else if (azar.chance(5)) q.comodin = true;
            }
            todas = todas && q.cobro.isValid();
            // An invalid QDate compares below a valid one, so the first collection found replaces
            // it.
            if (q.cobro.isValid() && q.cobro > ultimo) ultimo = q.cobro;
        }
        if (todas && !c.bloqueo.isValid()) c.finalizacion = ultimo;
    }
    return ingresos;
}

dao::Value Fecha(const QDate& d) { return d.isValid() ? dao::Value(d) : dao::Value(); }

void Escribir(dao::Database& db, const std::vector<Credito>& creditos, const std::vector<Ingreso>& ingresos,
              const ParametrosCartera& p, Azar& azar)
{
    const QStringList apellidos{u"GARCIA"_s, u"PEREZ"_s, u"GOMEZ"_s, u"FERNANDEZ"_s, u"LOPEZ"_s, u"DIAZ"_s,
                                u"MARTINEZ"_s, u"ROMERO"_s, u"SOSA"_s, u"NUÑEZ"_s};
    const QStringList nombres{u"JUAN"_s, u"MARIA"_s, u"CARLOS"_s, u"ANA"_s, u"JOSE"_s, u"LAURA"_s, u"PEDRO"_s,
                              u"SILVIA"_s};
    for (int i = 1; i <= p.clientes; ++i) {
        db.Execute(u"INSERT INTO clientes (idcliente, nombre, apellido, numlegajo, numdocumento, telefono,"
                    " domicilio, cadciudad, creditomaximo, fechaalta) VALUES (:id, :n, :a, :l, :d, :t, :dom, :ciu,"
                    " :max, :alta)"_s,
                   {{u":id"_s, i},
                    {u":n"_s, nombres[azar.entre(0, int(nombres.size()) - 1)]},
                    {u":a"_s, apellidos[azar.entre(0, int(apellidos.size()) - 1)]},
                    {u":l"_s, QString::number(i)},
                    {u":d"_s, QString::number(20000000 + i)},
                    {u":t"_s, QString::number(4000000 + i)},
                    {u":dom"_s, u"CALLE "_s + QString::number(i)},
                    {u":ciu"_s, u"POSADAS"_s},
                    {u":max"_s, Importe::desdePesos(500000)},
                    {u":alta"_s, p.hoy.addDays(-1000)}});
    }
    for (const Credito& c : creditos) {
        // Multiplying the rounded installment keeps the stored total equal to the sum of its
        // parts: 10,000 in 3 is 3,333.33 each and is stored as 9,999.99.
        const Importe total = c.cuota * std::int64_t(c.cuotas.size());
        db.Execute(u"INSERT INTO creditos (idcredito, idcliente, tasa, importeafinanciar, importefinanciado,"
                    " importegastos, importeseguros, importeimpuestos, numcuotas, fechacredito, observaciones,"
                    " sonpesos, formula, importetotal, fechavencimiento1, importecuota, moneda, formulafinanciacion,"
                    " tipovencimiento, fechafinalizacion, fechabloqueo) VALUES (:c, :cl, :tasa, :cap, :fin, 0, 0, 0,"
                    " :n, :f, '', '', :formula, :total, :v1, :cuota, 'Pesos', :nf, :tipo, :fin2, :bloq)"_s,
                   {{u":c"_s, c.id},
                    {u":cl"_s, c.cliente},
                    {u":tasa"_s, c.tasa},
                    {u":cap"_s, c.capital},
                    {u":fin"_s, total},
                    {u":n"_s, int(c.cuotas.size())},
                    {u":f"_s, c.fecha},
                    {u":formula"_s, QString::fromLatin1(NombresFormulas[c.formula])},
                    {u":total"_s, total},
                    {u":v1"_s, c.cuotas.front().vencimiento},
                    {u":cuota"_s, c.cuota},
                    {u":nf"_s, double(c.formula + 1)},
                    {u":tipo"_s, QString::fromLatin1(NombresVencimientos[c.tipo])},
                    {u":fin2"_s, Fecha(c.finalizacion)},
                    {u":bloq"_s, Fecha(c.bloqueo)}});
        for (const Cuota& q : c.cuotas) {
            // Both due dates are the same and the whole amount goes to amortization, with interest
            // at 0. importecobrado is filled only for full payments; partial ones appear only in
            // ingresos.
            db.Execute(u"INSERT INTO cuotas (numfactura, idcredito, numcuota, importecuota, fechavencimiento1,"
                        " fechavencimiento2, importegastos, importeseguros, importeimpuestos,"
                        " importerecargovencimiento2, codigobarras, importeamortizacion, importeinteres, periodo,"
                        " importevencimiento1, importevencimiento2, fechacobro, importecobrado, fecharefinanciacion,"
                        " cuotacomodin, fechacobromora) VALUES (:f, :c, :q, :imp, :v, :v, 0, 0, 0, 0, '', :imp, 0,"
                        " :per, :imp, :imp, :cobro, :cobrado, :ref, :com, :mora)"_s,
                       {{u":f"_s, q.numfactura},
                        {u":c"_s, c.id},
                        {u":q"_s, q.numcuota},
                        {u":imp"_s, q.importe},
                        {u":v"_s, q.vencimiento},
                        {u":per"_s, q.vencimiento.toString(u"yyyyMM"_s)},
                        {u":cobro"_s, Fecha(q.cobro)},
                        {u":cobrado"_s, q.cobro.isValid() ? dao::Value(q.importe) : dao::Value()},
                        {u":ref"_s, q.refinanciada ? dao::Value(q.vencimiento.addDays(30)) : dao::Value()},
                        {u":com"_s, q.comodin},
                        {u":mora"_s, Fecha(q.inicioMora)}});
        }
    }
    std::int32_t id = 0;
    for (const Ingreso& i : ingresos) {
        // A braced list is evaluated left to right, so :r reads id after ++id and the receipt
        // number equals the row's id.
        db.Execute(u"INSERT INTO ingresos (idingreso, idcredito, numcuota, fechacobro, importecobrado, numrecibo,"
                    " itemcomun, cobrador, observaciones) VALUES (:id, :c, :q, :f, :imp, :r, :comun, '', '')"_s,
                   {{u":id"_s, ++id},
                    {u":c"_s, i.credito},
                    {u":q"_s, i.numcuota},
                    {u":f"_s, i.fecha},
                    {u":imp"_s, i.importe},
                    {u":r"_s, id},
                    {u":comun"_s, i.comun}});
    }
}

}  // namespace

CarteraGenerada GenerarCartera(dao::Workspace& ws, dao::Database& db, const ParametrosCartera& p)
{
    // Five credits are the minimum because client 1 takes the first five, and each credit needs at
    // least one installment.
    if (p.clientes < 1 || p.creditos < 5 || p.cuotas < p.creditos)
        throw std::invalid_argument("cartera sin clientes, creditos o cuotas suficientes");
    Azar azar(p.semilla);
    std::vector<Credito> creditos = Creditos(azar, p);
    const std::vector<Ingreso> ingresos = Cobros(azar, creditos, p);
    // The portfolio is already complete in memory, so the transaction covers only the inserts. On
    // an error the rollback undoes them and the caller still gets the exception.
    ws.BeginTrans();
    try {
        Escribir(db, creditos, ingresos, p, azar);
        ws.CommitTrans();
    } catch (...) {
        ws.Rollback();
        throw;
    }
    CarteraGenerada r;
    r.clientes = p.clientes;
    r.creditos = p.creditos;
    long cuotas = 0;
    for (const Credito& c : creditos) cuotas += long(c.cuotas.size());
    r.cuotas = int(cuotas);
    r.cobros = int(ingresos.size());
    return r;
}
