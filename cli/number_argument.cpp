// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/number_argument.h"

#include <charconv>
#include <cmath>
#include <string>

#include "app/number_text.h"

namespace diplexer::cli {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

std::string Quoted(std::string_view name, std::string_view text) {
    return std::string(name) + " \"" + std::string(text) + "\"";
}

// The length of the decimal number at the start of `text` (0 if none).
std::size_t DecimalLength(std::string_view text) {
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
        if (j > first) {
            i = j;
        }
    }
    return i;
}

}  // namespace

Outcome ReadDecimal(std::string_view name, std::string_view text, double& value) {
    if (text.empty()) {
        return Refuse(kExitDataError,
                      std::string(name) + " is empty: give a number such as 10 or 3.5");
    }
    const std::size_t length = DecimalLength(text);
    if (length != text.size()) {
        const std::string_view rest = text.substr(length);
        if (text.find(',') != std::string_view::npos) {
            return Refuse(kExitDataError,
                          Quoted(name, text) + ": use '.' as the decimal separator");
        }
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
    return {};
}

Outcome ReadPositive(std::string_view name, std::string_view text, double& value) {
    Outcome outcome = ReadDecimal(name, text, value);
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
    for (char c : text) {
        if (!IsDigit(c)) {
            return Refuse(kExitDataError, Quoted(name, text) + range);
        }
    }
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < lowest ||
        value > highest) {
        return Refuse(kExitDataError, Quoted(name, text) + range);
    }
    return {};
}

}  // namespace diplexer::cli
