#pragma once
// Typing into a box the operator's way: a click into it, everything selected, the text typed.
// The box must be shown (its tab or frame visible).

#include <QLineEdit>
#include <QTest>

inline void TeclearEn(QLineEdit* caja, const QString& texto)
{
    QTest::mouseClick(caja, Qt::LeftButton);
    QTest::keyClick(caja, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(caja, texto);
}
