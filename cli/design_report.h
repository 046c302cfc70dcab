// SPDX-License-Identifier: GPL-3.0-or-later
// The lines of the design command, from the fields of the calculated model.
#pragma once

#include <string>
#include <vector>

#include "cli/design_inputs.h"

namespace diplexer::cli {

struct DesignLine {
    std::string name;  // L1, L2, C1, C2, D, K, SWR
    std::string text;  // the number as the window shows it
    std::string unit;  // the window's unit text ("мкгн", "пф", "db"), or empty
    double value;      // the value the text was written from
};

// After CalculateDesign: L1, L2, C1, C2, D, K and the SWR at F, in that order.
std::vector<DesignLine> DesignLines(const DesignInputs& inputs);

}  // namespace diplexer::cli
