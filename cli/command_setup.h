// SPDX-License-Identifier: GPL-3.0-or-later
// The start every command shares: its words split by its options, F R Qk Qd
// read and the design calculated.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "cli/arguments.h"
#include "cli/commands.h"
#include "cli/design_inputs.h"

namespace diplexer::cli {

// `readOptions`, if given, reads the command's own options after the design.
Outcome PrepareDesign(std::string_view command, const Words& words,
                      const std::vector<OptionRule>& rules, Arguments& arguments,
                      DesignInputs& inputs,
                      const std::function<Outcome(const Arguments&)>& readOptions = {});

}  // namespace diplexer::cli
