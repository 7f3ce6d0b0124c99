// A header click on any list of any screen leaves its rows where they are; only the debtors' list
// sorts. A list whose order carries meaning (a schedule about to be saved, the selected row a handler
// reads by place) must never be reordered under the operator.

#include "core/pantallas/MDIPrincipal.h"
#include "core/pantallas/ScreenRegistry.h"
#include "platform/widgets/ReportListModelView.h"
#include "platform/widgets/ReportListView.h"
#include "tests/app/ProgramaRegistrado.h"

#include <QHeaderView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace widgets;

namespace {
// Every cell, row by row.
template <class Lista>
QStringList Celdas(const Lista& lv)
{
    QStringList t;
    for (int i = 0; i < lv.rowCount(); ++i)
        for (int c = 0; c < lv.header()->count(); ++c) t << lv.cell(i, c);
    return t;
}

// Rows in no order, for a list the fixture leaves (nearly) empty: B, C, A in every column.
void Llenar(ReportListView& lv)
{
    for (const char* letra : {"B", "C", "A"}) lv.addRow(QStringList(lv.header()->count(), QString::fromLatin1(letra)));
}

void Llenar(ReportListModelView& lv)
{
    ReportListModelView::Rows r;
    r.count = 3;
    r.text = [](int fila, int) { return QString(QChar(u"BCA"[fila])); };
    lv.setRows(r);
}

// Clicks each header section with the mouse; answers the cells after each click.
template <class Lista>
QList<QStringList> ClicsEnEncabezados(Lista& lv)
{
    QList<QStringList> despues;
    QHeaderView* h = lv.header();
    for (int c = 0; c < h->count(); ++c) {
        if (h->sectionSize(c) <= 0) continue;  // a hidden column cannot be clicked
        const int x = h->sectionViewportPosition(c) + std::min(5, h->sectionSize(c) / 2);
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(x, h->height() / 2));
        despues << Celdas(lv);
    }
    return despues;
}

template <class Lista>
void ComprobarListas(QWidget* pantalla, int& revisadas)
{
    for (Lista* lv : pantalla->findChildren<Lista*>()) {
        SCOPED_TRACE(lv->objectName().toStdString());
        // A list on a tab not shown is brought up, as the operator would see it.
        for (QWidget* w = lv; w && w != pantalla; w = w->parentWidget()) w->show();
        if (lv->rowCount() < 2) Llenar(*lv);
        const QStringList antes = Celdas(*lv);
        const bool ordena = lv->objectName() == u"lvdeudores"_s;
        const QList<QStringList> despues = ClicsEnEncabezados(*lv);
        ASSERT_FALSE(despues.isEmpty());
        if (ordena) EXPECT_NE(despues.first(), antes);
        else
            for (const QStringList& d : despues) EXPECT_EQ(d, antes);
        ++revisadas;
    }
}
}

TEST(OrdenDeListas, UnClicEnElEncabezadoNoReordenaNingunaListaSalvoLaDeDeudores)
{
    ProgramaRegistrado p;
    int revisadas = 0;
    {
        MDIPrincipal m;
        m.resize(1366, 768);
        m.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m));
        for (const char* nombre :
             {"FrmClientesAbm", "FrmLocalidadesAbm", "FrmCobradoresAbm", "FrmFeriadosAbm", "FrmTiposUsuariosAbm",
              "FrmRegistrarCreditos", "FrmConsultarCreditos", "FrmReFinanciarCreditos", "FrmCobrosMasivos",
              "FrmConsultarIngresos", "FrmAdministrarCobradores", "FrmCreditosConsultarDeudores2"}) {
            SCOPED_TRACE(nombre);
            ASSERT_TRUE(AbrirPantalla(QString::fromLatin1(nombre)));
            QMdiSubWindow* sub = m.area()->activeSubWindow();
            ASSERT_TRUE(sub && sub->widget());
            QTest::qWait(0);
            ComprobarListas<ReportListView>(sub->widget(), revisadas);
            ComprobarListas<ReportListModelView>(sub->widget(), revisadas);
            ScreenRegistry::instance().closeAll();
        }
    }
    EXPECT_EQ(revisadas, 15);
}
