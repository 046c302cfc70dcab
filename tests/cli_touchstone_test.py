#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The Touchstone files of diplexer-cli as other tools read them.

For five designs across the bands, the 3-port and 2-port files are read back
by scikit-rf; every frequency must be reciprocal (S_ij = S_ji) and passive (no
column's power sum above 1), and the S-parameters must agree to 1e-6 with
ngspice's own S-parameter analysis (.sp, with port sources in place of the
resistors) of the netlist that `diplexer-cli spice` prints. |S21| at F is
compared with the window's K at F and the difference printed.

    cli_touchstone_test.py DIPLEXER_CLI NGSPICE   (exit 77, skipped, without
                                                   scikit-rf or ngspice)
"""
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

SKIP = 77
try:
    import numpy as np
    import skrf
except ImportError as missing:
    print(f"skipped: {missing} (Debian package python3-scikit-rf)")
    sys.exit(SKIP)

# (name, F, R, Qk, Qd), across the bands and both resistances.
DESIGNS = [
    ("160 m, 50 ohm, Qk 20, Qd 1", "1.8", "50", "20", "1"),
    ("80 m, 75 ohm, Qk 300, Qd 6", "3.5", "75", "300", "6"),
    ("40 m, 50 ohm, Qk 100, Qd 3", "7.1", "50", "100", "3"),
    ("20 m, 75 ohm, Qk 150, Qd 2", "14.2", "75", "150", "2"),
    ("10 m, 75 ohm, Qk 40, Qd 4", "30", "75", "40", "4"),
]
PLOT_FREQUENCIES = 132
SPICE_TOLERANCE = 1e-6
ROUNDING = 1e-12  # reciprocity and passivity, allowing for the solve's rounding

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
        print("FAIL:", message)


def run(*args):
    result = subprocess.run(args, capture_output=True, text=True)
    if result.returncode != 0:
        raise RuntimeError(f"{args} gave {result.returncode}: {result.stderr}")
    return result.stdout


def port_deck(netlist, R, ports, frequencies_hz):
    """The netlist with port sources of reference R: port 1 at the input in
    place of the source and its resistance, port 2 in place of the load, port
    3 in place of the parallel branch's resistor (kept with two ports)."""
    lines = []
    for line in netlist.splitlines():
        word = line.split(" ")[0]
        if word == "rsource" or line == ".end":
            continue
        if word == "vsource":
            line = f"vsource in 0 dc 0 ac 1 portnum 1 z0 {R}"
        elif word == "rload":
            line = f"vload load 0 dc 0 ac 0 portnum 2 z0 {R}"
        elif word == "rparallel" and ports == 3:
            line = f"vtank tank 0 dc 0 ac 0 portnum 3 z0 {R}"
        lines.append(line)
    first, last = frequencies_hz[0], frequencies_hz[-1]
    lines += [".options noopac", ".control", "set numdgt=17",
              f"sp lin {len(frequencies_hz)} {first!r} {last!r}"]
    lines += [f"print S_{i}_{j}" for i in range(1, ports + 1) for j in range(1, ports + 1)]
    lines += [".endc", ".end", ""]
    return "\n".join(lines)


def spice_s(ngspice, deck, ports, count, folder):
    """ngspice's frequencies and S-matrices, from its printed vectors."""
    path = os.path.join(folder, "ports.cir")
    with open(path, "w") as file:
        file.write(deck)
    # The folder is ngspice's home and working folder: no start-up file of the
    # user's is read, and ngspice (which crashes without HOME) always has one.
    output = subprocess.run([ngspice, "-b", path], capture_output=True, text=True, cwd=folder,
                            env=dict(os.environ, HOME=folder)).stdout
    frequencies = np.zeros(count)
    s = np.full((count, ports, ports), np.nan, dtype=complex)
    current = None
    for line in output.splitlines():
        header = re.match(r"Index\s+frequency\s+s_(\d)_(\d)", line)
        if header:
            current = (int(header.group(1)) - 1, int(header.group(2)) - 1)
            continue
        row = re.match(r"(\d+)\s+(\S+)\s+(\S+),\s+(\S+)", line)
        if row and current:
            index = int(row.group(1))
            frequencies[index] = float(row.group(2))
            s[index][current] = complex(float(row.group(3)), float(row.group(4)))
    return frequencies, s, output


def main():
    cli, ngspice = sys.argv[1], sys.argv[2] if len(sys.argv) > 2 else ""
    if not ngspice or not shutil.which(ngspice):
        print("skipped: ngspice is missing (Debian package ngspice)")
        return SKIP
    worst_spice = 0.0
    folder = tempfile.mkdtemp(prefix="diplexer-touchstone-")
    try:
        for name, F, R, Qk, Qd in DESIGNS:
            inputs = [F, R, Qk, Qd]
            netlist = run(cli, "spice", *inputs)
            for ports in (3, 2):
                path = os.path.join(folder, f"design.s{ports}p")
                run(cli, "touchstone", *inputs, "--ports", str(ports), "-o", path)
                with open(path) as file:
                    text = file.read()
                check(not re.search(r"nan|inf", text, re.IGNORECASE),
                      f"{name}: {ports}-port file holds a NaN or an infinity")
                network = skrf.Network(path)
                what = f"{name}, {ports} ports"
                f = network.f
                check(network.nports == ports, f"{what}: {network.nports} ports read")
                check(len(f) == PLOT_FREQUENCIES, f"{what}: {len(f)} frequencies")
                check(bool(np.all(np.diff(f) > 0)), f"{what}: frequencies not increasing")
                check(bool(np.all(network.z0 == float(R))), f"{what}: reference is not R")
                s = network.s
                nonreciprocal = np.max(np.abs(s - np.transpose(s, (0, 2, 1))))
                check(nonreciprocal <= ROUNDING, f"{what}: S_ij - S_ji up to {nonreciprocal}")
                power = np.sum(np.abs(s) ** 2, axis=1)  # per frequency and column
                check(float(np.max(power)) <= 1 + ROUNDING,
                      f"{what}: a column's power sums to {np.max(power)}")

                spice_f, spice, log = spice_s(ngspice, port_deck(netlist, R, ports, f), ports,
                                              len(f), folder)
                check(bool(np.all(np.abs(spice_f - f) <= 1e-6 * f)),
                      f"{what}: ngspice's frequencies differ\n{log[-2000:]}")
                difference = float(np.max(np.abs(spice - s)))
                check(difference <= SPICE_TOLERANCE,
                      f"{what}: S differs from ngspice's by {difference}")
                worst_spice = max(worst_spice, difference)

            # |S21| of the 2-port at F against the window's K at F.
            at_f = os.path.join(folder, "at-f.s2p")
            run(cli, "touchstone", *inputs, "--ports", "2", "--from", F, "--to", F, "-o", at_f)
            s21 = abs(skrf.Network(at_f).s[0, 1, 0])
            design = json.loads(run(cli, "design", *inputs, "--json"))
            K = design["K"]["value"]
            print(f"{name}: |S21| at F {s21:.9f}, the window's K {K:.9f}, "
                  f"difference {s21 - K:+.3e}")
            # A port mixed up would be off by far more.
            check(abs(s21 - K) < 0.02, f"{name}: |S21| {s21} is far from K {K}")
    finally:
        shutil.rmtree(folder)
    print(f"largest difference from ngspice's S-parameters: {worst_spice:.3e} "
          f"({len(DESIGNS)} designs, 3 and 2 ports, {PLOT_FREQUENCIES} frequencies)")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
