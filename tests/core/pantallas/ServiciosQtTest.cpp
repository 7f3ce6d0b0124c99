// The production boxes and the success notice, driven offscreen as the operator would.

#include "core/pantallas/FrmMensajeOk.h"
#include "core/pantallas/ServiciosQt.h"
#include "tests/support/TextosEnteros.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The program's longest messages, with paths of the length a restore in a temporary folder gives.
const QString kRutaLarga = QStringLiteral("/tmp/fiduna-restauracion-Xq81Zt/copias/Backup-Fiduna-01-01-2027-181200.mdb");
const QString kPreviaLarga = QStringLiteral("/home/operador/Fiduna/datos/antes-de-restaurar-01-01-2027-181200.mdb");
QString RestauradaConError()
{
    return QStringLiteral("La base de datos se restauró desde ") + kRutaLarga +
           QStringLiteral(", pero el disco informó un error al terminar:\rdisk I/O error.\rNo la restaure de nuevo; haga "
                          "una copia de seguridad cuanto antes. Los datos anteriores quedaron en ") +
           kPreviaLarga + QStringLiteral(".");
}

struct CajaVista {
    QString titulo, texto;
    QMessageBox::Icon icono = QMessageBox::NoIcon;
    QList<QMessageBox::StandardButton> botones;
    QStringList textosBotones;
    QMessageBox::StandardButton porDefecto = QMessageBox::NoButton;
    Qt::TextFormat formato = Qt::AutoText;
    MedidaTextos medida;
    int ancho = 0;
};

// Looks at the modal box once it is up, then answers it with `tecla`.
CajaVista responderCaja(Qt::Key tecla, const std::function<void()>& mostrar)
{
    CajaVista vista;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        vista.titulo = box->windowTitle();
        vista.texto = box->text();
        vista.icono = box->icon();
        vista.formato = box->textFormat();
        for (QAbstractButton* b : box->buttons()) {
            vista.botones << box->standardButton(b);
            vista.textosBotones << b->text();
        }
        if (box->defaultButton()) vista.porDefecto = box->standardButton(box->defaultButton());
        vista.medida = MedirTextos(box);
        vista.ancho = box->width();
        QTest::keyClick(box, tecla);
    });
    mostrar();
    return vista;
}

}  // namespace

TEST(ServiciosQt, CadaCajaConSuTituloIconoYBoton)
{
    ServiciosQt s;
    struct Caso {
        // A pointer to member lets one loop drive three methods that share the same signature.
        void (ServiciosQt::*mostrar)(const QString&);
        QString titulo;
        QMessageBox::Icon icono;
    };
    const Caso casos[] = {
        {&ServiciosQt::cajaError, QStringLiteral("Mensaje de error"), QMessageBox::NoIcon},
        {&ServiciosQt::cajaInformacion, QStringLiteral("Mensaje de informacion"), QMessageBox::Information},
        {&ServiciosQt::cajaAlerta, QStringLiteral("Mensaje de alerta"), QMessageBox::Warning},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.titulo.toStdString());
        // The lone carriage return checks the conversion to a line feed, and the tag checks that
        // the text is shown literally instead of being taken as rich text.
        const CajaVista v = responderCaja(Qt::Key_Return, [&] { (s.*c.mostrar)(QStringLiteral("uno\rdos <b>")); });
        EXPECT_EQ(v.titulo, c.titulo);
        // The error box is expected without an icon, which equals the snapshot's default, so for
        // that case it is the title that proves a box was seen.
        EXPECT_EQ(v.icono, c.icono);
        EXPECT_EQ(v.texto, QStringLiteral("uno\ndos <b>"));
        EXPECT_EQ(v.formato, Qt::PlainText);
        EXPECT_EQ(v.botones, QList<QMessageBox::StandardButton>{QMessageBox::Ok});
        EXPECT_EQ(v.textosBotones, QStringList{QStringLiteral("Aceptar")});
        EXPECT_EQ(v.porDefecto, QMessageBox::Ok);
    }
}

TEST(ServiciosQt, CadaCajaMuestraEnteroElMensajeMasLargo)
{
    ServiciosQt s;
    const QString mensajes[] = {
        RestauradaConError(),
        QStringLiteral("No se pudo comprobar si los datos se grabaron. El disco informó un error al confirmarlos: "
                       "database or disk is full.\rRevise los datos en la pantalla antes de volver a grabarlos."),
        QStringLiteral("El numero de recibo ya existe en la base de datos...¿Lo registra igual?"),
    };
    void (ServiciosQt::*const cajas[])(const QString&) = {&ServiciosQt::cajaError, &ServiciosQt::cajaInformacion,
                                                          &ServiciosQt::cajaAlerta};
    for (const QString& m : mensajes) {
        SCOPED_TRACE(m.toStdString());
        for (auto caja : cajas) {
            const CajaVista v = responderCaja(Qt::Key_Return, [&] { (s.*caja)(m); });
            ASSERT_GT(v.medida.textos, 0);
            EXPECT_TRUE(v.medida.cortados.isEmpty()) << v.medida.cortados.join(u'\n').toStdString();
        }
        const CajaVista v = responderCaja(Qt::Key_Escape, [&] { s.cajaPregunta(m); });
        EXPECT_TRUE(v.medida.cortados.isEmpty()) << v.medida.cortados.join(u'\n').toStdString();
    }
}

// A one-word message still leaves the title bar room for "Mensaje de confirmacion" whole.
TEST(ServiciosQt, UnaCajaCortaEsTanAnchaComoSuTitulo)
{
    ServiciosQt s;
    void (ServiciosQt::*const cajas[])(const QString&) = {&ServiciosQt::cajaError, &ServiciosQt::cajaInformacion,
                                                          &ServiciosQt::cajaAlerta};
    for (auto caja : cajas) {
        const CajaVista v = responderCaja(Qt::Key_Return, [&] { (s.*caja)(QStringLiteral("Listo")); });
        SCOPED_TRACE(v.titulo.toStdString());
        EXPECT_GE(v.ancho, AnchoParaTitulo(v.titulo));
    }
    const CajaVista v = responderCaja(Qt::Key_Escape, [&] { s.cajaPregunta(QStringLiteral("¿Sí?")); });
    EXPECT_EQ(v.titulo, QStringLiteral("Mensaje de confirmacion"));
    EXPECT_GE(v.ancho, AnchoParaTitulo(v.titulo));
}

TEST(ServiciosQt, LaPreguntaTieneNoPreseleccionadoYEnterRespondeNo)
{
    ServiciosQt s;
    // Starts at true so that the false expected below has to come from the answer.
    bool respuesta = true;
    const CajaVista v = responderCaja(Qt::Key_Return, [&] { respuesta = s.cajaPregunta(QStringLiteral("¿Grabar?")); });
    EXPECT_EQ(v.titulo, QStringLiteral("Mensaje de confirmacion"));
    EXPECT_EQ(v.icono, QMessageBox::Question);
    EXPECT_EQ(v.porDefecto, QMessageBox::No);
    EXPECT_TRUE(v.botones.contains(QMessageBox::Yes) && v.botones.contains(QMessageBox::No));
    // Sorted so that the comparison does not depend on the order in which the box lists its
    // buttons. The ampersand marks the shortcut letter and is part of the text.
    QStringList textos = v.textosBotones;
    textos.sort();
    EXPECT_EQ(textos, QStringList({QStringLiteral("&No"), QStringLiteral("&Sí")}));
    EXPECT_FALSE(respuesta);

    // Leaving with Escape counts as No, so dismissing the question never confirms the operation.
    responderCaja(Qt::Key_Escape, [&] { respuesta = s.cajaPregunta(QStringLiteral("¿Grabar?")); });
    EXPECT_FALSE(respuesta);

    // Yes only when the operator chooses it.
    QTimer::singleShot(0, [] {
        // responderCaja can only send a key to the box, and Enter lands on No, so this answer
        // clicks the Yes button itself.
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box) box->button(QMessageBox::Yes)->click();
    });
    EXPECT_TRUE(s.cajaPregunta(QStringLiteral("¿Grabar?")));
}

TEST(ServiciosQt, SinManualDeAyudaNoMuestraCajaPropia)
{
    // The caller reports the failure once ("Error cargando el manual de ayuda"); a second box would
    // stand in front of it.
    ServiciosQt s;
    bool caja = false;
    // If a box did appear, this records it and closes it; otherwise the call below would wait for
    // an operator and the test would hang.
    QTimer::singleShot(0, [&] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            caja = true;
            w->close();
        }
    });
    EXPECT_FALSE(s.abrirAyuda(QStringLiteral("/no/existe/AYUDA/Manual-Fiduna.chm")));
    // When abrirAyuda returns without running an event loop, the timer is still pending. Running
    // it here gives the check its chance while `caja`, captured by reference, still exists.
    QCoreApplication::processEvents();
    EXPECT_FALSE(caja);
}

TEST(FrmMensajeOk, VentanaDeAvisoSegunSuDiseno)
{
    FrmMensajeOk f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Mensaje"));
    EXPECT_EQ(f.size(), QSize(305, 87));
    // Equal minimum and maximum sizes are what stop the window from being resized.
    EXPECT_EQ(f.minimumSize(), f.maximumSize());
    EXPECT_FALSE(f.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(f.palette().color(QPalette::Window), QColor(237, 234, 218));
    EXPECT_EQ(f.Image1->geometry(), QRect(8, 8, 40, 40));
    // The label ends at 48 + 249 = 297, which leaves 8 pixels up to the width of 305, the same
    // margin the image has on the left.
    EXPECT_EQ(f.Label1->geometry(), QRect(48, 16, 249, 25));
    EXPECT_EQ(f.Label1->alignment(), Qt::AlignCenter);
    EXPECT_EQ(f.CmdCerrar->text(), QStringLiteral("Aceptar"));
    EXPECT_EQ(f.CmdCerrar->geometry(), QRect(96, 56, 111, 25));
}

TEST(FrmMensajeOk, ElAvisoSeCentraMuestraElTextoYEsperaAAceptar)
{
    ServiciosQt s;
    QString texto;
    QPoint centro;
    bool modal = false;
    // The form's values are copied into locals because they are compared only after avisoExito has
    // returned. `modal` stays false if the active modal widget is not this form.
    QTimer::singleShot(0, [&] {
        auto* f = qobject_cast<FrmMensajeOk*>(QApplication::activeModalWidget());
        if (!f) return;
        modal = true;
        texto = f->Label1->text();
        // CenterForm places the window by its own size, as the old form did.
        centro = QRect(f->pos(), f->size()).center();
        // This click ends the wait inside avisoExito; without it the test would not go on.
        f->CmdCerrar->click();
    });
    s.avisoExito(QStringLiteral("Los datos se grabaron\rcorrectamente"));
    EXPECT_TRUE(modal);
    EXPECT_EQ(texto, QStringLiteral("Los datos se grabaron\ncorrectamente"));
    const QPoint pantalla = QGuiApplication::primaryScreen()->geometry().center();
    // Two pixels allow for integer rounding of one on each axis. On a screen 800 wide the centre
    // is 399, and a window 305 wide with its left edge at 247 has its centre at 247 + 152 = 399 as
    // well.
    EXPECT_LE((centro - pantalla).manhattanLength(), 2);
}

TEST(FrmMensajeOk, UnAvisoLargoSeLeeEnteroYLaVentanaCreceSoloLoQueNecesita)
{
    ServiciosQt s;
    struct Caso {
        QString texto;
        bool crece;
    } casos[] = {
        {QStringLiteral("Los datos se guardaron correctamente"), false},
        {QStringLiteral("La base de datos se restauró desde ") + kRutaLarga +
             QStringLiteral(".\rLos datos anteriores quedaron en ") + kPreviaLarga + QStringLiteral("."),
         true},
        {QStringLiteral("La copia de seguridad se grabó y se verificó en ") + kRutaLarga +
             QStringLiteral(".\rSe borraron 12 copias anteriores de esa carpeta."),
         true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto.toStdString());
        MedidaTextos medida;
        QSize tamanio;
        int bajoElTexto = 0;
        QTimer::singleShot(0, [&] {
            auto* f = qobject_cast<FrmMensajeOk*>(QApplication::activeModalWidget());
            if (!f) return;
            medida = MedirTextos(f);
            tamanio = f->size();
            bajoElTexto = f->CmdCerrar->y() - f->Label1->geometry().bottom();
            f->CmdCerrar->click();
        });
        s.avisoExito(c.texto);
        ASSERT_GT(medida.textos, 0);
        EXPECT_TRUE(medida.cortados.isEmpty()) << medida.cortados.join(u'\n').toStdString();
        EXPECT_EQ(tamanio.width(), 305);
        if (c.crece) EXPECT_GT(tamanio.height(), 87);
        else EXPECT_EQ(tamanio.height(), 87);
        EXPECT_EQ(bajoElTexto, 56 - 41 + 1);  // the button keeps its distance below the text
    }
}
