#include "reports/ARClientesDatos.h"

#include "core/servicios/Atrapar.h"
#include "core/reglas/Edad.h"
#include "core/datos/Saldos.h"
#include "core/servicios/Servicios.h"
#include "platform/report/Row.h"
#include "platform/types/NumberText.h"
#include "reports/Apariencia.h"
#include "reports/FilasQueCrecen.h"

#include <algorithm>

using namespace report;
using namespace apariencia;
using namespace Qt::Literals::StringLiterals;

namespace {
// One line of a block: its caption, and the column it shows or the field the band code writes
// (name starting with "Field"); `filas` lines high; `todoElAncho`: the field runs to the block's right
// edge (the right column must end above it).
struct Renglon {
    const char* caption;
    const char* contenido;
    const char* formato = "";
    int filas = 1;
    bool todoElAncho = false;
};

struct Bloque {
    const char* caption;
    std::vector<Renglon> izquierda, derecha;
};

QString NombreCampo(const char* contenido)
{
    const QString c = QString::fromLatin1(contenido);
    if (c.startsWith(u"Field"_s)) return c;
    return u"Field"_s + c.left(1).toUpper() + c.mid(1);
}

QString NombreLabel(const char* contenido) { return u"LabelDe"_s + NombreCampo(contenido).mid(5); }
}

ARClientesDatos::ARClientesDatos()
{
    const Twips ancho = AnchoUtil();
    Band& d = addBand(Section::Detail, page.printableHeight());
    d.newPageAfter = true;
    Twips y = BloqueTitulo(d, ancho) + 160;

    const std::vector<Bloque> bloques = {
        {"Datos personales",
         {{"Nº de cliente", "numlegajo", "000000"},
          {"Cliente:", "cliente"},
          {"D.N.I:", "numdocumento"},
          {"Ciudad:", "cadciudad"},
          {"Edad:", "FieldEdad"},
          {"Telefono:", "telefono"},
          {"Domicilio Postal:", "domicilio", "", 1, true},
          {"E-Mail:", "codigodescuento", "", 1, true},
          {"Observaciones:", "observaciones", "", 3, true}},
         {{"Barrio/zona:", "nacionalidad"},
          {"Fecha Nacimiento:", "fechanacimiento", "dd/mm/yyyy"},
          {"Estado civil:", "estadocivil"},
          {"Facturas agua/luz:", "FieldFacturas"},
          {"Limite de credito  $:", "creditomaximo", "#,##0.00"},
          {"Saldo cliente         $:", "FieldSaldo"}}},
        {"Datos laborales",
         {{"Empleador:", "empresa"},
          {"Domicilio laboral", "domicilioempleador"},
          {"Telefono laboral", "telefonoempleador"},
          {"Antiguedad laboral:", "antiguedad"}},
         {{"Profesion:", "profesion"},
          {"Sueldo:", "sueldo", "#,##0.00"},
          {"Tiene recibo de sueldo:", "FieldRecibo"},
          {"C.U.I.L:", "cuil"}}},
        {"Datos del garante",
         {{"Garante", "garante"}, {"Domicilio", "domiciliogarante"}, {"D.N.I:", "documentogarante"}},
         {{"Telefono", "telefonogarante"},
          {"Profesion", "profesiongarante"},
          {"Sueldo garante:", "sueldogarante", "#,##0.00"}}},
        {"Datos de propiedades",
         {{"Propiedad:", "tipopropiedad"}, {"Nº catastral", "catastropropiedad"}},
         {{"Valuacion", "valuacionpropiedad", "#,##0.00"}, {"Superficie (m2):", "metrospropiedad"}}},
        {"Datos de vehiculos",
         {{"Marca vehiculo:", "tipovehiculo"}, {"Tipo de vehiculo", "marcavehiculo"}, {"Modelo:", "modelovehiculo"}},
         {{"Valuacion", "valuacionvehiculo", "#,##0.00"}, {"Patente Nº", "patentevehiculo"}}},
        {"Datos de informes varios",
         {{"Puntaje:", "bancocentral"}, {"Informe previsional:", "anses"}, {"Informe Judicial:", "judicial"}},
         {{"Otros Informes :", "afip"}, {"Es jubilado:", "FieldJubilado"}, {"Figura en el Veraz:", "FieldVeraz"}}},
    };

    const TextStyle barra = TextStyle{}.size(90).setBold().colored(Qt::white).aligned(Align::Center).middle();
    // Every line wraps: a register entry of 50 characters takes two lines of half the sheet, and its row
    // grows for them (the caption stays beside the value's middle).
    const TextStyle caption = TextStyle{}.size(90).setBold().middle().wrapped();
    const TextStyle valor = TextStyle{}.size(80).middle().wrapped();
    const Twips alto = 300, mitad = ancho / 2;
    const Twips anchoCaption = 2350;
    int n = 0;
    std::vector<Twips> topes;
    for (const Bloque& b : bloques) {
        ++n;
        d.shape(u"ShapeBarra"_s + QString::number(n), QRect(0, y, ancho, 320), AzulAcero);
        d.label(u"LabelBloque"_s + QString::number(n), QRect(0, y, ancho, 320), QString::fromUtf8(b.caption), barra);
        y += 320;
        auto filas = [](const std::vector<Renglon>& r) {
            int f = 0;
            for (const Renglon& x : r) f += x.filas;
            return f;
        };
        const int total = std::max(filas(b.izquierda), filas(b.derecha));
        d.shape(u"ShapeBloque"_s + QString::number(n), QRect(0, y, ancho, total * alto + 120), Celeste);
        auto columna = [&](const std::vector<Renglon>& renglones, Twips x0) {
            Twips yy = y + 60;
            for (const Renglon& r : renglones) {
                const Twips h = r.filas * alto;
                // A margin above and below each line, kept when its row grows.
                const Twips arriba = yy + 30;
                d.label(NombreLabel(r.contenido), QRect(x0 + 100, arriba, anchoCaption, alto - 60),
                        QString::fromUtf8(r.caption), caption);
                const QString contenido = QString::fromLatin1(r.contenido);
                const bool escrito = contenido.startsWith(u"Field"_s);
                const Twips x = x0 + 100 + anchoCaption;
                // The observations hold up to 255 characters: half the sheet's width and two lines would cut them;
                // the lines under the right column's last one run the whole width too.
                const Twips w = r.todoElAncho ? ancho - x - 160 : mitad - anchoCaption - 260;
                d.field(NombreCampo(r.contenido), QRect(x, arriba, w, h - 60),
                        escrito ? QString() : contenido, QString::fromLatin1(r.formato), valor);
                if (std::find(topes.begin(), topes.end(), arriba) == topes.end()) topes.push_back(arriba);
                yy += h;
            }
        };
        columna(b.izquierda, 0);
        columna(b.derecha, mitad);
        y += total * alto + 120 + 160;
    }
    // One client a page; the band is as tall as its blocks, so rows that grow still leave it on its page.
    d.height = y;

    d.formatOrigin = u"Error en reporte ARDatosClientes-2"_s;
    d.onFormat = [](const BandContext& c) {
        auto siNo = [&](const char* columna) {
            return flag(c.row, QString::fromLatin1(columna)) ? u"SI"_s : u"NO"_s;
        };
        // The client number is kept as text; one that is a number prints in six digits.
        if (const std::optional<Importe> n = parseAmount(c.row->Fields(u"numlegajo"_s).toText()))
            c.band[u"FieldNumlegajo"_s].setValue(*n);
        c.band[u"FieldVeraz"_s].setText(siNo("veraz"));
        c.band[u"FieldJubilado"_s].setText(siNo("jubilado"));
        c.band[u"FieldFacturas"_s].setText(siNo("facturaservicio"));
        c.band[u"FieldRecibo"_s].setText(siNo("recibosueldo"));
        // Without a birth date the age stays empty; the balance still prints.
        const dao::Value nacimiento = c.row->Fields(u"fechanacimiento"_s);
        const std::optional<int> edad =
            nacimiento.isNull() ? std::nullopt : EdadCumplida(nacimiento.toDate(), Hoy());
        c.band[u"FieldEdad"_s].setText(edad ? QString::number(*edad) : QString());
        const std::int32_t id = c.row->Fields(u"idcliente"_s).toLong();
        c.band[u"FieldSaldo"_s].setText(SinFalloInformado([&] { return ObtenerSaldoCliente(id); }).texto());
    };
    std::sort(topes.begin(), topes.end());
    FilasQueCrecen(d, topes);
}
