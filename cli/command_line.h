// SPDX-License-Identifier: GPL-3.0-or-later
// The whole command line: the command named by the first word, help and
// version, data to `out`, messages to `err`.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace diplexer::cli {

// Runs diplexer-cli with `words` (without the program's name) and gives the
// exit status. A failure to write `out` gives the status for a write error.
int RunCommandLine(const std::vector<std::string>& words, std::ostream& out, std::ostream& err);

}  // namespace diplexer::cli
