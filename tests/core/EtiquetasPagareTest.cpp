/*
 * Checks that ReemplazarEtiquetas fills a template in one pass, reading only the template's own
 * text for tags and never the values it has put in. Tags match exactly, and whatever matches none
 * stays as written.
 */
#include "core/impresion/EtiquetasPagare.h"

#include <gtest/gtest.h>

namespace {
// The name comes before the amount, so replacing tag by tag in this order would print "PEREZ
// 1000.00 JUAN". The last tag has an empty value and must vanish from the text.
const QList<EtiquetaPagare> kEtiquetas{
    {QStringLiteral("[NOMBRECLIENTE]"), QStringLiteral("PEREZ [IMPORTEPRESTAMO] JUAN")},
    {QStringLiteral("[IMPORTEPRESTAMO]"), QStringLiteral("1000.00")},
    {QStringLiteral("[FECHA]"), QStringLiteral("jueves 5 de marzo de 2015")},
    {QStringLiteral("[CIUDADEMPRESA]"), QString()},
};
}

TEST(ReemplazarEtiquetas, UnaPasadaExactaSobreLaPlantilla)
{
    struct Caso {
        const char* plantilla;
        const char* esperado;
    } casos[] = {
        {"Sin etiquetas.", "Sin etiquetas."},
        {"", ""},
        {"[FECHA][FECHA] y [FECHA], otra vez [FECHA].",
         "jueves 5 de marzo de 2015jueves 5 de marzo de 2015 y jueves 5 de marzo de 2015, otra vez "
         "jueves 5 de marzo de 2015."},
        // The value carries a tag text: it prints as typed, not as the loan amount.
        {"Yo, [NOMBRECLIENTE], recibi $[IMPORTEPRESTAMO].", "Yo, PEREZ [IMPORTEPRESTAMO] JUAN, recibi $1000.00."},
        {"[fecha] [Fecha] [FECHA", "[fecha] [Fecha] [FECHA"},
        {"[[FECHA]]", "[jueves 5 de marzo de 2015]"},
        {"En [CIUDADEMPRESA].", "En ."},
        {"[OTRA] queda", "[OTRA] queda"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(ReemplazarEtiquetas(QString::fromUtf8(c.plantilla), kEtiquetas), QString::fromUtf8(c.esperado))
            << c.plantilla;
}
