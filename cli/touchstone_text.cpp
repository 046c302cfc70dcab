// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/touchstone_text.h"

#include <cmath>

#include "cli/shortest_number.h"

namespace diplexer::cli {

namespace {

// Writes one complex entry as two space-led numbers, the real part then the imaginary part, so
// each matrix entry fills two columns after the frequency.
void AppendPair(std::string& text, Cx value) {
    text += ' ';
    AppendShortest(text, value.real());
    text += ' ';
    AppendShortest(text, value.imag());
}

}  // namespace

void AppendTouchstoneData(std::string& text, double MHz, const SMatrix& s, int ports) {
    AppendShortest(text, MHz);
    if (ports == 2) {
        // The one order Touchstone gives 2-ports: S11 S21 S12 S22.
        AppendPair(text, s[0][0]);
        AppendPair(text, s[1][0]);
        AppendPair(text, s[0][1]);
        AppendPair(text, s[1][1]);
        text += '\n';
        return;
    }
    // Any other port count gives one line per row in row-major order. Later rows start with a
    // space, so a 3-port gives f plus six numbers, then two lines of six.
    for (int row = 0; row < ports; ++row) {
        if (row > 0) {
            text += ' ';
        }
        for (int column = 0; column < ports; ++column) {
            AppendPair(text, s[row][column]);
        }
        text += '\n';
    }
}

}  // namespace diplexer::cli
