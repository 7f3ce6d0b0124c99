#include "core/pantallas/ServiciosQt.h"

#include "core/pantallas/FrmMensajeOk.h"
#include "core/servicios/Mensajes.h"
#include "platform/report/PreviewDialog.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>
#include <utility>

namespace {

QWidget* ventanaActiva() { return QApplication::activeWindow(); }

QMessageBox::StandardButton caja(QMessageBox::Icon icono, const QString& titulo, const QString& texto,
                                 QMessageBox::StandardButtons botones, QMessageBox::StandardButton porDefecto)
{
    QMessageBox box(icono, titulo, TextoParaCaja(texto), botones, ventanaActiva());
    // Names and notes typed by the operator must never be read as markup.
    box.setTextFormat(Qt::PlainText);
    // The buttons read as on a Spanish desktop; Qt would show its English defaults.
    const std::pair<QMessageBox::StandardButton, const char*> textos[] = {
        {QMessageBox::Ok, "Aceptar"}, {QMessageBox::Yes, "&Sí"}, {QMessageBox::No, "&No"}};
    for (const auto& [boton, texto] : textos)
        if (QAbstractButton* b = box.button(boton)) b->setText(QString::fromUtf8(texto));
    box.setDefaultButton(porDefecto);
    if (botones.testFlag(QMessageBox::No)) box.setEscapeButton(QMessageBox::No);
    // A short message makes a box narrower than its title, which the window manager then cuts
    // ("Mensaje ... firmacion"); a spacer keeps it as wide as the title needs.
    if (auto* rejilla = qobject_cast<QGridLayout*>(box.layout()))
        rejilla->addItem(new QSpacerItem(AnchoParaTitulo(titulo), 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                         rejilla->rowCount(), 0, 1, rejilla->columnCount());
    return QMessageBox::StandardButton(box.exec());
}

}  // namespace

int AnchoParaTitulo(const QString& titulo)
{
    // The title bar's face is the desktop's: the program's own, bold, is a fair measure; beside the text
    // the bar holds the window's icon and its three buttons.
    QFont negrita = QApplication::font();
    negrita.setBold(true);
    return QFontMetrics(negrita).horizontalAdvance(titulo) + 120;
}

QString TextoParaCaja(const QString& texto)
{
    QString t = texto;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

void ServiciosQt::cajaError(const QString& texto)
{
    caja(QMessageBox::NoIcon, QStringLiteral("Mensaje de error"), texto, QMessageBox::Ok, QMessageBox::Ok);
}

bool ServiciosQt::cajaPregunta(const QString& texto)
{
    return caja(QMessageBox::Question, QStringLiteral("Mensaje de confirmacion"), texto,
                QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

void ServiciosQt::cajaInformacion(const QString& texto)
{
    caja(QMessageBox::Information, QStringLiteral("Mensaje de informacion"), texto, QMessageBox::Ok,
         QMessageBox::Ok);
}

void ServiciosQt::cajaAlerta(const QString& texto)
{
    caja(QMessageBox::Warning, QStringLiteral("Mensaje de alerta"), texto, QMessageBox::Ok, QMessageBox::Ok);
}

void ServiciosQt::avisoExito(const QString& texto)
{
    FrmMensajeOk ventana(ventanaActiva());
    ventana.mostrar(TextoParaCaja(texto));
}

void ServiciosQt::vistaPrevia(const report::Document& documento, const QString& titulo)
{
    // A print or an export that did not happen is told in the program's own warning box.
    report::mostrarVistaPrevia(documento, titulo, ventanaActiva(), [](const QString& texto) { MsgE(texto); });
}

bool ServiciosQt::abrirAyuda(const QString& ruta)
{
    // A failure is the caller's one error report; no box of its own here.
    return QFileInfo(ruta).isFile() && QDesktopServices::openUrl(QUrl::fromLocalFile(ruta));
}

QDate ServiciosQt::hoy() const
{
    // The program's only reading of the system clock; everything else asks Hoy().
    return QDate::currentDate();
}
