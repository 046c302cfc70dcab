// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/help_text.h"

#include <string>

namespace diplexer::cli {

// The ranges and refusals described here are the ones ReadDesignInputs and CalculateDesign apply:
// F, R and Qk above 0, Qd from 1 to the largest 32-bit signed number, and a non-finite design
// refused with 65. The exit statuses are the constants of exit_status.h (0, 64, 65, 74), so a
// change on either side must be made on both.
const std::string_view kProgramHelp =
    R"(Usage: diplexer-cli COMMAND F R Qk Qd [OPTIONS]
       diplexer-cli COMMAND --help | --help | --version

Sizes the constant-resistance diplexer of the Diplexer window and gives its
response and its circuit on the command line.

  F   working frequency in MHz, above 0
  R   resistance in ohms, above 0
  Qk  Q of the coils, above 0
  Qd  Q of the diplexer, a whole number from 1 to 2147483647 ("4", "4.0", "4e0")

The window takes any number, but these ranges are the ones that give a
diplexer: F or R at 0 or below gives infinite or negative parts, Qk 0 coils
of infinite loss (K 0 at every frequency), Qd 0 no diplexer at all and a
negative Qd negative parts with K above 1; the window holds Qd as a 32-bit
whole number. A design whose parts or figures at F are not finite is refused
as well.

Commands:
  design      L1, L2, C1, C2, the loss D, K and the SWR at F, as the window shows them
  response    K, SWR, input impedance and return loss over a sweep, as CSV
  touchstone  the network's S-parameters as a Touchstone file (.s3p or .s2p)
  spice       the network as a SPICE netlist
  parts       nearest standard (E-series) parts, their response, Monte Carlo

Numbers are plain decimal numbers with '.' as the separator (3.5, 1e6, +10),
whatever the locale. "--" ends the options. Data go to the standard output,
messages to the standard error.
Exit status: 0 done, 64 usage error, 65 bad input data, 74 a file cannot be
written.
)";

namespace {

// The units named are the ones DesignLines gives: мкгн and пф are taken from the field texts after
// their first blank, and db is passed in for the loss. --json prints each line's text, unit and
// value, as RunDesign writes them.
constexpr std::string_view kDesignHelp =
    R"(Usage: diplexer-cli design F R Qk Qd [--json]

Prints L1 and L2 (мкгн, microhenries), C1 and C2 (пф, picofarads), the loss D
(db), K and the SWR at F, one per line as name, value and unit, with the texts
the Diplexer window shows for the same inputs.

  --json   the same names as JSON, each with its text, unit and value at full
           precision
)";

// Shared by response and touchstone and appended after their own text. The default grid is exact:
// 0.05 + 131 * 0.25 = 32.8, so floor((32.8 - 0.05) / 0.25) + 1 = 132 frequencies, the count
// GridBySteps works out.
constexpr std::string_view kSweepHelp =
    R"(Sweep (MHz): by default the window's plot frequencies, 0.05 to 32.8 in
steps of 0.25 (132 frequencies).
  --from MHz    first frequency (above 0)
  --to MHz      last frequency (not below --from); alone, steps of 0.25
  --step MHz    from --from in these steps, up to --to
  --points N    N frequencies evenly spread from --from to --to inclusive
Each frequency is from + i * step, or from + i * (to - from) / (N - 1), in
exact decimal arithmetic, then the nearest double: a grid of decimal steps
reads back as typed (1.675e-07, not 1.6749999999999998e-07).
)";

// The return loss is left empty at an SWR of exactly 1 because SWR - 1 is then 0 and the ratio has
// no finite value. The two frequency bounds are the smallest normal float and the largest finite
// float, printed to eight significant digits.
constexpr std::string_view kResponseHelp =
    R"(Usage: diplexer-cli response F R Qk Qd [sweep] [--json]

Prints CSV with the header
  frequency_MHz,K,SWR,Zin_re_ohm,Zin_im_ohm,return_loss_dB
evaluated by the window's own model (single precision, F rounded to single
precision): K and SWR are the window's readout texts at each frequency, Zin the
input impedance and the return loss 20 log10((SWR + 1) / (SWR - 1)), left
empty (null in JSON) where the model's SWR is exactly 1: a match beyond what
its single precision can tell.

The model takes frequencies from 1.1754944e-38 to 3.4028235e+38 MHz (single
precision's normal range); a sweep that reaches beyond, or to a frequency
where the model gives no finite K, SWR or impedance, is refused.

  --json   the same as JSON, with K and SWR both as texts and as values
)";

// Raw strings keep their line breaks and indentation as written, so each source line here is one
// printed line. The closing delimiter on its own line makes every help text end in a newline.
constexpr std::string_view kTouchstoneHelp =
    R"(Usage: diplexer-cli touchstone F R Qk Qd [sweep] [--ports 2|3] -o FILE

Writes the S-parameters of the physical network: the coils of 10 times the
model's values in henries with a loss resistance of omega L / Qk in series,
the capacitors likewise in farads, omega = 2 pi f. Touchstone 1.1,
"# MHz S RI R <R>". They come from closed forms in the two branches'
impedances over R, evaluated in double-double arithmetic and rounded once:
each S-parameter lies within 2.3e-16 of its exact value for the values in the
file's header, relative to its modulus, so every S written is passive and
reciprocal. A frequency so far from F that the circuit's impedances leave the
range which keeps that accuracy (about 10^+-270 of R) is refused, and no file
is written.

  --ports 3   (default) port 1 the input, port 2 the series branch's load,
              port 3 the parallel branch's resistor, each referred to R
  --ports 2   port 1 the input, port 2 the load; the absorber stays inside
  -o FILE, -oFILE, --output FILE
              where the file goes; - for the standard output. A name ending
              in .sNp must match the count of ports.

The file is written whole or not at all, to what FILE names:
  - a symbolic link is followed, and its final target written; the link stays;
  - a character device, a FIFO or a socket is written straight;
  - a regular file is replaced by a new file made in its folder, flushed to the
    disk and renamed over it: the old contents stay until the new ones are
    whole, and nothing is left of an interrupted write. The new file keeps the
    old one's mode (and its owner and group where the user may keep them);
  - the rename gives the name a new file: other hard links to the old file
    keep the old contents;
  - a file in a folder that cannot be written cannot be replaced whole, and is
    refused (74); write it in place with -o - and a shell redirection.
)";

// In ngspice, hertz is the frequency of the point being analysed, so each loss resistor follows
// omega L / Qk across an .ac sweep instead of staying fixed at its value at F.
constexpr std::string_view kSpiceHelp =
    R"(Usage: diplexer-cli spice F R Qk Qd

Prints the design as a SPICE netlist (ngspice): source vsource with its
resistance R, zero-volt sources vin and vseries measuring the currents, node
"load" the top of the series branch's load. Each coil's loss is a resistor of
2 pi hertz L / Qk, following the analysed frequency. Add the analysis lines
before .end, for example
  .options noopac
  .ac lin 100 1meg 30meg
)";

// The tie rule matches NearestStandard, which takes the upper neighbour only when value * value >
// below * above. Between E12's 10 and 12, 11 goes to 12 since 121 > 120, and 10.9 goes to 10 since
// 118.81 < 120.
constexpr std::string_view kPartsHelp =
    R"(Usage: diplexer-cli parts F R Qk Qd [--series E12] [--inductor-series E12]
                         [--tolerance PCT] [--trials N] [--seed S] [--json]

Rounds L1, L2, C1 and C2 to the nearest values of a standard series (IEC
60063: E6, E12, E24, E48, E96, E192) and compares the ideal design with the
standard parts: K, SWR and loss D at F, the SWR and return loss at 2F and 3F,
and the share of the power entering the diplexer that ends in the absorber
(the parallel branch's resistor) at 2F and 3F. K, SWR, D and return loss come
from the window's model, the absorber's share from the circuit of the
touchstone command (omega = 2 pi f). Part values are plain decimals: the ideal
ones as the window shows them, with more decimals where a small value needs
them for three significant digits, the standard ones exactly; a figure the
model cannot give (a return loss where its SWR is exactly 1) shows as "-".

Nearest means nearest by ratio: between two neighbouring standard values a
and b, a value v goes to a when v / a < b / v and to b when v / a > b / v;
a tie (v * v = a * b) goes to the lower value a.

  --series S            series of the capacitors, and of the coils unless
                        --inductor-series is given (default E12)
  --inductor-series S   series of the coils
  --tolerance PCT       Monte Carlo with every standard part drawn uniformly
                        within plus or minus PCT percent of its value
  --trials N            trials of the Monte Carlo (default 1000)
  --seed S              seed of the Monte Carlo (default 1); the same seed
                        gives the same figures on every platform
  --json                the same figures as JSON

The Monte Carlo reports the median and the worst 5 % (the 95th percentile, by
nearest rank) of the SWR and of the loss D at F.
)";

}  // namespace

// Returns an empty string for any name not listed, including the empty name. The sweep text
// follows the response and touchstone texts after an extra newline, which together with each
// text's own final newline leaves one blank line between them.
std::string CommandHelp(std::string_view command) {
    if (command == "design") {
        return std::string(kDesignHelp);
    }
    if (command == "response") {
        return std::string(kResponseHelp) + "\n" + std::string(kSweepHelp);
    }
    if (command == "touchstone") {
        return std::string(kTouchstoneHelp) + "\n" + std::string(kSweepHelp);
    }
    if (command == "spice") {
        return std::string(kSpiceHelp);
    }
    if (command == "parts") {
        return std::string(kPartsHelp);
    }
    return {};
}

}  // namespace diplexer::cli
