// SPDX-License-Identifier: GPL-3.0-or-later
// Pieces of JSON text: strings and numbers (null for what JSON cannot hold).
#pragma once

#include <string>
#include <string_view>

#include "cli/design_inputs.h"

namespace diplexer::cli {

// `text` as a JSON string, quoted, with '"', '\\' and control characters escaped.
void AppendJsonString(std::string& json, std::string_view text);

// The shortest text of `value` that reads back the same, or null for an
// infinity or NaN.
void AppendJsonNumber(std::string& json, double value);
void AppendJsonNumber(std::string& json, float value);

// "inputs": {"F": "10", "R": "50", "Qk": "60", "Qd": "4"}, the texts as given.
void AppendJsonInputs(std::string& json, const DesignInputs& inputs);

}  // namespace diplexer::cli
