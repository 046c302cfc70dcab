// SPDX-License-Identifier: GPL-3.0-or-later
// Decimal conversions through fmt (exact fixed and shortest writing) and
// fast_float (exact reading), for C++ libraries without floating-point
// <charconv>. The formats are compiled (FMT_COMPILE): fmt's parser of
// format strings stays out of the program.
#include <fast_float/fast_float.h>
#include <fmt/compile.h>
#include <fmt/format.h>

#include <cmath>
#include <cstddef>
#include <iterator>
#include <string>

#include "app/decimal_conversion.h"

namespace diplexer {

namespace {

// A finite nonzero value's shortest digits, without leading or trailing
// zeros, and the decimal exponent of the first: digits[0].digits[1...] × 10^x.
struct ShortestDigits {
    bool negative = false;
    std::string digits;
    int exponent = 0;
};

// Reads fmt's shortest text ("-0.00123", "1234.5", "1e+22", "1.5e-07").
ShortestDigits Decompose(std::string_view text) {
    ShortestDigits d;
    std::size_t i = 0;
    if (i < text.size() && text[i] == '-') {
        d.negative = true;
        ++i;
    }
    int pointAt = -1;  // digits written before the point
    int written = 0;
    int leadingZeros = 0;
    for (; i < text.size() && text[i] != 'e'; ++i) {
        if (text[i] == '.') {
            pointAt = written;
            continue;
        }
        if (d.digits.empty() && text[i] == '0') {
            ++leadingZeros;
        } else {
            d.digits.push_back(text[i]);
        }
        ++written;
    }
    if (pointAt < 0) {
        pointAt = written;
    }
    int written_exponent = 0;
    if (i < text.size()) {
        bool negativeExponent = false;
        for (++i; i < text.size(); ++i) {
            if (text[i] == '-') {
                negativeExponent = true;
            } else if (text[i] != '+') {
                written_exponent = written_exponent * 10 + (text[i] - '0');
            }
        }
        if (negativeExponent) {
            written_exponent = -written_exponent;
        }
    }
    while (!d.digits.empty() && d.digits.back() == '0') {
        d.digits.pop_back();
    }
    d.exponent = pointAt - 1 - leadingZeros + written_exponent;
    return d;
}

// The fixed notation of a nonzero value's shortest digits, without its sign.
// A whole number shows its exact digits, as printf's "%.0f" does, not the
// shortest digits padded with zeros.
template <typename T>
std::string FixedText(T value, const ShortestDigits& d) {
    const int count = int(d.digits.size());
    if (d.exponent >= count - 1) {
        return fmt::format(FMT_COMPILE("{:.0f}"), value < 0 ? -value : value);
    }
    if (d.exponent >= 0) {
        return d.digits.substr(0, std::size_t(d.exponent) + 1) + "." +
               d.digits.substr(std::size_t(d.exponent) + 1);
    }
    return "0." + std::string(std::size_t(-d.exponent - 1), '0') + d.digits;
}

// The shorter of fixed and exponent notation, or always fixed.
template <typename T>
void AppendShortestOf(std::string& text, T value, bool alwaysFixed) {
    if (value == 0) {
        text += std::signbit(value) ? "-0" : "0";
        return;
    }
    const ShortestDigits d = Decompose(fmt::format(FMT_COMPILE("{}"), value));
    const std::string fixed = FixedText(value, d);
    if (d.negative) {
        text += '-';
    }
    if (alwaysFixed) {
        text += fixed;
        return;
    }
    // Exponent notation: d[.ddd]e±XX, at least two exponent digits.
    std::string scientific(1, d.digits[0]);
    if (d.digits.size() > 1) {
        scientific += '.';
        scientific.append(d.digits, 1);
    }
    scientific += fmt::format(FMT_COMPILE("e{}{:02}"), d.exponent < 0 ? '-' : '+',
                              d.exponent < 0 ? -d.exponent : d.exponent);
    text += fixed.size() <= scientific.size() ? fixed : scientific;
}

}  // namespace

void AppendFixed(std::string& text, double value, int decimals) {
    fmt::format_to(std::back_inserter(text), FMT_COMPILE("{:.{}f}"), value, decimals);
}

double ReadDecimal(std::string_view digits, std::int64_t exponent) {
    const std::string text = std::string(digits) + "e" + std::to_string(exponent);
    double value = 0;
    // fast_float rounds correctly at any length and gives an infinity for an
    // overflow and a zero for an underflow.
    fast_float::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

void AppendShortest(std::string& text, double value) {
    AppendShortestOf(text, value, false);
}

void AppendShortest(std::string& text, float value) {
    AppendShortestOf(text, value, false);
}

void AppendShortestFixed(std::string& text, double value) {
    AppendShortestOf(text, value, true);
}

}  // namespace diplexer
