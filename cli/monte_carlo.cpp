// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/monte_carlo.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "cli/model_response.h"
#include "model/diplexer_state.h"
#include "model/rounding.h"

namespace diplexer::cli {

// Shifting out 11 of the 64 bits leaves 53, and 2^-53 scales them exactly, so the largest result
// is 1 - 2^-53, never 1.
double UniformFromBits(std::mt19937_64& engine) {
    return double(engine() >> 11) * 0x1p-53;
}

Spread SpreadOf(std::vector<double>& values) {
    // A trial without a finite figure counts as the worst.
    for (double& value : values) {
        // Replacing NaN before sorting also keeps the comparison an ordering; each such trial
        // lands at the top.
        value = std::isnan(value) ? std::numeric_limits<double>::infinity() : value;
    }
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    if (n == 0) {
        return {0, 0};
    }
    const double median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    // E.g. n = 100 gives rank 95, n = 10 gives rank 10 (the largest), n = 1 gives rank 1.
    const std::size_t rank = (95 * n + 99) / 100;  // ceil(0.95 n), at least 1
    return {median, values[rank - 1]};
}

MonteCarloRun::MonteCarloRun(float F, double percent, std::uint64_t trials, std::uint64_t seed)
    : F_(F),
      spread_(percent / 100),
      trials_(trials),
      engine_(seed),
      nominal_{state.L1, state.L2, state.C1, state.C2} {
    swr_.reserve(trials);
    loss_.reserve(trials);
}

std::uint64_t MonteCarloRun::Step(std::uint64_t count) {
    auto draw = [&](float value) {
        // 2 u - 1 lies in [-1, 1), so each part is scaled by a factor in [1 - spread, 1 + spread),
        // then rounded by Single.
        return Single(value * (1 + spread_ * (2 * UniformFromBits(engine_) - 1)));
    };
    // The Done test stops at `trials` however large `count` is, and the engine is never reset, so
    // each step continues the same random stream.
    for (std::uint64_t step = 0; step < count && !Done(); ++step) {
        state.L1 = draw(nominal_[0]);
        state.L2 = draw(nominal_[1]);
        state.C1 = draw(nominal_[2]);
        state.C2 = draw(nominal_[3]);
        const ResponsePoint point = EvaluateModel(F_);
        swr_.push_back(point.swr);
        loss_.push_back(LossOfK(point.K));
    }
    state.L1 = nominal_[0];
    state.L2 = nominal_[1];
    state.C1 = nominal_[2];
    state.C2 = nominal_[3];
    return swr_.size();
}

MonteCarloResult MonteCarloRun::Finish() {
    return {SpreadOf(swr_), SpreadOf(loss_)};
}

MonteCarloResult RunMonteCarlo(float F, double percent, std::uint64_t trials, std::uint64_t seed) {
    // The whole state is kept, not just the four parts, since each evaluation also rewrites what
    // the model leaves behind, such as Zin.
    const DiplexerState nominal = state;
    MonteCarloRun run(F, percent, trials, seed);
    run.Step(trials);
    state = nominal;
    return run.Finish();
}

}  // namespace diplexer::cli
