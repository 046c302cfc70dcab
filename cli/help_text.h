// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of --help, for the program and for each command.
#pragma once

#include <string>
#include <string_view>

namespace diplexer::cli {

extern const std::string_view kProgramHelp;

// The help of `command`, or an empty text for an unknown command.
std::string CommandHelp(std::string_view command);

}  // namespace diplexer::cli
