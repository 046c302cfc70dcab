// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/number_argument.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "app/number_text.h"
#include "cli/shown_argument.h"

namespace diplexer::cli {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The length of the decimal number at the start of `text` (0 if none).
std::size_t DecimalLength(std::string_view text) {
    // E.g. "3.5e" gives 3, the 'e' without digits being left over; ".5" and "-5." give their full
    // length, while "." or "+" gives 0 for lack of a digit.
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        ++i;
    }
    std::size_t digits = 0;
    bool point = false;
    for (; i < text.size(); ++i) {
        if (IsDigit(text[i])) {
            ++digits;
        } else if (text[i] == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (digits == 0) {
        return 0;
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) {
            ++j;
        }
        const std::size_t first = j;
        while (j < text.size() && IsDigit(text[j])) {
            ++j;
        }
        // The exponent counts only when it has a digit; otherwise the length stops before the 'e'.
        if (j > first) {
            i = j;
        }
    }
    return i;
}

// Whether the digits before any exponent hold one that is not 0.
bool HasNonzeroDigit(std::string_view text) {
    // Stopping at the exponent makes "0e-5" a zero written as zero, while "1e-400" still has its
    // 1.
    for (char c : text) {
        if (c == 'e' || c == 'E') {
            break;
        }
        if (c >= '1' && c <= '9') {
            return true;
        }
    }
    return false;
}

// Whether a decimal number (as DecimalLength accepts it) denotes a whole
// number exactly: no digit other than 0 after its point once the exponent
// has moved the point.
bool DenotesWholeNumber(std::string_view text) {
    std::string digits;
    std::int64_t point = -1;
    // The text must not be empty; ReadWhole calls this only after ReadDecimal has accepted the
    // text.
    std::size_t i = text.front() == '+' || text.front() == '-' ? 1 : 0;
    for (; i < text.size() && text[i] != 'e' && text[i] != 'E'; ++i) {
        if (text[i] == '.') {
            point = std::int64_t(digits.size());
        } else {
            digits += text[i];
        }
    }
    if (point < 0) {
        point = std::int64_t(digits.size());
    }
    if (i < text.size()) {
        // Exponents beyond any digit count are clamped: the answer stays the same.
        std::int64_t exponent = 0;
        std::size_t j = i + 1;
        const bool negative = j < text.size() && text[j] == '-';
        j += j < text.size() && (text[j] == '-' || text[j] == '+');
        for (; j < text.size(); ++j) {
            // Clamping at 10^9 keeps exponent * 10 far from overflowing int64, and an exponent
            // that large already moves the point past, or before, every digit.
            exponent = std::min<std::int64_t>(exponent * 10 + (text[j] - '0'), 1'000'000'000);
        }
        point += negative ? -exponent : exponent;
    }
    // E.g. "1.50e1": digits "150", point 1 moved to 2, and only digits[2] = '0' follows, so whole
    // (15); "1.5" leaves '5' after the point, so not; a point moved below 0 checks every digit.
    for (std::int64_t k = std::max<std::int64_t>(point, 0); k < std::int64_t(digits.size()); ++k) {
        if (digits[std::size_t(k)] != '0') {
            return false;
        }
    }
    return true;
}

// The largest whole number a double holds exactly, with all below it.
constexpr double kLargestExactWhole = 9007199254740992.0;  // 2^53

}  // namespace

Outcome ReadDecimal(std::string_view name, std::string_view text, double& value) {
    if (text.empty()) {
        return Refuse(kExitDataError,
                      std::string(name) + " is empty: give a number such as 10 or 3.5");
    }
    // A length short of the text means something trails the number; the refusal is chosen by what
    // the text looks like.
    const std::size_t length = DecimalLength(text);
    if (length != text.size()) {
        const std::string_view rest = text.substr(length);
        // A comma anywhere is reported first, e.g. "3,5", which measures only 1.
        if (text.find(',') != std::string_view::npos) {
            return Refuse(kExitDataError,
                          Quoted(name, text) + ": use '.' as the decimal separator");
        }
        // A letter right after a number, e.g. "10MHz", is taken for a unit.
        if (length > 0 && IsLetter(rest.front())) {
            return Refuse(kExitDataError,
                          Quoted(name, text) + ": a number alone, without a unit or letters");
        }
        return Refuse(kExitDataError,
                      Quoted(name, text) + ": not a decimal number (digits with '.' for decimals)");
    }
    value = ParseNumber(text);
    if (!std::isfinite(value)) {
        return Refuse(kExitDataError, Quoted(name, text) + ": too large");
    }
    // An underflow to 0 is told apart from a written zero: "1e-400" is refused, "0.0e-400" is
    // accepted as 0.
    if (value == 0 && HasNonzeroDigit(text)) {
        return Refuse(kExitDataError,
                      Quoted(name, text) + ": too small to represent (below 4.9e-324)");
    }
    return {};
}

Outcome ReadPositive(std::string_view name, std::string_view text, double& value) {
    Outcome outcome = ReadDecimal(name, text, value);
    // Refuses 0 and -0 alike.
    if (outcome.ok() && !(value > 0)) {
        return Refuse(kExitDataError, Quoted(name, text) + ": must be above 0");
    }
    return outcome;
}

Outcome ReadWhole(std::string_view name, std::string_view text, std::uint64_t lowest,
                  std::uint64_t highest, std::uint64_t& value) {
    const std::string range = ": must be a whole number from " + std::to_string(lowest) + " to " +
                              std::to_string(highest);
    if (text.empty()) {
        return Refuse(kExitDataError, std::string(name) + " is empty" + range);
    }
    // Digits alone (after an optional '+') are read exactly, whatever their size.
    const std::string_view digits = text.front() == '+' ? text.substr(1) : text;
    // A lone "+" leaves no digits and falls through to the decimal path, which refuses it.
    bool onlyDigits = !digits.empty();
    for (char c : digits) {
        onlyDigits = onlyDigits && IsDigit(c);
    }
    if (onlyDigits) {
        const auto [end, error] =
            std::from_chars(digits.data(), digits.data() + digits.size(), value);
        // from_chars reports a value beyond uint64 as an error, so an overlong digit string is
        // refused rather than wrapped.
        if (error != std::errc() || end != digits.data() + digits.size() || value < lowest ||
            value > highest) {
            return Refuse(kExitDataError, Quoted(name, text) + range);
        }
        return {};
    }
    // A decimal number that denotes a whole number exactly: "4.0", "1e3".
    double decimal = 0;
    // ReadDecimal's own message is set aside so that every refusal here states the range.
    if (DecimalLength(text) != text.size() || !ReadDecimal(name, text, decimal).ok()) {
        return Refuse(kExitDataError, Quoted(name, text) + range);
    }
    // Above 2^53 a double may no longer hold the whole number written, so larger values in decimal
    // or exponent form are refused even when highest allows them; "1e3" passes as 1000.
    if (!DenotesWholeNumber(text) || decimal < double(lowest) || decimal > kLargestExactWhole ||
        decimal > double(highest)) {
        return Refuse(kExitDataError, Quoted(name, text) + range);
    }
    value = std::uint64_t(decimal);
    if (value > highest) {
        return Refuse(kExitDataError, Quoted(name, text) + range);
    }
    return {};
}

}  // namespace diplexer::cli
