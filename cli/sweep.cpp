// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/sweep.h"

#include <cmath>
#include <string>

#include "cli/number_argument.h"
#include "cli/shortest_number.h"
#include "cli/shown_argument.h"
#include "display/plot_scale.h"

namespace diplexer::cli {

// All four sweep options take a value.
const std::vector<OptionRule> kSweepOptions = {
    {"from", true, '\0'}, {"to", true, '\0'}, {"step", true, '\0'}, {"points", true, '\0'}};

namespace {

// The plot's frequencies are x / 20 MHz for x = 1, 6, ..., 656.
constexpr double kPlotStep = double(kSampleStep) / kPixelsPerMHz;

Outcome TooMany() {
    return Refuse(kExitDataError,
                  "the sweep has more than " + std::to_string(kMaxFrequencies) + " frequencies");
}

}  // namespace

// Precedence runs from plot columns, to the exact grid, to evenly spread points, to from plus i
// times step.
double Sweep::At(std::uint64_t i) const {
    if (plotColumns) {
        // The column is computed in int32, and the plot's sweep has only as many points as its
        // sample columns.
        return ColumnFrequency(kFirstSampleX + std::int32_t(i) * kSampleStep);
    }
    if (grid) {
        return grid->At(i);
    }
    if (byPoints) {
        // A count of 1 is allowed only when from equals to, so the one frequency is from.
        if (count < 2) {
            return from;
        }
        // Returning `to` exactly keeps floating-point rounding from landing the last point beside
        // it.
        if (i + 1 == count) {
            return to;
        }
        // For example, with from 1, to 2 and count 5, i = 2 gives 1 + 1 × 2 / 4 = 1.5.
        return from + (to - from) * double(i) / double(count - 1);
    }
    return from + double(i) * step;
}

Outcome ReadSweep(const Arguments& arguments, Sweep& sweep) {
    // Resetting first means no grid or flag from an earlier use survives.
    sweep = Sweep{};
    sweep.from = ColumnFrequency(kFirstSampleX);
    // Integer division rounds down, so `to` is the last sample column that does not pass
    // kSampleLimitX.
    sweep.to = ColumnFrequency(kFirstSampleX +
                               (kSampleLimitX - kFirstSampleX) / kSampleStep * kSampleStep);
    sweep.step = kPlotStep;
    Outcome outcome;
    if (const std::string* from = arguments.Value("from")) {
        outcome = ReadPositive("--from", *from, sweep.from);
    }
    if (const std::string* to = arguments.Value("to"); to && outcome.ok()) {
        outcome = ReadPositive("--to", *to, sweep.to);
    }
    if (!outcome.ok()) {
        return outcome;
    }
    if (sweep.from > sweep.to) {
        // The message names whichever end was defaulted, and states the default value it was
        // compared against.
        if (!arguments.Has("from")) {
            return Refuse(kExitDataError, Quoted("--to", *arguments.Value("to")) +
                                              ": must not lie below the first frequency, " +
                                              Shortest(sweep.from) + " MHz unless --from is given");
        }
        if (!arguments.Has("to")) {
            return Refuse(kExitDataError, Quoted("--from", *arguments.Value("from")) +
                                              ": must not lie above the last frequency, " +
                                              Shortest(sweep.to) + " MHz unless --to is given");
        }
        return Refuse(kExitDataError, "--from must not lie above --to");
    }
    // The numbers as written, for the exact grid; the defaults are exact decimals too.
    const auto exactFrom =
        ReadExactDecimal(arguments.Has("from") ? *arguments.Value("from") : "0.05");
    const auto exactTo = ReadExactDecimal(arguments.Has("to") ? *arguments.Value("to") : "32.8");
    const std::string* step = arguments.Value("step");
    const std::string* points = arguments.Value("points");
    if (step && points) {
        return Refuse(kExitUsage, "give --step or --points, not both");
    }
    if (points) {
        std::uint64_t count = 0;
        outcome =
            ReadWhole("--points", *points, sweep.from == sweep.to ? 1 : 2, kMaxFrequencies, count);
        sweep.byPoints = true;
        sweep.count = count;
        if (outcome.ok() && count >= 2 && exactFrom && exactTo) {
            sweep.grid = GridByPoints(*exactFrom, *exactTo, count);
        }
        return outcome;
    }
    if (step) {
        outcome = ReadPositive("--step", *step, sweep.step);
        if (!outcome.ok()) {
            return outcome;
        }
    }
    // Plot columns are used only when from, to and step are all absent. A --points sweep has
    // already returned above.
    sweep.plotColumns = !arguments.Has("from") && !arguments.Has("to") && !step;
    const auto exactStep = ReadExactDecimal(step ? *step : "0.25");
    std::uint64_t exactCount = 0;
    if (!sweep.plotColumns && exactFrom && exactTo && exactStep) {
        sweep.grid = GridBySteps(*exactFrom, *exactTo, *exactStep, exactCount);
    }
    if (sweep.grid) {
        // The grid reports its own count, which is checked against the limit only after the grid
        // is built.
        if (exactCount > kMaxFrequencies) {
            return TooMany();
        }
        sweep.count = exactCount;
        return {};
    }
    // Frequencies up to `to`, allowing for the rounding of from + i * step.
    const double steps = std::floor((sweep.to - sweep.from) / sweep.step + 1e-9);
    // Written as a negation so that a NaN quotient is refused as well.
    if (!(steps < double(kMaxFrequencies))) {
        return TooMany();
    }
    sweep.count = std::uint64_t(steps) + 1;
    return {};
}

}  // namespace diplexer::cli
