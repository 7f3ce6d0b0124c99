// The main window with the program's real registration: every menu entry and toolbar image that
// names a screen opens that one screen, once, centred, and its close button closes it. Only the two
// entries that have no screen at all stay off.

#include "tests/app/ProgramaDePrueba.h"
#include "tests/support/AperturaDesdeMenu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>

// Runs the registered program behind one main window and checks it in three passes: the enabled
// state of menu entries and toolbar buttons, a trigger for each listed menu entry, then a mouse
// click on each listed toolbar image. Both tables pair a pointer to a member of the window with
// the object name of the screen expected, and ComprobarApertura gets the window, the gesture and
// that name. The inner block destroys the window before the program object, whose destructor
// withdraws the registrations the window relies on.
TEST(MenuCompleto, CadaEntradaEImagenAbreSuPantallaYNingunaQuedaApagada)
{
    ProgramaDePrueba programa;
    auto& g = programa.g;
    {
        MDIPrincipal m;
        m.show();
        m.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m));

        // Every entry is on, except the two the main window keeps without a screen.
        for (QAction* menu : m.menuBar()->actions())
            for (QAction* a : menu->menu()->actions()) {
                // The two exceptions are told apart by pointer, not by caption. The check works
                // both ways: for mmorosidad sinPantalla is true, so finding it enabled fails too.
                const bool sinPantalla = a == m.mcobrarcuotasind || a == m.mmorosidad;
                EXPECT_EQ(a->isEnabled(), !sinPantalla) << a->text().toStdString();
            }
        for (QToolButton* b : m.PictureToolBar->findChildren<QToolButton*>())
            EXPECT_TRUE(b->isEnabled()) << b->toolTip().toStdString();

        struct Entrada {
            // A pointer to member names the entry without needing a window; it is joined to m only
            // inside the loop.
            QAction* MDIPrincipal::*entrada;
            const char* pantalla;
        };
        const Entrada entradas[] = {
            {&MDIPrincipal::Opciones, "FrmOpciones"},
            {&MDIPrincipal::Backup, "FrmBackup"},
            {&MDIPrincipal::mtiposusuarios, "FrmTiposUsuariosAbm"},
            {&MDIPrincipal::AbmClientes, "FrmClientesAbm"},
            {&MDIPrincipal::AbmLocalidades, "FrmLocalidadesAbm"},
            {&MDIPrincipal::mcobradores, "FrmCobradoresAbm"},
            {&MDIPrincipal::AbmFeriados, "FrmFeriadosAbm"},
            {&MDIPrincipal::RegistrarCreditos, "FrmRegistrarCreditos"},
            {&MDIPrincipal::ConsultarCreditos, "FrmConsultarCreditos"},
            {&MDIPrincipal::mmasiva, "FrmCobrosMasivos"},
            {&MDIPrincipal::mingresos, "FrmConsultarIngresos"},
            {&MDIPrincipal::madmcobradores, "FrmAdministrarCobradores"},
            {&MDIPrincipal::RefinanciarCreditos, "FrmReFinanciarCreditos"},
            {&MDIPrincipal::ConsultarDeudores, "FrmCreditosConsultarDeudores2"},
            {&MDIPrincipal::mestadisticas, "FrmEstadisticas"},
            {&MDIPrincipal::AcercaDe, "FrmAcercaDe"},
        };
        for (const Entrada& e : entradas) {
            QAction* a = m.*e.entrada;
            // The lambda holds the action's pointer by value, so the gesture runs when
            // ComprobarApertura calls it, not here.
            ComprobarApertura(m, [a] { a->trigger(); }, QString::fromLatin1(e.pantalla));
        }

        struct Imagen {
            QToolButton* MDIPrincipal::*imagen;
            const char* pantalla;
        };
        // These nine screens also appear in the menu table, so each is opened a second time here,
        // after its first opening was closed.
        const Imagen imagenes[] = {
            {&MDIPrincipal::Image1, "FrmOpciones"},
            {&MDIPrincipal::Image2, "FrmClientesAbm"},
            {&MDIPrincipal::Image3, "FrmRegistrarCreditos"},
            {&MDIPrincipal::Image4, "FrmConsultarCreditos"},
            {&MDIPrincipal::Image8, "FrmCobrosMasivos"},
            {&MDIPrincipal::Image6, "FrmCreditosConsultarDeudores2"},
            {&MDIPrincipal::Image7, "FrmReFinanciarCreditos"},
            {&MDIPrincipal::Image11, "FrmConsultarIngresos"},
            {&MDIPrincipal::Image9, "FrmEstadisticas"},
        };
        for (const Imagen& i : imagenes) {
            QToolButton* b = m.*i.imagen;
            ComprobarApertura(m, [b] { QTest::mouseClick(b, Qt::LeftButton); }, QString::fromLatin1(i.pantalla));
        }
        // Checked once after both passes, so a box recorded during any opening fails the test,
        // with the recorded errors as the message.
        EXPECT_TRUE(g.s.cajas.isEmpty()) << g.s.errores().join(u'\n').toStdString();
        // Screens still open are closed while their main window exists; m is destroyed at the next
        // brace.
        ScreenRegistry::instance().closeAll();
    }
}
