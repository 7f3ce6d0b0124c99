// Both list views open with their first row selected; that row shows its own colour until the list
// takes the focus, then the selection band.

#include "platform/widgets/ReportListModelView.h"
#include "platform/widgets/ReportListView.h"
#include "platform/widgets/TextBox.h"

#include <QHBoxLayout>
#include <QTest>
#include <cstdlib>
#include <gtest/gtest.h>

using namespace widgets;

namespace {
bool esRojo(QColor c) { return c.red() > 150 && c.green() < 90 && c.blue() < 90; }
// Fusion shades the selection band slightly.
bool Cerca(QColor a, QColor b)
{
    return std::abs(a.red() - b.red()) < 8 && std::abs(a.green() - b.green()) < 8 && std::abs(a.blue() - b.blue()) < 8;
}

struct Pintura {
    bool rojo = false;  // some pixel of the row in the row's red
    QColor fondo;       // the row's background past its text
};

Pintura PrimeraFila(QAbstractItemView* lv)
{
    const QRect fila = lv->visualRect(lv->model()->index(0, 0));
    const QImage img = lv->viewport()->grab().toImage();
    Pintura p;
    for (int x = fila.left(); x < fila.right(); ++x)
        for (int y = fila.top(); y <= fila.bottom(); ++y) p.rojo = p.rojo || esRojo(img.pixelColor(x, y));
    p.fondo = img.pixelColor(fila.right() - 3, fila.center().y());
    return p;
}

// The window holds another box that has the focus first, as a screen does.
void Comprobar(QAbstractItemView* lv)
{
    QWidget w;
    auto* caja = new TextBox(&w);
    auto* l = new QHBoxLayout(&w);
    l->addWidget(caja);
    l->addWidget(lv);
    w.resize(600, 200);
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    caja->setFocus();
    ASSERT_TRUE(lv->selectionModel()->isRowSelected(0, {}));

    const Pintura sinFoco = PrimeraFila(lv);
    EXPECT_TRUE(sinFoco.rojo);
    EXPECT_EQ(sinFoco.fondo, lv->palette().color(QPalette::Base));

    QTest::mouseClick(lv->viewport(), Qt::LeftButton, {}, lv->visualRect(lv->model()->index(1, 0)).center());
    QTest::keyClick(lv, Qt::Key_Up);
    ASSERT_TRUE(lv->hasFocus());
    ASSERT_TRUE(lv->selectionModel()->isRowSelected(0, {}));
    const Pintura conFoco = PrimeraFila(lv);
    EXPECT_FALSE(conFoco.rojo);
    EXPECT_TRUE(Cerca(conFoco.fondo, lv->palette().color(QPalette::Active, QPalette::Highlight)))
        << conFoco.fondo.name().toStdString();

    caja->setFocus();
    EXPECT_TRUE(PrimeraFila(lv).rojo);
    l->removeWidget(lv);
    lv->setParent(nullptr);
}
}  // namespace

TEST(SeleccionConFoco, LaPrimeraFilaMuestraSuColorHastaQueLaListaTomaElFoco)
{
    ReportListView lista;
    lista.setColumns({{"Estado", 2000}, {"Importe", 1200}});
    for (const char* e : {"VENCIDA", "PAGADA"}) lista.addRow({e, "10.00"}, {{QColor(255, 0, 0), {0, 1}}});
    Comprobar(&lista);

    ReportListModelView datos;
    datos.setColumns({{"Estado", 2000}, {"Importe", 1200}});
    ReportListModelView::Rows r;
    r.count = 2;
    r.text = [](int, int c) { return c ? QStringLiteral("10.00") : QStringLiteral("VENCIDA"); };
    r.colour = [](int) { return QColor(255, 0, 0); };
    r.painted = {0, 1};
    datos.setRows(r);
    Comprobar(&datos);
}
