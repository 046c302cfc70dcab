// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/model_response.h"

#include <cmath>

#include "cli/decimal_log.h"
#include "model/network_response.h"

namespace diplexer::cli {

ResponsePoint EvaluateModel(float F) {
    ResponsePoint point{};
    point.F = F;
    point.swr = StandingWaveRatio(F);
    // Read only after the SWR call above, since that call is what leaves this impedance in the
    // model.
    point.Zin = state.Zin;
    point.K = TransferCoefficient(F);
    point.returnLoss = ReturnLossOfSwr(point.swr);
    return point;
}

// E.g. SWR 3 gives 20 log10(4 / 2), about 6.02 dB; an SWR of exactly 1 divides by zero and gives
// +infinity.
double ReturnLossOfSwr(double swr) {
    // |G| = (SWR - 1) / (SWR + 1).
    return 20 * DecimalLog((swr + 1) / (swr - 1));
}

double LossOfK(double K) {
    return DecimalLog(K) * -20;
}

}  // namespace diplexer::cli
