#pragma once
// A screen opened as the operator opens it: from the main window's menu entry or toolbar image.
// Checks that it opens once, inside the main window, at CenterForm's place, comes back there and to
// the front when opened again without a second Load, and closes with its close button.
//
//   MDIPrincipal m; m.show();
//   ComprobarApertura(m, [&] { m.AbmLocalidades->trigger(); }, "FrmLocalidadesAbm");

#include "core/pantallas/MDIPrincipal.h"
#include "core/pantallas/ScreenRegistry.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

// The place CenterForm gives a child window of that outer size: centred across, a tenth of the way
// down, in whole twips as the old runtime computed it.
inline QPoint LugarCentrado(QSize exteriorPx)
{
    const QSize pantalla = QGuiApplication::primaryScreen()->size();
    double arriba = std::nearbyint((pantalla.height() * 15.0 - exteriorPx.height() * 15.0) / 2);
    arriba = std::nearbyint(arriba * 0.1);
    const double izquierda = (pantalla.width() * 15.0 - exteriorPx.width() * 15.0) / 2;
    return QPoint(int(izquierda / 15), int(arriba / 15));
}

inline void ComprobarApertura(MDIPrincipal& m, const std::function<void()>& abrir, const QString& pantalla)
{
    SCOPED_TRACE(pantalla.toStdString());
    const int antes = m.area()->subWindowList().size();
    abrir();
    QMdiSubWindow* sub = m.area()->activeSubWindow();
    ASSERT_NE(sub, nullptr);
    ASSERT_NE(sub->widget(), nullptr);
    EXPECT_EQ(sub->widget()->objectName(), pantalla);
    EXPECT_EQ(m.area()->subWindowList().size(), antes + 1);
    EXPECT_EQ(sub->pos(), LugarCentrado(sub->frameGeometry().size()));
    EXPECT_FALSE(sub->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    QWidget* instancia = sub->widget();

    // Opened again: the same window, back at its place and in front, not a second one.
    sub->move(3, 3);
    abrir();
    EXPECT_EQ(m.area()->activeSubWindow(), sub);
    EXPECT_EQ(sub->widget(), instancia);
    EXPECT_EQ(m.area()->subWindowList().size(), antes + 1);
    EXPECT_EQ(sub->pos(), LugarCentrado(sub->frameGeometry().size()));

    auto* cerrar = instancia->findChild<QAbstractButton*>(QStringLiteral("GGCmdCerrar"));
    ASSERT_NE(cerrar, nullptr);
    ASSERT_TRUE(cerrar->isEnabled());
    cerrar->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(m.area()->subWindowList().size(), antes);
}
