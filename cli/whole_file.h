// SPDX-License-Identifier: GPL-3.0-or-later
// Writing a file whole or not at all.
#pragma once

#include <string>
#include <string_view>

#include "cli/exit_status.h"

namespace diplexer::cli {

// Writes `text` to a new temporary file beside `path` and renames it over
// `path`; on any failure the temporary file is removed, `path` is left as it
// was, and the outcome is kExitCannotWrite with a message naming `path`.
Outcome WriteWholeFile(const std::string& path, std::string_view text);

}  // namespace diplexer::cli
