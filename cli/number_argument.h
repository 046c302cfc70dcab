// SPDX-License-Identifier: GPL-3.0-or-later
// Strict reading of a number given on the command line: the whole argument
// must be a decimal number with '.' as its separator. Unlike the window's
// fields, nothing is skipped or guessed.
#pragma once

#include <cstdint>
#include <string_view>

#include "cli/exit_status.h"

namespace diplexer::cli {

// Reads `text` as a decimal number: an optional sign, digits with at most one
// '.', at least one digit, and an optional exponent (e or E, optional sign,
// digits). The value is the one the window's number text reads. A refusal
// names `name` and the rule broken; a value beyond the double range is refused.
Outcome ReadDecimal(std::string_view name, std::string_view text, double& value);

// A decimal number above zero.
Outcome ReadPositive(std::string_view name, std::string_view text, double& value);

// A whole number in digits only, from `lowest` to `highest`.
Outcome ReadWhole(std::string_view name, std::string_view text, std::uint64_t lowest,
                  std::uint64_t highest, std::uint64_t& value);

}  // namespace diplexer::cli
