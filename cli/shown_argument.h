// SPDX-License-Identifier: GPL-3.0-or-later
// An argument as a message repeats it: whole when short, otherwise its
// beginning and its length, so one line stays one line.
#pragma once

#include <string>
#include <string_view>

namespace diplexer::cli {

// The most bytes of an argument a message repeats.
constexpr std::size_t kMostShownBytes = 64;

// `text` itself up to kMostShownBytes; longer, its first bytes (never a part
// of a character) and "... (N bytes in all)".
std::string ShownArgument(std::string_view text);

// name "text", the argument shown as above.
std::string Quoted(std::string_view name, std::string_view text);

}  // namespace diplexer::cli
