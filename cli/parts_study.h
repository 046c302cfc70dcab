// SPDX-License-Identifier: GPL-3.0-or-later
// What the parts command works out before its report: the design, the
// nearest standard parts in the chosen series and the figures of both sets.
#pragma once

#include "cli/arguments.h"
#include "cli/commands.h"
#include "cli/design_inputs.h"
#include "cli/parts_figures.h"
#include "cli/parts_report.h"

namespace diplexer::cli {

struct PartsStudy {
    Arguments arguments;
    DesignInputs inputs;
    PartsOptions options;
    PartRow parts[4];
    Figures ideal;
    Figures standard;
};

// Reads the parts command's words (after its name) as diplexer-cli does,
// calculates the design, finds the standard parts and the figures of the
// ideal and the standard set. Leaves the standard parts stored in the model,
// ready for a Monte Carlo of their tolerance.
Outcome StudyParts(const Words& words, PartsStudy& study);

}  // namespace diplexer::cli
