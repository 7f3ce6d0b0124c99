#include "core/servicios/Mensajes.h"

#include "core/datos/Conexion.h"
#include "core/servicios/Atrapar.h"
#include "core/servicios/Servicios.h"
#include "platform/dao/Dao.h"

#include <exception>

namespace {
unsigned long fallos = 0;

// A commit refused because of an earlier fault, or a routine's fault passed on by SinFalloInformado
// (a report band stopping on a balance that failed): that fault already has its box.
bool yaInformado()
{
    const std::exception_ptr actual = std::current_exception();
    if (!actual) return false;
    try {
        std::rethrow_exception(actual);
    } catch (const dao::TransactionFailed&) {
        return true;
    } catch (const FalloInformado&) {
        return true;
    } catch (...) {
    }
    return false;
}

// The lines for the fault being handled: the engine's errors of that operation. A fault that is not the
// engine's (a number 0 is the layer's own, such as a connection not open) adds none: its internal text
// means nothing to the operator, and the origin line already says where it happened.
QString lineasDelFallo()
{
    const std::exception_ptr actual = std::current_exception();
    if (!actual) return {};
    QString lineas;
    auto linea = [&](long numero, const QString& descripcion) {
        lineas += QStringLiteral("ERROR:  ") + QString::number(numero) + QStringLiteral(" = ") + descripcion +
                  QStringLiteral(".\r");
    };
    try {
        std::rethrow_exception(actual);
    } catch (const dao::Exception& e) {
        for (const dao::Error& err : e.errors())
            if (err.Number != 0) linea(err.Number, err.Description);
    } catch (...) {
    }
    return lineas;
}
}

unsigned long FallosReportados() { return fallos; }
GuardiaFallos::GuardiaFallos() : inicio_(fallos) {}
bool GuardiaFallos::hubo() const { return fallos != inicio_; }

void MostrarError(const QString& origen)
{
    ++fallos;
    // A fault inside an open save must never end in a commit.
    if (EspacioTrabajo) EspacioTrabajo->MarkFailed();
    if (yaInformado()) return;
    try {
        QString texto = QStringLiteral("ORIGEN: ") + origen + QStringLiteral(".\r");
        texto += lineasDelFallo();
        servicios().cajaError(texto);
    } catch (...) {
    }
}

bool MsgP(const QString& texto)
{
    return Atrapar(QStringLiteral("Error en funcion MsgP"), false, [&] {
        return servicios().cajaPregunta(texto);
    });
}

void MsgI(const QString& texto)
{
    AtraparProcedimiento(QStringLiteral("Error en procedimiento MsgI"), [&] {
        servicios().cajaInformacion(texto);
    });
}

void MsgE(const QString& texto)
{
    AtraparProcedimiento(QStringLiteral("Error en procedimiento MsgE"), [&] {
        servicios().cajaAlerta(texto);
    });
}

void MsgOK(const QString& texto)
{
    AtraparProcedimiento(QStringLiteral("Error en procedimiento MsgOK"), [&] {
        servicios().avisoExito(texto);
    });
}
