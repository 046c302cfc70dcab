// SPDX-License-Identifier: GPL-3.0-or-later
// The frequencies a command evaluates: by default the window's plot
// frequencies, 0.05 to 32.8 MHz in steps of 0.25 MHz; or --from, --to with
// --step or --points.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "cli/arguments.h"
#include "cli/decimal_grid.h"

namespace diplexer::cli {

// The sweep options, for a command's option list.
extern const std::vector<OptionRule> kSweepOptions;

// The most frequencies one command evaluates.
constexpr std::uint64_t kMaxFrequencies = 100'000'000;

struct Sweep {
    double from = 0;
    double to = 0;
    std::uint64_t count = 0;
    bool plotColumns = false;  // the plot's frequencies, x / 20 MHz at its sample columns
    bool byPoints = false;     // evenly spread from `from` to `to` inclusive
    double step = 0;           // otherwise from + i * step
    // The same frequencies in exact decimal arithmetic, when the numbers
    // given fit its whole numbers (they nearly always do).
    std::optional<DecimalGrid> grid;

    // The i-th frequency in MHz, nondecreasing with i: the double nearest to
    // the exact decimal frequency of the grid; the last of a sweep by points
    // is `to` itself.
    double At(std::uint64_t i) const;
};

// Reads the sweep options: 0 < from <= to, step above 0, points a whole
// number (2 or more unless from equals to). Without any of them, the plot's
// 132 frequencies; from and to alone go in steps of 0.25 MHz.
Outcome ReadSweep(const Arguments& arguments, Sweep& sweep);

}  // namespace diplexer::cli
