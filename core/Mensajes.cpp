#include "core/Mensajes.h"

#include "core/Conexion.h"
#include "core/Servicios.h"
#include "platform/dao/Dao.h"

#include <QGuiApplication>
#include <QMdiSubWindow>
#include <QScreen>
#include <QWidget>
#include <cmath>
#include <exception>

namespace {
unsigned long fallos = 0;

// A commit refused because of an earlier fault: that fault already has its box.
bool yaInformado()
{
    const std::exception_ptr actual = std::current_exception();
    if (!actual) return false;
    try {
        std::rethrow_exception(actual);
    } catch (const dao::TransactionFailed&) {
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
    try {
        return servicios().cajaPregunta(texto);
    } catch (...) {
        MostrarError(QStringLiteral("Error en funcion MsgP"));
        return false;
    }
}

void MsgI(const QString& texto)
{
    try {
        servicios().cajaInformacion(texto);
    } catch (...) {
        MostrarError(QStringLiteral("Error en procedimiento MsgI"));
    }
}

void MsgE(const QString& texto)
{
    try {
        servicios().cajaAlerta(texto);
    } catch (...) {
        MostrarError(QStringLiteral("Error en procedimiento MsgE"));
    }
}

void MsgOK(const QString& texto)
{
    try {
        servicios().avisoExito(texto);
    } catch (...) {
        MostrarError(QStringLiteral("Error en procedimiento MsgOK"));
    }
}

void CenterForm(QWidget* ventana)
{
    try {
        if (!ventana) return;
        // A screen shown inside the main window is moved through its sub-window frame.
        QWidget* marco = ventana;
        if (auto* sub = qobject_cast<QMdiSubWindow*>(ventana->parentWidget())) marco = sub;
        const bool hija = qobject_cast<QMdiSubWindow*>(marco) != nullptr;
        QScreen* pantalla = marco->screen() ? marco->screen() : QGuiApplication::primaryScreen();
        const QSize tam = pantalla ? pantalla->size() : QSize(1024, 768);
        constexpr double twipsPorPixel = 15.0;
        // The outer size, title bar and borders included, as the old runtime measured a window.
        const QSize exterior = marco->frameGeometry().size();
        double arriba = std::nearbyint((tam.height() * twipsPorPixel - exterior.height() * twipsPorPixel) / 2.0);
        if (hija) arriba = std::nearbyint(arriba * 0.1);
        const double izquierda = (tam.width() * twipsPorPixel - exterior.width() * twipsPorPixel) / 2.0;
        marco->move(int(izquierda / twipsPorPixel), int(arriba / twipsPorPixel));
    } catch (...) {
        MostrarError(QStringLiteral("Error en procedimiento CenterForm"));
    }
}
