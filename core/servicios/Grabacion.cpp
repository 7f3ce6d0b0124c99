/*
 * Runs a save as one transaction and turns its outcome into a yes or no. Grabar begins the
 * transaction, runs the body and commits; a fault that leaves the body is rolled back before its
 * box opens, so the transaction does not wait on the operator. When the commit itself fails,
 * SeGraboIgual asks the caller's check, for which HayFilaCon can serve, whether the rows are in
 * the file after all.
 */
#include "core/servicios/Grabacion.h"

#include "core/datos/BaseAbierta.h"
#include "core/datos/Conexion.h"
#include "core/servicios/Atrapar.h"
#include "core/servicios/Mensajes.h"
#include "platform/dao/Dao.h"

#include <exception>

using namespace Qt::Literals::StringLiterals;

namespace {
dao::Workspace& EspacioAbierto()
{
    if (!EspacioTrabajo) throw dao::Exception(u"No hay una conexión abierta con la base de datos"_s);
    return *EspacioTrabajo;
}

enum class Resultado { Grabado, NoGrabado, Desconocido };

// After a failed COMMIT: what the check says, asked with no transaction open. A check that faults
// cannot tell either way.
Resultado SeGraboIgual(const std::function<bool()>& persistio)
{
    if (!persistio) return Resultado::NoGrabado;
    try {
        // The check may trap its own fault and answer a neutral false; the guard notices the
        // report, so the result is Desconocido instead of NoGrabado.
        GuardiaFallos guardia;
        const bool esta = persistio();
        if (guardia.hubo()) return Resultado::Desconocido;
        return esta ? Resultado::Grabado : Resultado::NoGrabado;
    } catch (...) {
        return Resultado::Desconocido;
    }
}

QString DescripcionDelFallo(const std::exception_ptr& fallo)
{
    try {
        std::rethrow_exception(fallo);
    } catch (const dao::Exception& e) {
        return e.description();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
    }
    return {};
}
}

bool Grabar(const QString& origen, const std::function<void()>& cuerpo, const std::function<bool()>& persistio)
{
    // Stays null when no connection is open, and the handlers then have nothing to roll back.
    dao::Workspace* ws = nullptr;
    try {
        ws = &EspacioAbierto();
        ws->BeginTrans();
        cuerpo();
    } catch (const FalloInformado&) {
        if (ws) ws->Rollback();
        return false;
    } catch (const GrabacionSinFila& r) {
        if (ws) ws->Rollback();
        MsgE(r.motivo);
        return false;
    } catch (...) {
        if (ws) ws->Rollback();
        MostrarError(origen);
        return false;
    }
    try {
        ws->CommitTrans();
        return true;
    } catch (const dao::TransactionFailed&) {
        ws->Rollback();  // the fault that marked it already has its box
        return false;
    } catch (...) {
        const std::exception_ptr fallo = std::current_exception();
        // The rollback comes before the check, which could otherwise read the save's own
        // unconfirmed rows inside the transaction and report them as kept.
        ws->Rollback();
        // Told apart, so the operator neither saves twice (a collection recorded twice) nor believes
        // lost what was kept.
        switch (SeGraboIgual(persistio)) {
        case Resultado::Grabado:
            MsgE(u"Los datos se grabaron, pero el disco informó un error al confirmarlos: "_s +
                 DescripcionDelFallo(fallo) + u". No los grabe de nuevo; haga una copia de respaldo cuanto antes."_s);
            return true;
        case Resultado::Desconocido:
            MsgE(u"No se pudo comprobar si los datos se grabaron. El disco informó un error al confirmarlos: "_s +
                 DescripcionDelFallo(fallo) + u". Revise si están grabados antes de grabarlos de nuevo."_s);
            return false;
        case Resultado::NoGrabado:
            break;
        }
        // MostrarError takes its details from the exception being handled, so the stored one is
        // thrown again to put it back in force.
        try {
            std::rethrow_exception(fallo);
        } catch (...) {
            MostrarError(origen);
        }
        return false;
    }
}

bool HayFilaCon(const QString& tabla, const dao::Params& columnas)
{
    QStringList condiciones;
    // mid(1) drops the colon: ":idcliente" gives "idcliente IS :idcliente". IS matches Null with
    // Null, where = would not.
    for (const auto& [parametro, valor] : columnas) condiciones << parametro.mid(1) + u" IS "_s + parametro;
    return !BaseAbierta()
                .OpenRecordset(u"SELECT 1 FROM "_s + tabla + u" WHERE "_s + condiciones.join(u" AND "_s) + u" LIMIT 1"_s,
                               columnas)
                ->AtEOF();
}
