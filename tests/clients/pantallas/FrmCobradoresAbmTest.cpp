/*
 * Opens the collectors screen without a database and checks the one collector it shows, its
 * commission settings and which controls respond. The list row is compared with the detail boxes,
 * so both must hold the same person. The screen is then closed through its own button handler, and
 * the registry must no longer find it.
 */
#include "clients/FrmCobradoresAbm.h"
#include "core/pantallas/ScreenRegistry.h"
#include "platform/widgets/GradientButton.h"
#include "platform/widgets/ReportListView.h"
#include "platform/widgets/TextBox.h"
#include "platform/widgets/UpDown.h"
#include "tests/support/ServiciosGrabadora.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {
QString S(const char* t) { return QString::fromUtf8(t); }
}

TEST(PantallaCobradores, ElCobradorDeMuestraConSuComisionYSoloCerrarHabilitado)
{
    // No database at all: the screen reads nothing.
    ConServiciosGrabadora g;
    FrmCobradoresAbm* f = ScreenRegistry::instance().open<FrmCobradoresAbm>();
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f->lv->rowCount(), 1);
    EXPECT_EQ(f->lv->cell(0, 0), S("1"));
    // The row joins box 1, a space and box 0, in that order.
    EXPECT_EQ(f->lv->cell(0, 1), f->txtDatos[1]->text() + u' ' + f->txtDatos[0]->text());
    EXPECT_EQ(f->lv->selectedIndex(), 0);
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(f->txtDatos[std::size_t(i)]->text().isEmpty()) << i;

    // The commission by amount is the one chosen; the percentage box is off.
    EXPECT_TRUE(f->CheckAplicarComision->isChecked());
    EXPECT_TRUE(f->OptionImporte->isChecked());
    EXPECT_FALSE(f->OptionPorcentaje->isChecked());
    EXPECT_EQ(f->txtDatos[5]->text(), S("1"));
    EXPECT_EQ(f->txtDatos[6]->text(), S("0"));
    // The amount box is locked against typing, a separate state from the percentage box, which is
    // disabled.
    EXPECT_TRUE(f->txtDatos[5]->locked());
    EXPECT_FALSE(f->txtDatos[6]->isEnabled());
    EXPECT_EQ(f->UpDown1->buddy(), f->txtDatos[5]);
    EXPECT_EQ(f->UpDown2->buddy(), f->txtDatos[6]);
    EXPECT_TRUE(f->CheckPredeterminada->isChecked());
    EXPECT_TRUE(f->CheckActivo->isChecked());

    EXPECT_FALSE(f->fmeDatos->isEnabled());
    for (widgets::GradientButton* b : {f->GGCommand2, f->GGCommand1, f->GGCommand3, f->GGCommand4})
        EXPECT_FALSE(b->isEnabled()) << b->text().toStdString();
    EXPECT_TRUE(f->GGCmdCerrar->isEnabled());
    EXPECT_TRUE(g.s.cajas.isEmpty());
    f->GGCmdCerrar_Click();
    EXPECT_EQ(ScreenRegistry::instance().find<FrmCobradoresAbm>(), nullptr);
    // Runs any deletion the close has deferred, since no event loop is running here to do it. The
    // pointer f must not be used after this.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
