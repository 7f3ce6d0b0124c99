#pragma once
// The recording service bundle of the tests: every box is captured, questions get scripted answers,
// previews are kept, and "today" is pinned.

#include "core/servicios/Servicios.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <memory>

namespace report { class Document; }

struct CajaGrabada {
    enum Tipo { Error, Pregunta, Informacion, Alerta, Exito } tipo;
    QString texto;
};

class ServiciosGrabadora : public Servicios {
public:
    ServiciosGrabadora();
    ~ServiciosGrabadora() override;

    void cajaError(const QString& texto) override;
    bool cajaPregunta(const QString& texto) override;
    void cajaInformacion(const QString& texto) override;
    void cajaAlerta(const QString& texto) override;
    void avisoExito(const QString& texto) override;
    void vistaPrevia(const report::Document& documento, const QString& titulo) override;
    bool abrirAyuda(const QString& ruta) override;
    QDate hoy() const override { return hoy_; }

    void fijarHoy(const QDate& d) { hoy_ = d; }
    void responder(bool si) { respuestas_.push_back(si); }  // next MsgP answers; No when none is left

    QList<CajaGrabada> cajas;
    // Runs while each box is up (after it is recorded, before a question is answered): what the screen
    // shows behind a box, or a click the operator makes meanwhile.
    std::function<void(const CajaGrabada&)> alMostrar;
    QStringList ayudasAbiertas;
    QStringList titulosVistaPrevia;
    // The documents previewed, in order (copies, so tests may read them after the print ended).
    std::vector<std::shared_ptr<report::Document>> documentos;

    QStringList textos(CajaGrabada::Tipo tipo) const;
    QStringList errores() const { return textos(CajaGrabada::Error); }

private:
    QDate hoy_{2027, 3, 15};
    void anotar(CajaGrabada::Tipo tipo, const QString& texto);
    std::deque<bool> respuestas_;
};

// Installs a fresh recorder for one test and restores nothing afterwards but the pointer.
class ConServiciosGrabadora {
public:
    ConServiciosGrabadora() { instalarServicios(&s); }
    ~ConServiciosGrabadora() { instalarServicios(nullptr); }
    ServiciosGrabadora s;
};
