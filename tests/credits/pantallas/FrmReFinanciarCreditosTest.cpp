/*
 * Exercises the refinancing screen through the screen registry and the main window. Two tests open
 * the form directly with no database behind it and look at its initial state and its texts; the
 * third goes through the menu action and the toolbar image, which needs the registered openings
 * and a test database. The registry is shared by the whole process, so each test closes the form
 * it opened. Closing does not destroy the form at once, which is why the tests without a main
 * window flush the deferred deletes themselves.
 */
#include "core/pantallas/AperturaPantallas.h"
#include "core/datos/Conexion.h"
#include "credits/FrmReFinanciarCreditos.h"
#include "credits/RegistroPantallasCreditos.h"
#include "platform/widgets/DropDownList.h"
#include "platform/widgets/GradientButton.h"
#include "platform/widgets/ReportListView.h"
#include "platform/widgets/Tag.h"
#include "platform/widgets/TextBox.h"
#include "tests/support/AperturaDesdeMenu.h"
#include "tests/support/BaseDatosDePrueba.h"
#include "tests/support/ServiciosGrabadora.h"
#include "tests/support/TextosEnteros.h"

#include <QAction>
#include <QGroupBox>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {
QString S(const char* t) { return QString::fromUtf8(t); }

// Keeps the order of the items, so comparing the result with a literal list checks wording, order
// and number together.
QStringList textos(const widgets::DropDownList* c)
{
    QStringList r;
    for (int i = 0; i < c->count(); ++i) r << c->itemText(i);
    return r;
}
}

TEST(PantallaRefinanciacion, AbreVaciaYDeshabilitadaSinTocarLaBaseYSoloSeCierra)
{
    // No connection at all: a screen that read or wrote anything would report it.
    ConServiciosGrabadora g;
    // The test means nothing with a connection left open by an earlier test, so it stops here in
    // that case.
    ASSERT_EQ(BaseDatos, nullptr);
    // The second pass shows that closing lets the registry build the form again with the same
    // defaults.
    for (int vez = 0; vez < 2; ++vez) {
        FrmReFinanciarCreditos* f = ScreenRegistry::instance().open<FrmReFinanciarCreditos>();
        ASSERT_NE(f, nullptr);
        for (QGroupBox* marco : {f->FrameCliente, f->FrameDeudas, f->FrameTasas, f->FrameNuevoPLan, f->FrameCuotas})
            EXPECT_FALSE(marco->isEnabled()) << marco->objectName().toStdString();
        for (widgets::GradientButton* b : {f->GGCommand2, f->GGCommand1, f->GGCmdSeleccionarCliente})
            EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
        EXPECT_TRUE(f->GGCmdCerrar->isEnabled());
        EXPECT_TRUE(f->TxtCliente->text().isEmpty());
        EXPECT_EQ(f->LvDeudas->rowCount(), 0);
        EXPECT_EQ(f->lvcuotas->rowCount(), 0);
        EXPECT_EQ(widgets::tag(f->LvDeudas), S("BORRAR"));
        // Both lists are already filled, but -1 means that nothing is chosen yet.
        EXPECT_EQ(f->ComboFormulas->listIndex(), -1);
        EXPECT_EQ(f->ComboDiasFinanciacion->listIndex(), -1);
        // The six formulas: no manual one here.
        EXPECT_EQ(textos(f->ComboFormulas),
                  QStringList({S("SISTEMA FRANCES"), S("METODO LINEAL"), S("METODO SIMPLE I"), S("METODO DIRECTO"),
                               S("METODO SIMPLE II"), S("AMORTIZACION AMERICANA")}));
        EXPECT_EQ(textos(f->ComboDiasFinanciacion),
                  QStringList({S("MENSUAL"), S("BIMESTRAL"), S("QUINCENAL"), S("SEMANAL"), S("DIARIO")}));
        f->GGCmdCerrar_Click();
        // Looked up before the deletes are flushed: the registry must forget the form on closing,
        // not on destruction.
        EXPECT_EQ(ScreenRegistry::instance().find<FrmReFinanciarCreditos>(), nullptr);
        // No event loop runs here, so a pending deleteLater would otherwise leave the closed form
        // alive into the next pass.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_TRUE(g.s.cajas.isEmpty());
}

TEST(MenuCreditos, LaEntradaYLaImagenDeRefinanciarAbrenLaMismaPantalla)
{
    ConServiciosGrabadora g;
    BaseDatosDePrueba base(BaseDatosDePrueba::ConDatos);
    // Clearing the openings before and after keeps this test independent of those registered by
    // others.
    QuitarAperturas();
    RegistrarPantallasCreditos();
    {
        MDIPrincipal m;
        m.show();
        m.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m));
        EXPECT_TRUE(m.RefinanciarCreditos->isEnabled());
        EXPECT_TRUE(m.Image7->isEnabled());
        ComprobarApertura(m, [&] { m.RefinanciarCreditos->trigger(); }, S("FrmReFinanciarCreditos"));
        ComprobarApertura(m, [&] { m.Image7->click(); }, S("FrmReFinanciarCreditos"));
        // Opened by one route and requested by the other without closing in between: the same
        // pointer and a single subwindow show that the open form is reused.
        m.RefinanciarCreditos->trigger();
        FrmReFinanciarCreditos* f = ScreenRegistry::instance().find<FrmReFinanciarCreditos>();
        m.Image7->click();
        EXPECT_EQ(ScreenRegistry::instance().find<FrmReFinanciarCreditos>(), f);
        EXPECT_EQ(m.area()->subWindowList().size(), 1);
        ScreenRegistry::instance().closeAll();
    }
    QuitarAperturas();
    EXPECT_TRUE(g.s.cajas.isEmpty());
}

TEST(PantallaRefinanciacion, CadaTextoSeLeeEntero)
{
    ConServiciosGrabadora g;
    FrmReFinanciarCreditos* f = ScreenRegistry::instance().open<FrmReFinanciarCreditos>();
    ASSERT_NE(f, nullptr);
    ComprobarTextosEnteros(f);
    ScreenRegistry::instance().closeAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
