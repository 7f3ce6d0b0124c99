#pragma once
// Figures written the local way, with a comma or with points between thousands ("1.500", "1500,50"):
// the one number grammar (point decimal, no thousands separator) would read them as another figure
// or as none, so the boxes that hold amounts and counts refuse them with a message that shows the
// form, instead of storing a figure the operator did not type.

#include <QString>

enum class FormaCifra {
    Importe,  // a point followed by at most two digits
    Entero,   // no point at all
};

// A text of digits, points and commas only (blanks around) that holds a comma, or for an amount a
// point followed by three digits or more, or for a count any point. Letters, a sign or an empty text
// are left to the box's own checks.
bool CifraEnOtraForma(const QString& texto, FormaCifra forma);
// The same, only for a text the number grammar reads (so without a comma): where a box's own check
// already refuses what is not a number, with its own message.
bool CifraLeidaComoOtra(const QString& texto, FormaCifra forma);

// "<campo> debe escribirse con punto decimal y sin separador de miles (ejemplo: 1500.50)" for an
// amount, "<campo> debe escribirse sin puntos ni comas (ejemplo: 12)" for a count.
QString MensajeFormaCifra(const QString& campo, FormaCifra forma);
