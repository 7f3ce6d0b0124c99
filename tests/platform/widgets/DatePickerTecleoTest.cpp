// The date box as the operator uses it: clicks, typing after Tab, a click or Ctrl+A.
#include "platform/widgets/DatePicker.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace widgets;

namespace {

// Both what the clock gives as today and the value the box holds before each typed case, so a
// refused or dropped entry must bring the box back to 29/01/2027.
const QDate Antes(2027, 1, 29);  // a click that steps would show on it: no 1st of a month

// Three fields in one window: focus can come into the date box from anterior and leave it for
// siguiente, as on a real form. The tests drive them with simulated keys and mouse clicks.
class Tecleo : public ::testing::Test {
public:
    void SetUp() override
    {
        // Set before the box is built: the click test expects Antes from a box to which it gave no
        // value itself.
        DatePicker::setClock([] { return Antes; });
        ventana.resize(300, 80);
        // Qt's default tab order is the order of creation, so Tab goes from anterior to fecha and
        // from fecha to siguiente. Creating them in another order would break the Tab cases.
        anterior = new QLineEdit(&ventana);
        anterior->setGeometry(5, 5, 100, 24);
        fecha = new DatePicker(&ventana);
        fecha->setGeometry(5, 35, 120, 24);
        siguiente = new QLineEdit(&ventana);
        siguiente->setGeometry(150, 35, 100, 24);
        ventana.show();
        // Clicks and focus need a window that is really on screen. If this fails, gtest skips the
        // test body but still runs TearDown.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&ventana));
    }
    // The clock belongs to the class, not to one box, so it is put back here or it would carry
    // over into later tests.
    void TearDown() override { DatePicker::setClock({}); }

    // The x of a character of the text, on the box itself and on its text field.
    int xDe(int caracter) const
    {
        const QLineEdit* le = fecha->findChild<QLineEdit*>();
        const QFontMetrics fm(le->font());
        // The width of the text before the character, plus half a digit and 3 pixels, so that the
        // point falls inside the character and not on its left edge. With "29/01/2027", character
        // 4 has "29/0" before it and the point lands on the 1 of the month.
        return fm.horizontalAdvance(fecha->text().left(caracter)) + fm.horizontalAdvance(u'0') / 2 + 3;
    }
    QLineEdit* texto() const { return fecha->findChild<QLineEdit*>(); }

    // The ways into the box. The typing test goes through all five, because each leaves the cursor
    // or the selection in a different place before the first digit.
    enum Llegada { PorTab, ClickDia, ClickMes, ClickAnio, TodoSeleccionado };
    void llegar(Llegada como)
    {
        // Whatever the way in, the box must end up with the focus, since the keys that follow are
        // sent to it.
        switch (como) {
        // The key is sent to the previous field, so the box gets its focus through the tab chain
        // and not from a direct setFocus.
        case PorTab:
            anterior->setFocus();
            QTest::keyClick(anterior, Qt::Key_Tab);
            break;
        // The click on the month gives the focus first; Ctrl+A then replaces the part the click
        // chose with the whole text.
        case TodoSeleccionado:
            QTest::mouseClick(texto(), Qt::LeftButton, {}, QPoint(xDe(4), 10));
            QTest::keyClick(fecha, Qt::Key_A, Qt::ControlModifier);
            break;
        default: {
            // Positions in dd/MM/yyyy: 1 is the second digit of the day, 4 the second of the month
            // and 8 the third of the year.
            const int caracter = como == ClickDia ? 1 : como == ClickMes ? 4 : 8;
            QTest::mouseClick(texto(), Qt::LeftButton, {}, QPoint(xDe(caracter), 10));
        }
        }
        ASSERT_TRUE(fecha->hasFocus());
    }

    // Owns the three fields below as their Qt parent; the raw pointers are not deleted by hand.
    QWidget ventana;
    QLineEdit* anterior;
    DatePicker* fecha;
    QLineEdit* siguiente;
};

}  // namespace

TEST_F(Tecleo, UnClickNuncaCambiaLaFecha)
{
    // Counts over the whole test and is read once at the end, so a change that was later undone
    // would show as well.
    QSignalSpy change(fecha, &QDateEdit::dateChanged);
    const int alto = fecha->height() / 2;
    // Each part, on the box and on its text field, and the box's frame beside the text.
    const QPoint enCaja[] = {{xDe(1), alto}, {xDe(4), alto}, {xDe(8), alto}, {1, 1}, {1, alto}, {xDe(4), 1}};
    // The focus goes back to the previous field before each click, so every click is one that
    // enters the box.
    for (QPoint p : enCaja) {
        anterior->setFocus();
        QTest::mouseClick(fecha, Qt::LeftButton, {}, p);
        EXPECT_EQ(fecha->value(), Antes) << p.x() << "," << p.y();
        EXPECT_TRUE(fecha->hasFocus()) << p.x() << "," << p.y();
    }
    // The same on the text field itself, followed by a double click, which selects text and must
    // not change the date either.
    for (int caracter : {1, 4, 8}) {
        anterior->setFocus();
        QTest::mouseClick(texto(), Qt::LeftButton, {}, QPoint(xDe(caracter), 10));
        QTest::mouseDClick(texto(), Qt::LeftButton, {}, QPoint(xDe(caracter), 10));
        EXPECT_EQ(fecha->value(), Antes) << caracter;
    }
    // The arrow opens the calendar and changes nothing either.
    QTest::mouseClick(fecha, Qt::LeftButton, {}, QPoint(fecha->width() - 6, alto));
    EXPECT_TRUE(fecha->calendarWidget()->isVisible());
    EXPECT_EQ(fecha->value(), Antes);
    // The calendar lives in a pop-up window of its own, so it is that window that is hidden.
    fecha->calendarWidget()->window()->hide();
    EXPECT_EQ(change.count(), 0);
}

// Runs 15 typed texts through 5 ways in, 75 combinations, and expects the same result whatever the
// way in.
TEST_F(Tecleo, TomaLaFechaComoSeEscribeDesdeCualquierLlegada)
{
    // A row has either a valid date or a message, not both. The accepted rows fix the grammar: a
    // separator closes a one-digit part ("5/3/1981"), a leading or doubled separator is skipped,
    // "-" and "." count as "/", and eight digits need no separator.
    struct Caso {
        const char* teclas;
        QDate fecha;  // invalid: refused
        const char* mensaje;
    } casos[] = {
        {"15/03/1981", {1981, 3, 15}, nullptr},
        {"15/3/1981", {1981, 3, 15}, nullptr},
        {"15031981", {1981, 3, 15}, nullptr},
        {"22/07/1990", {1990, 7, 22}, nullptr},
        {"5/3/1981", {1981, 3, 5}, nullptr},
        {"15//03/1981", {1981, 3, 15}, nullptr},
        {"/15-03-1981", {1981, 3, 15}, nullptr},
        {"15.01.2027", {2027, 1, 15}, nullptr},
        {"29/02/2028", {2028, 2, 29}, nullptr},
        {"29/01/2027", Antes, nullptr},  // the same date: no Change
        {"31/02/2027", {}, "La fecha 31/02/2027 no existe: escriba el día, el mes y el año (por ejemplo 15/03/1981)."},
        {"29/02/2027", {}, "La fecha 29/02/2027 no existe: escriba el día, el mes y el año (por ejemplo 15/03/1981)."},
        {"15/13/2027", {}, "La fecha 15/13/2027 no existe: escriba el día, el mes y el año (por ejemplo 15/03/1981)."},
        {"00/01/2027", {}, "La fecha 00/01/2027 no existe: escriba el día, el mes y el año (por ejemplo 15/03/1981)."},
        {"01/01/1700", {}, "La fecha 01/01/1700 está fuera de las fechas admitidas (desde 01/01/1753 hasta 31/12/9999)."},
    };
    for (Llegada como : {PorTab, ClickDia, ClickMes, ClickAnio, TodoSeleccionado}) {
        for (const Caso& c : casos) {
            // Put back before the spies exist, so that undoing the previous row is not counted as
            // a change.
            fecha->setValue(Antes);
            llegar(como);
            QSignalSpy change(fecha, &QDateEdit::dateChanged);
            QSignalSpy rechazo(fecha, &DatePicker::refused);
            QTest::keyClicks(fecha, QString::fromUtf8(c.teclas));
            const auto donde = ::testing::Message() << c.teclas << " llegada " << como;
            // Taken as the last digit is typed: a button pressed now reads it.
            EXPECT_FALSE(fecha->typing()) << donde;
            EXPECT_EQ(fecha->value(), c.fecha.isValid() ? c.fecha : Antes) << donde;
            EXPECT_EQ(fecha->text(), (c.fecha.isValid() ? c.fecha : Antes).toString("dd/MM/yyyy")) << donde;
            EXPECT_EQ(change.count(), c.fecha.isValid() && c.fecha != Antes ? 1 : 0) << donde;
            // Fatal, because the next check reads the first refusal and there must be one to read.
            ASSERT_EQ(rechazo.count(), c.mensaje ? 1 : 0) << donde;
            if (c.mensaje) {
                EXPECT_EQ(rechazo.at(0).at(0).toString(), QString::fromUtf8(c.mensaje)) << donde;
            }
            QTest::keyClick(fecha, Qt::Key_Tab);  // leaving reports nothing more
            // One report in total, of either kind: "15/03/1981" gives 1 change and 0 refusals,
            // "31/02/2027" gives 0 and 1, and the date already held gives 0 and 0.
            EXPECT_EQ(change.count() + rechazo.count(), c.mensaje || c.fecha != Antes ? 1 : 0) << donde;
        }
    }
}

// Half a date: nothing changes while typing; Enter or leaving refuses it; Escape, an arrow or a click
// drops it. The box never goes blank.
TEST_F(Tecleo, UnaFechaAMedioEscribir)
{
    // The message quotes the text as typed, "15/03/81", without the underscores that the box shows
    // for the missing digits.
    const QString incompleta = QString::fromUtf8(
        "La fecha 15/03/81 está incompleta: escriba el día, el mes y el año (por ejemplo 15/03/1981).");
    // Each row types teclas, checks what is seen, then runs luego to end the entry. fecha is the
    // value expected after that: with Up the half-typed "15/3" is dropped and the step starts from
    // the date held, so 29/01/2027 becomes 30/01/2027.
    struct Caso {
        const char* teclas;
        const char* visto;  // while typing
        std::function<void(Tecleo&)> luego;
        QDate fecha;
        bool rechazada;
    } casos[] = {
        {"15/03/81", "15/03/81__", [](Tecleo& t) { QTest::keyClick(t.fecha, Qt::Key_Return); }, Antes, true},
        {"15/03/81", "15/03/81__", [](Tecleo& t) { QTest::keyClick(t.fecha, Qt::Key_Tab); }, Antes, true},
        {"15/03/81", "15/03/81__", [](Tecleo& t) { QTest::mouseClick(t.siguiente, Qt::LeftButton); }, Antes, true},
        {"15/03/81", "15/03/81__", [](Tecleo& t) { QTest::keyClick(t.fecha, Qt::Key_Escape); }, Antes, false},
        {"15/3", "15/3_/____", [](Tecleo& t) { QTest::keyClick(t.fecha, Qt::Key_Up); }, Antes.addDays(1), false},
        {"1", "1_/__/____", [](Tecleo& t) { QTest::mouseClick(t.texto(), Qt::LeftButton, {}, {t.xDe(1), 10}); }, Antes, false},
        // Backspace takes back digits, across the parts: "15/04" becomes "15/0", then "15/03/1981".
        {"15/04", "15/04/____",
         [](Tecleo& t) {
             QTest::keyClick(t.fecha, Qt::Key_Backspace);
             QTest::keyClicks(t.fecha, "3/1981");
         },
         {1981, 3, 15}, false},
        // Deleting, letters, or Enter with nothing typed change nothing and report nothing.
        {"", "29/01/2027",
         [](Tecleo& t) {
             // Nothing was typed before these keys, so the box still shows its date in full and
             // there is no entry to refuse.
             QTest::keyClick(t.fecha, Qt::Key_Delete);
             QTest::keyClick(t.fecha, Qt::Key_Backspace);
             QTest::keyClicks(t.fecha, " x");
             QTest::keyClick(t.fecha, Qt::Key_Return);
             QTest::keyClick(t.fecha, Qt::Key_Tab);
         },
         Antes, false},
    };
    for (const Caso& c : casos) {
        fecha->setValue(Antes);
        llegar(PorTab);
        QSignalSpy change(fecha, &QDateEdit::dateChanged);
        QSignalSpy rechazo(fecha, &DatePicker::refused);
        QTest::keyClicks(fecha, c.teclas);
        EXPECT_EQ(fecha->text(), c.visto) << c.teclas;
        EXPECT_EQ(fecha->value(), Antes) << c.teclas;
        // Read before luego runs: an entry under way must not have been reported yet.
        EXPECT_EQ(change.count(), 0) << c.teclas;
        c.luego(*this);
        EXPECT_FALSE(fecha->typing()) << c.teclas;
        EXPECT_EQ(fecha->value(), c.fecha) << c.teclas;
        EXPECT_EQ(fecha->text(), c.fecha.toString("dd/MM/yyyy")) << c.teclas;
        EXPECT_EQ(change.count(), c.fecha != Antes ? 1 : 0) << c.teclas;
        ASSERT_EQ(rechazo.count(), c.rechazada ? 1 : 0) << c.teclas;
        if (c.rechazada) {
            EXPECT_EQ(rechazo.at(0).at(0).toString(), incompleta);
        }
        // Lets queued events run first, so that the focus is read after it has settled.
        QCoreApplication::processEvents();
        if (c.rechazada) {
            EXPECT_TRUE(fecha->hasFocus()) << c.teclas;  // to be typed again
        }
    }
}

TEST_F(Tecleo, UnaCajaSinFechaTomaLaEscrita)
{
    // Emptied before the spy is made, so the one change counted below is the typed date.
    fecha->setNoDate();
    llegar(PorTab);
    QSignalSpy change(fecha, &QDateEdit::dateChanged);
    QTest::keyClicks(fecha, "15/3/1981");
    EXPECT_EQ(fecha->value(), QDate(1981, 3, 15));
    EXPECT_EQ(change.count(), 1);
    // Tabbing through a box without a date, typing nothing, leaves it so.
    fecha->setNoDate();
    // Arriving must not fill in a date, and neither must leaving with Tab; the focus then goes on
    // to the next field as usual.
    llegar(PorTab);
    QTest::keyClick(fecha, Qt::Key_Tab);
    EXPECT_FALSE(fecha->hasDate());
    EXPECT_TRUE(siguiente->hasFocus());
}
