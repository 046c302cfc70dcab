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

// A Monte Carlo run taken in steps: `trials` draws of L1, L2, C1 and C2 (in
// that order, each uniform within plus or minus `percent` of the value the
// model stores when the run begins), each evaluated by the window's model at
// F, from one random stream, whatever the steps. Between steps the model
// holds its stored values again.
class MonteCarloRun {
  public:
    MonteCarloRun(float F, double percent, std::uint64_t trials, std::uint64_t seed);

    // Runs up to `count` more trials; gives the number of trials done so far.
    std::uint64_t Step(std::uint64_t count);
    bool Done() const { return swr_.size() == trials_; }

    // The spread of the trials done (sorts their figures).
    MonteCarloResult Finish();
    // The SWR at F of the trials done, in increasing order once finished.
    const std::vector<double>& Swr() const { return swr_; }

  private:
    float F_;
    double spread_;
    std::uint64_t trials_;
    std::mt19937_64 engine_;
    float nominal_[4];
    std::vector<double> swr_, loss_;
};

// The whole run at once.
MonteCarloResult RunMonteCarlo(float F, double percent, std::uint64_t trials, std::uint64_t seed);

}  // namespace diplexer::cli
