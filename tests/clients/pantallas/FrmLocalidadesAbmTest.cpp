/*
 * Drives the cities screen as a user would: opens it through the registry, clicks rows and
 * compares the list and the detail boxes with the table. The tests change the table behind an open
 * screen to show that a click reads the city again, and that the detail stays as it was when the
 * city is gone. A missing connection during opening must leave one error and a screen that can
 * still be closed. The message recorder, the database and the clean-up are shared through the
 * fixture.
 */
#include "clients/FrmLocalidadesAbm.h"
#include "core/datos/Conexion.h"
#include "core/pantallas/ScreenRegistry.h"
#include "platform/widgets/BackColor.h"
#include "platform/widgets/Colors.h"
#include "platform/widgets/GradientButton.h"
#include "platform/widgets/ReportListView.h"
#include "platform/widgets/TextBox.h"
#include "tests/support/BaseDatosDePrueba.h"
#include "tests/support/ServiciosGrabadora.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QTest>
#include <gtest/gtest.h>

namespace {
QString S(const char* t) { return QString::fromUtf8(t); }

struct PantallaLocalidades : ::testing::Test {
    ConServiciosGrabadora g;
    BaseDatosDePrueba base;

    // Screens are destroyed here, not just closed, so none is left holding on to the database when
    // the fixture's members go.
    void TearDown() override
    {
        ScreenRegistry::instance().closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // A null pointer stores a column without data, while "" stores an empty text.
    void ciudad(int id, const char* nombre, const char* cp, const char* provincia, bool predeterminada = false)
    {
        base.insertar(S("localidades"), {{S("IDlocalidad"), id},
                                          {S("nombre"), S(nombre)},
                                          {S("Codigopostal"), cp ? dao::Value(S(cp)) : dao::Value()},
                                          {S("provincia"), provincia ? dao::Value(S(provincia)) : dao::Value()},
                                          {S("predeterminada"), predeterminada}});
    }
    // The rectangle of a row is given in viewport coordinates, so the click is sent to the
    // viewport and not to the list itself. A failed ASSERT in here leaves this helper only; the
    // calling test goes on.
    static void clic(widgets::ReportListView* lv, int fila)
    {
        // Rows have their places only once the window is laid out and shown.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(lv->window()));
        QTest::mouseClick(lv->viewport(), Qt::LeftButton, {}, lv->visualItemRect(lv->row(fila)).center());
    }
    // Joins the four detail controls in one list so that a test compares them at once; the check
    // box becomes "predeterminada" or "-".
    static QStringList detalle(const FrmLocalidadesAbm* f)
    {
        return {f->TxtCiudad->text(), f->TxtCp->text(), f->TxtProvincia->text(),
                f->CheckPredeterminada->isChecked() ? S("predeterminada") : S("-")};
    }
};
}

TEST_F(PantallaLocalidades, AbreConLasCiudadesPorNombreYLaPrimeraEnElDetalle)
{
    ciudad(7, "ÑORQUINCO", "8415", "RIO NEGRO");
    ciudad(12, "neuquen", "8300", "NEUQUEN", true);
    ciudad(3, "ÁVILA", nullptr, nullptr);
    FrmLocalidadesAbm* f = ScreenRegistry::instance().open<FrmLocalidadesAbm>();
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f->lvlocalidad->rowCount(), 3);
    const QStringList ids = {f->lvlocalidad->cell(0, 0), f->lvlocalidad->cell(1, 0), f->lvlocalidad->cell(2, 0)};
    const QStringList nombres = {f->lvlocalidad->cell(0, 1), f->lvlocalidad->cell(1, 1), f->lvlocalidad->cell(2, 1)};
    // Ids are shown with four digits, 3 as "0003", and follow the order of the names, not their
    // own: 3, 12, 7. Ávila comes first despite its accent, and the lower case of neuquen does not
    // send it after ÑORQUINCO.
    EXPECT_EQ(ids, QStringList({S("0003"), S("0012"), S("0007")}));
    EXPECT_EQ(nombres, QStringList({S("ÁVILA"), S("neuquen"), S("ÑORQUINCO")}));
    EXPECT_EQ(f->lvlocalidad->selectedIndex(), 0);
    // A city without postcode or province shows empty boxes.
    EXPECT_EQ(detalle(f), QStringList({S("ÁVILA"), S(""), S(""), S("-")}));

    // Browse mode: the detail cannot be edited and only the close button works.
    EXPECT_EQ(f->ModoAbm, S("C"));
    EXPECT_FALSE(f->fmeDatos->isEnabled());
    EXPECT_TRUE(f->lvlocalidad->isEnabled());
    for (widgets::GradientButton* b : {f->GGCmdNuevo, f->GGCmdModificar, f->GGCmdBorrar, f->GGCmdGrabar}) {
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
        // The gradient is a state apart from being enabled, and these four buttons must have both
        // off.
        EXPECT_FALSE(b->gradientOn()) << b->objectName().toStdString();
    }
    EXPECT_TRUE(f->GGCmdCerrar->isEnabled());
    EXPECT_EQ(f->GGCmdCerrar->text(), S("Cerrar pantalla"));
    for (widgets::TextBox* t : {f->TxtCiudad, f->TxtCp, f->TxtProvincia})
        EXPECT_EQ(widgets::backColor(t), QColor(widgets::colors::LightCyan));
    EXPECT_TRUE(g.s.cajas.isEmpty());
}

TEST_F(PantallaLocalidades, UnClicEnUnaFilaLeeEsaCiudadDeNuevo)
{
    ciudad(1, "NORVENTO", "", "", true);
    ciudad(2, "BUENOS AIRES", "1000", "BUENOS AIRES");
    FrmLocalidadesAbm* f = ScreenRegistry::instance().open<FrmLocalidadesAbm>();
    ASSERT_EQ(f->lvlocalidad->rowCount(), 2);
    // The list is ordered by name, so row 1 is NORVENTO, inserted first, and row 0 is BUENOS
    // AIRES. Row 0 is the one shown on opening, which is why the other is clicked first: both
    // clicks then have to change the detail.
    clic(f->lvlocalidad, 1);
    EXPECT_EQ(detalle(f), QStringList({S("NORVENTO"), S(""), S(""), S("predeterminada")}));
    clic(f->lvlocalidad, 0);
    EXPECT_EQ(detalle(f), QStringList({S("BUENOS AIRES"), S("1000"), S("BUENOS AIRES"), S("-")}));
    // The row already shown is read again from the table, not from what the boxes hold.
    base.ejecutar(S("UPDATE localidades SET Codigopostal = 'C1000' WHERE IDlocalidad = 2"));
    // Row 0 is already selected, so a screen that reacted only to a change of selection would keep
    // showing 1000.
    clic(f->lvlocalidad, 0);
    EXPECT_EQ(f->TxtCp->text(), S("C1000"));
    EXPECT_TRUE(g.s.cajas.isEmpty());
}

TEST_F(PantallaLocalidades, UnaCiudadQueYaNoEstaDejaElDetalleComoEstaba)
{
    ciudad(1, "SALTA", "4400", "SALTA");
    ciudad(2, "TARTAGAL", "4560", "SALTA");
    FrmLocalidadesAbm* f = ScreenRegistry::instance().open<FrmLocalidadesAbm>();
    // Deleted after the screen has loaded, so the list still has the row to click although the
    // table no longer has the city.
    base.ejecutar(S("DELETE FROM localidades WHERE IDlocalidad = 2"));
    clic(f->lvlocalidad, 1);
    // SALTA, read on opening, stays in the boxes: they are neither emptied nor filled with the
    // name from the clicked row.
    EXPECT_EQ(detalle(f), QStringList({S("SALTA"), S("4400"), S("SALTA"), S("-")}));
    EXPECT_TRUE(g.s.cajas.isEmpty());
}

TEST_F(PantallaLocalidades, SinCiudadesLaListaYElDetalleQuedanVacios)
{
    FrmLocalidadesAbm* f = ScreenRegistry::instance().open<FrmLocalidadesAbm>();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->lvlocalidad->rowCount(), 0);
    // With no first row to show, the boxes stay empty and the check box clear, and opening raises
    // no message.
    EXPECT_EQ(detalle(f), QStringList({S(""), S(""), S(""), S("-")}));
    EXPECT_TRUE(g.s.cajas.isEmpty());
}

TEST_F(PantallaLocalidades, UnaListaQueNoSePuedeLeerSeInformaUnaVezYLaPantallaQuedaAbierta)
{
    ciudad(1, "SALTA", "4400", "SALTA");
    dao::Database* abierta = BaseDatos;
    // The connection is missing only while the screen opens. It is put back before the first
    // ASSERT, which could otherwise end the test with the global pointer still null.
    BaseDatos = nullptr;
    FrmLocalidadesAbm* f = ScreenRegistry::instance().open<FrmLocalidadesAbm>();
    BaseDatos = abierta;
    ASSERT_NE(f, nullptr);
    // One error in all: the list that failed is reported, and no second message comes from the
    // detail.
    ASSERT_EQ(g.s.errores().size(), 1);
    EXPECT_TRUE(g.s.errores().first().startsWith(S("ORIGEN: Error cargando la lista de localidades.")));
    EXPECT_EQ(f->lvlocalidad->rowCount(), 0);
    EXPECT_FALSE(f->fmeDatos->isEnabled());
    EXPECT_TRUE(f->GGCmdCerrar->isEnabled());
}
