// SPDX-License-Identifier: GPL-3.0-or-later
// The four numbers every command starts from, F R Qk Qd, read strictly, and
// the model calculated from them as the window's "РАСЧЕТ" does.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cli/exit_status.h"

namespace diplexer::cli {

struct DesignInputs {
    std::string texts[4];  // F, R, Qk, Qd as given
    double F = 0;          // MHz
    double R = 0;          // ohms
    double Qk = 0;
    std::uint64_t Qd = 0;
};

// Reads F, R and Qk (decimal numbers above 0) and Qd (a whole number from 1
// to the largest the window holds) from exactly four positional arguments.
Outcome ReadDesignInputs(std::string_view command, const std::vector<std::string>& positional,
                         DesignInputs& inputs);

// Hands the four texts to the model's input fields and runs the window's
// calculate sequence up to the response at F: component values and their
// fields, K, the loss D and the SWR at F in theirs. Refuses (bad data) when a
// component value or K, D or the SWR at F is not finite.
Outcome CalculateDesign(const DesignInputs& inputs);

// "F=10 MHz R=50 ohm Qk=60 Qd=4", the inputs as given (a long one cut).
std::string DescribeInputs(const DesignInputs& inputs);

}  // namespace diplexer::cli
