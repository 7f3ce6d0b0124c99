// Every screen the menus open carries the program's own icon, on the screen and on the frame the main
// window draws around it, never the toolkit's.

#include "core/pantallas/Imagenes.h"
#include "core/pantallas/MDIPrincipal.h"
#include "core/pantallas/ScreenRegistry.h"
#include "tests/app/ProgramaRegistrado.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {
QImage Dibujo(const QIcon& icono) { return icono.pixmap(QSize(16, 16)).toImage().convertToFormat(QImage::Format_ARGB32); }

// The frame's title bar as painted, left end: the pixels in the emblem's teal and in the toolkit
// logo's green.
struct Barra {
    int verdeAzulado = 0, verde = 0;
};
Barra ColoresDeLaBarra(QWidget* marco)
{
    const QImage barra = marco->grab(QRect(0, 0, 40, 30)).toImage();
    Barra b;
    for (int y = 0; y < barra.height(); ++y)
        for (int x = 0; x < barra.width(); ++x) {
            const QColor c = barra.pixelColor(x, y);
            b.verdeAzulado += c.red() < 90 && c.green() > 110 && std::abs(c.green() - c.blue()) < 40;
            b.verde += c.green() > 150 && c.green() > c.blue() + 60 && c.green() > c.red() + 60;
        }
    return b;
}
}

TEST(IconoPrograma, CadaPantallaLlevaElIconoDelPrograma)
{
    ProgramaRegistrado programa;
    auto& g = programa.g;
    const QImage icono = Dibujo(IconoFiduna());
    {
        MDIPrincipal m;
        m.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m));
        EXPECT_EQ(Dibujo(m.windowIcon()), icono);
        int pantallas = 0;
        for (QAction* menu : m.menuBar()->actions())
            for (QAction* a : menu->menu()->actions()) {
                if (!a->isEnabled() || a->menu() || a->isSeparator() || a == m.Salir || a == m.mayudax) continue;
                const int antes = int(m.area()->subWindowList().size());
                a->trigger();
                if (int(m.area()->subWindowList().size()) == antes) continue;  // an entry without a screen
                QMdiSubWindow* sub = m.area()->activeSubWindow();
                ASSERT_NE(sub, nullptr) << a->text().toStdString();
                const std::string nombre = sub->widget()->objectName().toStdString();
                EXPECT_EQ(Dibujo(sub->widget()->windowIcon()), icono) << nombre;
                EXPECT_EQ(Dibujo(sub->windowIcon()), icono) << nombre;
                const Barra barra = ColoresDeLaBarra(sub);
                EXPECT_GT(barra.verdeAzulado, 20) << nombre;
                EXPECT_EQ(barra.verde, 0) << nombre;
                ++pantallas;
                ScreenRegistry::instance().closeAll();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            }
        EXPECT_EQ(pantallas, 16);
        EXPECT_TRUE(g.s.cajas.isEmpty()) << g.s.errores().join(u'\n').toStdString();
        ScreenRegistry::instance().closeAll();
    }
}
