// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/double_double.h"

#include <cmath>

namespace diplexer::cli {

namespace {

// a + b when |a| >= |b| or a is 0.
DoubleDouble QuickSum(double a, double b) {
    // The error term is exact only under that ordering: with a = 1 and b = 2^-60, hi rounds to 1,
    // and b - (hi - a) gives back 2^-60 as lo.
    const double hi = a + b;
    return {hi, b - (hi - a)};
}

}  // namespace

DoubleDouble ExactSum(double a, double b) {
    // Needs no ordering of a and b. bv is the part of b that reached hi, and the two brackets
    // recover what rounding took from a and from b.
    const double hi = a + b;
    const double bv = hi - a;
    return {hi, (a - (hi - bv)) + (b - bv)};
}

DoubleDouble ExactProduct(double a, double b) {
    // Multiplying by 2^27 + 1 splits each factor into halves short enough that every partial
    // product is exact. For a = b = 1 + 2^-30, hi = 1 + 2^-29 and lo = 2^-60.
    constexpr double kSplit = 134217729.0;  // 2^27 + 1
    const double hi = a * b;
    const double ta = kSplit * a, tb = kSplit * b;
    const double ah = ta - (ta - a), al = a - ah;
    const double bh = tb - (tb - b), bl = b - bh;
    return {hi, ((ah * bh - hi) + ah * bl + al * bh) + al * bl};
}

DoubleDouble operator+(DoubleDouble a, DoubleDouble b) {
    const DoubleDouble s = ExactSum(a.hi, b.hi);
    const DoubleDouble t = ExactSum(a.lo, b.lo);
    const DoubleDouble u = QuickSum(s.hi, s.lo + t.hi);
    return QuickSum(u.hi, u.lo + t.lo);
}

DoubleDouble operator-(DoubleDouble a) {
    return {-a.hi, -a.lo};
}

DoubleDouble operator-(DoubleDouble a, DoubleDouble b) {
    return a + -b;
}

DoubleDouble operator*(DoubleDouble a, DoubleDouble b) {
    const DoubleDouble p = ExactProduct(a.hi, b.hi);
    // a.lo * b.lo lies below the precision kept and is left out.
    return QuickSum(p.hi, p.lo + (a.hi * b.lo + a.lo * b.hi));
}

DoubleDouble operator/(DoubleDouble a, DoubleDouble b) {
    // Long division: each quotient digit comes from the remainder, computed in double-double, and
    // the three partial quotients are summed largest first.
    const double q1 = a.hi / b.hi;
    DoubleDouble r = a - b * Pair(q1);
    const double q2 = r.hi / b.hi;
    r = r - b * Pair(q2);
    const double q3 = r.hi / b.hi;
    const DoubleDouble q = QuickSum(q1, q2);
    return q + Pair(q3);
}

ComplexPair operator+(const ComplexPair& a, const ComplexPair& b) {
    return {a.re + b.re, a.im + b.im};
}

ComplexPair operator-(const ComplexPair& a, const ComplexPair& b) {
    return {a.re - b.re, a.im - b.im};
}

ComplexPair operator*(const ComplexPair& a, const ComplexPair& b) {
    return {a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re};
}

ComplexPair operator*(DoubleDouble a, const ComplexPair& b) {
    return {a * b.re, a * b.im};
}

ComplexPair operator/(const ComplexPair& a, const ComplexPair& b) {
    // Divides through by the larger part of the divisor, so |r| <= 1. For b = 1 + 2i, r = 0.5 and
    // den = 2.5, so the real part is (0.5 a.re + a.im) / 2.5 = (a.re + 2 a.im) / 5.
    if (std::abs(b.im.hi) <= std::abs(b.re.hi)) {
        const DoubleDouble r = b.im / b.re;
        const DoubleDouble den = b.re + r * b.im;
        return {(a.re + r * a.im) / den, (a.im - r * a.re) / den};
    }
    const DoubleDouble r = b.re / b.im;
    const DoubleDouble den = b.im + r * b.re;
    return {(a.re * r + a.im) / den, (a.im * r - a.re) / den};
}

}  // namespace diplexer::cli
