#pragma once
// The layouts live in reports/, which builds on core/; the printing procedures and the screens reach
// them by name through this registry, which the program fills at start-up (RegistrarReportes).

#include <QString>
#include <functional>
#include <memory>

namespace report { class Report; }

using FabricaReporte = std::function<std::unique_ptr<report::Report>()>;

void RegistrarReporte(const QString& nombre, FabricaReporte fabrica);
// A fresh instance of the layout; an unregistered name throws (a start-up fault, not the operator's).
std::unique_ptr<report::Report> CrearReporte(const QString& nombre);
