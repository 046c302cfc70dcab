#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""diplexer-cli's Touchstone figures against an exact rational analysis.

For a table of designs (Q from 1 to 1e6, R from 0.01 to 1e6 ohms) and
frequencies from 1e-30 F to 1e30 F (every decade, and beside F), the
S-parameters that `diplexer-cli touchstone` writes are compared with a nodal
analysis of the same circuit in exact rational arithmetic (Python's
fractions): the component values and frequencies as written in the file,
exactly (the doubles their texts stand for), and pi to 60 digits. Every written S-parameter must lie within the
accuracy the tool states (2.3e-16 of its exact value, relative to its modulus),
every written S must be passive (largest singular value at most 1 + 1e-12)
and reciprocal. Frequencies the tool refuses must lie beyond that range.
The largest error in each decade is printed. The sweep's frequencies are
checked too: each the double nearest to its exact decimal value.

    cli_exact_scattering.py DIPLEXER_CLI
"""
import math
import subprocess
import sys
from fractions import Fraction

ACCURACY = 2.3e-16
PASSIVITY = 1e-12
PI = Fraction("3.141592653589793238462643383279502884197169399375105820974944")

# (F, R, Qk, Qd)
DESIGNS = [
    ("10", "50", "60", "4"),
    ("1.8", "0.01", "1", "1"),
    ("7.1", "1e6", "1e6", "1"),
    ("144.5", "12.5", "1e4", "2"),
    ("0.137", "600", "8.5", "12"),
    ("30", "75", "1", "1000000"),
    ("3.5", "0.01", "1e6", "1000000"),
    ("1000", "1000000", "2.5", "3"),
]
DECADES = range(-30, 31)
FAR = [-300, -250, -200, -100, 100, 200, 250, 300]
NEAR_F = [Fraction(1) - Fraction(1, 10**9), Fraction(1) + Fraction(1, 10**9), Fraction(3, 2)]

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
        print("FAIL:", message)


class C:
    """A complex number of fractions."""

    def __init__(self, re, im=Fraction(0)):
        self.re, self.im = Fraction(re), Fraction(im)

    def __add__(self, o):
        return C(self.re + o.re, self.im + o.im)

    def __sub__(self, o):
        return C(self.re - o.re, self.im - o.im)

    def __mul__(self, o):
        return C(self.re * o.re - self.im * o.im, self.re * o.im + self.im * o.re)

    def __truediv__(self, o):
        d = o.re * o.re + o.im * o.im
        return C((self.re * o.re + self.im * o.im) / d, (self.im * o.re - self.re * o.im) / d)

    def norm(self):
        return self.re * self.re + self.im * self.im


ZERO, ONE = C(0), C(1)


def solve(a, b):
    """Gaussian elimination, exactly."""
    n = len(b)
    for col in range(n):
        pivot = next(r for r in range(col, n) if a[r][col].norm() != 0)
        a[col], a[pivot] = a[pivot], a[col]
        b[col], b[pivot] = b[pivot], b[col]
        for r in range(col + 1, n):
            f = a[r][col] / a[col][col]
            for k in range(col, n):
                a[r][k] = a[r][k] - f * a[col][k]
            b[r] = b[r] - f * b[col]
    x = [ZERO] * n
    for r in reversed(range(n)):
        s = b[r]
        for k in range(r + 1, n):
            s = s - a[r][k] * x[k]
        x[r] = s / a[r][r]
    return x


def exact_s(R, Qk, L1, L2, C1, C2, f_mhz):
    """Nodes: input, middle of the series branch, its load, the tank's foot."""
    w = 2 * PI * f_mhz * 10**6
    y = [[ZERO] * 4 for _ in range(4)]

    def stamp(a, b, adm):
        y[a][a] = y[a][a] + adm
        y[b][b] = y[b][b] + adm
        y[a][b] = y[a][b] - adm
        y[b][a] = y[b][a] - adm

    stamp(0, 1, C(0, w * C2))
    stamp(1, 2, ONE / C(w * L2 / Qk, w * L2))
    stamp(0, 3, ONE / C(w * L1 / Qk, w * L1))
    stamp(0, 3, C(0, w * C1))
    ports = [0, 2, 3]
    for node in ports:
        y[node][node] = y[node][node] + C(1 / R)
    s = [[None] * 3 for _ in range(3)]
    for j, driven in enumerate(ports):
        b = [ZERO] * 4
        b[driven] = C(1 / R)
        v = solve([row[:] for row in y], b)
        for i, node in enumerate(ports):
            s[i][j] = C(2) * v[node] - (ONE if i == j else ZERO)
    return s


def run(cli, design, f_text):
    return subprocess.run([cli, "touchstone", *design, "--from", f_text, "--to", f_text,
                           "-o", "-"], capture_output=True, text=True)


def exact(text):
    """The double a shortest text stands for, exactly (not the decimal itself)."""
    return Fraction(float(text))


def parse(text):
    header = {}
    rows = []
    for line in text.splitlines():
        if line.startswith("! L1 = "):
            for part in line[2:].split(", ")[:4]:
                name, value = part.split(" = ")
                header[name] = exact(value.split()[0])
        elif line.startswith("# MHz S RI R "):
            header["R"] = exact(line.split()[-1])
        elif line and line[0] not in "!#":
            rows.append(line.split())
    # A 3-port: the frequency, then three lines of three pairs.
    values = [exact(v) for row in rows for v in row]
    f = values[0]
    pairs = values[1:]
    s = [[C(pairs[2 * (3 * i + j)], pairs[2 * (3 * i + j) + 1]) for j in range(3)]
         for i in range(3)]
    return header, f, s


def largest_singular_value(s):
    import numpy as np
    m = np.array([[complex(float(z.re), float(z.im)) for z in row] for row in s])
    return float(np.linalg.svd(m, compute_uv=False)[0])


# The sweep's frequencies: each the double nearest to its exact decimal value.
GRIDS = [
    ("0.05", "32.8", ["--points", "100001"]),
    ("1.5e-7", "2e-7", ["--points", "7"]),
    ("3", "4", ["--points", "4"]),
    ("0.1", "0.7", ["--step", "0.1"]),
    ("7.000001", "7.000002", ["--points", "1000"]),
    ("1e-20", "1e-19", ["--step", "3e-21"]),
    ("123456789.123456789", "123456789.123457", ["--points", "13"]),
]


def check_grids(cli):
    for start, stop, rest in GRIDS:
        args = ["--from", start, "--to", stop, *rest]
        result = subprocess.run([cli, "touchstone", "10", "50", "60", "4", "--ports", "2",
                                 *args, "-o", "-"], capture_output=True, text=True)
        name = " ".join(args)
        if result.returncode != 0:
            check(False, f"grid {name}: {result.stderr.strip()}")
            continue
        written = [line.split()[0] for line in result.stdout.splitlines()
                   if line and line[0] not in "!#"]
        a, b = Fraction(start), Fraction(stop)
        if rest[0] == "--points":
            n = int(rest[1])
            exact_grid = [a + i * (b - a) / (n - 1) for i in range(n)]
        else:
            s = Fraction(rest[1])
            exact_grid = [a + i * s for i in range(int((b - a) / s) + 1)]
        nearest = [float(f) for f in exact_grid]
        # Touchstone leaves out a frequency that rounds to the one before it.
        expected = [f for i, f in enumerate(nearest) if i == 0 or f > nearest[i - 1]]
        got = [float(text) for text in written]
        wrong = [(x, y) for x, y in zip(got, expected) if x != y]
        check(len(got) == len(expected) and not wrong,
              f"grid {name}: {len(got)} frequencies of {len(expected)}, first wrong {wrong[:1]}")


def main():
    cli = sys.argv[1]
    worst = {}
    refused = 0
    for design in DESIGNS:
        F = Fraction(design[0])
        frequencies = [(k, F * Fraction(10) ** k) for k in DECADES]
        frequencies += [(0, F * near) for near in NEAR_F]
        # Far beyond: computed to the same accuracy, or refused.
        frequencies += [(k, F * Fraction(10) ** k) for k in FAR]
        for decade, f in frequencies:
            f_text = repr(float(f))
            result = run(cli, design, f_text)
            name = f"{' '.join(design)} at {f_text} MHz"
            if result.returncode != 0:
                # Within 1e-30 F to 1e30 F every frequency is computed; beyond,
                # a refusal says why.
                check(decade not in DECADES and result.returncode == 65 and
                      "leave the range in which its S-parameters are computed" in result.stderr,
                      f"{name}: refused ({result.returncode}): {result.stderr.strip()}")
                refused += 1
                continue
            header, f_written, s = parse(result.stdout)
            qk = Fraction(float(design[2]))
            exact = exact_s(header["R"], qk, header["L1"], header["L2"], header["C1"],
                            header["C2"], f_written)
            largest = 0.0
            for i in range(3):
                for j in range(3):
                    check(s[i][j].re == s[j][i].re and s[i][j].im == s[j][i].im,
                          f"{name}: S{i+1}{j+1} != S{j+1}{i+1}")
                    e = exact[i][j]
                    if e.norm() == 0:
                        check(s[i][j].norm() == 0, f"{name}: S{i+1}{j+1} not 0")
                        continue
                    error = math.sqrt(float((s[i][j] - e).norm() / e.norm()))
                    largest = max(largest, error)
                    check(error <= ACCURACY,
                          f"{name}: S{i+1}{j+1} relative error {error:.3g}")
            worst[decade] = max(worst.get(decade, 0.0), largest)
            sigma = largest_singular_value(s)
            check(sigma <= 1 + PASSIVITY, f"{name}: largest singular value {sigma!r}")
    check_grids(cli)
    # The largest frequencies cannot be computed for any design.
    check(refused >= len(DESIGNS), f"only {refused} far frequencies refused")
    print(f"{refused} of {len(DESIGNS) * len(FAR)} far frequencies refused")
    print("largest relative error of an S-parameter, per decade of f / F:")
    for decade in sorted(worst):
        print(f"  1e{decade:+03d}: {worst[decade]:.3g}")
    if failures:
        print(f"{len(failures)} failures")
        return 1
    print("every written S-parameter within its stated accuracy, passive and reciprocal")
    return 0


if __name__ == "__main__":
    sys.exit(main())
