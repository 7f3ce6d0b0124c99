/*
 * Checks the holidays screen: its one row, the detail filled from that row, and the reload of the
 * global options when it opens. The fixture starts from a database with data already in it, and
 * one test changes the default locale to show that the date does not depend on it. Because the
 * locale and the options are shared by the whole process, the fixture puts both back after each
 * test.
 */
#include "clients/FrmFeriadosAbm.h"
#include "core/datos/Opciones.h"
#include "core/pantallas/ScreenRegistry.h"
#include "platform/widgets/DatePicker.h"
#include "platform/widgets/GradientButton.h"
#include "platform/widgets/ReportListView.h"
#include "platform/widgets/TextBox.h"
#include "tests/support/BaseDatosDePrueba.h"
#include "tests/support/ServiciosGrabadora.h"

#include <QGroupBox>
#include <QLocale>
#include <QTest>
#include <gtest/gtest.h>

namespace {
QString S(const char* t) { return QString::fromUtf8(t); }

struct PantallaFeriados : ::testing::Test {
    ConServiciosGrabadora g;
    BaseDatosDePrueba base{BaseDatosDePrueba::ConDatos};
    // Built with the test object, so it holds the default locale from before a test changes it.
    QLocale antes;
    void TearDown() override
    {
        // The screens are closed and their deferred deletions run first, while the database and
        // the recorder still exist; members are destroyed after TearDown.
        ScreenRegistry::instance().closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QLocale::setDefault(antes);
        OpcionesSistema = TOpcionesSistema{};
    }
};
}

TEST_F(PantallaFeriados, ElFeriadoFijoSeLeeDiaMesAnioConCualquierConfiguracion)
{
    // Month first in the system's settings must not turn it into an invalid or another date.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    FrmFeriadosAbm* f = ScreenRegistry::instance().open<FrmFeriadosAbm>();
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f->lv->rowCount(), 1);
    EXPECT_EQ(QStringList({f->lv->cell(0, 0), f->lv->cell(0, 1), f->lv->cell(0, 2)}),
              QStringList({S("1"), S("25/12/2013"), S("NAVIDAD")}));
    EXPECT_EQ(f->DTPicker1->value(), QDate(2013, 12, 25));
    EXPECT_EQ(f->TxtDescripcion->text(), S("NAVIDAD"));

    // A click on the row shows it again; the detail cannot be edited.
    f->DTPicker1->setValue(QDate(2020, 1, 1));
    f->TxtDescripcion->setText(S("OTRO"));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f->window()));
    QTest::mouseClick(f->lv->viewport(), Qt::LeftButton, {}, f->lv->visualItemRect(f->lv->row(0)).center());
    EXPECT_EQ(f->DTPicker1->value(), QDate(2013, 12, 25));
    EXPECT_EQ(f->TxtDescripcion->text(), S("NAVIDAD"));
    EXPECT_FALSE(f->fmeDatos->isEnabled());
    for (widgets::GradientButton* b : {f->GGCommand2, f->GGCommand4, f->GGCommand1, f->GGCommand3})
        EXPECT_FALSE(b->isEnabled()) << b->text().toStdString();
    EXPECT_TRUE(f->GGCmdCerrar->isEnabled());
    EXPECT_TRUE(g.s.cajas.isEmpty());
}

TEST_F(PantallaFeriados, AlAbrirReleeLasOpciones)
{
    // This value exists only in memory and the next line changes only the table, so finding
    // PRESTAMOS DEL NORTE afterwards means that opening the screen read the options again.
    OpcionesSistema.empresa = S("SIN LEER");
    base.ejecutar(S("UPDATE configuracion SET empresa = 'PRESTAMOS DEL NORTE'"));
    ScreenRegistry::instance().open<FrmFeriadosAbm>();
    EXPECT_EQ(OpcionesSistema.empresa, S("PRESTAMOS DEL NORTE"));
    EXPECT_TRUE(g.s.cajas.isEmpty());
}
