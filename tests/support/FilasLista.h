#pragma once
// The operator's hand on a list view's rows, for screen tests: a click, a double click, a tick
// (the row made current, then Space). The list must be shown. Header-only, so the support library
// stays free of the form controls; a test that includes it links them already.

#include "platform/widgets/ReportListView.h"

#include <QTest>

inline QPoint centroDeFila(const widgets::ReportListView& lista, int fila)
{
    return lista.visualItemRect(lista.row(fila)).center();
}

inline void clickRow(widgets::ReportListView& lista, int fila)
{
    QTest::mouseClick(lista.viewport(), Qt::LeftButton, {}, centroDeFila(lista, fila));
}

// As the system delivers it: the first click, then the double click and its release.
inline void dblClickRow(widgets::ReportListView& lista, int fila)
{
    const QPoint centro = centroDeFila(lista, fila);
    QTest::mouseClick(lista.viewport(), Qt::LeftButton, {}, centro);
    QTest::mouseDClick(lista.viewport(), Qt::LeftButton, {}, centro);
    QTest::mouseRelease(lista.viewport(), Qt::LeftButton, {}, centro);
}

inline void tickRow(widgets::ReportListView& lista, int fila)
{
    lista.setFocus();
    lista.selectRow(fila);
    QTest::keyClick(&lista, Qt::Key_Space);
}
