/*
 * Drives the user types window through its widgets and checks what each row of lvUsuarios does to
 * the name, the type and the permission boxes, and that the form is disabled for editing. The
 * fixture opens the window through ScreenRegistry, clic() sends a mouse click to a row and
 * sinMarcar() reads the unticked boxes back as a set of object names, which the first test
 * compares with the sets below. A profile may leave some boxes alone, so the expected set depends
 * on the rows clicked before.
 */
#include "clients/FrmTiposUsuariosAbm.h"
#include "core/pantallas/ScreenRegistry.h"
#include "platform/widgets/DropDownList.h"
#include "platform/widgets/GradientButton.h"
#include "platform/widgets/ReportListView.h"
#include "platform/widgets/TextBox.h"
#include "tests/support/ServiciosGrabadora.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>
#include <set>

namespace {
QString S(const char* t) { return QString::fromUtf8(t); }

struct PantallaUsuarios : ::testing::Test {
    ConServiciosGrabadora g;
    FrmTiposUsuariosAbm* f = nullptr;
    void SetUp() override { f = ScreenRegistry::instance().open<FrmTiposUsuariosAbm>(); }
    void TearDown() override
    {
        ScreenRegistry::instance().closeAll();
        // Deletions posted with deleteLater need an event loop, and none runs between tests.
        // Sending them here ends the windows while g still exists.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // A failed ASSERT leaves this helper only; the calling test goes on with its own checks.
    void clic(int fila)
    {
        // Rows have their places only once the window is laid out and shown.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f->window()));
        // Item rectangles are in viewport coordinates, so the click has to go to the viewport and
        // not to the list itself.
        QTest::mouseClick(f->lvUsuarios->viewport(), Qt::LeftButton, {},
                          f->lvUsuarios->visualItemRect(f->lvUsuarios->row(fila)).center());
    }
    // The permission boxes that are not ticked.
    std::set<std::string> sinMarcar() const
    {
        std::set<std::string> r;
        // Boxes are told apart by objectName alone, so two boxes sharing a name would count as
        // one.
        for (QCheckBox* c : f->fmeDatos->findChildren<QCheckBox*>())
            if (!c->isChecked()) r.insert(c->objectName().toStdString());
        return r;
    }
};

// Empty because the administrator's row leaves no box unticked.
const std::set<std::string> kTodas = {};
// Unticked by CAJEROS: everything but collecting, cancelling, credit queries, installment prints and
// the three boxes no profile touches.
const std::set<std::string> kCajeros = {
    "CheckActualizaOpciones", "CheckEfectuaBackup", "Check1", "Check2", "Check4", "CheckAdmClientes", "Check8",
    "CheckAdmCreditos", "CheckRegistra", "Check7", "Check9", "CheckRefinancia", "CheckAdmCobradores",
    "CheckConsultaDeudores", "Check11", "CheckEmiteCartaReclamo", "Check5", "CheckEmiteLibreDeuda", "CheckExporta",
    "Check3"};
// Unticked by SECRETARIAS; the four "same" boxes keep what the row before left.
const std::set<std::string> kSecretarias = {"Check8", "CheckAdmCreditos", "CheckRegistra", "Check7", "Check9",
                                            "CheckRefinancia", "CheckCobra", "CheckAnula", "CheckAdmCobradores",
                                            "CheckEmiteLibreDeuda"};
// The first set comes by value, so the constant passed in is not changed.
std::set<std::string> mas(std::set<std::string> a, const std::set<std::string>& b)
{
    a.insert(b.begin(), b.end());
    return a;
}
// CAJEROS unticks these four and SECRETARIAS does not touch them: 10 boxes are unticked after the
// administrator's row, 14 after CAJEROS.
const std::set<std::string> kIguales = {"Check1", "Check2", "Check4", "Check3"};
}

TEST_F(PantallaUsuarios, CadaFilaAplicaSuPerfil)
{
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f->lvUsuarios->rowCount(), 3);
    EXPECT_EQ(QStringList({f->lvUsuarios->cell(0, 1), f->lvUsuarios->cell(1, 1), f->lvUsuarios->cell(2, 1)}),
              QStringList({S("ADMINISTRADOR"), S("CAJEROS"), S("SECRETARIAS")}));
    // A box ticked by every profile would never show up in the sets, so the count is what notices
    // a new one.
    EXPECT_EQ(f->fmeDatos->findChildren<QCheckBox*>().size(), 27);

    struct Caso {
        const char* paso;
        std::vector<int> clics;
        std::set<std::string> sinMarcar;
        const char* tipo;
    };
    const Caso casos[] = {
        {"al abrir", {}, kTodas, "USUARIO ADMINISTRADOR"},
        {"cajeros", {1}, kCajeros, "USUARIO COMUN"},
        {"secretarias tras cajeros", {1, 2}, mas(kSecretarias, kIguales), "USUARIO COMUN"},
        {"administrador de nuevo", {1, 2, 0}, kTodas, "USUARIO ADMINISTRADOR"},
        {"secretarias tras administrador", {0, 2}, kSecretarias, "USUARIO COMUN"},
        {"cajeros dos veces", {1, 1}, kCajeros, "USUARIO COMUN"},
    };
    for (const Caso& c : casos) {
        // Each case starts from a new window, since boxes left by the previous case would change
        // the result.
        ScreenRegistry::instance().closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        f = ScreenRegistry::instance().open<FrmTiposUsuariosAbm>();
        for (int fila : c.clics) clic(fila);
        // Without clicks the window is expected to show row 0.
        const int ultima = c.clics.empty() ? 0 : c.clics.back();
        EXPECT_EQ(f->TxtNombre->text(), f->lvUsuarios->cell(ultima, 1)) << c.paso;
        EXPECT_EQ(sinMarcar(), c.sinMarcar) << c.paso;
        EXPECT_EQ(f->ComboTipoUsuario->currentText(), S(c.tipo)) << c.paso;
        // No password exists: both boxes show the placeholder, whatever the row.
        EXPECT_EQ(f->TxtClave->text(), S("********")) << c.paso;
        EXPECT_EQ(f->TxtClave2->text(), S("********")) << c.paso;
    }
    EXPECT_TRUE(g.s.cajas.isEmpty());
}

TEST_F(PantallaUsuarios, TodoDeshabilitadoYAvisaQueLosPermisosNoSeAplican)
{
    EXPECT_FALSE(f->Frame2->isEnabled());
    EXPECT_FALSE(f->fmeDatos->isEnabled());
    EXPECT_FALSE(f->ComboTipoUsuario->isEnabled());
    for (widgets::TextBox* t : {f->TxtNombre, f->TxtClave, f->TxtClave2}) EXPECT_TRUE(t->locked());
    // Hidden, yet still among the 27 boxes, because findChildren also returns hidden children.
    EXPECT_TRUE(f->Check3->isHidden());
    for (widgets::GradientButton* b : {f->GGCommand1, f->GGCommand2, f->GGCommand3, f->GGCommand4})
        EXPECT_FALSE(b->isEnabled()) << b->text().toStdString();
    EXPECT_TRUE(f->GGCmdCerrar->isEnabled());
    // isVisibleTo tells whether the label would show along with the form, whatever the state of
    // the window on screen.
    EXPECT_TRUE(f->LabelAviso->isVisibleTo(f));
    EXPECT_TRUE(f->LabelAviso->text().contains(S("no se aplican")));
    // It fits on its one line.
    EXPECT_LE(f->LabelAviso->fontMetrics().horizontalAdvance(f->LabelAviso->text()), f->LabelAviso->width());
}
