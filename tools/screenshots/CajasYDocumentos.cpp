/*
 * Photographs modal windows that block their caller: a timer armed beforehand finds the window
 * from inside its event loop, draws it into an image under a title strip, hands that to the
 * caller's save function and closes the window, which lets the blocked call return. The message
 * boxes and the document previews share this path, under a service bundle swapped in for the
 * duration. The documents read sample rows from the database, so the loader has to run before
 * them.
 */
#include "tools/screenshots/CajasYDocumentos.h"

#include "core/datos/Conexion.h"
#include "core/impresion/ImprimirDatosCredito.h"
#include "core/impresion/ImprimirPagare.h"
#include "core/impresion/ImprimirRecibo.h"
#include "core/servicios/Mensajes.h"
#include "core/datos/Opciones.h"
#include "core/pantallas/ServiciosQt.h"
#include "credits/ImpresionesConsulta.h"
#include "platform/report/Report.h"
#include "platform/types/Importe.h"
#include "tests/support/BaseDatosDePrueba.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QTimer>
#include <QWidget>

namespace {

// The production boxes and preview, with the fixture's day as today.
class ServiciosDeMuestra : public ServiciosQt {
public:
    // Fixed, so that whatever asks the services for today gets the same day on every run, whatever
    // the machine's clock says.
    QDate hoy() const override { return QDate(2027, 3, 15); }
};

Importe Pesos(const char* texto) { return *Importe::parsear(QString::fromLatin1(texto)); }

// Keeps the event loop turning for at least `ms` milliseconds. The window needs those events to
// lay itself out and paint; a plain sleep would hold them back.
void Esperar(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 20);
}

// The window with a plain title bar drawn above it: offscreen windows have no frame, and the title is
// part of what the operator reads.
QImage ConTitulo(QWidget* w)
{
    const QImage contenido = w->grab().toImage();
    const int alto = 26;
    // The strip is added on top, so nothing of the window is covered: contents of 400x150 give an
    // image of 400x176, drawn from y = 26 down. The title keeps 8 pixels free at either side,
    // hence the width less 16.
    QImage img(contenido.width(), contenido.height() + alto, QImage::Format_RGB32);
    img.fill(QColor(60, 90, 140));
    QPainter p(&img);
    p.setPen(Qt::white);
    QFont f = w->font();
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRect(8, 0, img.width() - 16, alto), Qt::AlignVCenter | Qt::AlignLeft, w->windowTitle());
    p.drawImage(0, alto, contenido);
    return img;
}

// Sets the bundle in force for the photographs and puts the previous one back afterwards.
class ConServiciosDeMuestra {
public:
    // The address of the bundle in force is taken before the body installs the new one; afterwards
    // it would be the sample's own. The destructor's body runs before the members are destroyed,
    // so the previous bundle is back in place by the time `muestra_` goes.
    ConServiciosDeMuestra() : anteriores_(&servicios()) { instalarServicios(&muestra_); }
    ~ConServiciosDeMuestra() { instalarServicios(anteriores_); }

private:
    ServiciosDeMuestra muestra_;
    Servicios* anteriores_;
};

}  // namespace

void Fotografiar(const Guardar& guardar, const QString& nombre, const std::function<void()>& abrir, int pausa)
{
    auto buscar = std::make_shared<std::function<void()>>();
    *buscar = [=] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w) {
            // No modal window yet, so look again in 50 ms. A box that shows after 70 ms is missed
            // at 50, found at 100 and, with the default pause, photographed at about 250.
            QTimer::singleShot(50, *buscar);
            return;
        }
        Esperar(pausa);
        guardar(ConTitulo(w), nombre);
        w->close();
    };
    // The first look has to be queued before `abrir` runs: that call blocks in the window's own
    // event loop, and it is this loop that fires the timer. Queued afterwards, nothing would be
    // there to close the window.
    QTimer::singleShot(50, *buscar);
    abrir();
}

void CargarDatosDeMuestra(BaseDatosDePrueba& bd)
{
    // These values go into the global options and stay there after the function returns. The loan
    // paragraph is filled in just when it is blank, so a text already loaded is kept.
    OpcionesSistema.empresa = QStringLiteral("CREDITOS Y PRESTAMOS DEL SUR");
    OpcionesSistema.ciudad = QStringLiteral("CORDOBA");
    OpcionesSistema.domicilio = QStringLiteral("COLON 250");
    if (OpcionesSistema.parrafomutuo.trimmed().isEmpty())
        OpcionesSistema.parrafomutuo = QStringLiteral(
            "En [CIUDADEMPRESA], el [FECHA], yo, [NOMBRECLIENTE], DNI [DOCUMENTOCLIENTE], con domicilio en "
            "[DOMICILIOCLIENTE], [CIUDADCLIENTE], pagare sin protesto la suma de "
            "$ [TOTALCREDITO] en las cuotas que se detallan.");
    bd.insertar(QStringLiteral("clientes"),
                {{"Idcliente", 1}, {"apellido", "FERNANDEZ DE LA SERNA GUTIERREZ"}, {"nombre", "MARIA DE LOS ANGELES"},
                 {"numdocumento", "20123456"}, {"telefono", "0351-4567890"},
                 {"domicilio", "AVENIDA PRESIDENTE FIGUEROA ALCORTA 12345 PISO 3"}, {"cadciudad", "VILLA MARIA"},
                 {"nacionalidad", "CENTRO"}, {"numlegajo", "42"}, {"apellidogarante", "GOMEZ"},
                 {"nombregarante", "ANA"}, {"documentogarante", "18999888"}, {"telefonogarante", "4111222"},
                 {"domiciliogarante", "BELGRANO 50"}, {"nacionalidadgarante", "ARGENTINA"}});
    struct Credito {
        int id;
        const char* capital;
        const char* total;
        const char* cuota;
    };
    for (const Credito& c : {Credito{7, "12500000", "18750000", "1562500"},
                             Credito{8, "999999999.99", "999999999.99", "83333333.33"}}) {
        bd.insertar(QStringLiteral("creditos"),
                    {{"idcredito", c.id}, {"idcliente", 1}, {"tasa", 45.5}, {"importeafinanciar", Pesos(c.capital)},
                     {"importefinanciado", Pesos(c.total)}, {"importegastos", Pesos("0")},
                     {"importeseguros", Pesos("0")}, {"importeimpuestos", Pesos("0")}, {"numcuotas", 12},
                     {"fechacredito", QDate(2026, 9, 10)}, {"observaciones", "PRIMER CREDITO"},
                     {"formula", "SISTEMA FRANCES"}, {"importetotal", Pesos(c.total)},
                     {"fechavencimiento1", QDate(2026, 10, 10)}, {"importecuota", Pesos(c.cuota)},
                     {"tipovencimiento", "MENSUAL"}});
        for (int n = 1; n <= 12; ++n) {
            // Counted from the first due date and not from the previous one: n = 1 gives
            // 10/10/2026, n = 12 gives 10/09/2027. Invoice numbers run from 701 to 712 and from
            // 801 to 812, so the two credits share none.
            const QDate vto = QDate(2026, 10, 10).addMonths(n - 1);
            dao::Params cuota{{"numfactura", 100 * c.id + n},
                              {"idcredito", c.id},
                              {"numcuota", n},
                              {"importecuota", Pesos(c.cuota)},
                              {"fechavencimiento1", vto},
                              {"fechavencimiento2", vto},
                              {"importegastos", Pesos("0")},
                              {"importeseguros", Pesos("0")},
                              {"importeimpuestos", Pesos("0")},
                              {"importerecargovencimiento2", Pesos("0")},
                              {"periodo", vto.toString(QStringLiteral("yyyyMM"))},
                              {"importevencimiento1", Pesos(c.cuota)},
                              {"importevencimiento2", Pesos(c.cuota)}};
            // One installment is paid, the first of credit 7. Its 1577500 is the sum of the two
            // collection rows inserted below, 1562500 + 15000, under the same date; a change to
            // one side needs the same change on the other.
            if (c.id == 7 && n == 1) {
                cuota.push_back({"fechacobro", QDate(2026, 10, 20)});
                cuota.push_back({"importecobrado", Pesos("1577500")});
            }
            bd.insertar(QStringLiteral("cuotas"), cuota);
        }
    }
    int id = 0;
    for (const auto& [importe, comun] : {std::pair{"1562500", true}, std::pair{"15000", false}})
        bd.insertar(QStringLiteral("ingresos"),
                    {{"idingreso", ++id}, {"idcredito", 7}, {"numcuota", 1}, {"fechacobro", QDate(2026, 10, 20)},
                     {"importecobrado", Pesos(importe)}, {"numrecibo", 15}, {"itemcomun", comun},
                     {"cobrador", "LOPEZ"}, {"observaciones", "PAGO EN CAJA"}});
}

void FotografiarCajas(const Guardar& guardar)
{
    ConServiciosDeMuestra conMuestra;
    Fotografiar(guardar, QStringLiteral("MsgP"), [] { MsgP(QStringLiteral("¿Desea imprimir el recibo?")); });
    Fotografiar(guardar, QStringLiteral("MsgI"), [] { MsgI(QStringLiteral("No hay datos para mostrar en el recibo")); });
    Fotografiar(guardar, QStringLiteral("MsgE"),
                [] { MsgE(QStringLiteral("Debe ingresar el importe recibido del cliente")); });
    Fotografiar(guardar, QStringLiteral("MsgOK-FrmMensajeOk"),
                [] { MsgOK(QStringLiteral("Los datos se guardaron correctamente")); });
    // The longest texts: a restore's, with its paths.
    Fotografiar(guardar, QStringLiteral("MsgOK-FrmMensajeOk-restauracion"), [] {
        MsgOK(QStringLiteral("La base de datos se restauró desde /tmp/fiduna-restauracion-Xq81Zt/copias/"
                             "Backup-Fiduna-01-01-2027-181200.mdb.\rLos datos anteriores quedaron en "
                             "/home/operador/Fiduna/datos/antes-de-restaurar-01-01-2027-181200.mdb."));
    });
    Fotografiar(guardar, QStringLiteral("MsgE-restauracion"), [] {
        MsgE(QStringLiteral("La base de datos se restauró desde /tmp/fiduna-restauracion-Xq81Zt/copias/"
                            "Backup-Fiduna-01-01-2027-181200.mdb, pero el disco informó un error al terminar:\r"
                            "disk I/O error.\rNo la restaure de nuevo; haga una copia de seguridad cuanto antes. Los "
                            "datos anteriores quedaron en /home/operador/Fiduna/datos/"
                            "antes-de-restaurar-01-01-2027-181200.mdb."));
    });
    Fotografiar(guardar, QStringLiteral("MostrarError"), [] {
        try {
            // The table doesn't exist, so the statement fails and `MostrarError` is called inside
            // the handler, while the database's exception is still current. If nothing were
            // thrown, no box would open.
            BaseDatos->Execute(QStringLiteral("UPDATE tabla_inexistente SET x = 1"));
        } catch (...) {
            MostrarError(QStringLiteral("Error en funcion ObtenerSaldoCredito"));
        }
    });
}

void FotografiarDocumentos(const Guardar& guardar)
{
    ConServiciosDeMuestra conMuestra;
    const int pausa = 600;  // the preview lays its page out after it shows
    // Credit 7 and receipt 15 are rows from `CargarDatosDeMuestra`; these previews have to be
    // taken while the rows are still in the tables.
    Fotografiar(guardar, QStringLiteral("Vista-ARPagare"), [] { ImprimirPagare(1, 7, {}, 0, {}, {}); }, pausa);
    Fotografiar(guardar, QStringLiteral("Vista-ARRecibo"), [] { ImprimirRecibo(15); }, pausa);
    Fotografiar(guardar, QStringLiteral("Vista-ARCreditosDatos"), [] { ImprimirDatosCredito(7); }, pausa);
    // The lists through the credit query's own prints, so each picture shows what the operator sees.
    Fotografiar(guardar, QStringLiteral("Vista-ARCreditosLista"), [] {
        FiltroCreditos vigentes;
        vigentes.modo = ModoConsulta::Vigentes;
        ImprimirListadoCreditos({vigentes, QString()});
    }, pausa);
    Fotografiar(guardar, QStringLiteral("Vista-ARHistorialCredito"), [] { ImprimirHistorialCredito(7); }, pausa);
}
