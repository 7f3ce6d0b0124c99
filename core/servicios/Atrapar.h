#pragma once
// The shared routines' error convention: trap every fault, report it with the routine's origin
// text and answer the neutral result; a GuardiaFallos around the call tells the two apart.

#include "core/servicios/Mensajes.h"

#include <QString>
#include <utility>

// A fault that was already shown to the operator: the catcher answers its neutral result
// without a second box.
struct FalloInformado {};

template <class T, class F>
T Atrapar(const QString& origen, T neutro, F&& cuerpo)
{
    try {
        return std::forward<F>(cuerpo)();
    } catch (const FalloInformado&) {
        return neutro;
    } catch (...) {
        MostrarError(origen);
        return neutro;
    }
}

template <class F>
void AtraparProcedimiento(const QString& origen, F&& cuerpo)
{
    try {
        std::forward<F>(cuerpo)();
    } catch (const FalloInformado&) {
    } catch (...) {
        MostrarError(origen);
    }
}

// Runs a routine that reports its own faults; a reported fault becomes FalloInformado, so the
// caller's own result is not built on that routine's neutral answer.
template <class F>
auto SinFalloInformado(F&& llamada)
{
    GuardiaFallos guardia;
    auto r = std::forward<F>(llamada)();
    if (guardia.hubo()) throw FalloInformado{};
    return r;
}
