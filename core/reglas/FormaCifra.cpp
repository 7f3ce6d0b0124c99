/*
 * Detects figures typed with local separators and builds the message that refuses them.
 */
#include "core/reglas/FormaCifra.h"

#include "platform/types/NumberText.h"

#include <QRegularExpression>

using namespace Qt::Literals::StringLiterals;

bool CifraEnOtraForma(const QString& texto, FormaCifra forma)
{
    // Needs at least one digit, so a lone point or comma does not match.
    static const QRegularExpression cifra(u"^\\s*[0-9.,]*[0-9][0-9.,]*\\s*$"_s);
    static const QRegularExpression miles(u"\\.[0-9]{3}"_s);
    if (!cifra.match(texto).hasMatch()) return false;
    if (texto.contains(u',')) return true;
    // "1.500" is caught under both forms; "1500.50" only as Entero, since two digits follow its
    // point.
    return forma == FormaCifra::Entero ? texto.contains(u'.') : miles.match(texto).hasMatch();
}

bool CifraLeidaComoOtra(const QString& texto, FormaCifra forma)
{
    return isNumberText(texto) && CifraEnOtraForma(texto, forma);
}

QString MensajeFormaCifra(const QString& campo, FormaCifra forma)
{
    return forma == FormaCifra::Importe
               ? campo + u" debe escribirse con punto decimal y sin separador de miles (ejemplo: 1500.50)"_s
               : campo + u" debe escribirse sin puntos ni comas (ejemplo: 12)"_s;
}
