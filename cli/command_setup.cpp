// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/command_setup.h"

namespace diplexer::cli {

// Each step runs only when every earlier one succeeded, and the first failure is returned
// unchanged. The order is: split the words, read the inputs from the positional words, calculate
// the design, then run readOptions, which sees the arguments only once the design is known. An
// empty readOptions is skipped.
Outcome PrepareDesign(std::string_view command, const Words& words,
                      const std::vector<OptionRule>& rules, Arguments& arguments,
                      DesignInputs& inputs,
                      const std::function<Outcome(const Arguments&)>& readOptions) {
    Outcome outcome = SplitArguments(command, words, rules, arguments);
    if (outcome.ok()) {
        outcome = ReadDesignInputs(command, arguments.positional, inputs);
    }
    if (outcome.ok()) {
        outcome = CalculateDesign(inputs);
    }
    if (outcome.ok() && readOptions) {
        outcome = readOptions(arguments);
    }
    return outcome;
}

}  // namespace diplexer::cli
