// SPDX-License-Identifier: GPL-3.0-or-later
// The report of the parts command, as a table or as JSON.
#pragma once

#include <cstdint>
#include <string>

#include "cli/design_inputs.h"
#include "cli/e_series.h"
#include "cli/monte_carlo.h"
#include "cli/parts_figures.h"

namespace diplexer::cli {

struct PartsOptions {
    const ESeries* capacitors = nullptr;
    const ESeries* coils = nullptr;
    bool monteCarlo = false;
    double tolerance = 0;  // percent
    std::uint64_t trials = 1000;
    std::uint64_t seed = 1;
};

struct PartRow {
    const char* name;
    const char* unit;
    double ideal;     // in the unit, as the window shows it (single precision)
    double standard;  // the nearest standard value, in the unit
};

// The ideal parts with their standard values, the figures of both sets, and
// the Monte Carlo's spread when there is one.
std::string PlainReport(const PartsOptions& options, const PartRow parts[4], const Figures& ideal,
                        const Figures& standard, const MonteCarloResult* spread);
// The Monte Carlo's lines of the table: its trials, the SWR and D at F.
std::string MonteCarloText(const PartsOptions& options, const MonteCarloResult& spread);
std::string JsonReport(const DesignInputs& inputs, const PartsOptions& options,
                       const PartRow parts[4], const Figures& ideal, const Figures& standard,
                       const MonteCarloResult* spread);

}  // namespace diplexer::cli
