// SPDX-License-Identifier: GPL-3.0-or-later
// What the parts command compares for one set of parts: the window's figures
// at F, 2F and 3F and the absorber's share of the power.
#pragma once

namespace diplexer::cli {

// The figures of one set of parts.
struct Figures {
    double K, swr, loss;          // at F, by the window's model
    double swr2, returnLoss2;     // at 2F
    double swr3, returnLoss3;     // at 3F
    double absorber2, absorber3;  // share of the entering power, at 2F and 3F
};

// The figures of the parts stored in the model now, at the working frequency F.
Figures EvaluateFigures(double F);

// A row of the figures' table: its name, its field, how it is shown.
struct FigureRow {
    const char* name;
    double Figures::*field;
    int decimals;
    double scale;  // shares shown in percent
    bool single;   // K and the SWR are shown from single precision, as in the window
};

// K, SWR and D at F; SWR and return loss at 2F and 3F; the absorber's share
// at 2F and 3F.
extern const FigureRow kFigureRows[9];

}  // namespace diplexer::cli
