// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/shortest_number.h"

#include "app/decimal_conversion.h"

namespace diplexer::cli {

void AppendShortest(std::string& text, double value) {
    // Each overload passes its value on with its own type, so a float reaches the library call as
    // a float.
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
    std::string text;
    // Fixed notation, unlike Shortest, never writes an exponent.
    diplexer::AppendShortestFixed(text, value);
    return text;
}

}  // namespace diplexer::cli
