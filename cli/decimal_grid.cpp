// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/decimal_grid.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "app/decimal_conversion.h"
#include "cli/double_double.h"

namespace diplexer::cli {

namespace {

using U128 = unsigned __int128;
using S128 = __int128;

constexpr U128 kMost = ~U128(0) >> 1;  // 2^127 - 1: room for a sum

// a * b when it stays at most kMost.
std::optional<U128> Times(U128 a, U128 b) {
    if (a != 0 && b > kMost / a) {
        return std::nullopt;
    }
    return a * b;
}

std::optional<U128> PowerOfTen(std::int64_t n) {
    U128 power = 1;
    for (std::int64_t i = 0; i < n; ++i) {
        const auto next = Times(power, 10);
        if (!next) {
            return std::nullopt;
        }
        power = *next;
    }
    return power;
}

// `value` scaled to `exponent` (at most its own): value.mantissa * 10^(its exponent - exponent).
std::optional<U128> Scaled(const ExactDecimal& value, std::int64_t exponent) {
    const std::int64_t shift = value.exponent - exponent;
    if (shift > 39) {
        return value.mantissa == 0 ? std::optional<U128>(0) : std::nullopt;
    }
    const auto power = PowerOfTen(shift);
    return power ? Times(value.mantissa, *power) : std::nullopt;
}

std::string Digits(U128 value) {
    char buffer[40];
    char* end = buffer + sizeof buffer;
    char* start = end;
    do {
        *--start = char('0' + int(value % 10));
        value /= 10;
    } while (value != 0);
    return std::string(start, end);
}

double Parse(const std::string& digits, std::int64_t exponent) {
    // Too large for a double: infinity; nearer 0 than to the least one: 0.
    const std::size_t first = digits.find_first_not_of('0');
    return first == std::string::npos
               ? 0.0
               : ReadDecimal(std::string_view(digits).substr(first), exponent);
}

// The digit string one unit in its last place above `digits`.
std::string OneUnitAbove(std::string digits) {
    for (std::size_t i = digits.size(); i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return digits;
        }
        digits[i] = '0';
    }
    return "1" + digits;
}

// Exactly, by decimal digits: the quotient's digits while they differ from
// zero, to as many as settle the rounding. A halfway point between two
// doubles has at most 767 significant digits, so 800 digits and a last digit
// standing for the rest round as the exact value does.
double NearestByDigits(U128 numerator, std::uint64_t divisor, std::int64_t exponent) {
    std::string digits = Digits(numerator / divisor);
    U128 rest = numerator % divisor;
    std::int64_t scale = exponent;
    const auto leading = digits.find_first_not_of('0');
    std::size_t significant = leading == std::string::npos ? 0 : digits.size() - leading;
    for (std::size_t wanted : {std::size_t(40), std::size_t(800)}) {
        while (rest != 0 && significant < wanted) {
            rest *= 10;
            digits += char('0' + int(rest / divisor));
            rest %= divisor;
            --scale;
            significant += significant > 0 || digits.back() != '0';
        }
        if (rest == 0) {
            return Parse(digits, scale);
        }
        const double below = Parse(digits, scale);
        if (wanted == 800 || below == Parse(OneUnitAbove(digits), scale)) {
            return wanted == 800 ? Parse(digits + "1", scale - 1) : below;
        }
    }
    return Parse(digits, scale);
}

// hi + lo divided by d to about 2^-104, as hi + lo again.
void DividePair(double& hi, double& lo, double d) {
    const double q1 = hi / d;
    const DoubleDouble p = ExactProduct(q1, d);
    const double q2 = (((hi - p.hi) - p.lo) + lo) / d;
    const DoubleDouble q = ExactSum(q1, q2);
    hi = q.hi;
    lo = q.lo;
}

void MultiplyPair(double& hi, double& lo, double m) {
    const DoubleDouble p = ExactProduct(hi, m);
    const DoubleDouble q = ExactSum(p.hi, p.lo + lo * m);
    hi = q.hi;
    lo = q.lo;
}

// A double's bits and back (emscripten's libc++ has no std::bit_cast).
std::uint64_t BitsOf(double value) {
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

double DoubleOf(std::uint64_t bits) {
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// The distance from a normal double to the next one towards 0.
double SpacingBelow(double value) {
    const std::uint64_t bits = BitsOf(std::abs(value));
    const std::uint64_t exponent = bits >> 52;
    const bool powerOfTwo = (bits & ((std::uint64_t(1) << 52) - 1)) == 0;
    // 2^(exponent - 1075) is a unit in the last place; below a power of two, half of it.
    const std::uint64_t unit = exponent - (powerOfTwo ? 53 : 52);
    return unit >= 1 ? DoubleOf(unit << 52) : 0;
}

constexpr double kTens[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                            1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

}  // namespace

std::optional<ExactDecimal> ReadExactDecimal(std::string_view text) {
    ExactDecimal value;
    std::size_t i = text.size() > 0 && text[0] == '+' ? 1 : 0;
    int digits = 0;
    bool point = false;
    for (; i < text.size() && text[i] != 'e' && text[i] != 'E'; ++i) {
        if (text[i] == '.') {
            point = true;
            continue;
        }
        if (text[i] < '0' || text[i] > '9') {
            return std::nullopt;
        }
        if (value.mantissa == 0 && text[i] == '0') {
            value.exponent -= point;  // leading zeros count only after the point
            continue;
        }
        if (++digits > 38) {
            return std::nullopt;
        }
        value.mantissa = value.mantissa * 10 + unsigned(text[i] - '0');
        value.exponent -= point;
    }
    if (i < text.size()) {
        const std::string_view exponent = text.substr(i + 1);
        const bool plus = !exponent.empty() && exponent[0] == '+';
        std::int64_t shift = 0;
        const auto [end, error] =
            std::from_chars(exponent.data() + plus, exponent.data() + exponent.size(), shift);
        if (error != std::errc() || end != exponent.data() + exponent.size() || shift > 100'000 ||
            shift < -100'000) {
            return std::nullopt;
        }
        value.exponent += shift;
    }
    return value;
}

double DecimalGrid::At(std::uint64_t i) const {
    return NearestDouble(first + difference * i, divisor, exponent);
}

std::optional<DecimalGrid> GridByPoints(const ExactDecimal& from, const ExactDecimal& to,
                                        std::uint64_t points) {
    DecimalGrid grid;
    grid.exponent = std::min(from.exponent, to.exponent);
    const auto a = Scaled(from, grid.exponent), b = Scaled(to, grid.exponent);
    if (!a || !b || *b < *a || points < 2) {
        return std::nullopt;
    }
    grid.divisor = points - 1;
    // The largest numerator, at the last point, is to * divisor.
    const auto first = Times(*a, grid.divisor);
    if (!first || !Times(*b, grid.divisor)) {
        return std::nullopt;
    }
    grid.first = *first;
    grid.difference = *b - *a;
    return grid;
}

std::optional<DecimalGrid> GridBySteps(const ExactDecimal& from, const ExactDecimal& to,
                                       const ExactDecimal& step, std::uint64_t& count) {
    DecimalGrid grid;
    grid.exponent = std::min({from.exponent, to.exponent, step.exponent});
    const auto a = Scaled(from, grid.exponent), b = Scaled(to, grid.exponent),
               s = Scaled(step, grid.exponent);
    if (!a || !b || !s || *s == 0 || *b < *a) {
        return std::nullopt;
    }
    const U128 steps = (*b - *a) / *s;
    if (steps >= std::numeric_limits<std::uint64_t>::max()) {
        return std::nullopt;
    }
    count = std::uint64_t(steps) + 1;
    grid.first = *a;
    grid.difference = *s;
    return grid;
}

double NearestDouble(U128 numerator, std::uint64_t divisor, std::int64_t exponent) {
    if (numerator == 0) {
        return 0;
    }
    const bool tenExact = exponent >= -22 && exponent <= 22;
    if (tenExact && numerator < (U128(1) << 106) && divisor < (std::uint64_t(1) << 53)) {
        // To about 2^-100, then rounded unless that is too close to call.
        const double ten = kTens[exponent < 0 ? -exponent : exponent];
        double hi = double(numerator);
        double lo = double(S128(numerator) - S128(hi));
        DividePair(hi, lo, double(divisor));
        if (exponent < 0) {
            DividePair(hi, lo, ten);
        } else {
            MultiplyPair(hi, lo, ten);
        }
        if (std::isnormal(hi) && std::abs(lo) + std::abs(hi) * 0x1p-98 < SpacingBelow(hi) / 2) {
            return hi;
        }
    }
    return NearestByDigits(numerator, divisor, exponent);
}

}  // namespace diplexer::cli
