// SPDX-License-Identifier: GPL-3.0-or-later
// Touchstone 1.1 data lines: real and imaginary parts, full precision.
#pragma once

#include <string>

#include "cli/network_scattering.h"

namespace diplexer::cli {

// One frequency of a 2-port (f S11 S21 S12 S22 on one line) or a 3-port (one
// line per row of the matrix, the first beginning with f).
void AppendTouchstoneData(std::string& text, double MHz, const SMatrix& s, int ports);

}  // namespace diplexer::cli
