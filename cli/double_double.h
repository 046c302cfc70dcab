// SPDX-License-Identifier: GPL-3.0-or-later
// Double-double arithmetic: a value as the unevaluated sum hi + lo of two
// doubles, |lo| at most half a unit in the last place of hi, good to about
// 2^-104 relative per operation. Dekker's and Knuth's error-free steps, in
// plain double operations (no fused multiply-add), so every platform gives
// the same bits.
#pragma once

namespace diplexer::cli {

struct DoubleDouble {
    double hi = 0;
    double lo = 0;
};

// a + b exactly, as hi + lo.
DoubleDouble ExactSum(double a, double b);

// a * b exactly, as hi + lo (unless it overflows or underflows).
DoubleDouble ExactProduct(double a, double b);

DoubleDouble operator+(DoubleDouble a, DoubleDouble b);
DoubleDouble operator-(DoubleDouble a, DoubleDouble b);
DoubleDouble operator-(DoubleDouble a);
DoubleDouble operator*(DoubleDouble a, DoubleDouble b);
DoubleDouble operator/(DoubleDouble a, DoubleDouble b);

inline DoubleDouble Pair(double value) {
    return {value, 0};
}

// A complex number of double-doubles.
struct ComplexPair {
    DoubleDouble re, im;
};

ComplexPair operator+(const ComplexPair& a, const ComplexPair& b);
ComplexPair operator-(const ComplexPair& a, const ComplexPair& b);
ComplexPair operator*(const ComplexPair& a, const ComplexPair& b);
ComplexPair operator*(DoubleDouble a, const ComplexPair& b);
// Smith's division: no square of the divisor, so nothing overflows early.
ComplexPair operator/(const ComplexPair& a, const ComplexPair& b);

}  // namespace diplexer::cli
