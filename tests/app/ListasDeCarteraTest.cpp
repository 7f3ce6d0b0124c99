// The whole-portfolio lists and prints over a seeded portfolio with its awkward rows (partial payments,
// late interest collected, blocked, finished, refinanced and wildcard installments, Null columns), written
// out as text and compared byte for byte with the recorded reference in tests/app/referencia/. A faster
// path must give the same rows, order, colours, totals and pages.
//
// To record it again after a change meant to alter the output:
//   FIDUNA_GRABAR_REFERENCIA=1 build/tests/test_app --gtest_filter='ListasDeCartera.*'
#include "CarteraSintetica.h"

#include "app/RegistroPrograma.h"
#include "clients/Clientes.h"
#include "clients/ImpresionClientes.h"
#include "collections/CobrosEntreFechas.h"
#include "core/datos/Opciones.h"
#include "core/pantallas/ScreenRegistry.h"
#include "credits/ConsultaCreditos.h"
#include "credits/FrmConsultarCreditos.h"
#include "credits/ImpresionesConsulta.h"
#include "platform/report/Document.h"
#include "platform/widgets/DatePicker.h"
#include "platform/widgets/DropDownList.h"
#include "platform/widgets/ReportListModelView.h"
#include "platform/widgets/ReportListView.h"
#include "platform/widgets/TextBox.h"
#include "tests/support/BaseDatosDePrueba.h"
#include "tests/support/OpcionesDePrueba.h"
#include "tests/support/ServiciosGrabadora.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

struct Cartera {
    ConServiciosGrabadora g;
    BaseDatosDePrueba base;
    OpcionesDePrueba opciones;
    ParametrosCartera p;

    Cartera()
    {
        p.clientes = 70, p.creditos = 160, p.cuotas = 2400, p.cobros = 1700, p.semilla = 28;
        g.s.fijarHoy(p.hoy);
        GenerarCartera(*EspacioTrabajo, *BaseDatos, p);
        BaseDatos->Execute(u"UPDATE configuracion SET aplicarmora = 1, tasamora = 40"_s);
        OpcionesSistema.aplicarmora = true;
        OpcionesSistema.tasamora = 40;
        OpcionesSistema.empresa = u"FIDUNA PRUEBA"_s;
        // The columns the generator always fills, left Null or empty on some rows.
        for (const char* sql :
             {"UPDATE cuotas SET importeinteres = NULL, importegastos = NULL WHERE numfactura % 7 = 0",
              "UPDATE cuotas SET cobrosparciales = 1 WHERE EXISTS (SELECT 1 FROM ingresos WHERE ingresos.idcredito ="
              " cuotas.idcredito AND ingresos.numcuota = cuotas.numcuota AND ingresos.itemcomun = 1) AND"
              " cuotas.fechacobro IS NULL",
              "UPDATE clientes SET telefono = NULL, domicilio = NULL WHERE idcliente % 9 = 0",
              "UPDATE clientes SET numlegajo = 'A-' || idcliente WHERE idcliente % 13 = 0",
              "UPDATE ingresos SET importecobrado = NULL WHERE idingreso % 97 = 0",
              "UPDATE ingresos SET cobrador = NULL WHERE idingreso % 5 = 0",
              "UPDATE creditos SET observaciones = NULL, fechavencimiento1 = NULL WHERE idcredito % 17 = 0"})
            BaseDatos->Execute(QString::fromLatin1(sql));
    }
};

QString Color(const QColor& c) { return c.isValid() ? c.name(QColor::HexArgb) : u"-"_s; }

QString Rect(const QRect& r)
{
    return u"%1,%2,%3,%4"_s.arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

void Documento(QString& s, const QString& titulo, const report::Document& d)
{
    s += u"## documento "_s + titulo + u" caption="_s + d.caption + u" paginas="_s + QString::number(d.pageCount()) + u'\n';
    for (int n = 0; n < d.pageCount(); ++n) {
        s += u"# pagina "_s + QString::number(n + 1) + u'\n';
        for (const report::PlacedBand& b : d.pages[n].bands)
            s += u"banda "_s + report::sectionName(b.section) + u' ' + b.path + u' ' + Rect(b.rect) + u'\n';
        for (const report::Item& i : d.pages[n].items) {
            s += QString::number(int(i.kind)) + u' ' + i.control + u' ' + QString::number(i.instance) + u' ' +
                 Rect(i.rect);
            switch (i.kind) {
            case report::Item::Kind::Text:
                s += u" \""_s + i.text + u"\" "_s + QString::number(i.origin.x()) + u',' +
                     QString::number(i.origin.y()) + u' ' + QString::number(i.sizeTenths) + (i.bold ? u" b"_s : u""_s) +
                     u' ' + Color(i.color) + u' ' + QString::number(i.rotation) + u' ' + Rect(i.clip) +
                     (i.cut ? u" cortado"_s : u""_s);
                break;
            case report::Item::Kind::Box:
                s += u' ' + Color(i.fill) + u' ' + Color(i.stroke) + u' ' + QString::number(i.strokeWidth) + u' ' +
                     QString::number(i.radius);
                break;
            case report::Item::Kind::Line:
                s += u' ' + Color(i.stroke) + u' ' + QString::number(i.strokeWidth) + u' ' +
                     QString::number(i.p1.x()) + u',' + QString::number(i.p1.y()) + u' ' + QString::number(i.p2.x()) +
                     u',' + QString::number(i.p2.y());
                break;
            case report::Item::Kind::Image:
                s += u' ' + QString::number(i.image.width()) + u'x' + QString::number(i.image.height());
                break;
            }
            s += u'\n';
        }
    }
}

// The screen as it stands: both lists (cells and colours) and the totals.
void Pantalla(QString& s, const QString& titulo, FrmConsultarCreditos* f)
{
    s += u"## pantalla "_s + titulo + u" creditos="_s + QString::number(f->lvCreditos->rowCount()) + u" cuotas="_s +
         QString::number(f->lvcuotas->rowCount()) + u'\n';
    for (widgets::TextBox* t : {f->TxtContador1, f->TxtContador2, f->TxtTotalCapital, f->TxtTotalInteres,
                                f->TxtTotalGastos, f->TxtTotalSeguros, f->TxtTotalImpuestos, f->TxtTotalSellados,
                                f->TxtTotalMora, f->TxtTotalCobrado, f->TxtImporteTotal})
        s += t->objectName() + u'=' + t->text() + u'\n';
    // Every named control's enabling, visibility and check or caption.
    QStringList controles;
    for (const QWidget* w : f->findChildren<QWidget*>()) {
        if (w->objectName().isEmpty() || w->objectName().startsWith(u"qt_"_s)) continue;
        QString linea = w->objectName() + (w->isEnabled() ? u" on"_s : u" off"_s) +
                        (w->isVisibleTo(f) ? u" visible"_s : u" oculto"_s);
        if (const auto* b = qobject_cast<const QAbstractButton*>(w))
            linea += u' ' + b->text() + (b->isCheckable() ? (b->isChecked() ? u" [x]"_s : u" [ ]"_s) : u""_s);
        controles << linea;
    }
    controles.sort();
    s += controles.join(u'\n') + u'\n';
    for (int r = 0; r < f->lvCreditos->rowCount(); ++r) {
        QStringList celdas;
        for (int c = 0; c < 15; ++c) celdas << f->lvCreditos->cell(r, c);
        s += celdas.join(u'\t') + u'\n';
    }
    for (int r = 0; r < f->lvcuotas->rowCount(); ++r) {
        QStringList celdas;
        for (int c = 0; c < 17; ++c) celdas << f->lvcuotas->cell(r, c);
        s += Color(f->lvcuotas->cellColour(r, 0)) + (f->lvcuotas->cellBold(r, 0) ? u" b\t"_s : u"\t"_s) +
             celdas.join(u'\t') + u'\n';
    }
}

// A recordset whole, as a print receives it.
void Filas(QString& s, const QString& titulo, dao::Recordset& rs)
{
    s += u"## filas "_s + titulo + u" n="_s + QString::number(rs.RecordCount()) + u'\n';
    QStringList nombres;
    for (int c = 0; c < rs.FieldCount(); ++c) nombres << rs.FieldName(c);
    s += nombres.join(u'\t') + u'\n';
    for (rs.MoveFirst(); !rs.AtEOF(); rs.MoveNext()) {
        QStringList celdas;
        for (int c = 0; c < rs.FieldCount(); ++c) {
            const dao::Value v = rs.Fields(c);
            celdas << (v.isNull() ? u"<null>"_s : QString::number(int(v.type())) + u':' + v.toText());
        }
        s += celdas.join(u'\t') + u'\n';
    }
}

void Comparar(const QString& nombre, const QString& obtenido)
{
    const QString ruta = QStringLiteral(FIDUNA_SOURCE_DIR "/tests/app/referencia/") + nombre;
    QFile f(ruta);
    if (qEnvironmentVariableIsSet("FIDUNA_GRABAR_REFERENCIA")) {
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << ruta.toStdString();
        f.write(obtenido.toUtf8());
        return;
    }
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << ruta.toStdString();
    const QString esperado = QString::fromUtf8(f.readAll());
    if (esperado == obtenido) return;
    // The first line that differs says where.
    const QStringList a = esperado.split(u'\n'), b = obtenido.split(u'\n');
    qsizetype i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
    FAIL() << nombre.toStdString() << ": line " << i + 1 << "\n expected: " << a.value(i).toStdString()
           << "\n obtained: " << b.value(i).toStdString();
}

const FiltroCreditos kModos[] = {
    {ModoConsulta::Vigentes, 0, {}, {}, false, false},
    {ModoConsulta::Bloqueados, 0, QDate(2024, 1, 1), QDate(2027, 12, 31), true, false},
    {ModoConsulta::Finalizados, 0, QDate(2024, 1, 1), QDate(2027, 12, 31), false, true},
    {ModoConsulta::Todos, 0, QDate(2024, 1, 1), QDate(2027, 12, 31), true, true},
};

}  // namespace

TEST(ListasDeCartera, ConsultaDeCreditosYSusImpresiones)
{
    Cartera c;
    RegistrarPrograma();
    QString s;

    for (const FiltroCreditos& f : kModos) {
        const QString modo = QString::number(int(f.modo));
        const ListaCreditos l = LeerListaCreditos(f, c.p.hoy);
        s += u"## creditos "_s + modo + u'\n';
        for (const QStringList& fila : l.filas) s += fila.join(u'\t') + u'\n';
        const TotalesCreditos& t = l.totales;
        for (const Importe& i : {t.capital, t.interes, t.gastos, t.seguros, t.impuestos, t.sellados, t.mora, t.cobrado, t.saldo})
            s += i.texto() + u' ';
        s += u'\n';
        // Every order once, over the current credits.
        for (int orden : {0, 1, 2}) {
            if (orden > 0 && f.modo != ModoConsulta::Vigentes) break;
            FiltroCuotas q;
            q.orden = orden;
            s += u"## cuotas "_s + modo + u" orden "_s + QString::number(orden) + u'\n';
            const QList<CuotaListada> cuotas = LeerListaCuotas(f, q, c.p.hoy);
            for (const CuotaListada& cu : cuotas)
                s += QString::number(cu.color, 16) + u'\t' + CeldasCuota(cu).join(u'\t') + u'\n';
        }
        // Read in one pass with the credit list, every order: the same rows, totals and installments.
        for (int orden : {0, 1, 2}) {
            FiltroCuotas q;
            q.orden = orden;
            const ListaCreditos juntas = LeerListaCreditos(f, c.p.hoy, &q);
            EXPECT_EQ(juntas.filas, l.filas);
            EXPECT_EQ(juntas.totales.saldo, t.saldo) << modo.toStdString();
            EXPECT_EQ(juntas.totales.mora, t.mora) << modo.toStdString();
            EXPECT_EQ(juntas.totales.cobrado, t.cobrado) << modo.toStdString();
            if (!juntas.cuotas.filas) continue;
            EXPECT_TRUE(juntas.cuotas.para(f, q, c.p.hoy));
            const QList<CuotaListada> solas = LeerListaCuotas(f, q, c.p.hoy);
            ASSERT_EQ(juntas.cuotas.filas->size(), solas.size()) << modo.toStdString() << ' ' << orden;
            for (qsizetype i = 0; i < solas.size(); ++i)
                ASSERT_EQ(CeldasCuota(juntas.cuotas.filas->at(i)), CeldasCuota(solas[i])) << modo.toStdString() << ' ' << i;
        }
        // The installment prints' statement, in its list order and by period.
        FiltroCuotas vencidas;
        vencidas.vencidas = true;
        for (bool porPeriodo : {false, true})
            if (auto rs = CargarRecCuotas(f, vencidas, c.p.hoy, porPeriodo))
                Filas(s, u"cuotas vencidas "_s + modo + (porPeriodo ? u" por periodo"_s : u""_s), *rs);

        c.g.s.documentos.clear();
        ImprimirListadoCreditos({f, QString()});
        ASSERT_EQ(c.g.s.documentos.size(), 1u) << c.g.s.errores().join(u'\n').toStdString();
        Documento(s, u"ARCreditosLista "_s + modo, *c.g.s.documentos.front());
    }

    c.g.s.documentos.clear();
    ImprimirListaClientes(CriterioTodos());
    ASSERT_EQ(c.g.s.documentos.size(), 1u) << c.g.s.errores().join(u'\n').toStdString();
    Documento(s, u"ARClientesLista"_s, *c.g.s.documentos.front());

    EXPECT_TRUE(c.g.s.errores().isEmpty()) << c.g.s.errores().join(u'\n').toStdString();
    EXPECT_TRUE(c.g.s.cajas.isEmpty());
    Comparar(u"consulta-creditos.txt"_s, s);
}

TEST(ListasDeCartera, PantallaDeConsultaEnSusModos)
{
    Cartera c;
    RegistrarPrograma();
    QString s;
    auto* f = ScreenRegistry::instance().open<FrmConsultarCreditos>();
    Pantalla(s, u"apertura"_s, f);
    f->DTPicker1->setValue(QDate(2024, 1, 1));
    f->DTPicker2->setValue(QDate(2027, 12, 31));
    for (int modo : {2, 3, 4, 1}) {
        f->ComboOpciones->setListIndex(modo);
        f->ComboOpciones_Click();
        f->DTPicker1->setValue(QDate(2024, 1, 1));
        f->DTPicker2->setValue(QDate(2027, 12, 31));
        Pantalla(s, u"modo "_s + QString::number(modo), f);
    }
    f->closeScreen();
    QApplication::processEvents();
    EXPECT_TRUE(c.g.s.errores().isEmpty()) << c.g.s.errores().join(u'\n').toStdString();
    Comparar(u"pantalla-consulta-creditos.txt"_s, s);
}

TEST(ListasDeCartera, CobrosEntreFechasDeUnAnio)
{
    Cartera c;
    QString s;
    for (bool porCredito : {true, false})
        for (bool finalizados : {true, false}) {
            const bool bloqueados = !finalizados;
            const FiltroCobros f{c.p.hoy.addYears(-1), c.p.hoy, finalizados, bloqueados, porCredito};
            auto rs = CargarRecIngresos(f);
            ASSERT_TRUE(rs);
            s += u"## cobros "_s + QString::number(porCredito) + QString::number(finalizados) +
                 QString::number(bloqueados) + u'\n';
            for (; !rs->AtEOF(); rs->MoveNext()) {
                const FilaIngreso fila = FilaDeCobro(*rs);
                s += fila.importe.texto() + (fila.cuotaCobrada ? u" c\t"_s : u"\t"_s) + fila.celdas.join(u'\t') + u'\n';
            }
        }
    EXPECT_TRUE(c.g.s.errores().isEmpty()) << c.g.s.errores().join(u'\n').toStdString();
    Comparar(u"cobros-entre-fechas.txt"_s, s);
}
