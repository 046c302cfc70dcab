// SPDX-License-Identifier: GPL-3.0-or-later
// Sweep frequencies as the user wrote them: from, to and step are decimal
// numbers, and the i-th frequency is from + i * step, or from + i * (to -
// from) / (N - 1), in exact decimal arithmetic. Each is then the double
// nearest to that exact value, so a grid of decimal steps reads back as
// typed ("1.675e-07", not "1.6749999999999998e-07").
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace diplexer::cli {

// A decimal number read exactly: mantissa * 10^exponent.
struct ExactDecimal {
    unsigned __int128 mantissa = 0;
    std::int64_t exponent = 0;
};

// The exact value of a positive decimal number text (as the strict reading
// accepts it), or nothing when its digits do not fit in 38 digits.
std::optional<ExactDecimal> ReadExactDecimal(std::string_view text);

// The frequencies (first + i * difference / divisor) * 10^exponent, all in
// whole numbers: first, difference and divisor > 0.
struct DecimalGrid {
    unsigned __int128 first = 0;
    unsigned __int128 difference = 0;
    std::uint64_t divisor = 1;
    std::int64_t exponent = 0;

    // The double nearest to the i-th frequency, ties to even.
    double At(std::uint64_t i) const;
};

// The grid from + i * (to - from) / (points - 1); nothing when its whole
// numbers for `points` frequencies would not fit in 127 bits.
std::optional<DecimalGrid> GridByPoints(const ExactDecimal& from, const ExactDecimal& to,
                                        std::uint64_t points);

// The grid from + i * step with its count of frequencies up to `to`
// (floor((to - from) / step) + 1, exactly); nothing when it would not fit.
std::optional<DecimalGrid> GridBySteps(const ExactDecimal& from, const ExactDecimal& to,
                                       const ExactDecimal& step, std::uint64_t& count);

// The double nearest to numerator / divisor * 10^exponent, ties to even.
double NearestDouble(unsigned __int128 numerator, std::uint64_t divisor, std::int64_t exponent);

}  // namespace diplexer::cli
