// The options and backup screens as the operator uses them.

#include "core/datos/Opciones.h"
#include "core/reglas/CalculosPrestamo.h"
#include "core/pantallas/ScreenRegistry.h"
#include "settings/FrmBackup.h"
#include "settings/FrmOpciones.h"
#include "settings/ClaveRespaldo.h"
#include "settings/Respaldo.h"
#include "tests/support/OpcionesDePrueba.h"
#include "tests/support/BaseDatosDePrueba.h"
#include "tests/support/ServiciosGrabadora.h"
#include "platform/widgets/DirList.h"
#include "platform/widgets/FileList.h"
#include "platform/widgets/GradientButton.h"
#include "platform/widgets/TabStrip.h"
#include "platform/widgets/TextBox.h"
#include "platform/widgets/UpDown.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {
// Drives the options and backup screens against a seeded test database, through their handlers or
// with real mouse and key events, and compares what reached the configuracion row, the in-memory
// OpcionesSistema and the screen's own boxes. Message boxes are recorded in g.s, and a Yes is
// queued with responder before the save or restore that will ask. Most tests write the row first
// and open the screen afterwards, because the screen shows what it loaded; the ones that change
// the row later do so to create a conflict. Screens live in the ScreenRegistry singleton, so each
// test must leave it empty.
struct Ajustes : ::testing::Test {
    ConServiciosGrabadora g;
    OpcionesDePrueba opciones;
    BaseDatosDePrueba bd{BaseDatosDePrueba::ConDatos};

    // Runs before the fixture's members are destroyed, so the screens close while the database and
    // the recorded services still exist.
    void TearDown() override { ScreenRegistry::instance().closeAll(); }

    // Reads the stored row, not the screen or OpcionesSistema. The argument is pasted into the SQL
    // as it stands, and the value comes back as text, so a true flag compares as "Verdadero".
    QVariant columna(const QString& c)
    {
        return bd.consultar(u"SELECT "_s + c + u" AS v FROM configuracion"_s)->Fields(u"v"_s).toText();
    }
    FrmOpciones* abrirOpciones() { return ScreenRegistry::instance().open<FrmOpciones>(); }
};
}

TEST_F(Ajustes, LaEmpresaSeGrabaSinApostrofesYSeRecargaTodo)
{
    // Has to come before the screen opens, since that is when the boxes are filled.
    bd.ejecutar(u"UPDATE configuracion SET empresa = 'VIEJA', tasamora = 12.375, aplicarmora = 1"_s);
    FrmOpciones* f = abrirOpciones();
    EXPECT_EQ(f->TxtEmpresa->text(), u"VIEJA"_s);
    EXPECT_EQ(f->TxtTasaMora->text(), u"12.375"_s);  // in full, not cut to the box's five characters
    EXPECT_TRUE(f->TxtTasaMora->isEnabled());
    f->TxtEmpresa->setText(u"O'HIGGINS CREDITOS"_s);
    g.s.responder(true);
    f->GGCmdAplicar_Click();
    // The apostrophe becomes a space instead of vanishing: O'HIGGINS is stored as O HIGGINS, and
    // the in-memory options take the same text.
    EXPECT_EQ(columna(u"empresa"_s).toString(), u"O HIGGINS CREDITOS"_s);
    EXPECT_EQ(OpcionesSistema.empresa, u"O HIGGINS CREDITOS"_s);
    EXPECT_EQ(g.s.textos(CajaGrabada::Exito), QStringList{u"Los datos de la empresa fueron actualizados"_s});
    EXPECT_EQ(columna(u"mostrarlogotipo"_s).toString(), u"Verdadero"_s);
}

TEST_F(Ajustes, UnaEmpresaEnBlancoNoGrabaNada)
{
    FrmOpciones* f = abrirOpciones();
    // Kept because the test sets no name of its own; the row must still hold this one after the
    // refused save.
    const QString antes = columna(u"empresa"_s).toString();
    f->TxtEmpresa->setText(u"   "_s);
    f->GGCmdAplicar_Click();
    EXPECT_EQ(g.s.textos(CajaGrabada::Alerta), QStringList{u"Debe ingresar el nombre de la empresa"_s});
    // The blank check runs ahead of the question, which is why no answer is queued here.
    EXPECT_TRUE(g.s.textos(CajaGrabada::Pregunta).isEmpty());
    EXPECT_EQ(columna(u"empresa"_s).toString(), antes);
}

// Saving the rates without touching them writes back exactly what was stored; edits on another tab go.
TEST_F(Ajustes, GrabarLaTasaNoCambiaLoQueNoSeTocoYRecargaLasOtrasPestanias)
{
    bd.ejecutar(u"UPDATE configuracion SET tasamora = 12.375, aplicarmora = 1, empresa = 'GUARDADA'"_s);
    FrmOpciones* f = abrirOpciones();
    f->TxtEmpresa->setText(u"SIN GRABAR"_s);
    // Moves to the rates tab and leaves the company name typed but unsaved on the first one.
    f->TabStripOpciones->setCurrentIndex(1);
    g.s.responder(true);
    f->GGCmdAplicar_Click();
    EXPECT_DOUBLE_EQ(OpcionesSistema.tasamora, 12.375);
    EXPECT_EQ(columna(u"tasamora"_s).toString(), u"12.375"_s);
    // A save reloads every box tested here from the row, so SIN GRABAR gives way to the stored
    // name.
    EXPECT_EQ(f->TxtEmpresa->text(), u"GUARDADA"_s);
    EXPECT_EQ(f->TxtDiasGracia->text(), u"0"_s);
    // The spinner then moves the whole rate, and the save stores the new one.
    f->UpDown2->stepUp();
    // One step takes 12.375 to 13, not to 13.375: the spinner leaves a whole number.
    EXPECT_EQ(f->TxtTasaMora->text(), u"13"_s);
    g.s.responder(true);
    f->GGCmdAplicar_Click();
    EXPECT_DOUBLE_EQ(OpcionesSistema.tasamora, 13);
}

// The rate box is locked (only its spinner moves it), so a rate outside 0 to 99 comes from the stored
// options; saving the tab refuses it before the question, so a Yes is never followed by a refusal.
TEST_F(Ajustes, UnaTasaFueraDeRangoSeRechazaAntesDeLaPregunta)
{
    // One rate above the range, one below it, and 99.5, which would pass if the check cut the
    // fraction off before comparing with 99.
    for (const char* mala : {"120", "99.5", "-1"}) {
        SCOPED_TRACE(mala);
        // The recorded boxes pile up over the rounds, and the checks below expect exactly one
        // alert.
        g.s.cajas.clear();
        bd.ejecutar(u"UPDATE configuracion SET aplicarmora = 1, tasamora = "_s + QString::fromLatin1(mala));
        FrmOpciones* f = abrirOpciones();
        f->show();
        // A real click and the focus check further down both need a window that is actually on
        // screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
        f->TabStripOpciones->setCurrentIndex(1);
        ASSERT_EQ(f->TxtTasaMora->text(), QString::fromLatin1(mala));
        QTest::mouseClick(f->GGCmdAplicar, Qt::LeftButton);
        EXPECT_EQ(g.s.textos(CajaGrabada::Alerta), QStringList{u"La tasa por mora debe ser un numero entre 0 y 99"_s});
        EXPECT_TRUE(g.s.textos(CajaGrabada::Pregunta).isEmpty());
        // The click lands on the save button, yet the refusal must leave the focus on the box that
        // holds the bad rate.
        EXPECT_TRUE(f->TxtTasaMora->hasFocus());
        EXPECT_EQ(columna(u"tasamora"_s).toString(), QString::fromLatin1(mala));
        // Closed in each round, so that the next one opens a screen that loads the next stored
        // rate.
        ScreenRegistry::instance().closeAll();
    }
}

// The configuracion row gone while the screen is open: the save is not told as done.
TEST_F(Ajustes, SinFilaDeConfiguracionNoSeAnunciaQueSeGrabo)
{
    FrmOpciones* f = abrirOpciones();
    // Deleted only after the screen has loaded, so the save is the first to meet the missing row.
    bd.ejecutar(u"DELETE FROM configuracion"_s);
    f->TxtEmpresa->setText(u"NUEVA"_s);
    g.s.responder(true);
    f->GGCmdAplicar_Click();
    // The question still appears: the missing row comes to light after the Yes, when the save
    // finds nothing to update.
    EXPECT_EQ(g.s.textos(CajaGrabada::Pregunta), QStringList{u"¿Confirma los datos de su empresa?"_s});
    EXPECT_EQ(g.s.textos(CajaGrabada::Alerta),
              QStringList{u"La base de datos no tiene su fila de configuración: no se grabó ninguna opción."_s});
    EXPECT_TRUE(g.s.textos(CajaGrabada::Exito).isEmpty());
}

TEST_F(Ajustes, ElContadorDeRecibosMovidoPorUnCobroNoVuelveAtras)
{
    bd.ejecutar(u"UPDATE configuracion SET ultimonumrecibo = 10, aplicarrecibo = 1"_s);
    FrmOpciones* f = abrirOpciones();
    f->TabStripOpciones->setCurrentIndex(9);
    EXPECT_TRUE(f->TxtNumRecibo->isEnabled());
    bd.ejecutar(u"UPDATE configuracion SET ultimonumrecibo = 14"_s);  // collections while the screen stays open
    // Changes something else on the receipts tab, so that there is a save to make while the
    // counter box still shows 10.
    f->CheckImprimirCodebar->setChecked(true);
    g.s.responder(true);
    f->GGCmdAplicar_Click();
    // The untouched box holds 10 and the row 14; writing the box back would hand out receipts 11
    // to 14 again.
    EXPECT_EQ(columna(u"ultimonumrecibo"_s).toString(), u"14"_s);
    EXPECT_EQ(columna(u"imprimircodebar"_s).toString(), u"Verdadero"_s);
    EXPECT_EQ(f->TxtNumRecibo->text(), u"14"_s);  // reloaded

    // Empty, zero, negative and a number with a letter behind it: each is refused with one alert,
    // which makes the four counted after the loop.
    for (const QString& malo : {u""_s, u"0"_s, u"-3"_s, u"12x"_s}) {
        f->TxtNumRecibo->setText(malo);
        f->GGCmdAplicar_Click();
        EXPECT_EQ(columna(u"ultimonumrecibo"_s).toString(), u"14"_s) << malo.toStdString();
    }
    EXPECT_EQ(g.s.textos(CajaGrabada::Alerta).size(), 4);
    // A number the operator did type is written, even when it jumps ahead of the stored 14.
    f->TxtNumRecibo->setText(u"200"_s);
    g.s.responder(true);
    f->GGCmdAplicar_Click();
    EXPECT_EQ(columna(u"ultimonumrecibo"_s).toString(), u"200"_s);
}

TEST_F(Ajustes, SinModeloDeCuponNoSeGraba)
{
    FrmOpciones* f = abrirOpciones();
    f->TabStripOpciones->setCurrentIndex(9);
    // With the options as loaded, this unticks the only chosen model, and the save stops before
    // its question.
    f->CheckModeloFactura1->setChecked(false);
    f->GGCmdAplicar_Click();
    EXPECT_EQ(g.s.textos(CajaGrabada::Alerta), QStringList{u"Debe seleccionar un modelo de cuota/cupon"_s});
    EXPECT_TRUE(g.s.textos(CajaGrabada::Pregunta).isEmpty());
}

TEST_F(Ajustes, LasPestaniasQueNoGrabanSoloQuitanApostrofes)
{
    FrmOpciones* f = abrirOpciones();
    f->TxtEmpresa->setText(u"A'B"_s);
    f->TabStripOpciones->setCurrentIndex(4);
    // isVisibleTo tells whether the frame would show once the screen does, so the test needs no
    // exposed window.
    EXPECT_TRUE(f->FrameCartaReclamo->isVisibleTo(f));
    EXPECT_FALSE(f->FrameEmpresa->isVisibleTo(f));
    f->GGCmdAplicar_Click();
    // The name sits on another tab, so the apostrophes are taken out beyond the tab in view.
    EXPECT_EQ(f->TxtEmpresa->text(), u"A B"_s);
    // No box of any kind: a tab that stores nothing neither asks nor reports success.
    EXPECT_TRUE(g.s.cajas.isEmpty());
}

TEST_F(Ajustes, ConGastosAplicadosLaPestaniaSieteHabilitaSuImporte)
{
    bd.ejecutar(u"UPDATE configuracion SET aplicargastos = 1"_s);
    FrmOpciones* f = abrirOpciones();
    // The tab itself is never selected; loading the options is enough to enable these controls.
    EXPECT_TRUE(f->Option1->isEnabled());
    EXPECT_TRUE(f->Option1->isChecked());
    EXPECT_TRUE(f->Text2->isEnabled());
    EXPECT_TRUE(f->UpDown3->isEnabled());
}

TEST_F(Ajustes, LaCopiaSeHaceEnLaCarpetaElegidaYRestaurarSeNiegaConOtraPantallaAbierta)
{
    QTemporaryDir carpeta;
    FrmBackup* b = ScreenRegistry::instance().open<FrmBackup>();
    // Choosing the folder fills the destination box with that folder plus today's backup name.
    b->Dir1->setPath(carpeta.path());
    const QString esperado = QDir(carpeta.path()).filePath(ObtenerNombreBackup());
    EXPECT_EQ(b->TxtArchivoDestino->text(), esperado);
    b->GGCmdCopiar_Click();
    EXPECT_TRUE(QFileInfo::exists(esperado));
    EXPECT_EQ(g.s.textos(CajaGrabada::Exito).size(), 1);

    b->Dir2->setPath(carpeta.path());
    // The folder is new, so the copy just made is its only entry; the next line needs row 0 to
    // exist.
    ASSERT_EQ(b->File1->count(), 1);
    b->File1->setCurrentRow(0);
    EXPECT_EQ(b->txtnombreArchivo->text(), esperado);
    // Any second open screen blocks the restore, and the refusal comes before the question.
    abrirOpciones();
    b->GGCmdRestaurar_Click();
    EXPECT_EQ(g.s.textos(CajaGrabada::Alerta),
              QStringList{u"Cierre las demás pantallas antes de restaurar una copia de seguridad."_s});
    EXPECT_TRUE(g.s.textos(CajaGrabada::Pregunta).isEmpty());
}

// Two copies in the folder: the one the operator clicks, double-clicks or reaches with the arrows
// shows in the path box, and the restore button brings back that one.
TEST_F(Ajustes, LaCopiaElegidaConElRatonEsLaQueSeRestaura)
{
    QTemporaryDir carpeta;
    // ASSERT_TRUE returns from the function it stands in, so the lambda has to return void; a
    // failure ends the lambda, not the test.
    auto copiar = [&](const QDate& dia) {
        ASSERT_TRUE(CopiarBaseDatos(RutaEnCarpeta(carpeta.path(), NombreBackupDelDia(dia)), false, ClaveRespaldo()));
    };
    bd.insertar(u"clientes"_s, {{u"Idcliente"_s, 1}, {u"apellido"_s, u"PEREZ"_s}});
    // This copy holds one client, the next one two, and the open database ends with three, so the
    // final count tells which copy came back.
    copiar(QDate(2027, 3, 13));
    bd.insertar(u"clientes"_s, {{u"Idcliente"_s, 2}, {u"apellido"_s, u"GOMEZ"_s}});
    copiar(QDate(2027, 3, 14));
    bd.insertar(u"clientes"_s, {{u"Idcliente"_s, 3}, {u"apellido"_s, u"DIAZ"_s}});
    g.s.cajas.clear();

    FrmBackup* b = ScreenRegistry::instance().open<FrmBackup>();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(b));
    b->Dir2->setPath(carpeta.path());
    // The checks below rely on name order: the 13th is row 0 and the 14th row 1.
    ASSERT_EQ(b->File1->count(), 2);
    // visualItemRect gives viewport coordinates, which is why the clicks go to the viewport and
    // not to the list.
    auto centro = [&](int fila) { return b->File1->visualItemRect(b->File1->item(fila)).center(); };
    auto ruta = [&](const QDate& dia) { return QDir(carpeta.path()).filePath(NombreBackupDelDia(dia)); };

    QTest::mouseClick(b->File1->viewport(), Qt::LeftButton, {}, centro(1));
    EXPECT_EQ(b->txtnombreArchivo->text(), ruta(QDate(2027, 3, 14)));
    QTest::mouseDClick(b->File1->viewport(), Qt::LeftButton, {}, centro(0));
    EXPECT_EQ(b->txtnombreArchivo->text(), ruta(QDate(2027, 3, 13)));
    QTest::keyClick(b->File1, Qt::Key_Down);
    EXPECT_EQ(b->txtnombreArchivo->text(), ruta(QDate(2027, 3, 14)));
    QTest::keyClick(b->File1, Qt::Key_Up);
    // The walk ends on the 13th, the older copy, so a restore that simply took the newest file
    // would be caught.
    EXPECT_EQ(b->txtnombreArchivo->text(), ruta(QDate(2027, 3, 13)));

    g.s.responder(true);
    QTest::mouseClick(b->GGCmdRestaurar, Qt::LeftButton);
    EXPECT_TRUE(g.s.textos(CajaGrabada::Alerta).isEmpty()) << g.s.textos(CajaGrabada::Alerta).join(u'\n').toStdString();
    EXPECT_TRUE(g.s.errores().isEmpty()) << g.s.errores().join(u'\n').toStdString();
    EXPECT_EQ(g.s.textos(CajaGrabada::Pregunta).size(), 1);
    EXPECT_EQ(bd.contar(u"clientes"_s), 1);  // the first copy's one client
}

// Every caption reads whole: a check box's or option's text fits its width, a label's lines fit its box.
TEST_F(Ajustes, LosTextosDeAmbasPantallasSeLeenEnteros)
{
    FrmOpciones* o = abrirOpciones();
    FrmBackup* b = ScreenRegistry::instance().open<FrmBackup>();
    for (QWidget* pantalla : std::initializer_list<QWidget*>{o, b}) {
        for (QAbstractButton* c : pantalla->findChildren<QAbstractButton*>()) {
            // Only check boxes and options are measured; other buttons are passed over.
            if (!qobject_cast<QCheckBox*>(c) && !qobject_cast<QRadioButton*>(c)) continue;
            if (c->text().isEmpty()) continue;
            EXPECT_LE(c->sizeHint().width(), c->width()) << c->objectName().toStdString();
        }
        for (QLabel* l : pantalla->findChildren<QLabel*>()) {
            if (l->text().isEmpty()) continue;
            // A wrapped label's height depends on the width it gets, so it is measured at its real
            // width; a single-line one has a fixed hint.
            const int alto = l->wordWrap() ? l->heightForWidth(l->width()) : l->sizeHint().height();
            EXPECT_LE(alto, l->height()) << l->objectName().toStdString();
            // Wrapped text adapts to the width, so only unwrapped labels can run past the side.
            if (!l->wordWrap()) {
                EXPECT_LE(l->sizeHint().width(), l->width()) << l->objectName().toStdString();
            }
        }
    }
}

// The late interest computed after the rates tab's save uses the switch and the rate just saved.
TEST_F(Ajustes, LaMoraCalculadaDespuesDeGrabarUsaLaTasaGrabada)
{
    bd.ejecutar(u"UPDATE configuracion SET aplicarmora = 0, tasamora = 10"_s);
    FrmOpciones* f = abrirOpciones();
    const QDate vencimiento(2024, 1, 1);
    // With the switch off the interest is zero, although a rate of 10 is stored.
    EXPECT_EQ(CalcularInteresMora(Importe::desdePesos(1000), vencimiento, vencimiento.addDays(100)), Importe());
    f->TabStripOpciones->setCurrentIndex(1);
    f->CheckAplicarMora->setChecked(true);
    // The spinner is enabled as soon as the box is ticked, before anything is saved.
    EXPECT_TRUE(f->UpDown2->isEnabled());
    f->TxtTasaMora->setText(u"36.5"_s);
    g.s.responder(true);
    f->GGCmdAplicar_Click();
    EXPECT_EQ(g.s.textos(CajaGrabada::Exito), QStringList{u"Las tasas de interes por mora fueron actualizadas"_s});
    // 1000 pesos, 100 days at 36.5 % a year: 100 pesos.
    EXPECT_EQ(CalcularInteresMora(Importe::desdePesos(1000), vencimiento, vencimiento.addDays(100)),
              Importe::desdePesos(100));
}
