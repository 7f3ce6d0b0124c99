/*
 * Exercises ImprimirConProtocolo from the opening of the rows to the preview, with a small report
 * and a request whose callbacks stand for what a real print would supply. Pedido supplies the
 * rows, the texts and a factory for ListaPrueba, and ConServiciosGrabadora records the message
 * boxes and the documents shown. The tests cover an empty result, a normal run and a band that
 * faults while it is formatted. The return value is true only in the normal run, and the other two
 * leave no document behind.
 */
#include "core/impresion/ProtocoloImpresion.h"
#include "core/servicios/Mensajes.h"
#include "platform/report/Document.h"
#include "platform/report/Report.h"
#include "tests/support/ServiciosGrabadora.h"

#include <gtest/gtest.h>

using dao::Value;
using report::BandContext;
using report::Section;

namespace {

// The header labels start empty, so text found in them later was put there during the run: company
// and title from the request, criterion from its completar callback. The control names must match
// those the checks look up.
class ListaPrueba : public report::Report {
public:
    ListaPrueba()
    {
        auto& ph = addBand(Section::PageHeader, 700);
        ph.label(QStringLiteral("LabelEmpresa"), {0, 0, 5000, 300}, QString());
        ph.label(QStringLiteral("LabelTitulo"), {0, 300, 5000, 300}, QString());
        ph.label(QStringLiteral("LabelCriterio"), {5000, 300, 5000, 300}, QString());
        auto& d = addBand(Section::Detail, 300);
        d.field(QStringLiteral("FieldSaldo"), {0, 0, 2000, 250});
        d.formatOrigin = QStringLiteral("Error en reporte ARPrueba-1");
        // A null saldo makes this handler fault, which the failure test relies on; formatOrigin is
        // the text that then opens the error message.
        d.onFormat = [](const BandContext& c) {
            c.band[QStringLiteral("FieldSaldo")].setText(c.row->Fields(QStringLiteral("saldo")).toCurrency().texto());
        };
    }
};

std::unique_ptr<dao::Recordset> filas(QList<QList<Value>> rows)
{
    return dao::Recordset::fromRows({QStringLiteral("saldo")}, rows);
}

// The crear callback keeps a pointer to this object in order to count, so a Pedido must stay where
// it was built for as long as its p is used.
struct Pedido {
    int creados = 0;
    PedidoImpresion p;
    explicit Pedido(QList<QList<Value>> rows)
    {
        // Rows are captured by value, so each call opens a new recordset over the same data and
        // one request can be printed twice.
        p.abrir = [rows] { return filas(rows); };
        p.siVacio = [] { MsgE(QStringLiteral("No hay creditos para imprimir")); };
        p.crear = [this] {
            ++creados;
            return std::make_unique<ListaPrueba>();
        };
        p.caption = QStringLiteral("Lista de creditos");
        p.empresa = QStringLiteral("Prestamos del Sur");
        p.titulo = QStringLiteral("Creditos vigentes");
        p.completar = [](report::Report& r) { r.control(QStringLiteral("LabelCriterio")).setText(QStringLiteral("Todos")); };
    }
};

}  // namespace

TEST(ProtocoloImpresion, UnResultadoVacioMuestraSuMensajeYNoCreaElReporte)
{
    ConServiciosGrabadora g;
    Pedido pedido({});
    EXPECT_FALSE(ImprimirConProtocolo(pedido.p));
    EXPECT_EQ(pedido.creados, 0);
    EXPECT_EQ(g.s.textos(CajaGrabada::Alerta), QStringList{QStringLiteral("No hay creditos para imprimir")});
    EXPECT_TRUE(g.s.documentos.empty());

    pedido.p.siVacio = nullptr;  // the client prints stop silently
    EXPECT_FALSE(ImprimirConProtocolo(pedido.p));
    // Still the one box from the first call: the second call, without a siVacio callback, added
    // none.
    EXPECT_EQ(g.s.cajas.size(), 1);
}

TEST(ProtocoloImpresion, ConFilasMuestraElDocumentoConSusMiembros)
{
    ConServiciosGrabadora g;
    Pedido pedido({{Value(*Importe::parsear(u"12.5"))}, {Value(*Importe::parsear(u"3"))}});
    EXPECT_TRUE(ImprimirConProtocolo(pedido.p));
    EXPECT_EQ(pedido.creados, 1);
    ASSERT_EQ(g.s.documentos.size(), 1u);
    const report::Document& doc = *g.s.documentos[0];
    EXPECT_EQ(g.s.titulosVistaPrevia, QStringList{QStringLiteral("Lista de creditos")});
    EXPECT_EQ(doc.texts(QStringLiteral("LabelEmpresa")), QStringList{QStringLiteral("Prestamos del Sur")});
    EXPECT_EQ(doc.texts(QStringLiteral("LabelTitulo")), QStringList{QStringLiteral("Creditos vigentes")});
    EXPECT_EQ(doc.texts(QStringLiteral("LabelCriterio")), QStringList{QStringLiteral("Todos")});
    EXPECT_EQ(doc.texts(QStringLiteral("FieldSaldo")), (QStringList{QStringLiteral("12.50"), QStringLiteral("3.00")}));
    EXPECT_TRUE(g.s.cajas.isEmpty());
}

TEST(ProtocoloImpresion, UnaFallaEnUnaBandaSeInformaUnaVezYNoHayVistaPrevia)
{
    ConServiciosGrabadora g;
    // The first row formats well and the two null ones cannot. With two bad rows, a report for
    // each failing row would leave two errors, while one is expected.
    Pedido pedido({{Value(*Importe::parsear(u"1"))}, {Value()}, {Value()}});
    EXPECT_FALSE(ImprimirConProtocolo(pedido.p));
    ASSERT_EQ(g.s.errores().size(), 1);
    EXPECT_TRUE(g.s.errores()[0].startsWith(QStringLiteral("ORIGEN: Error en reporte ARPrueba-1.\r"))) << g.s.errores()[0].toStdString();
    EXPECT_TRUE(g.s.errores()[0].contains(QStringLiteral("ERROR:")));
    EXPECT_TRUE(g.s.documentos.empty());
}
