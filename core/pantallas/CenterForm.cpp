#include "core/pantallas/CenterForm.h"

#include "core/servicios/Atrapar.h"

#include <QGuiApplication>
#include <QMdiSubWindow>
#include <QScreen>
#include <QWidget>
#include <cmath>

void CenterForm(QWidget* ventana)
{
    AtraparProcedimiento(QStringLiteral("Error en procedimiento CenterForm"), [&] {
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
    });
}
