// SPDX-License-Identifier: GPL-3.0-or-later
// Writing a file whole or not at all.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "cli/exit_status.h"

namespace diplexer::cli {

// Takes one piece of the text; false once writing has failed.
using ChunkWriter = std::function<bool(std::string_view)>;

// Writes the text that `produce` hands, piece by piece, to its writer into a
// new temporary file beside `path`, and renames that over `path`; on any
// failure the temporary file is removed, `path` is left as it was, and the
// outcome is kExitCannotWrite with a message naming `path`.
Outcome WriteWholeFile(const std::string& path,
                       const std::function<void(const ChunkWriter&)>& produce);

}  // namespace diplexer::cli
