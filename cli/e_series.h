// SPDX-License-Identifier: GPL-3.0-or-later
// The standard values of IEC 60063 (E6 to E192) and the nearest of them.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace diplexer::cli {

struct ESeries {
    std::string_view name;                 // "E12"
    std::span<const std::uint16_t> table;  // the values of one decade, increasing
    double scale;                          // table value / scale lies in [1, 10)
};

// E6, E12, E24, E48, E96 and E192, in that order.
std::span<const ESeries> AllSeries();

// The series called `name`, or nullptr.
const ESeries* FindSeries(std::string_view name);

// The standard value nearest `value` by ratio: between neighbours a < b,
// `value` goes to a if value * value < a * b, to b if it is greater, and to
// a on a tie. Each standard value is its table entry times a power of ten,
// rounded once. `value` must be finite and above 0; 0 for values below 1e-15
// or above 1e15, which no part has (in microhenries or picofarads).
double NearestStandard(const ESeries& series, double value);

}  // namespace diplexer::cli
