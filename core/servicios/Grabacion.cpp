#include "core/servicios/Grabacion.h"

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

// After a failed COMMIT: what the check says, asked with no transaction open.
bool SeGraboIgual(const std::function<bool()>& persistio)
{
    if (!persistio) return false;
    try {
        GuardiaFallos guardia;
        const bool esta = persistio();
        return esta && !guardia.hubo();
    } catch (...) {
        return false;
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
    dao::Workspace* ws = nullptr;
    try {
        ws = &EspacioAbierto();
        ws->BeginTrans();
        cuerpo();
    } catch (const FalloInformado&) {
        if (ws) ws->Rollback();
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
        ws->Rollback();
        if (SeGraboIgual(persistio)) {
            MsgE(u"Los datos se grabaron, pero el disco informó un error al confirmarlos: "_s +
                 DescripcionDelFallo(fallo) + u". Revise el disco y haga una copia de respaldo."_s);
            return true;
        }
        try {
            std::rethrow_exception(fallo);
        } catch (...) {
            MostrarError(origen);
        }
        return false;
    }
}
