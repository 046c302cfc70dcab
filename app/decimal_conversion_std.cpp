// SPDX-License-Identifier: GPL-3.0-or-later
// Decimal conversions through the C++ library's <charconv>.
#include <charconv>
#include <cmath>
#include <system_error>

#include "app/decimal_conversion.h"

namespace diplexer {

namespace {

template <typename T>
void AppendShortestOf(std::string& text, T value) {
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    text.append(buffer, end);
}

}  // namespace

void AppendFixed(std::string& text, double value, int decimals) {
    const std::size_t start = text.size();
    // The largest double has 309 integer digits.
    text.resize(start + std::size_t(decimals) + 330);
    const auto [end, error] = std::to_chars(text.data() + start, text.data() + text.size(), value,
                                            std::chars_format::fixed, decimals);
    text.resize(error == std::errc() ? std::size_t(end - text.data()) : start);
}

double ReadDecimal(std::string_view digits, std::int64_t exponent) {
    const std::string text = std::string(digits) + "e" + std::to_string(exponent);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    (void)end;
    if (error == std::errc::result_out_of_range) {
        // The value is left unchanged; the leading digit's place tells an
        // overflow from an underflow.
        const std::int64_t leading = exponent + std::int64_t(digits.size()) - 1;
        return leading > 0 ? HUGE_VAL : 0.0;
    }
    return value;
}

void AppendShortest(std::string& text, double value) {
    AppendShortestOf(text, value);
}

void AppendShortest(std::string& text, float value) {
    AppendShortestOf(text, value);
}

void AppendShortestFixed(std::string& text, double value) {
    // The longest: 309 digits before the point, or 1074 after it, and a sign.
    char buffer[1100];
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed).ptr;
    text.append(buffer, end);
}

}  // namespace diplexer
