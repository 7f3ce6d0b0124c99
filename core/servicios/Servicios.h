#pragma once
// The services that tests replace: every modal box, the report preview, the help viewer and the clock.
// Production installs Qt dialogs; tests install recorders (tests/support).

#include <QDate>
#include <QString>

class QWidget;
namespace report { class Document; }

class Servicios {
public:
    virtual ~Servicios() = default;
    virtual void cajaError(const QString& texto) = 0;          // "Mensaje de error", OK only
    virtual bool cajaPregunta(const QString& texto) = 0;       // "Mensaje de confirmacion", Yes/No, No preselected
    virtual void cajaInformacion(const QString& texto) = 0;    // "Mensaje de informacion"
    virtual void cajaAlerta(const QString& texto) = 0;         // "Mensaje de alerta"
    virtual void avisoExito(const QString& texto) = 0;         // FrmMensajeOk
    // Modal report preview with printing and PDF export.
    virtual void vistaPrevia(const report::Document& documento, const QString& titulo) = 0;
    virtual bool abrirAyuda(const QString& ruta) = 0;          // the manual in the desktop's viewer
    virtual QDate hoy() const = 0;
};

// The bundle in force; production or a recorder is installed before anything runs.
Servicios& servicios();
void instalarServicios(Servicios* s);  // not owned

// The program's one "today".
inline QDate Hoy() { return servicios().hoy(); }
