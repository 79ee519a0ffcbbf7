#pragma once
// Amounts that the game guards in memory (the force rates of the skill rows, and more as
// features arrive) are kept masked, so that a memory scanner looking for a known value
// does not find it. `SN` wraps a number, `GN` unwraps one; plain numbers pass through
// `GN` unchanged, so callers need not know which form they hold. The wrapped form takes
// part in arithmetic and comparison like a number.
//
// Inside JSON values (configuration rows) the wrapped form is an object with the single
// field "SN" holding the masked bits; `GN` of such a value gives the number back.
#include <compare>
#include <cstdint>

#include "platform/core/Json.h"

class ProtectedNumber {
public:
    ProtectedNumber() : ProtectedNumber(0.0) {}
    explicit ProtectedNumber(double value) : _masked(mask(value)) {}

    double value() const { return unmask(_masked); }

    // The JSON form {"SN": masked bits}.
    platform::Json toJson() const;
    // Whether `value` is the JSON form of a protected number.
    static bool isProtected(const platform::Json& value);

    ProtectedNumber& operator+=(double d) { return *this = ProtectedNumber(value() + d); }
    ProtectedNumber& operator-=(double d) { return *this = ProtectedNumber(value() - d); }
    ProtectedNumber& operator*=(double d) { return *this = ProtectedNumber(value() * d); }
    ProtectedNumber& operator/=(double d) { return *this = ProtectedNumber(value() / d); }
    friend ProtectedNumber operator+(ProtectedNumber a, double b) { return a += b; }
    friend ProtectedNumber operator-(ProtectedNumber a, double b) { return a -= b; }
    friend ProtectedNumber operator*(ProtectedNumber a, double b) { return a *= b; }
    friend ProtectedNumber operator/(ProtectedNumber a, double b) { return a /= b; }
    friend double operator+(double a, ProtectedNumber b) { return a + b.value(); }
    friend double operator-(double a, ProtectedNumber b) { return a - b.value(); }
    friend double operator*(double a, ProtectedNumber b) { return a * b.value(); }
    friend double operator/(double a, ProtectedNumber b) { return a / b.value(); }
    friend ProtectedNumber operator+(ProtectedNumber a, ProtectedNumber b) { return a += b.value(); }
    friend ProtectedNumber operator-(ProtectedNumber a, ProtectedNumber b) { return a -= b.value(); }
    friend ProtectedNumber operator*(ProtectedNumber a, ProtectedNumber b) { return a *= b.value(); }
    friend ProtectedNumber operator/(ProtectedNumber a, ProtectedNumber b) { return a /= b.value(); }
    friend bool operator==(ProtectedNumber a, ProtectedNumber b) { return a.value() == b.value(); }
    friend bool operator==(ProtectedNumber a, double b) { return a.value() == b; }
    friend std::partial_ordering operator<=>(ProtectedNumber a, ProtectedNumber b) { return a.value() <=> b.value(); }
    friend std::partial_ordering operator<=>(ProtectedNumber a, double b) { return a.value() <=> b; }

    // The masked bits, as held in memory (tests check that they differ from the value's).
    uint64_t maskedBits() const { return _masked; }

private:
    static uint64_t mask(double value);
    static double unmask(uint64_t bits);
    uint64_t _masked;
};

inline ProtectedNumber SN(double value) { return ProtectedNumber(value); }
inline double GN(ProtectedNumber value) { return value.value(); }
inline double GN(double value) { return value; }
// A protected number's JSON form gives its number, a plain JSON number itself; anything
// else gives 0.
double GN(const platform::Json& value);
