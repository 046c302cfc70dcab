// SPDX-License-Identifier: GPL-3.0-or-later
// The decimal logarithm in plain double arithmetic, the same bits on every
// platform: the C libraries' log10 differ in the last bit between glibc and
// Windows, which full-precision figures would show.
#pragma once

namespace diplexer::cli {

// log10(x) within four units in the last place; 0 gives -infinity, a
// negative x or NaN gives NaN, +infinity gives +infinity.
double DecimalLog(double x);

}  // namespace diplexer::cli
