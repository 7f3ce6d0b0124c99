// Figures written the local way (a comma, points between thousands) are told apart from the
// program's own form, so a box can refuse them instead of storing another figure.

#include "core/reglas/FormaCifra.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

TEST(FormaCifra, LaComaYLosPuntosDeMilesSeReconocen)
{
    struct Caso {
        const char* texto;
        bool importe;      // CifraEnOtraForma as an amount
        bool entero;       // as a count
        bool leidaImporte; // CifraLeidaComoOtra as an amount: only what the grammar reads
    };
    const Caso casos[] = {
        {"1500.50", false, true, false},  {"1500.5", false, true, false},   {"1500", false, false, false},
        {"1.500", true, true, true},      {"150.000", true, true, true},    {"1.500.000", true, true, false},
        {"1500,50", true, true, false},   {"1.500,50", true, true, false},  {" 300.000 ", true, true, true},
        {"12.375", true, true, true},     {".500", true, true, true},       {"1.", false, true, false},
        {"0.5", false, true, false},      {"", false, false, false},        {"   ", false, false, false},
        {"MUCHO", false, false, false},   {"1,5 M", false, false, false},   {"-1.500", false, false, false},
        {"-1,5", false, false, false},    {",", false, false, false},       {"20.123.456", true, true, false},
    };
    for (const Caso& c : casos) {
        const QString t = QString::fromLatin1(c.texto);
        EXPECT_EQ(CifraEnOtraForma(t, FormaCifra::Importe), c.importe) << c.texto;
        EXPECT_EQ(CifraEnOtraForma(t, FormaCifra::Entero), c.entero) << c.texto;
        EXPECT_EQ(CifraLeidaComoOtra(t, FormaCifra::Importe), c.leidaImporte) << c.texto;
    }
    EXPECT_TRUE(CifraLeidaComoOtra(u"1.5"_s, FormaCifra::Entero));
    EXPECT_FALSE(CifraLeidaComoOtra(u"1,5"_s, FormaCifra::Entero));  // its box's own check refuses it
}

TEST(FormaCifra, ElMensajeNombraElCampoYMuestraLaForma)
{
    EXPECT_EQ(MensajeFormaCifra(u"El sueldo"_s, FormaCifra::Importe),
              u"El sueldo debe escribirse con punto decimal y sin separador de miles (ejemplo: 1500.50)"_s);
    EXPECT_EQ(MensajeFormaCifra(u"La antiguedad"_s, FormaCifra::Entero),
              u"La antiguedad debe escribirse sin puntos ni comas (ejemplo: 12)"_s);
}
