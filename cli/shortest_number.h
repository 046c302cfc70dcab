// SPDX-License-Identifier: GPL-3.0-or-later
// The shortest text that reads back as the same value, never via the locale:
// full precision for CSV, JSON and Touchstone.
#pragma once

#include <string>

namespace diplexer::cli {

void AppendShortest(std::string& text, double value);
void AppendShortest(std::string& text, float value);
std::string Shortest(double value);

}  // namespace diplexer::cli
