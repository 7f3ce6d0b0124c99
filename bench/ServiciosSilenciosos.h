#pragma once
// A silent service bundle with a fixed "today" for the benchmarks: nothing they run should ask
// a question or show a box, and a clock that moves would change what is measured.

#include "core/servicios/Servicios.h"

class ServiciosSilenciosos : public Servicios {
public:
    void cajaError(const QString&) override { ++errores; }
    bool cajaPregunta(const QString&) override { return false; }
    void cajaInformacion(const QString&) override {}
    void cajaAlerta(const QString&) override {}
    void avisoExito(const QString&) override {}
    void vistaPrevia(const report::Document&, const QString&) override {}
    bool abrirAyuda(const QString&) override { return false; }
    QDate hoy() const override { return QDate(2027, 1, 11); }

    int errores = 0;
};

// Installed before any benchmark runs.
ServiciosSilenciosos& serviciosSilenciosos();
