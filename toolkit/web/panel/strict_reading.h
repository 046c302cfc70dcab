// SPDX-License-Identifier: GPL-3.0-or-later
// The window's four texts as the window reads them beside diplexer-cli's
// strict reading of them.
#pragma once

#include <string>

namespace diplexer::panel {

// One line, in Russian, when diplexer-cli's strict reading of F, R, Qk and Qd
// refuses one of `texts` or reads another number than the window does; empty
// when both read the same design.
std::string ReadingDifference(const std::string texts[4]);

}  // namespace diplexer::panel
