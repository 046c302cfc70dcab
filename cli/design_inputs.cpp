// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/design_inputs.h"

#include <cmath>
#include <limits>

#include "app/control_numbers.h"
#include "cli/field_store.h"
#include "cli/number_argument.h"
#include "cli/shown_argument.h"
#include "model/components.h"
#include "model/diplexer_state.h"
#include "model/fields.h"
#include "model/network_response.h"
#include "model/rounding.h"

namespace diplexer::cli {

// Stops at the first number that does not read, so the message names only that one. All four texts
// are copied first, so DescribeInputs has them whatever the outcome.
Outcome ReadDesignInputs(std::string_view command, const std::vector<std::string>& positional,
                         DesignInputs& inputs) {
    // Too few or too many arguments is a usage error (64), not a data error, and the message names
    // the count given.
    if (positional.size() != 4) {
        return Refuse(kExitUsage, std::string(command) + " takes four numbers, F R Qk Qd (" +
                                      std::to_string(positional.size()) +
                                      " given); see diplexer-cli " + std::string(command) +
                                      " --help");
    }
    for (int i = 0; i < 4; ++i) {
        inputs.texts[i] = positional[std::size_t(i)];
    }
    Outcome outcome = ReadPositive("F", inputs.texts[0], inputs.F);
    if (outcome.ok()) {
        outcome = ReadPositive("R", inputs.texts[1], inputs.R);
    }
    if (outcome.ok()) {
        outcome = ReadPositive("Qk", inputs.texts[2], inputs.Qk);
    }
    if (outcome.ok()) {
        // Qd is capped at the largest 32-bit signed number, 2147483647, the same bound the program
        // help gives, although it is held in 64 bits.
        outcome = ReadWhole("Qd", inputs.texts[3], 1, std::numeric_limits<std::int32_t>::max(),
                            inputs.Qd);
    }
    return outcome;
}

Outcome CalculateDesign(const DesignInputs& inputs) {
    // The store has to take over the model's field reads and writes before any field is written.
    // Otherwise the texts that DesignLines reads back through StoredText would not come from this
    // run.
    UseFieldStore();
    ResetDiplexerState();
    SetFieldText(FreqInput, inputs.texts[0]);
    SetFieldText(ResistanceInput, inputs.texts[1]);
    SetFieldText(QkInput, inputs.texts[2]);
    SetFieldText(QdInput, inputs.texts[3]);
    BeginCalculation();
    ShowResponseAtWorkingFrequency();
    // F is rounded through Single as in DesignLines, so the K and SWR checked here are the ones
    // later reported.
    const float F = Single(inputs.F);
    const double K = TransferCoefficient(F);
    const double swr = StandingWaveRatio(F);
    const double components[] = {state.L1, state.L2, state.C1, state.C2};
    // log10(K) is finite only for K above 0: K = 0 gives -infinity and a negative K gives NaN, so
    // either is refused.
    const double response[] = {K, swr, std::log10(K)};
    bool finite = true;
    // A component value of exactly 0 is refused as well, even though it is finite.
    for (double value : components) {
        finite = finite && std::isfinite(value) && value != 0;
    }
    for (double value : response) {
        finite = finite && std::isfinite(value);
    }
    {
        if (!finite) {
            return Refuse(kExitDataError, DescribeInputs(inputs) +
                                              ": these inputs give no finite design (a component "
                                              "value, K, the SWR or the loss at F is not finite)");
        }
    }
    return {};
}

std::string DescribeInputs(const DesignInputs& inputs) {
    return "F=" + ShownArgument(inputs.texts[0]) + " MHz R=" + ShownArgument(inputs.texts[1]) +
           " ohm Qk=" + ShownArgument(inputs.texts[2]) + " Qd=" + ShownArgument(inputs.texts[3]);
}

}  // namespace diplexer::cli
