// SPDX-License-Identifier: GPL-3.0-or-later
// One evaluation of the window's model at a frequency, with the figures the
// commands derive from it.
#pragma once

#include "model/diplexer_state.h"

namespace diplexer::cli {

struct ResponsePoint {
    float F;     // MHz, as the model takes it
    double K;    // the window's transfer coefficient
    double swr;  // the window's SWR
    Complex Zin;
    double returnLoss;  // dB, from the SWR
};

// StandingWaveRatio (which leaves Zin in the model) and TransferCoefficient
// at F, with the stored design; their readout texts are in the fields.
ResponsePoint EvaluateModel(float F);

// The return loss in dB of a standing-wave ratio: 20 log10((SWR + 1) / (SWR - 1)).
double ReturnLossOfSwr(double swr);

// The loss D in dB of a transfer coefficient, as the window computes it.
double LossOfK(double K);

}  // namespace diplexer::cli
