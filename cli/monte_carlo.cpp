// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/monte_carlo.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "cli/model_response.h"
#include "model/diplexer_state.h"
#include "model/rounding.h"

namespace diplexer::cli {

double UniformFromBits(std::mt19937_64& engine) {
    return double(engine() >> 11) * 0x1p-53;
}

Spread SpreadOf(std::vector<double>& values) {
    // A trial without a finite figure counts as the worst.
    for (double& value : values) {
        value = std::isnan(value) ? std::numeric_limits<double>::infinity() : value;
    }
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    if (n == 0) {
        return {0, 0};
    }
    const double median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    const std::size_t rank = (95 * n + 99) / 100;  // ceil(0.95 n), at least 1
    return {median, values[rank - 1]};
}

MonteCarloResult RunMonteCarlo(float F, double percent, std::uint64_t trials, std::uint64_t seed) {
    std::mt19937_64 engine(seed);
    const DiplexerState nominal = state;
    const double spread = percent / 100;
    auto draw = [&](float value) {
        return Single(value * (1 + spread * (2 * UniformFromBits(engine) - 1)));
    };
    std::vector<double> swr, loss;
    swr.reserve(trials);
    loss.reserve(trials);
    for (std::uint64_t trial = 0; trial < trials; ++trial) {
        state.L1 = draw(nominal.L1);
        state.L2 = draw(nominal.L2);
        state.C1 = draw(nominal.C1);
        state.C2 = draw(nominal.C2);
        const ResponsePoint point = EvaluateModel(F);
        swr.push_back(point.swr);
        loss.push_back(LossOfK(point.K));
    }
    state = nominal;
    return {SpreadOf(swr), SpreadOf(loss)};
}

}  // namespace diplexer::cli
