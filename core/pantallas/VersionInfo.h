/*
 * Fixed display texts with no logic, gathered so that the places showing them use the same
 * wording.
 */
#pragma once
// The program's version information: the main window's caption and the about box's texts.

#include <QString>

namespace VersionInfo {

// Inline gives the whole program one object per text, built during static initialisation; other
// static initialisers should not depend on them.
inline const QString Producto = QStringLiteral("Fiduna 2015 Software para gestion de Creditos Personales");
inline const QString Titulo = QStringLiteral("Fiduna 2015");
inline const QString Version = QStringLiteral("1.0");
inline const QString Empresa = QStringLiteral("Fiduna Software - Administracion de prestamos personales en pesos");
inline const QString Descripcion = QStringLiteral("Fiduna 2015: clientes, creditos, cobranzas, morosidad e informes");
// Adjacent literals join into one string, so the blank before the break is needed.
inline const QString Derechos =
    QStringLiteral("Copyright (C) 2015 Fiduna Software. Todos los derechos reservados. Prohibida la "
                   "reproduccion o distribucion no autorizada de este programa.");
inline const QString Compatibilidad = QStringLiteral("Fiduna 2015 es compatible con Windows 7 y Windows 8.");

}  // namespace VersionInfo
