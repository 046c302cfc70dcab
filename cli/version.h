// SPDX-License-Identifier: GPL-3.0-or-later
// The program's version, from the build.
#pragma once

namespace diplexer::cli {

inline constexpr const char* kVersion = DIPLEXER_VERSION;

}  // namespace diplexer::cli
