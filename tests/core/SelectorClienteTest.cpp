/*
 * Checks that a chosen client reaches only the receiver registered under the given form word, and
 * that an unknown or empty word returns false. The receivers and the parent form are shared state,
 * so the test clears them at both ends.
 */
#include "core/servicios/SelectorCliente.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

TEST(SelectorCliente, EntregaAlReceptorDeLaPalabraYSoloAEse)
{
    QuitarReceptoresCliente();
    std::int32_t id = 0, id2 = 0;
    QString nombre;
    RegistrarReceptorCliente(u"COBROSMASIVOS"_s, [&](std::int32_t i, const QString& n) { id = i; nombre = n; });
    RegistrarReceptorCliente(u"CONSULTARDEUDORES"_s, [&](std::int32_t i, const QString&) { id2 = i; });
    FijarFormularioPadre(u"COBROSMASIVOS"_s);
    EXPECT_EQ(FormularioPadre(), u"COBROSMASIVOS"_s);
    EXPECT_TRUE(EntregarCliente(FormularioPadre(), 7, u"PEREZ JUAN"_s));
    EXPECT_EQ(id, 7);
    EXPECT_EQ(nombre, u"PEREZ JUAN"_s);
    // Still zero, so the other receiver was not called.
    EXPECT_EQ(id2, 0);
    EXPECT_FALSE(EntregarCliente(u"REGISTRARCREDITOS1"_s, 9, u"X"_s));
    EXPECT_FALSE(EntregarCliente(QString(), 9, u"X"_s));
    FijarFormularioPadre(QString());
    QuitarReceptoresCliente();
    EXPECT_FALSE(HayReceptorCliente(u"COBROSMASIVOS"_s));
}
