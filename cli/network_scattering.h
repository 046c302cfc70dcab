// SPDX-License-Identifier: GPL-3.0-or-later
// The diplexer as a physical circuit: its S-parameters with every port
// referred to R, from closed forms in the branches' impedances over R,
// evaluated in double-double arithmetic and rounded once to double.
#pragma once

#include <array>
#include <complex>
#include <optional>

namespace diplexer::cli {

using Cx = std::complex<double>;

// Physical values: henries, farads, ohms.
struct CircuitValues {
    double R;   // the three resistors, and the ports' reference
    double Qk;  // each coil has a loss of its reactance over Qk in series
    double L1, L2, C1, C2;
};

// The values of the model's last calculation: a coil held as L is 10 L
// henries and a capacitor held as C is 10 C farads, as in the SPICE netlist.
CircuitValues ModelCircuit();

// Port 1 the input, port 2 the series branch's load, port 3 the parallel
// branch's resistor; with two ports, the third resistor stays inside.
using SMatrix = std::array<std::array<Cx, 3>, 3>;

// How far from its exact value an S-parameter may lie, relative to its own
// modulus, at any frequency Scattering accepts.
constexpr double kScatteringAccuracy = 2.3e-16;

// The S-parameters at `MHz` (angular frequency 2 pi f): S[i][j] is the wave
// out of port i+1 for a wave into port j+1. Entries beyond `ports` are 0.
// Nothing when some quantity of the circuit at that frequency leaves the
// range where double-double arithmetic keeps kScatteringAccuracy (about
// 10^±270, so frequencies very far from F), or the values are not finite.
std::optional<SMatrix> Scattering(const CircuitValues& circuit, double MHz, int ports);

}  // namespace diplexer::cli
