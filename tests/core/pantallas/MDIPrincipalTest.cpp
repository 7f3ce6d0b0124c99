#include "core/datos/Conexion.h"
#include "core/pantallas/AperturaPantallas.h"
#include "core/pantallas/FrmAcercaDe.h"
#include "core/pantallas/MDIPrincipal.h"
#include "core/pantallas/ScreenRegistry.h"
#include "platform/widgets/GradientButton.h"
#include "platform/widgets/TextBox.h"
#include "platform/widgets/Twips.h"
#include "tests/support/BaseDatosDePrueba.h"
#include "tests/support/ServiciosGrabadora.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {
// Kept outside the screens, because it is read after they have been closed.
QStringList bitacora;

// Stand-ins for screens of other subsystems.
template <int N>
class FrmFalsa : public Screen {
public:
    // Stays at 1 when a second request reaches the open screen instead of loading it again.
    int loads = 0;
    widgets::TextBox* TxtCampo = make<widgets::TextBox>("TxtCampo", nullptr);
    FrmFalsa() { setSizeTw(6000, 3000); }
    void load() override { ++loads; }

protected:
    void unload() override { bitacora << QStringLiteral("Unload %1 base %2").arg(N).arg(BaseDatos ? "abierta" : "cerrada"); }
};
using FrmCobrosMasivos = FrmFalsa<1>;
using FrmOpciones = FrmFalsa<2>;

struct Principal : ::testing::Test {
    ConServiciosGrabadora g;
    std::unique_ptr<MDIPrincipal> m;
    void SetUp() override
    {
        bitacora.clear();
        QuitarAperturas();
    }
    void TearDown() override
    {
        // The screens live in the main window's area, so they are unloaded while that window still
        // exists.
        ScreenRegistry::instance().closeAll();
        m.reset();
        QuitarAperturas();
    }
    // Not part of SetUp, so that a test can register screens or prepare the program folder before
    // the window is built.
    void crear()
    {
        m = std::make_unique<MDIPrincipal>();
        m->show();
        m->activateWindow();
        // Keyboard focus and shortcuts need an active window, and the window system may grant that
        // only some time after the request.
        ASSERT_TRUE(QTest::qWaitForWindowActive(m.get()));
    }
    // Lists the entries in menu order, hidden and disabled ones included; a separator would show
    // up as an empty text.
    QStringList titulos(QMenu* menu) const
    {
        QStringList r;
        for (QAction* a : menu->actions()) r << a->text();
        return r;
    }
};
}

TEST_F(Principal, MenusToolbarAndCaptionAsDesigned)
{
    crear();
    EXPECT_EQ(m->windowTitle(), "Fiduna 2015 Software para gestion de Creditos Personales");
    EXPECT_FALSE(m->Panel1->text().isEmpty());
    QStringList menus;
    for (QAction* a : m->menuBar()->actions()) menus << a->text();
    EXPECT_EQ(menus, QStringList({"Archivo", "Actualizaciones", "Operaciones", "Estadisticas", "Ayuda (F1)"}));
    EXPECT_EQ(titulos(m->files), QStringList({"Configurar opciones", "Copia de seguridad de la base de datos (Backup)",
                                              "Usuarios", "Salir de Fiduna"}));
    EXPECT_EQ(titulos(m->actualiz),
              QStringList({"Clientes", "Ciudades", "Cobradores", "Dias no habiles para vencimiento de cuotas (feriados)"}));
    EXPECT_EQ(titulos(m->moperaciones),
              QStringList({"Agregar nuevos creditos", "Consultar creditos / Imprimir cuotas",
                           "Cobrar cuotas individualmente", "Cobrar cuotas", "Consultar cobros realizados entre dos fechas",
                           "Pagar comisiones a cobradores", "Refinanciar y renovar creditos", "Consultar deudores"}));
    EXPECT_EQ(titulos(m->menuestadisticas), QStringList({"Graficos estadisticos", "Calcular indice de morosidad"}));
    EXPECT_EQ(titulos(m->mayuda), QStringList({"Acerca de Fiduna", "Manual de ayuda"}));
    EXPECT_EQ(m->Opciones->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
    // This entry is hidden as well as disabled, though its text is in the list above. The next
    // one, mmorosidad, is shown but cannot be chosen.
    EXPECT_FALSE(m->mcobrarcuotasind->isVisible());
    EXPECT_FALSE(m->mcobrarcuotasind->isEnabled());
    EXPECT_TRUE(m->mmorosidad->isVisible());
    EXPECT_FALSE(m->mmorosidad->isEnabled());

    // In order from left to right, which is not the order of the image numbers: Image8 comes after
    // Image4, and Image5 is last. The positions are in twips, 15 to a pixel, so 120 is 8 px and
    // 840 is 56 px.
    struct { QToolButton* img; const char* ayuda; int left; } barra[] = {
        {m->Image1, "Configurar opciones de Fiduna", 120}, {m->Image2, "Registrar datos de clientes", 840},
        {m->Image3, "Agregar nuevos creditos", 1560}, {m->Image4, "Consultar e imprimir creditos y cuotas", 2370},
        {m->Image8, "Cobrar cuotas", 3120}, {m->Image6, "Consultar deudores de cuotas vencidas", 3840},
        {m->Image7, "Refinanciar creditos", 4560}, {m->Image11, "Consultar cobros registrados entre dos fechas", 5280},
        {m->Image9, "Graficos estadisticos de creditos", 6000}, {m->Image5, "Manual de ayuda de Fiduna", 6720},
    };
    // Below any position in the table, so the first image passes the left-to-right check too.
    int anterior = -1;
    for (auto b : barra) {
        EXPECT_EQ(b.img->toolTip(), b.ayuda);
        EXPECT_EQ(b.img->x(), widgets::twips(b.left)) << b.ayuda;
        EXPECT_GT(b.img->x(), anterior);
        anterior = b.img->x();
    }
    EXPECT_EQ(m->PictureToolBar->height(), widgets::twips(945));
    EXPECT_FALSE(m->PictureToolBar->isMovable());
}

TEST_F(Principal, EntriesWithoutTheirScreenStayDisabledUntilItLands)
{
    crear();
    EXPECT_FALSE(m->mmasiva->isEnabled());
    EXPECT_FALSE(m->Image8->isEnabled());
    EXPECT_TRUE(m->AcercaDe->isEnabled());
    EXPECT_TRUE(m->mayudax->isEnabled());
    EXPECT_TRUE(m->Image5->isEnabled());
    m->mmasiva->trigger();  // disabled: nothing opens
    EXPECT_TRUE(m->area()->subWindowList().isEmpty());

    // Registered after the window was built: the entries must follow at once, without a new
    // window.
    RegistrarPantalla<FrmCobrosMasivos>("FrmCobrosMasivos");
    EXPECT_TRUE(m->mmasiva->isEnabled());
    EXPECT_TRUE(m->Image8->isEnabled());
    // Registering one screen enables its own entries and leaves those of the others alone.
    EXPECT_FALSE(m->AbmClientes->isEnabled());
}

TEST_F(Principal, ToolbarImageAndMenuEntryReachTheOneScreen)
{
    RegistrarPantalla<FrmCobrosMasivos>("FrmCobrosMasivos");
    crear();
    QTest::mouseClick(m->Image8, Qt::LeftButton);
    auto* cobros = ScreenRegistry::instance().find<FrmCobrosMasivos>();
    ASSERT_NE(cobros, nullptr);
    // Moved off its place, so that the second request has something to put right.
    cobros->subWindow()->move(3, 3);
    // The second route must bring back the screen the image opened: same pointer, one load and one
    // child window.
    m->mmasiva->trigger();
    EXPECT_EQ(ScreenRegistry::instance().find<FrmCobrosMasivos>(), cobros);
    EXPECT_EQ(cobros->loads, 1);
    EXPECT_NE(cobros->subWindow()->pos(), QPoint(3, 3));  // centred again
    EXPECT_EQ(m->area()->subWindowList().size(), 1);
    EXPECT_EQ(m->area()->activeSubWindow(), cobros->subWindow());
}

TEST_F(Principal, CtrlOFromInsideAChildOpensTheOptions)
{
    RegistrarPantalla<FrmCobrosMasivos>("FrmCobrosMasivos");
    RegistrarPantalla<FrmOpciones>("FrmOpciones");
    crear();
    m->mmasiva->trigger();
    auto* cobros = ScreenRegistry::instance().find<FrmCobrosMasivos>();
    // Focus sits in a text box of the child, where a key press could be taken as typing instead of
    // reaching the main window's shortcut.
    cobros->TxtCampo->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), cobros->TxtCampo);
    QTest::keyClick(cobros->TxtCampo, Qt::Key_O, Qt::ControlModifier);
    auto* opciones = ScreenRegistry::instance().find<FrmOpciones>();
    ASSERT_NE(opciones, nullptr);
    EXPECT_EQ(m->area()->activeSubWindow(), opciones->subWindow());
    // The shortcut took the key, so no letter ended up in the box.
    EXPECT_EQ(cobros->TxtCampo->text(), "");
}

TEST_F(Principal, ExitUnloadsEveryScreenThenClosesTheDatabase)
{
    // Supplies the open database that the exit has to close; the check before the exit makes sure
    // that it is there.
    BaseDatosDePrueba bd;
    RegistrarPantalla<FrmCobrosMasivos>("FrmCobrosMasivos");
    RegistrarPantalla<FrmOpciones>("FrmOpciones");
    crear();
    m->mmasiva->trigger();
    m->Opciones->trigger();
    ASSERT_NE(BaseDatos, nullptr);
    m->Salir->trigger();
    // Both screens unloaded in the order they were opened, with the database still at hand.
    // Closing it first would log "base cerrada", and an unload that saves data would fail.
    EXPECT_EQ(bitacora, QStringList({"Unload 1 base abierta", "Unload 2 base abierta"}));
    EXPECT_EQ(BaseDatos, nullptr);
    EXPECT_EQ(EspacioTrabajo, nullptr);
    EXPECT_TRUE(ScreenRegistry::instance().openScreens().isEmpty());
    EXPECT_FALSE(m->isVisible());
}

TEST_F(Principal, ManualFoundWithoutRegardToCaseFromMenuImageAndF1)
{
    BaseDatosDePrueba bd;  // a program folder of its own
    // Clears the help folder in whatever spelling the program folder has it, so that the first try
    // finds no manual.
    for (const QString& d : QDir(bd.carpeta()).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (d.compare("ayuda", Qt::CaseInsensitive) == 0) QDir(bd.carpeta() + "/" + d).removeRecursively();
    crear();
    m->mayudax->trigger();  // no manual at all
    EXPECT_TRUE(g.s.ayudasAbiertas.isEmpty());
    ASSERT_EQ(g.s.errores().size(), 1);
    EXPECT_TRUE(g.s.errores().first().startsWith("ORIGEN: Error cargando el manual de ayuda.\r"));

    QDir(bd.carpeta()).mkpath("AyUdA");
    // Neither the folder nor the file is spelt as in the start-up test, so a search for one fixed
    // spelling would miss it on a case-sensitive file system.
    const QString manual = bd.carpeta() + "/AyUdA/MANUAL-fiduna.chm";
    QFile f(manual);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    m->mayudax->trigger();
    QTest::mouseClick(m->Image5, Qt::LeftButton);
    QTest::keyClick(m.get(), Qt::Key_F1);
    // One path for each route, menu, image and F1, spelt as on disk.
    EXPECT_EQ(g.s.ayudasAbiertas, QStringList({manual, manual, manual}));
    // Still the error from the first try, made before the file existed.
    EXPECT_EQ(g.s.errores().size(), 1);
}

TEST_F(Principal, AboutBoxOpensOnceAndItsButtonClosesIt)
{
    crear();
    m->AcercaDe->trigger();
    auto* acerca = ScreenRegistry::instance().find<FrmAcercaDe>();
    ASSERT_NE(acerca, nullptr);
    EXPECT_EQ(acerca->windowTitle(), "Acerca de Fiduna 2015");
    EXPECT_EQ(acerca->Label10->text(), "Fiduna 2015 es compatible con Windows 7 y Windows 8.");
    EXPECT_TRUE(acerca->Label10->font().bold());
    EXPECT_FALSE(acerca->LabelContacto->text().isEmpty());
    EXPECT_FALSE(acerca->LabelWebsite->text().isEmpty());
    EXPECT_FALSE(acerca->lblDisclaimer->text().isEmpty());
    EXPECT_EQ(acerca->GGCmdCerrar->text(), "Cerrar");
    EXPECT_EQ(acerca->GGCmdCerrar->toolTip(), "Cierra la pantalla");
    EXPECT_TRUE(acerca->GGCmdCerrar->gradientOn());
    // The close button lies inside the window.
    EXPECT_TRUE(acerca->rect().contains(acerca->GGCmdCerrar->geometry()));
    // Choosing the entry again while the box is open must not add a second window.
    m->AcercaDe->trigger();
    EXPECT_EQ(m->area()->subWindowList().size(), 1);
    QTest::mouseClick(acerca->GGCmdCerrar, Qt::LeftButton);
    // The registry drops the screen as soon as the click has been handled; no event loop has to
    // run in between.
    EXPECT_EQ(ScreenRegistry::instance().find<FrmAcercaDe>(), nullptr);
    EXPECT_TRUE(g.s.errores().isEmpty());
}
