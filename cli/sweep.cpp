// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/sweep.h"

#include <cmath>
#include <string>

#include "cli/number_argument.h"
#include "display/plot_scale.h"

namespace diplexer::cli {

const std::vector<OptionRule> kSweepOptions = {
    {"from", true, '\0'}, {"to", true, '\0'}, {"step", true, '\0'}, {"points", true, '\0'}};

namespace {

// The plot's frequencies are x / 20 MHz for x = 1, 6, ..., 656.
constexpr double kPlotStep = double(kSampleStep) / kPixelsPerMHz;

}  // namespace

double Sweep::At(std::uint64_t i) const {
    if (plotColumns) {
        return ColumnFrequency(kFirstSampleX + std::int32_t(i) * kSampleStep);
    }
    if (byPoints) {
        if (count < 2) {
            return from;
        }
        if (i + 1 == count) {
            return to;
        }
        return from + (to - from) * double(i) / double(count - 1);
    }
    return from + double(i) * step;
}

Outcome ReadSweep(const Arguments& arguments, Sweep& sweep) {
    sweep = Sweep{};
    sweep.from = ColumnFrequency(kFirstSampleX);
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
        return Refuse(kExitDataError, "--from must not lie above --to");
    }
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
        return outcome;
    }
    if (step) {
        outcome = ReadPositive("--step", *step, sweep.step);
        if (!outcome.ok()) {
            return outcome;
        }
    }
    // Frequencies up to `to`, allowing for the rounding of from + i * step.
    const double steps = std::floor((sweep.to - sweep.from) / sweep.step + 1e-9);
    if (!(steps < double(kMaxFrequencies))) {
        return Refuse(kExitDataError, "the sweep has more than " + std::to_string(kMaxFrequencies) +
                                          " frequencies");
    }
    sweep.count = std::uint64_t(steps) + 1;
    sweep.plotColumns = !arguments.Has("from") && !arguments.Has("to") && !step;
    return {};
}

}  // namespace diplexer::cli
