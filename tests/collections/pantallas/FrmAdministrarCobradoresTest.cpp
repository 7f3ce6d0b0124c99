/*
 * Opens the collectors' commission screen with no database connected and checks that it offers
 * only its date pickers and the close button. It then closes the screen and checks that it left
 * the registry without raising a message box.
 */
#include "collections/FrmAdministrarCobradores.h"
#include "core/datos/Conexion.h"
#include "core/pantallas/ScreenRegistry.h"
#include "platform/widgets/DatePicker.h"
#include "platform/widgets/DropDownList.h"
#include "platform/widgets/GradientButton.h"
#include "platform/widgets/ReportListView.h"
#include "tests/support/ServiciosGrabadora.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <gtest/gtest.h>

TEST(PantallaComisiones, AbreConSusControlesDeshabilitadosSinTocarLaBaseYSoloSeCierra)
{
    ConServiciosGrabadora g;
    // Checked before opening: with a null connection, a screen that opens cleanly and empty cannot
    // have read its lists from a database.
    ASSERT_EQ(BaseDatos, nullptr);
    FrmAdministrarCobradores* f = ScreenRegistry::instance().open<FrmAdministrarCobradores>();
    ASSERT_NE(f, nullptr);
    // The object name is added to each failure, since the loop would otherwise not tell which
    // control was enabled.
    for (QWidget* w : std::initializer_list<QWidget*>{f->CheckCobrador, f->ComboCobradores, f->CheckLiquidadas, f->GGCmdVer,
                                                      f->Frame5, f->GGCommand3, f->GGCmdGrabar, f->GGCommand2})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    // Inside the disabled frame, so none of them can be used either.
    for (QWidget* w : std::initializer_list<QWidget*>{f->LvCuotas, f->GGCommand1, f->GGCommand4, f->GGCommand5,
                                                      f->GGCommand6})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_TRUE(f->DTPicker1->isEnabled());
    EXPECT_TRUE(f->DTPicker2->isEnabled());
    EXPECT_TRUE(f->GGCmdCerrar->isEnabled());
    EXPECT_EQ(f->ComboCobradores->count(), 0);
    EXPECT_EQ(f->LvCuotas->rowCount(), 0);
    EXPECT_TRUE(f->LvCuotas->checkBoxes());
    EXPECT_EQ(f->LvCuotas->columnCount(), 6);
    f->GGCmdCerrar_Click();
    EXPECT_EQ(ScreenRegistry::instance().find<FrmAdministrarCobradores>(), nullptr);
    // No event loop runs in this test, so pending deferred deletions are delivered by hand. Boxes
    // raised during destruction would then be counted below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(g.s.cajas.isEmpty());
}
