/*
 * Checks how screens are opened, found, centred and closed as child windows.
 * ScreenRegistry::open() creates a screen, loads it and shows it centred in the area, or brings
 * back the one of that type already open; closeScreen() unloads it and makes the registry forget
 * it, while the object is deleted later. AbrirPantalla() reaches the same instances by name once
 * an opener is registered. The screens here log their loads and unloads, so that the tests can
 * compare the order of events. The last test works out CenterForm's positions by hand.
 */
#include "core/pantallas/AperturaPantallas.h"
#include "core/pantallas/CenterForm.h"
#include "core/pantallas/ScreenRegistry.h"
#include "core/servicios/Mensajes.h"
#include "platform/widgets/Twips.h"
#include "tests/support/ServiciosGrabadora.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

namespace {
// Shared by the screen classes, so it shows the order of events across screens and outlives them.
QStringList bitacora;

class FrmUno : public Screen {
public:
    int loads = 0;
    FrmUno()
    {
        setWindowTitle("Uno");
        setSizeTw(6000, 3000);
    }
    void load() override
    {
        ++loads;
        bitacora << "Load Uno";
    }

protected:
    void unload() override { bitacora << "Unload Uno"; }
};

class FrmDos : public Screen {
public:
    FrmDos() { setSizeTw(4500, 4500); }
    void load() override { bitacora << "Load Dos"; }

protected:
    void unload() override { bitacora << "Unload Dos"; }
};

// The screen goes away in the middle of its own opening, before open() has shown it.
class FrmQueSeCierra : public Screen {
public:
    void load() override { closeScreen(); }
};

struct Registro : ::testing::Test {
    ConServiciosGrabadora g;
    QMdiArea area;
    void SetUp() override
    {
        bitacora.clear();
        area.resize(780, 560);
        area.show();
        // The registry outlives the tests, so each one lends it an area of its own before opening
        // anything.
        ScreenRegistry::instance().setArea(&area);
    }
    void TearDown() override
    {
        // Screens are closed while their area still exists. The registry then lets go of the
        // pointer, since the area is destroyed with the fixture.
        ScreenRegistry::instance().closeAll();
        ScreenRegistry::instance().setArea(nullptr);
        QuitarAperturas();
    }
    // The place CenterForm gives a child window: screen size, Top x 0.1, in twips.
    static QPoint centrado(QSize ventanaPx)
    {
        const QSize pantalla = QGuiApplication::primaryScreen()->size();
        // Rounded here and again after the tenth. std::nearbyint by default sends a half to the
        // even neighbour, so 2947.5 becomes 2948.
        double top = std::nearbyint((pantalla.height() * 15.0 - ventanaPx.height() * 15.0) / 2);
        top = std::nearbyint(top * 0.1);
        const double left = (pantalla.width() * 15.0 - ventanaPx.width() * 15.0) / 2;
        // The conversion to int cuts the fraction: 295 twips are 19.67 px and give 19.
        return QPoint(int(left / 15), int(top / 15));
    }
};
}

TEST_F(Registro, OneInstanceOneLoadRaisedAndCentredAgain)
{
    FrmUno* uno = ScreenRegistry::instance().open<FrmUno>();
    ASSERT_NE(uno, nullptr);
    QMdiSubWindow* sub = uno->subWindow();
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(uno->size(), QSize(widgets::twips(6000), widgets::twips(3000)));
    // The frame and title bar come on top of the design's size.
    EXPECT_GT(sub->height(), uno->height());
    EXPECT_GE(sub->width(), uno->width());
    // Equal limits mean that the user cannot resize the window.
    EXPECT_EQ(sub->minimumSize(), sub->maximumSize());
    EXPECT_EQ(sub->pos(), centrado(sub->size()));
    EXPECT_FALSE(sub->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(sub->windowFlags() & Qt::WindowMinimizeButtonHint);

    FrmDos* dos = ScreenRegistry::instance().open<FrmDos>();
    EXPECT_EQ(area.activeSubWindow(), dos->subWindow());
    // Moved away and behind the second screen, so that opening it again has to centre and raise
    // it.
    sub->move(5, 5);
    EXPECT_EQ(ScreenRegistry::instance().open<FrmUno>(), uno);
    EXPECT_EQ(uno->loads, 1);
    EXPECT_EQ(sub->pos(), centrado(sub->size()));
    EXPECT_EQ(area.activeSubWindow(), sub);
    EXPECT_EQ(area.subWindowList().size(), 2);
    EXPECT_EQ(bitacora, QStringList({"Load Uno", "Load Dos"}));
}

TEST_F(Registro, ClosingForgetsAtOnceAndANewOpeningLoadsAgain)
{
    FrmUno* uno = ScreenRegistry::instance().open<FrmUno>();
    uno->closeScreen();
    // Deleted only later, but already gone for the registry.
    EXPECT_EQ(ScreenRegistry::instance().find<FrmUno>(), nullptr);
    // The closed screen still exists at this point, so two objects of the type are alive and the
    // registry must know the new one alone.
    FrmUno* otro = ScreenRegistry::instance().open<FrmUno>();
    EXPECT_EQ(otro->loads, 1);
    EXPECT_EQ(bitacora, QStringList({"Load Uno", "Unload Uno", "Load Uno"}));
    // No event loop runs here, so the pending deletion is carried out by hand. The late end of the
    // old screen must not remove the new one's entry.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(ScreenRegistry::instance().find<FrmUno>(), otro);
}

TEST_F(Registro, ClosingAScreenActivatesTheOneBeforeIt)
{
    // The picker case: the caller must be active again when the window it opened closes.
    FrmUno* uno = ScreenRegistry::instance().open<FrmUno>();
    FrmDos* dos = ScreenRegistry::instance().open<FrmDos>();
    ASSERT_EQ(area.activeSubWindow(), dos->subWindow());
    dos->closeScreen();
    EXPECT_EQ(area.activeSubWindow(), uno->subWindow());
}

TEST_F(Registro, ALoadThatClosesItsScreenShowsNothing)
{
    // A screen closed by its own load gives a null result, so callers have to check it before use.
    EXPECT_EQ(ScreenRegistry::instance().open<FrmQueSeCierra>(), nullptr);
    EXPECT_EQ(ScreenRegistry::instance().find<FrmQueSeCierra>(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Once the deletions have run, no empty frame may be left in the area.
    EXPECT_TRUE(area.subWindowList().isEmpty());
}

TEST_F(Registro, CloseAllUnloadsEveryOpenScreenInOrder)
{
    // Opened in the reverse of the order in which the classes are declared, so the log shows that
    // unloading follows the order of opening.
    ScreenRegistry::instance().open<FrmDos>();
    ScreenRegistry::instance().open<FrmUno>();
    ScreenRegistry::instance().closeAll();
    EXPECT_EQ(bitacora, QStringList({"Load Dos", "Load Uno", "Unload Dos", "Unload Uno"}));
    EXPECT_TRUE(ScreenRegistry::instance().openScreens().isEmpty());
}

TEST_F(Registro, OpenersByNameReachTheSameInstance)
{
    // A name without an opener gives false and opens nothing.
    EXPECT_FALSE(HayApertura("FrmUno"));
    EXPECT_FALSE(AbrirPantalla("FrmUno"));
    RegistrarPantalla<FrmUno>("FrmUno");
    EXPECT_TRUE(HayApertura("FrmUno"));
    EXPECT_TRUE(AbrirPantalla("FrmUno"));
    FrmUno* uno = ScreenRegistry::instance().find<FrmUno>();
    ASSERT_NE(uno, nullptr);
    // Opening by type finds the screen that was opened by name, so the two ways cannot produce a
    // duplicate.
    EXPECT_EQ(ScreenRegistry::instance().open<FrmUno>(), uno);
    EXPECT_TRUE(AbrirPantalla("FrmUno"));
    EXPECT_EQ(uno->loads, 1);
}

TEST(CenterForm, ChildTopIsATenthAndLeftIsNotRounded)
{
    ConServiciosGrabadora g;
    // The offscreen screen: 800 x 800 px = 12000 x 12000 twips.
    const QSize pantalla = QGuiApplication::primaryScreen()->size();
    // The positions below are worked out for this size and mean nothing on another.
    ASSERT_EQ(pantalla, QSize(800, 800));
    QMdiArea area;
    // Smaller than the screen on purpose in effect: centred in the area, the first window would
    // have Left (790 - 400) / 2 = 195 px, not the 200 px that the screen gives.
    area.resize(790, 590);
    area.show();
    struct { QSize px; QPoint esperado; } casos[] = {
        // Top (12000 - 6000)/2 = 3000 twips, x 0.1 = 300 twips = 20 px.
        {QSize(400, 400), QPoint(200, 20)},
        // (12000 - 6105)/2 = 2947.5 -> 2948, x 0.1 -> 295 twips, 19 px; Left 2445 twips = 163 px.
        {QSize(474, 407), QPoint(163, 19)},
    };
    for (auto c : casos) {
        auto* w = new QWidget;
        QMdiSubWindow* sub = area.addSubWindow(w);
        // Set on the child window itself, so the size counts its frame and title bar.
        sub->setFixedSize(c.px);
        sub->show();
        // Receives the inner widget, but it is the child window around it that moves.
        CenterForm(w);
        EXPECT_EQ(sub->pos(), c.esperado) << c.px.width() << "x" << c.px.height();
    }
    // A top-level window (the success notice) is centred without the tenth.
    QWidget aviso;
    aviso.setFixedSize(305, 87);  // 4575 x 1305 twips
    // In pixels, 5348 / 15 = 356.5 gives 356 and 3712.5 / 15 = 247.5 gives 247, the fraction being
    // cut. With the tenth, the top would have been 35.
    CenterForm(&aviso);
    // Top (12000 - 1305)/2 = 5347.5 -> 5348 twips; Left 3712.5 twips.
    EXPECT_EQ(aviso.pos(), QPoint(247, 356));
}
