// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/shortest_number.h"

#include "app/decimal_conversion.h"

namespace diplexer::cli {

void AppendShortest(std::string& text, double value) {
    diplexer::AppendShortest(text, value);
}

void AppendShortest(std::string& text, float value) {
    diplexer::AppendShortest(text, value);
}

std::string Shortest(double value) {
    std::string text;
    AppendShortest(text, value);
    return text;
}

std::string ShortestFixed(double value) {
    // The longest: 309 digits before the point, or 1074 after it, and a sign.
    char buffer[1100];
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed).ptr;
    return std::string(buffer, end);
}

}  // namespace diplexer::cli
