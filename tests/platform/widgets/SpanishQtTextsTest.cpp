/*
 * Installs the Spanish Qt texts on the application and checks that a key name and a standard
 * button come out in Spanish while the Ctrl prefix stays as the menus write it. The fixture takes
 * the translators off again after the test, so the language does not carry over into other tests.
 */
#include "platform/widgets/SpanishQtTexts.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMenu>
#include <QStyleOptionMenuItem>
#include <QTranslator>
#include <gtest/gtest.h>

namespace {

// What a menu draws for an entry: its text and, after a tab, its shortcut.
class MenuAbierto : public QMenu {
public:
    QString textoDibujado(QAction* a) const
    {
        QStyleOptionMenuItem o;
        // initStyleOption is protected in QMenu, which is why a subclass is needed to read the
        // text a style would draw.
        initStyleOption(&o, a);
        return o.text;
    }
};

class TextosQt : public ::testing::Test {
protected:
    void TearDown() override
    {
        // findChildren returns a list of its own, so deleting children inside the loop does not
        // disturb the iteration.
        for (QTranslator* t : qApp->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly)) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
    }
};

}  // namespace

TEST_F(TextosQt, LosAtajosDicenCtrlYLoDemasQuedaEnCastellano)
{
    // Qt's Spanish translation alone writes "Control+O"; the menus are written "Ctrl+O".
    ASSERT_TRUE(widgets::installSpanishQtTexts(*qApp)) << "Qt's Spanish translation (qt6-translations-l10n) is missing";
    EXPECT_EQ(QKeySequence(Qt::CTRL | Qt::Key_O).toString(QKeySequence::NativeText).toStdString(), "Ctrl+O");
    EXPECT_EQ(QKeySequence(Qt::Key_Delete).toString(QKeySequence::NativeText).toStdString(), "Suprimir");
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel").toStdString(), "Cancelar");

    MenuAbierto menu;
    QAction* opciones = menu.addAction(QStringLiteral("Configurar opciones"));
    opciones->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    EXPECT_EQ(menu.textoDibujado(opciones).toStdString(), "Configurar opciones\tCtrl+O");
}
