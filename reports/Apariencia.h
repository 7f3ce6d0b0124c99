#pragma once
// The common look of the printed documents: colours, the logo, the title block, the column bar,
// the detail rows, the totals box and the page number.

#include "platform/report/Report.h"

#include <QColor>
#include <QImage>
#include <QStringList>
#include <utility>
#include <vector>

namespace apariencia {

inline const QColor Beige{223, 223, 204};
inline const QColor AzulAcero{97, 134, 162};
inline const QColor Celeste{219, 234, 242};
inline const QColor Verdeazulado{0, 192, 192};
inline const QColor CianClaro{245, 255, 255};
inline const QColor AzulMarino{0, 0, 128};

// The printable width of an A4 page with the default margins, in twips.
report::Twips AnchoUtil();

// The lender's mark, drawn once.
const QImage& Logotipo();
// `Logotipo` at the top right of a band of the given width.
report::Control& PonerLogotipo(report::Band& b, report::Twips ancho, report::Twips arriba = 60);

// A rounded frame, the beige band with `LabelEmpresa` (10 pt bold, centred) and `LabelTitulo` under it,
// and the logo. Answers the height it takes.
report::Twips BloqueTitulo(report::Band& b, report::Twips ancho);
// The variant with `LabelEmpresa` at the top and `LabelTitulo` in a lower beige band; its frame
// `nombreMarco` starts hidden, for the opener to show. Answers the height it takes.
report::Twips BloqueTituloBajoEmpresa(report::Band& b, report::Twips ancho, const QString& nombreMarco);

// The detail band: light-blue rows, each closed by a grey rule (at its top with `reglaArriba`).
report::Band& BandaDetalle(report::Report& r, report::Twips alto, bool reglaArriba = false);

struct Columna {
    QString caption;
    report::Twips izquierda, ancho;
    report::Align alineacion = report::Align::Left;
};
// The steel-blue bar of the column captions (white bold text); the captions are Labels named prefix + 1, 2…
void BarraColumnas(report::Band& b, report::Twips arriba, report::Twips alto, const std::vector<Columna>& columnas,
                   int puntosDecimos = 90, const QString& prefijo = QStringLiteral("LabelCol"));

// A list's column: its caption, its detail field and the column it shows, the field's format, its width
// (the gap to the next column included), alignment and whether a long text wraps onto further lines.
struct ColumnaLista {
    const char* caption;
    const char* campo;
    const char* columna;
    const char* formato;
    report::Twips ancho;
    report::Align alineacion = report::Align::Left;
    bool envuelve = false;
};
// Lays the columns side by side from the left margin: the caption bar in `encabezado` at `arriba`, `alto`
// high, and one field per column in the detail band `detalle`, each `hueco` narrower than its column,
// the rows' text at 8 points, centred on the first line.
void ColumnasDeLista(report::Band& encabezado, report::Twips arriba, report::Twips alto, report::Band& detalle,
                     const std::vector<ColumnaLista>& columnas, report::Twips hueco = 40, int puntosDecimos = 80);

// A teal box with a white bold caption and a bold right-aligned total field inside it.
report::Control& CajaTotal(report::Band& b, const QString& nombreCaja, const QRect& caja, const QString& caption,
                           const QString& nombreCampo, report::Twips anchoCaption);

// "Pagina Nº:" and the page-number field `nombreCampo`, written by the footer's hook.
void PiePagina(report::Report& r, const QString& nombreCampo, const QString& caption = QStringLiteral("Pagina Nº:"));

}  // namespace apariencia
