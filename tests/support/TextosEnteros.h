#pragma once
// Every caption of a screen reads whole: a label's text fits its box (its lines, when it wraps), a
// check box's or option's text fits its width, and a gradient button's caption fits its face, in
// bold where the mouse over an enabled one makes it bold.
//
//   ComprobarTextosEnteros(pantalla);

#include "platform/widgets/GradientButton.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QRadioButton>
#include <gtest/gtest.h>

inline void ComprobarTextosEnteros(const QWidget* pantalla)
{
    SCOPED_TRACE(pantalla->objectName().toStdString());
    for (const QAbstractButton* c : pantalla->findChildren<QAbstractButton*>()) {
        if (c->text().isEmpty()) continue;
        if (auto* b = qobject_cast<const widgets::GradientButton*>(c)) {
            QFont f = b->font();
            f.setBold(b->hoverBold() && b->isEnabled());
            // A few pixels clear of the rounded border on each side.
            EXPECT_LE(QFontMetrics(f).horizontalAdvance(b->text()) + 6, b->width()) << b->objectName().toStdString();
        } else if (qobject_cast<const QCheckBox*>(c) || qobject_cast<const QRadioButton*>(c)) {
            EXPECT_LE(c->sizeHint().width(), c->width()) << c->objectName().toStdString();
        }
    }
    for (const QLabel* l : pantalla->findChildren<QLabel*>()) {
        if (l->text().isEmpty()) continue;
        const int alto = l->wordWrap() ? l->heightForWidth(l->width()) : l->sizeHint().height();
        EXPECT_LE(alto, l->height()) << l->objectName().toStdString();
        if (!l->wordWrap()) EXPECT_LE(l->sizeHint().width(), l->width()) << l->objectName().toStdString();
    }
}
