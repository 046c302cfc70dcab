// SPDX-License-Identifier: GPL-3.0-or-later
// Tolerance analysis: the design's parts drawn at random within their
// tolerance, the same figures from the same seed on every platform.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

namespace diplexer::cli {

// A number uniform in [0, 1) from the top 53 bits of one draw of the engine,
// whose output the standard fixes bit for bit (unlike its distributions).
double UniformFromBits(std::mt19937_64& engine);

// The median (the mean of the middle two for an even count) and the worst 5 %
// (the 95th percentile by nearest rank: the value at rank ceil(0.95 n) from
// the smallest) of `values`, larger being worse; a NaN counts as +infinity.
// Sorts `values`.
struct Spread {
    double median;
    double worst5;
};
Spread SpreadOf(std::vector<double>& values);

struct MonteCarloResult {
    Spread swr;   // at F
    Spread loss;  // D at F, dB
};

// `trials` draws of L1, L2, C1 and C2 (in that order, each uniform within
// plus or minus `percent` of the model's stored value), each evaluated by the
// window's model at F. The model's stored values are restored afterwards.
MonteCarloResult RunMonteCarlo(float F, double percent, std::uint64_t trials, std::uint64_t seed);

}  // namespace diplexer::cli
