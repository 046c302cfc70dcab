// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/parts_figures.h"

#include <cmath>
#include <complex>

#include "cli/model_response.h"
#include "cli/network_scattering.h"
#include "model/rounding.h"

namespace diplexer::cli {

namespace {

// The share of the power entering port 1 that leaves by port 3, the
// absorber, in the double-precision circuit at `MHz` (NaN where that cannot
// be computed).
double AbsorberShare(double MHz) {
    // Three ports, so the absorber's resistor is a port whose outgoing wave can be read.
    const std::optional<SMatrix> s = Scattering(ModelCircuit(), MHz, 3);
    if (!s) {
        return std::nan("");
    }
    // Of the power not reflected at port 1, the part leaving at port 3: e.g. |S11| = 0.6 and |S31|
    // = 0.4 give 0.16 / 0.64 = 0.25.
    return std::norm((*s)[2][0]) / (1 - std::norm((*s)[0][0]));
}

}  // namespace

Figures EvaluateFigures(double F) {
    Figures f{};
    // Each evaluation rounds its frequency to float as the model takes it and overwrites the
    // model's Zin, so the figures are copied point by point.
    const ResponsePoint atF = EvaluateModel(Single(F));
    const ResponsePoint at2F = EvaluateModel(Single(2 * F));
    const ResponsePoint at3F = EvaluateModel(Single(3 * F));
    f.K = atF.K;
    f.swr = atF.swr;
    f.loss = LossOfK(atF.K);
    f.swr2 = at2F.swr;
    f.returnLoss2 = at2F.returnLoss;
    f.swr3 = at3F.swr;
    f.returnLoss3 = at3F.returnLoss;
    // These use 2F and 3F in double, not rounded to float.
    f.absorber2 = AbsorberShare(2 * F);
    f.absorber3 = AbsorberShare(3 * F);
    return f;
}

// Only the absorber rows carry 100 instead of 1, matching their labels in %.
const FigureRow kFigureRows[9] = {
    {"K at F", &Figures::K, 5, 1, true},
    {"SWR at F", &Figures::swr, 5, 1, true},
    {"D at F, db", &Figures::loss, 4, 1, false},
    {"SWR at 2F", &Figures::swr2, 5, 1, true},
    {"return loss at 2F, dB", &Figures::returnLoss2, 4, 1, false},
    {"SWR at 3F", &Figures::swr3, 5, 1, true},
    {"return loss at 3F, dB", &Figures::returnLoss3, 4, 1, false},
    {"absorber share at 2F, %", &Figures::absorber2, 3, 100, false},
    {"absorber share at 3F, %", &Figures::absorber3, 3, 100, false},
};

}  // namespace diplexer::cli
