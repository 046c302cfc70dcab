// SPDX-License-Identifier: GPL-3.0-or-later
// The diplexer as a physical circuit, in double precision: its S-parameters
// from a nodal analysis with every port referred to R.
#pragma once

#include <array>
#include <complex>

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

// The S-parameters at `MHz` (angular frequency 2 pi f): S[i][j] is the wave
// out of port i+1 for a wave into port j+1. Entries beyond `ports` are 0.
SMatrix Scattering(const CircuitValues& circuit, double MHz, int ports);

// Solves a x = b in place for a square system of up to 4 unknowns by Gaussian
// elimination with partial pivoting; false when a pivot is zero or not finite.
bool SolveLinear(std::array<std::array<Cx, 4>, 4>& a, std::array<Cx, 4>& b, int n);

}  // namespace diplexer::cli
