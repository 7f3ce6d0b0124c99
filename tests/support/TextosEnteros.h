#pragma once
// Every text of a screen as the operator sees it: whole, and readable while disabled.
// A text fits its widget as painted, minus the style's margins: a label's text its box (its lines,
// when it wraps), a check box's or option's text its width, a push button's caption its face (a
// gradient button's in bold where the mouse over an enabled one makes it bold), a frame's title its
// frame, a tab's text its tab, every entry of a drop-down list the closed box, a date box the widest
// date, a locked box its figure or its request to choose and, when that is an amount, the widest
// amount a portfolio reaches. A widget that runs past its parent's edge cuts its text there too. A
// disabled text reaches a contrast of 3:1 (the WCAG formula) against the colour it is painted on.
//
//   ComprobarTextosEnteros(pantalla);               // every fault as a failure
//   const MedidaTextos m = MedirTextos(pantalla);   // the figures: texts, cut, below 3:1

#include "platform/widgets/DisabledText.h"
#include "platform/widgets/DriveList.h"
#include "platform/widgets/GradientButton.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStringList>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTextEdit>
#include <QTextDocument>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

struct MedidaTextos {
    int textos = 0;
    QStringList medidos;   // "control: text", each text measured
    QStringList cortados;  // "control: text (n px short)"
    QStringList apagados;  // "control: text (ratio:1)"
};

namespace textos_enteros {

// The widest figure an amount box holds on a synthetic portfolio ten times the usual one.
inline const QString kCifraMasAncha = QStringLiteral("1012000.00");
inline const QString kFechaMasAncha = QStringLiteral("28/12/2027");

// The colour a widget's text is painted on: its own fill, or the first ancestor's that fills.
inline QColor fondo(const QWidget* w)
{
    for (const QWidget* a = w; a; a = a->parentWidget()) {
        if (a->autoFillBackground() || a->isWindow() || !a->parentWidget()) {
            const auto grupo = a->isEnabled() ? QPalette::Active : QPalette::Disabled;
            return a->palette().color(grupo, a->backgroundRole());
        }
    }
    return Qt::white;
}

inline QString nombre(const QWidget* w) { return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName(); }

class Medidor {
public:
    explicit Medidor(const QWidget* pantalla) : pantalla_(pantalla) {}
    MedidaTextos medida;

    // `texto` painted by `w` needs `necesario` px from its left edge and has `disponible`.
    void ancho(const QWidget* w, const QString& texto, int necesario, int disponible)
    {
        contar(w, texto);
        const QWidget* padre = w->parentWidget();
        // The part of the widget the text uses must lie inside the parent, which clips it.
        const int afuera = padre && w != pantalla_ ? std::max(0, w->x() + std::min(necesario, w->width()) - padre->width()) : 0;
        const int falta = std::max(necesario - disponible, 0) + afuera;
        if (falta > 0)
            medida.cortados << QStringLiteral("%1: \"%2\" (%3 px)").arg(nombre(w), texto).arg(falta);
    }

    void contar(const QWidget* w, const QString& texto)
    {
        ++medida.textos;
        medida.medidos << nombre(w) + QStringLiteral(": ") + texto;
    }

    void alto(const QWidget* w, const QString& texto, int necesario, int disponible)
    {
        if (necesario > disponible)
            medida.cortados << QStringLiteral("%1: \"%2\" (%3 px high)").arg(nombre(w), texto).arg(necesario - disponible);
    }

    void apagado(const QWidget* w, const QString& texto, const QColor& tinta, const QColor& sobre)
    {
        if (w->isEnabled()) return;
        // Disabled must still look different from enabled.
        const QColor encendida = w->palette().color(QPalette::Active, w->foregroundRole());
        if (!qobject_cast<const widgets::GradientButton*>(w) && tinta == encendida)
            medida.apagados << QStringLiteral("%1: \"%2\" (the colour it has enabled, %3)").arg(nombre(w), texto, tinta.name());
        const double r = widgets::contrastRatio(tinta, sobre);
        if (r < 3.0)
            medida.apagados << QStringLiteral("%1: \"%2\" (%3:1, %4 on %5)")
                                   .arg(nombre(w), texto, QString::number(r, 'f', 2), tinta.name(), sobre.name());
    }

    QColor tintaApagada(const QWidget* w, QPalette::ColorRole rol) const { return w->palette().color(QPalette::Disabled, rol); }

    void medir()
    {
        for (const QWidget* w : pantalla_->findChildren<QWidget*>()) {
            if (!w->isVisibleTo(pantalla_)) continue;
            if (auto* b = qobject_cast<const widgets::GradientButton*>(w)) gradiente(b);
            else if (auto* c = qobject_cast<const QCheckBox*>(w)) casilla(c);
            else if (auto* o = qobject_cast<const QRadioButton*>(w)) casilla(o);
            else if (auto* p = qobject_cast<const QPushButton*>(w)) boton(p);
            else if (auto* l = qobject_cast<const QLabel*>(w)) etiqueta(l);
            else if (auto* g = qobject_cast<const QGroupBox*>(w)) marco(g);
            else if (auto* t = qobject_cast<const QTabBar*>(w)) pestanias(t);
            else if (qobject_cast<const widgets::DriveList*>(w)) ++medida.textos;  // the machine's own volumes, of any length
            else if (auto* cb = qobject_cast<const QComboBox*>(w)) lista(cb);
            else if (auto* d = qobject_cast<const QDateEdit*>(w)) fecha(d);
            else if (auto* e = qobject_cast<const QLineEdit*>(w)) caja(e);
            else if (auto* x = qobject_cast<const QPlainTextEdit*>(w)) memo(x, x->toPlainText());
            else if (auto* x = qobject_cast<const QTextEdit*>(w)) memo(x, x->toPlainText());
        }
    }

private:
    const QWidget* pantalla_;

    void gradiente(const widgets::GradientButton* b)
    {
        if (b->text().isEmpty()) return;
        QFont f = b->font();
        f.setBold(b->hoverBold() && b->isEnabled());
        // A few pixels clear of the rounded border on each side.
        ancho(b, b->text(), QFontMetrics(f).horizontalAdvance(b->text()) + 6, b->width());
        for (const QColor& sobre : b->captionFill()) apagado(b, b->text(), b->disabledTextColor(), sobre);
    }

    void casilla(const QAbstractButton* c)
    {
        if (c->text().isEmpty()) return;
        ancho(c, c->text(), c->sizeHint().width(), c->width());
        alto(c, c->text(), c->fontMetrics().height(), c->height());
        apagado(c, c->text(), tintaApagada(c, QPalette::WindowText), fondo(c));
    }

    void boton(const QPushButton* b)
    {
        if (b->text().isEmpty()) return;
        const QStyle* s = b->style();
        int necesario = b->fontMetrics().horizontalAdvance(b->text()) +
                        2 * (s->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b) + s->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b));
        if (!b->icon().isNull()) necesario += b->iconSize().width() + 4;
        ancho(b, b->text(), necesario, b->width());
        apagado(b, b->text(), tintaApagada(b, QPalette::ButtonText), b->palette().color(QPalette::Disabled, QPalette::Button));
    }

    void etiqueta(const QLabel* l)
    {
        if (l->text().isEmpty()) return;
        QString texto = l->text();
        if (Qt::mightBeRichText(texto) && l->textFormat() != Qt::PlainText) {
            QTextDocument d;
            d.setHtml(texto);
            texto = d.toPlainText();
        }
        const int alto_ = l->wordWrap() ? l->heightForWidth(l->width()) : l->sizeHint().height();
        alto(l, texto, alto_, l->height());
        contar(l, texto);
        // A wrapping label breaks only where it can: its longest unbroken part must fit a line.
        if (l->wordWrap() && l->minimumSizeHint().width() > l->width())
            medida.cortados << QStringLiteral("%1: \"%2\" (%3 px)").arg(nombre(l), texto).arg(l->minimumSizeHint().width() - l->width());
        if (!l->wordWrap()) {
            // Where the text starts depends on its alignment; the part past the parent's edge is lost.
            const int necesario = l->sizeHint().width();
            int falta = std::max(necesario - l->width(), 0);
            if (const QWidget* padre = l->parentWidget(); padre && l != pantalla_) {
                const auto a = l->alignment();
                const int izquierda = a & Qt::AlignRight ? l->x() + l->width() - necesario
                                      : a & Qt::AlignHCenter ? l->x() + (l->width() - necesario) / 2
                                                             : l->x();
                falta += std::max(0, -izquierda) + std::max(0, izquierda + std::min(necesario, l->width()) - padre->width());
            }
            if (falta > 0) medida.cortados << QStringLiteral("%1: \"%2\" (%3 px)").arg(nombre(l), texto).arg(falta);
        }
        apagado(l, texto, tintaApagada(l, l->foregroundRole()), fondo(l));
    }

    void marco(const QGroupBox* g)
    {
        if (g->title().isEmpty()) return;
        QStyleOptionGroupBox o;
        o.initFrom(g);
        o.text = g->title();
        o.lineWidth = 1;
        o.midLineWidth = 0;
        o.textAlignment = Qt::Alignment(g->alignment());
        o.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        if (g->isFlat()) o.features |= QStyleOptionFrame::Flat;
        const QRect r = g->style()->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxLabel, g);
        ancho(g, g->title(), r.right() + 1, g->width());
        apagado(g, g->title(), tintaApagada(g, QPalette::WindowText), fondo(g->parentWidget() ? g->parentWidget() : g));
    }

    void pestanias(const QTabBar* t)
    {
        // Past the scroll arrows the strip scrolls: only the chosen tab must show there whole.
        int visible = t->width();
        for (const QWidget* flecha : t->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (flecha->isVisibleTo(t)) visible = std::min(visible, flecha->x());
        const int margen = t->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, t);
        for (int i = 0; i < t->count(); ++i) {
            const QRect r = t->tabRect(i);
            contar(t, t->tabText(i));
            int falta = std::max(0, t->fontMetrics().horizontalAdvance(t->tabText(i)) + margen - r.width());
            if (i == t->currentIndex()) falta += std::max(0, r.right() + 1 - visible) + std::max(0, -r.left());
            if (falta > 0) medida.cortados << QStringLiteral("%1: \"%2\" (%3 px)").arg(nombre(t), t->tabText(i)).arg(falta);
        }
    }

    void lista(const QComboBox* c)
    {
        QStyleOptionComboBox o;
        o.initFrom(c);
        o.editable = c->isEditable();
        o.frame = c->hasFrame();
        o.subControls = QStyle::SC_All;
        const QRect campo = c->style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, c);
        // The closed box draws its text a pixel in from the field (an editable one, a line edit's margins).
        const int margen = c->isEditable() ? 4 : 2;
        const QColor tinta = tintaApagada(c, c->isEditable() ? QPalette::Text : QPalette::ButtonText);
        const QColor sobre = c->palette().color(QPalette::Disabled, c->isEditable() ? QPalette::Base : QPalette::Button);
        for (int i = 0; i < c->count(); ++i) {
            const QString texto = c->itemText(i);
            ancho(c, texto, c->fontMetrics().horizontalAdvance(texto) + margen, campo.width());
        }
        if (c->currentIndex() >= 0) apagado(c, c->currentText(), tinta, sobre);
    }

    void fecha(const QDateEdit* d)
    {
        // With its calendar the box is drawn as an editable drop-down list, without it as a spin box.
        QRect campo;
        if (d->calendarPopup()) {
            QStyleOptionComboBox o;
            o.initFrom(d);
            o.editable = true;
            o.frame = d->hasFrame();
            o.subControls = QStyle::SC_All;
            campo = d->style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, d);
        } else {
            QStyleOptionSpinBox o;
            o.initFrom(d);
            o.frame = d->hasFrame();
            o.buttonSymbols = d->buttonSymbols();
            o.subControls = QStyle::SC_All;
            campo = d->style()->subControlRect(QStyle::CC_SpinBox, &o, QStyle::SC_SpinBoxEditField, d);
        }
        ancho(d, kFechaMasAncha, d->fontMetrics().horizontalAdvance(kFechaMasAncha) + 4, campo.width());
        apagado(d, d->text(), tintaApagada(d, QPalette::Text), d->palette().color(QPalette::Disabled, QPalette::Base));
    }

    // A multi-line box scrolls its text: only its disabled colour is measured.
    void memo(const QWidget* x, const QString& texto)
    {
        if (texto.isEmpty()) return;
        apagado(x, texto.left(40), tintaApagada(x, QPalette::Text), x->palette().color(QPalette::Disabled, QPalette::Base));
    }

    void caja(const QLineEdit* e)
    {
        // Entries inside date boxes and lists are measured with them.
        if (qobject_cast<const QAbstractSpinBox*>(e->parentWidget()) || qobject_cast<const QComboBox*>(e->parentWidget()))
            return;
        // Locked boxes that show figures, and those that ask the operator to choose ("Seleccione un
        // cliente pulsando el boton azul >"); the other texts of a locked box scroll like a typed one.
        static const QRegularExpression cifra(QStringLiteral("^-?\\d+(\\.\\d+)?$"));
        static const QRegularExpression importe(QStringLiteral("^-?\\d+\\.\\d\\d$"));
        static const QRegularExpression pide(QStringLiteral("^\\s*Seleccione\\b"));
        QString texto = e->text();
        if (!e->isReadOnly() || !(cifra.match(texto).hasMatch() || pide.match(texto).hasMatch())) return;
        int necesario = e->fontMetrics().horizontalAdvance(texto);
        if (importe.match(texto).hasMatch() && e->fontMetrics().horizontalAdvance(kCifraMasAncha) > necesario) {
            texto = kCifraMasAncha;
            necesario = e->fontMetrics().horizontalAdvance(texto);
        }
        const QMargins m = e->textMargins();
        const int marco = e->hasFrame() ? 2 * e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, e) : 0;
        ancho(e, texto, necesario + 4 + m.left() + m.right() + marco, e->width());
        apagado(e, texto, tintaApagada(e, QPalette::Text), e->palette().color(QPalette::Disabled, QPalette::Base));
    }
};

}  // namespace textos_enteros

inline MedidaTextos MedirTextos(const QWidget* pantalla)
{
    textos_enteros::Medidor m(pantalla);
    m.medir();
    return m.medida;
}

inline void ComprobarTextosEnteros(const QWidget* pantalla)
{
    SCOPED_TRACE(pantalla->objectName().toStdString());
    const MedidaTextos m = MedirTextos(pantalla);
    EXPECT_TRUE(m.cortados.isEmpty()) << "cut:\n" << m.cortados.join(u'\n').toStdString();
    EXPECT_TRUE(m.apagados.isEmpty()) << "below 3:1:\n" << m.apagados.join(u'\n').toStdString();
}
