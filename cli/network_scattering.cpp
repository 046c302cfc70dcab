// SPDX-License-Identifier: GPL-3.0-or-later
// With za and zb the impedances of the series branch (C2 and L2) and of the
// parallel branch (L1 with C1) over R, each ending in a resistor R, and
// P = za zb, D = P + 2 za + 2 zb + 3:
//   S11 = (P - 1) / D          S21 = 2 (1 + zb) / D     S31 = 2 (1 + za) / D
//   S22 = (P + 2 za - 1) / D   S33 = (P + 2 zb - 1) / D S32 = 2 / D
// and S is symmetric (the network is reciprocal). The branches of this
// constant-resistance pair make P nearly 1 at every frequency, so P - 1 is
// computed in double-double arithmetic: its cancellation then costs nothing
// of the result's double precision.
#include "cli/network_scattering.h"

#include <cmath>

#include "cli/double_double.h"
#include "model/diplexer_state.h"

namespace diplexer::cli {

namespace {

// 2 pi as a double-double.
constexpr DoubleDouble kTwoPi = {0x1.921fb54442d18p+2, 0x1.1a62633145c07p-52};

// Double-double keeps its 2^-104 while its low part is a normal double:
// every quantity stays within these magnitudes (or is exactly 0).
constexpr double kSmallest = 0x1p-900;
constexpr double kLargest = 0x1p+900;

class RangeGuard {
  public:
    void Check(double magnitude) {
        if (!(magnitude == 0 || (magnitude >= kSmallest && magnitude <= kLargest))) {
            inRange_ = false;
        }
    }
    void Check(const DoubleDouble& x) { Check(std::abs(x.hi)); }
    void Check(const ComplexPair& z) { Check(std::max(std::abs(z.re.hi), std::abs(z.im.hi))); }
    bool InRange() const { return inRange_; }

  private:
    bool inRange_ = true;
};

Cx Rounded(const ComplexPair& z) {
    // hi + lo to the nearest double: hi is already, as both parts are normalised.
    return {z.re.hi, z.im.hi};
}

}  // namespace

CircuitValues ModelCircuit() {
    return {state.R, state.Qk, 10.0 * state.L1, 10.0 * state.L2, 10.0 * state.C1, 10.0 * state.C2};
}

std::optional<SMatrix> Scattering(const CircuitValues& c, double MHz, int ports) {
    RangeGuard guard;
    for (double value : {c.R, c.Qk, c.L1, c.L2, c.C1, c.C2, MHz}) {
        guard.Check(value);
    }
    if (!guard.InRange() || !(c.R > 0) || !(c.Qk > 0) || !(MHz > 0)) {
        return std::nullopt;
    }
    const DoubleDouble R = Pair(c.R), Qk = Pair(c.Qk);
    const DoubleDouble omega = kTwoPi * ExactProduct(MHz, 1e6);
    // Series branch: omega L2 (1 / Qk + j) + 1 / (j omega C2), over R.
    const DoubleDouble coil2 = omega * Pair(c.L2) / R;
    const DoubleDouble capacitor2 = Pair(1) / (omega * Pair(c.C2) * R);
    const ComplexPair za = {coil2 / Qk, coil2 - capacitor2};
    // Parallel branch: 1 / (1 / (omega L1 (1 / Qk + j)) + j omega C1), over R.
    const DoubleDouble coil1 = omega * Pair(c.L1) / R;
    const DoubleDouble capacitor1 = omega * Pair(c.C1) * R;
    const ComplexPair one = {Pair(1), Pair(0)};
    const ComplexPair admittance =
        one / ComplexPair{coil1 / Qk, coil1} + ComplexPair{Pair(0), capacitor1};
    const ComplexPair zb = one / admittance;
    const ComplexPair P = za * zb;
    const ComplexPair two = {Pair(2), Pair(0)};
    const ComplexPair twoZa = two * za, twoZb = two * zb;
    const ComplexPair D = P + twoZa + twoZb + ComplexPair{Pair(3), Pair(0)};
    for (const DoubleDouble& x : {omega, coil2, capacitor2, coil1, capacitor1}) {
        guard.Check(x);
    }
    for (const ComplexPair& z : {za, admittance, zb, P, D}) {
        guard.Check(z);
    }
    const ComplexPair s[3][3] = {
        {(P - one) / D, two * (one + zb) / D, two * (one + za) / D},
        {{}, (P + twoZa - one) / D, two / D},
        {{}, {}, (P + twoZb - one) / D},
    };
    SMatrix result{};
    for (int i = 0; i < ports; ++i) {
        for (int j = i; j < ports; ++j) {
            guard.Check(s[i][j]);
            result[std::size_t(i)][std::size_t(j)] = Rounded(s[i][j]);
            result[std::size_t(j)][std::size_t(i)] = result[std::size_t(i)][std::size_t(j)];
        }
    }
    if (!guard.InRange()) {
        return std::nullopt;
    }
    return result;
}

}  // namespace diplexer::cli
