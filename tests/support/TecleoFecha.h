#pragma once
// The operator's hand on a date box, for screen tests: a click into its text, then the keys. The box
// must be shown. Header-only, as FilasLista.h.

#include "platform/widgets/DatePicker.h"

#include <QLineEdit>
#include <QTest>

inline void escribirFecha(widgets::DatePicker& caja, const QString& teclas)
{
    QLineEdit* texto = caja.findChild<QLineEdit*>();
    QTest::mouseClick(texto, Qt::LeftButton, {}, texto->rect().center());
    QTest::keyClicks(&caja, teclas);
}
