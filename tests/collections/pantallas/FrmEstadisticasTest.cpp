/*
 * Checks the statistics screen's initial choices and how its chart type affects the sample image,
 * without a database. Each test opens the screen through ScreenRegistry, and the fixture closes
 * whatever remains open afterwards, so that no window or choice carries over to the next test.
 */
#include "collections/FrmEstadisticas.h"
#include "core/datos/Conexion.h"
#include "core/pantallas/ScreenRegistry.h"
#include "platform/widgets/DropDownList.h"
#include "platform/widgets/GradientButton.h"
#include "tests/support/ServiciosGrabadora.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <gtest/gtest.h>

namespace {
QString S(const char* t) { return QString::fromUtf8(t); }

struct PantallaEstadisticas : ::testing::Test {
    ConServiciosGrabadora g;
    // closeAll comes first and the deferred deletions are then delivered by hand, since no event
    // loop runs between tests.
    void TearDown() override
    {
        ScreenRegistry::instance().closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The order matches kPrimeros: chart type, statistic, colours and fill.
    static QStringList elegidos(const FrmEstadisticas* f)
    {
        return {f->Combo1->currentText(), f->ComboOpciones->currentText(), f->ComboColores->currentText(),
                f->ComboRelleno->currentText()};
    }
};
const QStringList kPrimeros = {S("Barra 3D"), S("Cantidad de creditos otorgados"), S("Predeterminado"), S("Liso")};
}

TEST_F(PantallaEstadisticas, CadaAperturaEligeLosPrimerosDeLasCuatroListas)
{
    ASSERT_EQ(BaseDatos, nullptr);  // it reads nothing
    FrmEstadisticas* f = ScreenRegistry::instance().open<FrmEstadisticas>();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(elegidos(f), kPrimeros);
    for (QWidget* w : std::initializer_list<QWidget*>{f->Combo1, f->ComboOpciones, f->ComboColores, f->ComboRelleno,
                                                      f->CheckIncluirBloqueados, f->CheckIncluirFinalizados,
                                                      f->GGCommand1, f->GGCommand2})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_TRUE(f->GGCmdCerrar->isEnabled());
    EXPECT_FALSE(f->Image2->isHidden());

    // Open again while open: the same window, its choices untouched.
    f->ComboRelleno->setListIndex(2);
    // The third fill was chosen just before, so a Load run a second time would show up here as a
    // return to Liso.
    EXPECT_EQ(ScreenRegistry::instance().open<FrmEstadisticas>(), f);
    EXPECT_EQ(f->ComboRelleno->currentText(), S("Granulado"));
    // Closed and opened anew: its Load chooses the first entries again.
    f->GGCmdCerrar_Click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The old window's deletion was delivered first, so f must be reassigned before it is used
    // again.
    f = ScreenRegistry::instance().open<FrmEstadisticas>();
    EXPECT_EQ(elegidos(f), kPrimeros);
    EXPECT_TRUE(g.s.cajas.isEmpty());
}

TEST_F(PantallaEstadisticas, LaBarraDosDMuestraLaImagenYLaTresDNoCambiaNada)
{
    FrmEstadisticas* f = ScreenRegistry::instance().open<FrmEstadisticas>();
    // The image starts out visible, so it is hidden by hand to make any action of the handler
    // noticeable. Index 0 must leave it hidden and index 1 must show it; it is hidden again before
    // going back to 0, otherwise that step could not tell doing nothing from showing it.
    f->Image2->setVisible(false);
    f->Combo1_Click();  // with "Barra 3D", as at Load
    // isHidden reports the widget's own flag, whereas isVisible would also depend on its parent
    // windows being shown.
    EXPECT_TRUE(f->Image2->isHidden());
    f->Combo1->setListIndex(1);
    EXPECT_FALSE(f->Image2->isHidden());
    f->Image2->setVisible(false);
    f->Combo1->setListIndex(0);
    EXPECT_TRUE(f->Image2->isHidden());
    f->Combo1->setListIndex(1);
    EXPECT_FALSE(f->Image2->isHidden());
}
