#pragma once
// The production service bundle: Qt message boxes, the success notice, the report preview,
// the desktop's help viewer and the system clock.

#include "core/servicios/Servicios.h"

class ServiciosQt : public Servicios {
public:
    void cajaError(const QString& texto) override;
    bool cajaPregunta(const QString& texto) override;
    void cajaInformacion(const QString& texto) override;
    void cajaAlerta(const QString& texto) override;
    void avisoExito(const QString& texto) override;
    void vistaPrevia(const report::Document& documento, const QString& titulo) override;
    bool abrirAyuda(const QString& ruta) override;
    QDate hoy() const override;
};

// Message texts break lines with a carriage return; Qt's plain text wants a line feed.
QString TextoParaCaja(const QString& texto);
// The least width of a box whose title bar shows `titulo` whole.
int AnchoParaTitulo(const QString& titulo);
