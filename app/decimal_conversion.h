// SPDX-License-Identifier: GPL-3.0-or-later
// Exact conversions between binary floating point and decimal text, with no
// locale: the C++ library's <charconv> where it has them for floating point,
// otherwise fmt (writing) and fast_float (reading). The build chooses one.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace diplexer {

// Appends the finite `value` in fixed notation with exactly `decimals` digits
// after the point (none and no point for 0), rounded from its exact value to
// the nearest text, a tie to the even last digit.
void AppendFixed(std::string& text, double value, int decimals);

// The double nearest to digits × 10^exponent, `digits` being at least one
// decimal digit, the first not 0. A value too large for a double is +∞, one
// too small +0.
double ReadDecimal(std::string_view digits, std::int64_t exponent);

// Appends the shortest text that reads back as the same finite value, laid
// out as the C++ standard's std::to_chars(first, last, value) lays it out:
// the shorter of fixed and exponent notation, fixed when they are as long.
void AppendShortest(std::string& text, double value);
void AppendShortest(std::string& text, float value);

// Appends the shortest text in plain decimal notation, never with an
// exponent, that reads back as the same finite value, as
// std::to_chars(first, last, value, std::chars_format::fixed) writes it
// ("0.000068", "12000000"; a whole number with its exact digits).
void AppendShortestFixed(std::string& text, double value);

}  // namespace diplexer
