// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/nodal_analysis.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "model/diplexer_state.h"

namespace diplexer::cli {

namespace {

// Nodes: the input, the point between C2 and L2, the series branch's load,
// the tank's foot (the parallel branch's resistor).
enum Node { kInput, kMiddle, kLoad, kTank, kNodes };
constexpr Node kPortNode[3] = {kInput, kLoad, kTank};

using Matrix = std::array<std::array<Cx, 4>, 4>;

// Products, quotients and sizes written out, so that every platform rounds
// them alike: no library routine (libgcc's complex division, hypot) whose
// last bits may differ between processors.
Cx Times(Cx a, Cx b) {
    return {a.real() * b.real() - a.imag() * b.imag(), a.imag() * b.real() + a.real() * b.imag()};
}

// Smith's method.
Cx Over(Cx a, Cx b) {
    if (std::abs(b.imag()) <= std::abs(b.real())) {
        const double r = b.imag() / b.real();
        const double den = b.real() + r * b.imag();
        return {(a.real() + r * a.imag()) / den, (a.imag() - r * a.real()) / den};
    }
    const double r = b.real() / b.imag();
    const double den = b.imag() + r * b.real();
    return {(a.real() * r + a.imag()) / den, (a.imag() * r - a.real()) / den};
}

// |re| + |im|: enough to choose a pivot.
double Size(Cx z) {
    return std::abs(z.real()) + std::abs(z.imag());
}

void Stamp(Matrix& y, Node a, Node b, Cx admittance) {
    y[a][a] += admittance;
    y[b][b] += admittance;
    y[a][b] -= admittance;
    y[b][a] -= admittance;
}

}  // namespace

CircuitValues ModelCircuit() {
    return {state.R, state.Qk, 10.0 * state.L1, 10.0 * state.L2, 10.0 * state.C1, 10.0 * state.C2};
}

bool SolveLinear(Matrix& a, std::array<Cx, 4>& b, int n) {
    for (int column = 0; column < n; ++column) {
        int pivot = column;
        for (int row = column + 1; row < n; ++row) {
            if (Size(a[row][column]) > Size(a[pivot][column])) {
                pivot = row;
            }
        }
        const double size = Size(a[pivot][column]);
        if (!(size > 0) || !std::isfinite(size)) {
            return false;
        }
        std::swap(a[column], a[pivot]);
        std::swap(b[column], b[pivot]);
        for (int row = column + 1; row < n; ++row) {
            const Cx factor = Over(a[row][column], a[column][column]);
            for (int k = column; k < n; ++k) {
                a[row][k] -= Times(factor, a[column][k]);
            }
            b[row] -= Times(factor, b[column]);
        }
    }
    for (int row = n - 1; row >= 0; --row) {
        Cx sum = b[row];
        for (int k = row + 1; k < n; ++k) {
            sum -= Times(a[row][k], b[k]);
        }
        b[row] = Over(sum, a[row][row]);
    }
    return true;
}

SMatrix Scattering(const CircuitValues& c, double MHz, int ports) {
    const double omega = 2 * std::numbers::pi * MHz * 1e6;
    const Cx one(1, 0);
    Matrix y{};
    Stamp(y, kInput, kMiddle, Cx(0, omega * c.C2));
    Stamp(y, kMiddle, kLoad, Over(one, Cx(omega * c.L2 / c.Qk, omega * c.L2)));
    Stamp(y, kInput, kTank, Over(one, Cx(omega * c.L1 / c.Qk, omega * c.L1)));
    Stamp(y, kInput, kTank, Cx(0, omega * c.C1));
    // Every port is terminated in R; with two ports the third R is the absorber.
    for (Node node : kPortNode) {
        y[node][node] += 1 / c.R;
    }
    SMatrix s{};
    const double nan = std::nan("");
    for (int driven = 0; driven < ports; ++driven) {
        // A source of 1 V behind R at the driven port, as a current of 1 / R.
        Matrix a = y;
        std::array<Cx, 4> v{};
        v[kPortNode[driven]] = 1 / c.R;
        const bool solved = SolveLinear(a, v, kNodes);
        for (int port = 0; port < ports; ++port) {
            // With equal real references, S = 2 V / E - 1 at the driven port, 2 V / E elsewhere.
            s[port][driven] =
                solved ? 2.0 * v[kPortNode[port]] - (port == driven ? 1.0 : 0.0) : Cx(nan, nan);
        }
    }
    return s;
}

}  // namespace diplexer::cli
