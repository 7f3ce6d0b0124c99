#pragma once
// The program's one amount type: a signed count of ten-thousandths of a peso.
// Sums, differences and products by whole numbers are exact; any overflow throws.

#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>
#include <stdexcept>

class ErrorImporte : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Importe {
public:
    constexpr Importe() = default;

    static constexpr Importe desdeDiezmilesimos(std::int64_t v) { return Importe(v); }
    static Importe desdePesos(std::int64_t pesos);
    // Times 10,000, then the nearest whole number, ties to the even one. NaN/inf/out of range throw.
    static Importe desdeDouble(double valor);
    // Screen text: optional blanks, optional sign, digits, optional point and decimals.
    // More than four decimals round half to even. Not a number or out of range: nullopt.
    static std::optional<Importe> parsear(QStringView texto);
    static std::optional<Importe> parsear(QLatin1String texto);

    constexpr std::int64_t diezmilesimos() const { return v_; }
    // The nearest double to the exact value.
    double aDouble() const;
    // "0.00": two decimals, a remaining half away from zero, computed on the integer.
    QString texto() const;
    // texto() written backwards so that it ends just before `fin`, at most TextoMaximo characters;
    // answers where it starts.
    static constexpr int TextoMaximo = 20;
    char* escribirTextoHasta(char* fin) const;
    // The amount that texto() shows, as an amount: what a reader of that text gets back.
    Importe aDosDecimales() const
    {
        // Never overflows: the type's extremes end in ...07 and ...08.
        const std::int64_t resto = v_ % 100;  // same sign as v_
        return Importe(v_ - resto + (resto >= 50 ? 100 : resto <= -50 ? -100 : 0));
    }

    bool esCero() const { return v_ == 0; }

    Importe operator+(Importe o) const;
    Importe operator-(Importe o) const;
    Importe operator-() const;
    Importe operator*(std::int64_t n) const;
    Importe& operator+=(Importe o) { return *this = *this + o; }
    Importe& operator-=(Importe o) { return *this = *this - o; }

    friend constexpr bool operator==(Importe a, Importe b) { return a.v_ == b.v_; }
    friend constexpr auto operator<=>(Importe a, Importe b) { return a.v_ <=> b.v_; }

private:
    constexpr explicit Importe(std::int64_t v) : v_(v) {}
    std::int64_t v_ = 0;
};
