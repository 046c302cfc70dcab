// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/shortest_number.h"

#include <charconv>

namespace diplexer::cli {

namespace {

template <typename T>
void Append(std::string& text, T value) {
    char buffer[40];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    text.append(buffer, end);
}

}  // namespace

void AppendShortest(std::string& text, double value) {
    Append(text, value);
}

void AppendShortest(std::string& text, float value) {
    Append(text, value);
}

std::string Shortest(double value) {
    std::string text;
    AppendShortest(text, value);
    return text;
}

}  // namespace diplexer::cli
