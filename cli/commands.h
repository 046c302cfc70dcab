// SPDX-License-Identifier: GPL-3.0-or-later
// The commands of diplexer-cli. Each takes the words after its name, writes
// its data to `out` and gives back how it went; the messages go to stderr.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "cli/exit_status.h"

namespace diplexer::cli {

using Words = std::vector<std::string>;

Outcome RunDesign(const Words& words, std::ostream& out);
Outcome RunResponse(const Words& words, std::ostream& out);
Outcome RunTouchstone(const Words& words, std::ostream& out);
Outcome RunSpice(const Words& words, std::ostream& out);
Outcome RunParts(const Words& words, std::ostream& out);

}  // namespace diplexer::cli
