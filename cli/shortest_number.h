// SPDX-License-Identifier: GPL-3.0-or-later
// The shortest text that reads back as the same value, never via the locale:
// full precision for CSV, JSON and Touchstone.
#pragma once

#include <string>

namespace diplexer::cli {

void AppendShortest(std::string& text, double value);
void AppendShortest(std::string& text, float value);
std::string Shortest(double value);

// The shortest text in plain decimal notation, never with an exponent, that
// reads back as the same value: "0.000068", "12000000".
std::string ShortestFixed(double value);

}  // namespace diplexer::cli
