// SPDX-License-Identifier: GPL-3.0-or-later
// diplexer-cli run in-process: its design and response texts against the
// window's own fields for the same inputs, the strict reading of arguments,
// the E-series tables and the nearest-value rule, the Monte Carlo from its
// seed, and files written whole or not at all.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/number_text.h"
#include "cli/command_line.h"
#include "cli/decimal_grid.h"
#include "cli/decimal_log.h"
#include "cli/e_series.h"
#include "cli/monte_carlo.h"
#include "cli/parts_report.h"
#include "cli/parts_study.h"
#include "display/plot_scale.h"
#include "model/components.h"
#include "model/diplexer_state.h"
#include "model/fields.h"
#include "model/network_response.h"
#include "model/spice_netlist.h"
#include "tests/window_press.h"

using namespace diplexer;
using namespace diplexer::cli;

namespace {

// Result of one in-process run: the exit status and everything the command wrote to standard
// output and standard error, captured as text.
struct CliRun {
    int status;
    std::string out, err;
};

// The words are what follows the program name. They are taken by value so a test can pass a braced
// list. Both streams are string streams, so nothing reaches the console and a test can compare
// whole outputs byte for byte.
CliRun RunCli(std::vector<std::string> words) {
    std::ostringstream out, err;
    // The status is kept before the reset below, so the reset cannot change what the test sees.
    const int status = RunCommandLine(words, out, err);
    // The window's side reads its own plain fields again.
    UseFieldAccess({nullptr, nullptr});
    // The reset runs after every command, so a later PressInWindow or FieldText in the same test
    // compares against the window's own fields.
    return {status, out.str(), err.str()};
}

// Splits on newlines with getline. A final newline adds no empty last line, so "a\nb\n" gives
// {"a", "b"} and empty text gives no lines. A blank line in the middle stays as an empty string.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        lines.push_back(line);
    }
    return lines;
}

// Keeps empty cells. For example, "1,,2" gives {"1", "", "2"}, a trailing separator adds an empty
// last cell, and an empty line gives one empty cell.
std::vector<std::string> Split(const std::string& line, char separator) {
    std::vector<std::string> cells;
    std::size_t start = 0;
    // Each pass takes the text between start and the next separator, then starts again just past
    // that separator.
    for (std::size_t end; (end = line.find(separator, start)) != std::string::npos;
         start = end + 1) {
        cells.push_back(line.substr(start, end - start));
    }
    // The text after the last separator is the last cell, or the whole line if there is no
    // separator.
    cells.push_back(line.substr(start));
    return cells;
}

// The four arguments are kept as the texts a user types. The command line and the window then read
// exactly the same spellings, such as "1e4" or "0.137".
struct Design {
    // Texts of the working frequency, resistance, coil Q and diplexer Q, in the order the design
    // command takes them.
    const char *F, *R, *Qk, *Qd;
};

// Across the bands, with large and small Qs and resistances.
const Design kDesigns[] = {
    {"10", "50", "60", "4"},           {"1.8", "50", "20", "1"},      {"3.5", "75", "300", "6"},
    {"7.1", "50", "100", "3"},         {"14.2", "75", "150", "2"},    {"21.2", "50", "250", "5"},
    {"30", "75", "40", "4"},           {"0.137", "600", "8.5", "12"}, {"144.5", "12.5", "1e4", "2"},
    {"1234.5678", "3.3", "7.25", "3"},
};

// Enters the four texts into the window and presses it. This leaves the window's fields and state
// set for the design, which later reads of FieldText, state and SpiceNetlist rely on.
void PressInWindow(const Design& design) {
    PressWithInputs(design.F, design.R, design.Qk, design.Qd);
}

// Strips only spaces, and only from the end. For example, "0.5606  " becomes "0.5606", so the loss
// text can be joined to " db" the way the command prints it.
std::string WithoutTrailingBlanks(std::string text) {
    while (!text.empty() && text.back() == ' ') {
        text.pop_back();
    }
    return text;
}

// The design command must print seven lines, L1, L2, C1, C2, D, K and SWR in that order, each the
// label followed by the window's text for the same inputs.
TEST(DesignCommand, PrintsTheWindowsTextsForEachDesign) {
    for (const Design& design : kDesigns) {
        SCOPED_TRACE(std::string("F ") + design.F + " R " + design.R + " Qk " + design.Qk + " Qd " +
                     design.Qd);
        // The command runs before the window is pressed. RunCli restores the window's field access
        // on return, so the press that follows fills the window's own fields.
        const CliRun run = RunCli({"design", design.F, design.R, design.Qk, design.Qd});
        // A failed run prints its error text, so a failing design shows why.
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err, "");
        PressInWindow(design);
        // The whole line list is compared, so an extra, missing or reordered line fails as well as
        // a changed value.
        const std::vector<std::string> expected = {
            "L1 " + FieldText(L1Output),
            "L2 " + FieldText(L2Output),
            "C1 " + FieldText(C1Output),
            "C2 " + FieldText(C2Output),
            "D " + WithoutTrailingBlanks(FieldText(LossOutput)) + " db",
            "K " + FieldText(KOutput),
            "SWR " + FieldText(SwrOutput),
        };
        EXPECT_EQ(Lines(run.out), expected);
    }
}

// The JSON form of the same design must echo the inputs as texts. Each figure carries the window's
// text, its unit and a numeric value.
TEST(DesignCommand, JsonHoldsTheSameTextsAndTheirValues) {
    const CliRun run = RunCli({"design", "10", "50", "60", "4", "--json"});
    ASSERT_EQ(run.status, 0) << run.err;
    // Each part is looked for as a substring, so the order of entries outside these parts and the
    // layout between them do not matter.
    for (const char* part : {
             R"("inputs": {"F": "10", "R": "50", "Qk": "60", "Qd": "4"})",
             R"("L1": {"text": "0.199", "unit": "мкгн", "value": 0.1990445852279663})",
             R"("C1": {"text": "1273.885", "unit": "пф", "value": 1273.88525390625})",
             R"("D": {"text": "0.5606", "unit": "db", "value": 0.5606)",
             R"("K": {"text": "0.93749", "unit": "", "value": 0.93749)",
             R"("SWR": {"text": "1.00098", "unit": "", "value": 1.000976)",
         }) {
        EXPECT_NE(run.out.find(part), std::string::npos) << part << " not in\n" << run.out;
    }
}

// The rows of a response run, checked against the window's readout at each
// frequency, the frequency evaluated being single(f).
void ExpectWindowReadout(const CliRun& run, const Design& design, const std::vector<float>& F) {
    // A rejected run stops here, before any row is read.
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> lines = Lines(run.out);
    // One header line plus exactly one row for each requested frequency.
    ASSERT_EQ(lines.size(), F.size() + 1);
    EXPECT_EQ(lines[0], "frequency_MHz,K,SWR,Zin_re_ohm,Zin_im_ohm,return_loss_dB");
    // The window is set to the design once. The calls below then evaluate it at each frequency in
    // turn.
    PressInWindow(design);
    for (std::size_t i = 0; i < F.size(); ++i) {
        // Each row must have six comma-separated cells, matching the header's columns.
        const std::vector<std::string> cells = Split(lines[i + 1], ',');
        ASSERT_EQ(cells.size(), 6u) << lines[i + 1];
        const auto f = float(ParseNumber(cells[0]));
        // Exact float equality: the printed frequency must read back as the same single-precision
        // value the window evaluated.
        EXPECT_EQ(f, F[i]) << lines[i + 1];
        const double swr = StandingWaveRatio(F[i]);
        // The impedance is copied from the state right after the SWR evaluation at this frequency,
        // before the next call runs.
        const Complex Zin = state.Zin;
        TransferCoefficient(F[i]);
        // After both calls, the K and SWR cells must equal the texts the window shows in its own
        // fields at this frequency.
        EXPECT_EQ(cells[1], FieldText(KOutput)) << "at " << F[i] << " MHz";
        EXPECT_EQ(cells[2], FieldText(SwrOutput)) << "at " << F[i] << " MHz";
        const auto re = float(ParseNumber(cells[3]));
        const auto im = float(ParseNumber(cells[4]));
        // The impedance cells are compared after narrowing to float. The printed decimals must
        // therefore name the window's single-precision values exactly.
        EXPECT_EQ(re, Zin.re);
        EXPECT_EQ(im, Zin.im);
        // Reflection magnitude from SWR, and return loss as -20·log10 of it. For example, SWR
        // 1.00098 gives m ≈ 0.00049 and a return loss of about 66.2 dB, printed with four
        // decimals.
        const double m = (swr - 1) / (swr + 1);
        EXPECT_EQ(cells[5], FormatFixed(-20 * std::log10(m), 4));
    }
}

// With no range options, the rows are the frequencies at which the window's plot samples the
// response.
TEST(ResponseCommand, DefaultRowsAreTheWindowsReadoutAtThePlotFrequencies) {
    std::vector<float> plot;
    // The same sample positions and step as the plot, each turned into its frequency by
    // SampleFrequency.
    for (std::int32_t x = kFirstSampleX; x <= kSampleLimitX; x += kSampleStep) {
        plot.push_back(SampleFrequency(x));
    }
    // The count pins the plot's sampling: a change to its constants changes the default rows and
    // fails here.
    ASSERT_EQ(plot.size(), 132u);
    for (const Design& design : kDesigns) {
        SCOPED_TRACE(std::string("F ") + design.F);
        ExpectWindowReadout(RunCli({"response", design.F, design.R, design.Qk, design.Qd}), design,
                            plot);
    }
}

// Covers both ways of spacing a sweep and both option spellings, the separate value and
// "--option=value".
TEST(ResponseCommand, SweepsByStepAndByPoints) {
    const Design design = kDesigns[0];
    // From 9 to 11 by 0.5 gives five rows, the end included.
    ExpectWindowReadout(RunCli({"response", design.F, design.R, design.Qk, design.Qd, "--from", "9",
                                "--to", "11", "--step", "0.5"}),
                        design, {9.0f, 9.5f, 10.0f, 10.5f, 11.0f});
    ExpectWindowReadout(RunCli({"response", design.F, design.R, design.Qk, design.Qd, "--from=1",
                                "--to=2", "--points=4"}),
                        design, {1.0f, float(1 + 1 / 3.0), float(1 + 2 / 3.0), 2.0f});
    // A range of zero width gives a single row at that frequency.
    ExpectWindowReadout(RunCli({"response", design.F, design.R, design.Qk, design.Qd, "--from",
                                "10", "--to", "10"}),
                        design, {10.0f});
}

// In the JSON rows, the frequency is a number. K and SWR are the window's texts, with K's numeric
// value beside its text.
TEST(ResponseCommand, JsonRowsCarryTextsAndValues) {
    const CliRun run =
        RunCli({"response", "10", "50", "60", "4", "--from", "10", "--to", "10", "--json"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find(R"({"frequency_MHz": 10, "K": "0.93749", "K_value": 0.93749)"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find(R"("SWR": "1.00098")"), std::string::npos) << run.out;
}

// Each refused command line: its exit status (sysexits) and the message.
struct Refusal {
    // The words after the program name.
    std::vector<std::string> words;
    // 64 for a command line of the wrong shape, 65 for a value that was read but breaks its rule,
    // 74 for an output that cannot be written; the help text lists the same codes.
    int status;
    // A part of the expected message, matched as a substring of standard error, not the whole
    // text.
    std::string message;
};

TEST(StrictInput, EachBadArgumentIsRefusedWithItsRuleAndStatus) {
    // Among the cases, "1e-300" reads as a number but yields no finite design, while "1e-400" is
    // refused for being too small to represent. Qd is refused beyond 2147483647, the largest
    // 32-bit signed int. After "--", "--json" counts as a fifth number rather than an option.
    const Refusal kCases[] = {
        {{"design", "3,5", "50", "60", "4"}, 65, "F \"3,5\": use '.' as the decimal separator"},
        {{"design", "10", "50,0", "60", "4"}, 65, "R \"50,0\": use '.' as the decimal separator"},
        {{"design", "10MHz", "50", "60", "4"},
         65,
         "F \"10MHz\": a number alone, without a unit or letters"},
        {{"design", "10", "50", "60k", "4"},
         65,
         "Qk \"60k\": a number alone, without a unit or letters"},
        {{"design", "", "50", "60", "4"}, 65, "F is empty: give a number such as 10 or 3.5"},
        {{"design", "10", "50", "60", ""}, 65, "Qd is empty: must be a whole number"},
        {{"design", "abc", "50", "60", "4"}, 65, "F \"abc\": not a decimal number"},
        {{"design", " 10", "50", "60", "4"}, 65, "F \" 10\": not a decimal number"},
        {{"design", "10 ", "50", "60", "4"}, 65, "F \"10 \": not a decimal number"},
        {{"design", "0x1A", "50", "60", "4"}, 65, "F \"0x1A\": a number alone"},
        {{"design", "inf", "50", "60", "4"}, 65, "F \"inf\": not a decimal number"},
        {{"design", "NaN", "50", "60", "4"}, 65, "F \"NaN\": not a decimal number"},
        {{"design", "1e400", "50", "60", "4"}, 65, "F \"1e400\": too large"},
        {{"design", "0", "50", "60", "4"}, 65, "F \"0\": must be above 0"},
        {{"design", "-10", "50", "60", "4"}, 65, "F \"-10\": must be above 0"},
        {{"design", "10", "0", "60", "4"}, 65, "R \"0\": must be above 0"},
        {{"design", "10", "50", "0", "4"}, 65, "Qk \"0\": must be above 0"},
        {{"design", "10", "50", "60", "2.5"},
         65,
         "Qd \"2.5\": must be a whole number from 1 to 2147483647"},
        {{"design", "10", "50", "60", "0"}, 65, "Qd \"0\": must be a whole number from 1"},
        {{"design", "10", "50", "60", "2147483648"}, 65, "Qd \"2147483648\": must be a whole"},
        {{"design", "1e-300", "50", "60", "4"}, 65, "these inputs give no finite design"},
        {{"design", "10", "50", "1e-300", "4"}, 65, "these inputs give no finite design"},
        {{"design", "10", "50", "60"}, 64, "design takes four numbers, F R Qk Qd (3 given)"},
        {{"design", "10", "50", "60", "4", "5"}, 64, "(5 given)"},
        {{"design", "10", "50", "60", "4", "--csv"}, 64, "design has no option --csv"},
        {{"design", "10", "50", "60", "4", "--json=yes"}, 64, "--json takes no value"},
        {{"frobnicate"}, 64, "no command frobnicate"},
        {{}, 64, "Usage: diplexer-cli COMMAND"},
        {{"response", "10", "50", "60", "4", "--step"}, 64, "--step needs a value"},
        {{"response", "10", "50", "60", "4", "--step", "1", "--points", "3"},
         64,
         "give --step or --points, not both"},
        {{"response", "10", "50", "60", "4", "--from", "5", "--from", "6"},
         64,
         "--from is given twice"},
        {{"response", "10", "50", "60", "4", "--from", "20", "--to", "10"},
         65,
         "--from must not lie above --to"},
        {{"response", "10", "50", "60", "4", "--step", "0"}, 65, "--step \"0\": must be above 0"},
        {{"response", "10", "50", "60", "4", "--step", "1e-12"}, 65, "more than 100000000"},
        {{"response", "10", "50", "60", "4", "--points", "1"},
         65,
         "--points \"1\": must be a whole number from 2"},
        {{"response", "10", "50", "60", "4", "--to", "3,5"},
         65,
         "--to \"3,5\": use '.' as the decimal separator"},
        {{"touchstone", "10", "50", "60", "4"}, 64, "touchstone needs -o FILE"},
        {{"touchstone", "10", "50", "60", "4", "--ports", "4", "-o", "-"},
         65,
         "--ports \"4\": must be a whole number from 2 to 3"},
        {{"touchstone", "10", "50", "60", "4", "-o", "x.s2p"},
         64,
         "x.s2p: the name ends in .s2p but the network has 3 ports"},
        {{"touchstone", "10", "50", "60", "4", "--from", "1e303", "--to", "1e303", "-o", "-"},
         65,
         "at 1e+303 MHz the network's impedances leave the range"},
        {{"parts", "10", "50", "60", "4", "--series", "E13"},
         65,
         "--series \"E13\": one of E6, E12, E24, E48, E96, E192"},
        {{"parts", "10", "50", "60", "4", "--tolerance", "5%"},
         65,
         "--tolerance \"5%\": not a decimal number"},
        {{"parts", "10", "50", "60", "4", "--tolerance", "60"}, 65, "at most 50"},
        {{"parts", "10", "50", "60", "4", "--seed", "7"},
         64,
         "--trials and --seed go with --tolerance"},
        {{"parts", "10", "50", "60", "4", "--tolerance", "5", "--trials", "0"},
         65,
         "--trials \"0\": must be a whole number from 1 to 10000000"},
        {{"parts", "10", "50", "60", "4", "--tolerance", "5", "--seed", "-1"},
         65,
         "--seed \"-1\": must be a whole number"},
        // The command line's conventions.
        {{"design", "10", "50", "60", "4", "--", "--json"},
         64,
         "four numbers, F R Qk Qd (5 given)"},
        {{"touchstone", "10", "50", "60", "4", "-o", ""}, 64, "-o needs a file name"},
        {{"touchstone", "10", "50", "60", "4", "--output="}, 64, "-o needs a file name"},
        {{"design", "1e-400", "50", "60", "4"}, 65, "F \"1e-400\": too small to represent"},
        {{"response", "10", "50", "60", "4", "--step", "0.0e-999"},
         65,
         "--step \"0.0e-999\": must be above 0"},
        {{"response", "10", "50", "60", "4", "--to", "0.01"},
         65,
         "--to \"0.01\": must not lie below the first frequency, 0.05 MHz unless --from is given"},
        {{"response", "10", "50", "60", "4", "--from", "40"},
         65,
         "--from \"40\": must not lie above the last frequency, 32.8 MHz unless --to is given"},
        {{"design", "10", "50", "60", "4.5"}, 65, "Qd \"4.5\": must be a whole number from 1"},
        {{"design", "10", "50", "60", "4.0000000000000000000001"}, 65, "must be a whole number"},
        {{"design", "10", "50", "60", "1e10"}, 65, "Qd \"1e10\": must be a whole number from 1"},
        {{"design", "10", "50", "60", "+-4"}, 65, "Qd \"+-4\": must be a whole number"},
        {{"--version", "extra"}, 64, "--version takes nothing after it (extra given)"},
        {{"--help", "design"}, 64, "--help takes nothing after it"},
        {{"design", "10", "50", "60", "4", "-x"}, 64, "design has no option -x"},
        // The response's frequencies lie where the window's model gives numbers.
        {{"response", "10", "50", "60", "4", "--from", "1e-50", "--to", "1e-49", "--points", "2"},
         65,
         "1e-50 MHz lies outside the range of the window's model, single precision: "
         "1.1754944e-38 to 3.4028235e+38 MHz"},
        {{"response", "10", "50", "60", "4", "--from", "1e30", "--to", "1e39", "--points", "2"},
         65,
         "1e+39 MHz lies outside the range of the window's model"},
        {{"response", "10", "50", "60", "4", "--from", "1e30", "--to", "1e31", "--points", "2"},
         65,
         "the window's model gives no finite K, SWR or input impedance at 1e+31 MHz"},
    };
    // Every case runs on its own. A wrong status, a missing message or any standard output is
    // reported with the case's words.
    for (const Refusal& c : kCases) {
        std::string line;
        for (const std::string& word : c.words) {
            // Brackets around each word make empty words and leading or trailing spaces show in
            // the trace, so {"design", ""} shows as "[design][]".
            line += "[" + word + "]";
        }
        SCOPED_TRACE(line);
        const CliRun run = RunCli(c.words);
        EXPECT_EQ(run.status, c.status);
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        // A refusal must print nothing to standard output, so a script never receives partial data
        // with a failure status.
        EXPECT_EQ(run.out, "") << "no data with a refusal";
    }
}

// Every accepted spelling must give output identical to the plain spelling's. The number is read
// by value, not copied through as text.
TEST(StrictInput, AcceptedNumberFormsReadAsTheWindowReadsThem) {
    // Sign, point first or last, exponent: the same design as the plain text.
    const CliRun plain = RunCli({"design", "10", "50", "60", "4"});
    for (std::vector<std::string> words : {
             std::vector<std::string>{"design", "+10", "50.", "60", "4"},
             std::vector<std::string>{"design", "1e1", "50.000", "6E+1", "4"},
             std::vector<std::string>{"design", "10.0", ".5e2", "600e-1", "04"},
             // Qd written as a decimal that is whole, and '+' on it as on the others.
             std::vector<std::string>{"design", "10", "50", "60", "4.0"},
             std::vector<std::string>{"design", "10", "50", "60", "+4"},
             std::vector<std::string>{"design", "10", "50", "60", "40e-1"},
             std::vector<std::string>{"design", "10", "50", "60", "0.04e2"},
             // "--" ends the options.
             std::vector<std::string>{"design", "--", "10", "50", "60", "4"},
         }) {
        // Only standard output is compared, since equal outputs already imply the same design and
        // the same figures.
        EXPECT_EQ(RunCli(words).out, plain.out);
    }
    const CliRun points =
        RunCli({"response", "10", "50", "60", "4", "--from", "1", "--to", "2", "--points", "3"});
    // A leading '+' on a whole-number option reads as the plain number.
    EXPECT_EQ(
        RunCli({"response", "10", "50", "60", "4", "--from", "1", "--to", "2", "--points", "+3"})
            .out,
        points.out);
    // Three points give a header and three rows.
    EXPECT_EQ(Lines(points.out).size(), 4u);
    // "-o-" and "-oFILE" are "-o -" and "-o FILE".
    const CliRun spaced = RunCli({"touchstone", "10", "50", "60", "4", "-o", "-"});
    ASSERT_EQ(spaced.status, 0);
    // An option value joined to "-o" reads as if it were the next word; "-" means standard output.
    EXPECT_EQ(RunCli({"touchstone", "10", "50", "60", "4", "-o-"}).out, spaced.out);
}

// A long argument would otherwise be copied whole into the error message.
TEST(StrictInput, AVeryLongArgumentIsCutInTheMessage) {
    // A hundred thousand digits is too long for any of the positions it is tried in below.
    const std::string longest(100000, '1');
    for (const std::vector<std::string>& words : {
             std::vector<std::string>{"design", longest, "50", "60", "4"},
             std::vector<std::string>{"design", "10", "50", "60", longest},
             std::vector<std::string>{"design", "10", "50", "60", "4", "--" + longest},
             std::vector<std::string>{longest},
         }) {
        // The cases cover a long value for F, a long value for Qd, a long unknown option and a
        // long unknown command.
        const CliRun run = RunCli(words);
        EXPECT_NE(run.status, 0);
        // The message must stay under 300 bytes, so the echoed argument has been cut.
        EXPECT_LT(run.err.size(), 300u) << run.err.substr(0, 300);
        // The cut text ends by giving the argument's full size in bytes.
        EXPECT_NE(run.err.find(" bytes in all)"), std::string::npos) << run.err.substr(0, 300);
    }
    // A cut never splits a character of two bytes.
    std::string letters;
    // A hundred two-byte letters make an argument of 200 bytes.
    for (int i = 0; i < 100; ++i) {
        letters += "\u0444";  // ф
    }
    const CliRun cyrillicRun = RunCli({"design", letters, "50", "60", "4"});
    // The message must hold exactly the first 64 bytes, which are 32 whole letters, followed by
    // the total. A cut at an odd byte would leave half a letter.
    EXPECT_NE(cyrillicRun.err.find(letters.substr(0, 64) + "... (200 bytes in all)"),
              std::string::npos)
        << cyrillicRun.err;
}

// The double nearest to numerator / divisor * 10^exponent, ties to even, on
// the fast path and the slow one (values from Python's exact fractions).
TEST(DecimalGrid, NearestDoubleRoundsTheExactValue) {
    using U128 = unsigned __int128;
    // An exact rational value numerator / divisor · 10^exponent, with the double it must round to.
    struct Case {
        // 128 bits, so numerators beyond 64 bits (up to 2^105 and 10^30 here) are exact.
        U128 numerator;
        std::uint64_t divisor;
        std::int64_t exponent;
        double nearest;
    };
    // 2^53 is where consecutive doubles are 2 apart, so 2^53 + 1 and 2^53 + 3 fall exactly halfway
    // between two doubles.
    const U128 two53 = U128(1) << 53;
    // 2^53 + 1 lies between 2^53 and 2^53 + 2 and goes to 2^53, whose last significand bit is
    // even. 25e-325, or 2.5e-324, is just above half the smallest subnormal (about 4.94e-324), so
    // it rounds up to that subnormal.
    const Case kCases[] = {
        {two53 + 1, 1, 0, 9007199254740992.0},  // a tie, to the even neighbour below
        {two53 + 3, 1, 0, 9007199254740996.0},  // a tie, to the even neighbour above
        {(U128(1) << 105) + two53 / 2, 1, 0, 4.056481920730334e+31},  // a tie near 2^105
        {1, 3, 0, 0.3333333333333333},
        {U128(1000000000000000) * 1000000000000000 + 1, 3, -10, 3.333333333333333e+19},
        {2, 3, -300, 6.666666666666667e-301},
        {5, 1, -324, 5e-324},
        {25, 1, -325, 5e-324},
        {123456789, 7, 300, 1.7636684142857142e+307},
        {3 * (U128(1) << 60) + 1, (std::uint64_t(1) << 62) - 1, 5, 75000.0},
    };
    for (const Case& c : kCases) {
        // The label uses double(numerator), which is itself rounded; it only names the case.
        SCOPED_TRACE(std::to_string(double(c.numerator)) + " / " + std::to_string(c.divisor) +
                     " e" + std::to_string(c.exponent));
        // Exact equality, since the nearest double is unique when ties go to even.
        EXPECT_EQ(NearestDouble(c.numerator, c.divisor, c.exponent), c.nearest);
    }
}

// Frequencies of a decimal grid read back as the decimal numbers they are.
TEST(ResponseCommand, GridFrequenciesAreTheirDecimalValues) {
    // Option words for one response run, and the frequency texts its rows must show in order.
    struct Grid {
        std::vector<std::string> options;
        std::vector<std::string> frequencies;
    };
    // Grids where naive float steps would print long tails, such as 0.1 + 0.1 giving 0.2 only
    // approximately. Each frequency must print as the short decimal it is.
    const Grid kGrids[] = {
        {{"--from", "1.5e-7", "--to", "2e-7", "--points", "3"}, {"1.5e-07", "1.75e-07", "2e-07"}},
        {{"--from", "1", "--to", "2", "--step", "0.1"},
         {"1", "1.1", "1.2", "1.3", "1.4", "1.5", "1.6", "1.7", "1.8", "1.9", "2"}},
        {{"--from", "0.1", "--to", "0.3", "--points", "3"}, {"0.1", "0.2", "0.3"}},
        {{"--from", "1.2", "--to", "1.5", "--step", "0.1"}, {"1.2", "1.3", "1.4", "1.5"}},
        {{"--from", "3", "--to", "4", "--points", "4"}, {"3", "3.3333333", "3.6666667", "4"}},
    };
    for (const Grid& grid : kGrids) {
        std::vector<std::string> words = {"response", "10", "50", "60", "4"};
        words.insert(words.end(), grid.options.begin(), grid.options.end());
        const CliRun run = RunCli(words);
        ASSERT_EQ(run.status, 0) << run.err;
        std::vector<std::string> frequencies;
        for (const std::string& line : Lines(run.out)) {
            // The frequency is the first cell of each row.
            frequencies.push_back(Split(line, ',')[0]);
        }
        frequencies.erase(frequencies.begin());  // the header
        // The whole list is compared, so an extra or missing grid point fails too.
        EXPECT_EQ(frequencies, grid.frequencies);
    }
    // Touchstone's frequencies are doubles: the same decimal texts.
    const CliRun touchstone = RunCli({"touchstone", "10", "50", "60", "4", "--from", "1.5e-7",
                                      "--to", "2e-7", "--points", "3", "-o", "-"});
    ASSERT_EQ(touchstone.status, 0) << touchstone.err;
    std::vector<std::string> frequencies;
    for (const std::string& line : Lines(touchstone.out)) {
        // The check skips Touchstone comment lines ('!'), the option line ('#') and lines starting
        // with a space. The first field of each remaining line is its frequency.
        if (!line.empty() && line[0] != '!' && line[0] != '#' && line[0] != ' ') {
            frequencies.push_back(Split(line, ' ')[0]);
        }
    }
    // The Touchstone file must show the same decimal texts as the response rows.
    EXPECT_EQ(frequencies, (std::vector<std::string>{"1.5e-07", "1.75e-07", "2e-07"}));
}

TEST(Help, ProgramAndEachCommandHaveHelpAndTheVersion) {
    const CliRun version = RunCli({"--version"});
    EXPECT_EQ(version.status, 0);
    // The first 13 characters are the program name and a space; the version follows.
    EXPECT_EQ(version.out.substr(0, 13), "diplexer-cli ");
    const CliRun program = RunCli({"--help"});
    EXPECT_EQ(program.status, 0);
    // The program help lists the exit statuses the refusal tests expect.
    EXPECT_NE(program.out.find("Exit status: 0 done, 64 usage error, 65 bad input data, 74"),
              std::string::npos);
    // Each argument's range, as the strict reading holds it.
    for (const char* range : {"F   working frequency in MHz, above 0",
                              "R   resistance in ohms, above 0", "Qk  Q of the coils, above 0",
                              "Qd  Q of the diplexer, a whole number from 1 to 2147483647"}) {
        EXPECT_NE(program.out.find(range), std::string::npos) << range;
    }
    for (const char* command : {"design", "response", "touchstone", "spice", "parts"}) {
        const CliRun help = RunCli({command, "--help"});
        EXPECT_EQ(help.status, 0);
        // Each command's help starts, at offset 0, with its usage line and the same four
        // positional arguments.
        EXPECT_EQ(help.out.find(std::string("Usage: diplexer-cli ") + command + " F R Qk Qd"), 0u)
            << help.out;
    }
    // The short form "-h" also prints help. The parts help mentions the uniform draws of the Monte
    // Carlo.
    EXPECT_NE(RunCli({"parts", "-h"}).out.find("uniformly"), std::string::npos);
}

TEST(SpiceCommand, PrintsTheNetlistOfTheTestsWithAnEnd) {
    const CliRun run = RunCli({"spice", "10", "50", "60", "4"});
    // The assertion stops the test before the output is searched if the command failed.
    ASSERT_EQ(run.status, 0);
    // The first design has the same inputs as the command, so the window's netlist is the one to
    // compare.
    PressInWindow(kDesigns[0]);
    // The output must begin with the window's netlist text exactly.
    EXPECT_EQ(run.out.find(SpiceNetlist()), 0u);
    // The last five characters are ".end" and a newline.
    EXPECT_EQ(run.out.substr(run.out.size() - 5), ".end\n");
}

TEST(ESeries, TablesFollowTheStandard) {
    // Sizes, and each series every 2nd or 4th value of the next one up.
    const std::pair<const char*, std::size_t> kSizes[] = {{"E6", 6},   {"E12", 12}, {"E24", 24},
                                                          {"E48", 48}, {"E96", 96}, {"E192", 192}};
    for (auto [name, size] : kSizes) {
        // The assertion stops the test at a missing series, before the size check dereferences it.
        ASSERT_NE(FindSeries(name), nullptr) << name;
        EXPECT_EQ(FindSeries(name)->table.size(), size) << name;
    }
    // Each value of the smaller series must equal the value at index i·stride of the larger one.
    // For example, E6's third value is E24's ninth.
    auto subset = [](const char* small, const char* large, std::size_t stride) {
        const auto a = FindSeries(small)->table;
        const auto b = FindSeries(large)->table;
        for (std::size_t i = 0; i < a.size(); ++i) {
            EXPECT_EQ(a[i], b[i * stride]) << small << " in " << large << " at " << i;
        }
    };
    subset("E6", "E24", 4);
    subset("E12", "E24", 2);
    subset("E48", "E192", 4);
    subset("E96", "E192", 2);
    // The rounded powers of ten, but for the values the standard chose otherwise.
    auto exceptions = [](const char* name, double scale) {
        std::vector<int> different;
        const auto table = FindSeries(name)->table;
        for (std::size_t i = 0; i < table.size(); ++i) {
            const double formula = std::round(scale * std::pow(10.0, double(i) / table.size()));
            if (formula != table[i]) {
                different.push_back(table[i]);
            }
        }
        return different;
    };
    // E24 differs from the formula only at these eight values.
    EXPECT_EQ(exceptions("E24", 10), (std::vector<int>{27, 30, 33, 36, 39, 43, 47, 82}));
    // E192 differs from the formula only at 920.
    EXPECT_EQ(exceptions("E192", 100), (std::vector<int>{920}));
    // E96 follows the formula at every index.
    EXPECT_EQ(exceptions("E96", 100), std::vector<int>{});
    // An unknown name gives a null pointer rather than a nearby series.
    EXPECT_EQ(FindSeries("E7"), nullptr);
}

TEST(ESeries, NearestByRatioWithTiesToTheLowerValue) {
    struct Case {
        // Series name, the value to round, and the standard value expected.
        const char* series;
        // "Nearest" is by ratio, not difference. A value exactly at the geometric mean of two
        // neighbours goes to the lower one.
        double value, nearest;
    };
    const Case kCases[] = {
        {"E12", 4.7, 4.7},        // a standard value is itself
        {"E12", 0.199, 0.22},     // 0.199 / 0.18 = 1.1056 > 0.22 / 0.199 = 1.1055
        {"E12", 0.1989, 0.18},    // just below the geometric mean 0.19900
        {"E12", 1273.885, 1200},  // 1273.885 / 1200 = 1.062 < 1500 / 1273.885 = 1.178
        {"E12", 79.618, 82},      // 82 / 79.618 = 1.030 < 79.618 / 68 = 1.171
        {"E6", 3.0, 3.3},         // sqrt(2.2 * 3.3) = 2.694
        {"E6", 2.69, 2.2},
        {"E24", 8.6, 8.2},  // sqrt(8.2 * 9.1) = 8.638
        {"E24", 8.7, 9.1},
        {"E24", 9.6, 10},         // across a decade
        {"E24", 9.5, 9.1},        // sqrt(9.1 * 10) = 9.539
        {"E12", 0.00099, 0.001},  // down the decades
        {"E192", 9.2, 9.2},       // the exception of E192
        {"E96", 123456, 124000},
        {"E48", 3.1e-12, 3.16e-12},
        {"E6", 4.0, 4.7},                    // sqrt(3.3 * 4.7) = 3.938
        {"E6", std::sqrt(10.0 * 15.0), 10},  // ties: v * v = a * b exactly in double
        {"E6", 2.694438717061496, 2.2},      // sqrt(2.2 * 3.3), a tie
        {"E6", std::nextafter(2.694438717061496, 3.0), 3.3},
        {"E12", 2e15, 0},  // beyond every part
    };
    for (const Case& c : kCases) {
        // The pointer is dereferenced without a check, since every name in the cases is a known
        // series.
        EXPECT_EQ(NearestStandard(*FindSeries(c.series), c.value), c.nearest)
            << c.series << " " << c.value;
    }
}

TEST(PartsCommand, StandardPartsAndTheirFigures) {
    // With no series options, both capacitors and coils round to E12.
    const CliRun run = RunCli({"parts", "10", "50", "60", "4"});
    ASSERT_EQ(run.status, 0) << run.err;
    // Each row's spacing is part of the text, so the column widths are checked along with the
    // values.
    for (const char* line :
         {"series: capacitors E12, coils E12", "L1    0.199 мкгн      0.22 мкгн",
          "C1    1273.885 пф     1200 пф", "K at F                    0.93749     ",
          "SWR at F                  1.00098     ", "D at F, db                0.5606      "}) {
        EXPECT_NE(run.out.find(line), std::string::npos) << line << " not in\n" << run.out;
    }
    // Without --tolerance, no Monte Carlo section is printed.
    EXPECT_EQ(run.out.find("Monte Carlo"), std::string::npos);
    // --series sets the capacitors to E192, and --inductor-series overrides the coils to E6. L2
    // 3.1847 then rounds to E6's 3.3, and C2 79.618 to E192's 79.6.
    const CliRun mixed = RunCli(
        {"parts", "10", "50", "60", "4", "--series", "E192", "--inductor-series", "E6", "--json"});
    ASSERT_EQ(mixed.status, 0) << mixed.err;
    EXPECT_NE(
        mixed.out.find(R"("L2": {"unit": "мкгн", "ideal": 3.184713363647461, "standard": 3.3})"),
        std::string::npos)
        << mixed.out;
    EXPECT_NE(
        mixed.out.find(R"("C2": {"unit": "пф", "ideal": 79.61782836914062, "standard": 79.6})"),
        std::string::npos)
        << mixed.out;
}

// Parts far from the bands: each column in one notation, plain decimals, the
// standard values exact and the ideal ones with three significant digits at
// the least, the columns aligned.
TEST(PartsCommand, EachColumnInPlainDecimals) {
    // Design arguments for a parts run, and rows that must each appear as whole lines.
    struct Case {
        std::vector<std::string> design;
        std::vector<std::string> rows;
    };
    // A high frequency with a large resistance gives tiny capacitances. A millifrequency gives
    // large coils and capacitors. Both are printed without exponents.
    const Case kCases[] = {
        {{"1e4", "1e6", "60", "4"},
         {"L1    3.981 мкгн      3.9 мкгн", "C1    0.0000637 пф    0.000068 пф",
          "C2    0.00000398 пф   0.0000039 пф"}},
        {{"1e-3", "50", "60", "4"},
         {"C1    12738852.000 пф  12000000 пф", "L2    31847.133 мкгн   33000 мкгн"}},
    };
    for (const Case& c : kCases) {
        std::vector<std::string> words = {"parts"};
        words.insert(words.end(), c.design.begin(), c.design.end());
        const CliRun run = RunCli(words);
        ASSERT_EQ(run.status, 0) << run.err;
        for (const std::string& row : c.rows) {
            // The trailing newline makes the match end the row, so nothing may follow the expected
            // text on that line.
            EXPECT_NE(run.out.find(row + "\n"), std::string::npos) << row << " not in\n" << run.out;
        }
        // No "e+" or "e-" anywhere in the output, which excludes scientific notation in every
        // column.
        EXPECT_EQ(run.out.find("e+"), std::string::npos) << run.out;
        EXPECT_EQ(run.out.find("e-"), std::string::npos) << run.out;
    }
}

// The decimal logarithm of the full-precision figures: plain arithmetic, close
// to the C library's and exact where the answer is a whole power.
TEST(DecimalLog, FollowsTheCLibraryWithinFourUnitsInTheLastPlace) {
    struct Case {
        // The name is shown in the trace when a case fails.
        const char* name;
        double x;
        double expected;
    };
    const double inf = std::numeric_limits<double>::infinity();
    // Whole powers of ten must come out within a relative 4e-16. Zero and minus zero give minus
    // infinity, and infinity gives itself.
    const Case exact[] = {
        {"one", 1.0, 0.0},      {"ten", 10.0, 1.0},         {"a thousand", 1000.0, 3.0},
        {"zero", 0.0, -inf},    {"minus zero", -0.0, -inf}, {"infinity", inf, inf},
        {"a tenth", 0.1, -1.0}, {"1e300", 1e300, 300.0},    {"1e-300", 1e-300, -300.0},
    };
    for (const Case& c : exact) {
        SCOPED_TRACE(c.name);
        // Infinite results are compared exactly, since EXPECT_NEAR cannot bound a difference
        // between infinities.
        if (std::isinf(c.expected)) {
            EXPECT_EQ(DecimalLog(c.x), c.expected);
        } else {
            // The bound scales with the answer, so for log10(1) = 0 the allowed error is zero.
            EXPECT_NEAR(DecimalLog(c.x), c.expected, std::abs(c.expected) * 4e-16);
        }
    }
    EXPECT_EQ(DecimalLog(1.0), 0.0);
    // Negative input and NaN give NaN.
    EXPECT_TRUE(std::isnan(DecimalLog(-1.0)));
    EXPECT_TRUE(std::isnan(DecimalLog(std::numeric_limits<double>::quiet_NaN())));
    // Across the whole range, subnormal numbers included, and densely where
    // the figures live (K and SWR near 1).
    std::mt19937_64 engine(20261212);
    int checked = 0;
    for (int i = 0; i < 200000; ++i) {
        // Even i gives a significand in [0.5, 1.5) scaled by 2^-1070 to 2^1019, reaching
        // subnormals and the top of the range. Odd i gives values in [0.9, 1.1), where K and SWR
        // lie.
        const double x = i % 2 == 0 ? std::ldexp(double(engine() >> 11) * 0x1p-53 + 0.5,
                                                 int(engine() % 2090) - 1070)
                                    : 1 + (double(engine() >> 11) * 0x1p-53 - 0.5) * 0.2;
        const double want = std::log10(x);
        // One ulp of the library's answer, stepping away from zero. When want is 0, the step is 0
        // and the tolerance below is exact.
        const double ulp = std::abs(std::nextafter(want, 2 * want) - want);
        // Within four ulps of log10, or exactly 0 when log10 gives 0. An assertion stops at the
        // first failure and shows the input.
        ASSERT_LE(std::abs(DecimalLog(x) - want), want == 0 ? 0 : 4 * ulp) << x;
        ++checked;
    }
    EXPECT_EQ(checked, 200000);
}

// The Monte Carlo's figures for one seed, computed once on x86-64 and held
// here: the draws come from the engine's bits, not a library distribution,
// so every platform must give them bit for bit (the ARM64 run checks it too).
TEST(PartsCommand, MonteCarloIsReproducibleFromItsSeed) {
    // Index 10 holds the seed's value, which the test changes below.
    const std::vector<std::string> words = {"parts", "10",          "50",       "60",
                                            "4",     "--tolerance", "5",        "--trials",
                                            "2000",  "--seed",      "20261212", "--json"};
    const CliRun run = RunCli(words);
    ASSERT_EQ(run.status, 0) << run.err;
    // The comparison starts at the Monte Carlo object. The ideal and standard parts before it are
    // checked elsewhere.
    const std::size_t start = run.out.find("\"monte_carlo\"");
    ASSERT_NE(start, std::string::npos) << run.out;
    // The exact medians and worst-five-percent figures for 2000 trials with this seed. Any change
    // to the draws or their order changes these digits.
    EXPECT_EQ(run.out.substr(start),
              R"("monte_carlo": {"tolerance_percent": 5, "trials": 2000, "seed": 20261212, )"
              R"("SWR_median": 1.1580583840658374, "SWR_worst_5_percent": 1.5145507868718155, )"
              R"("D_median": 0.8614501208156194, "D_worst_5_percent": 1.9939843204410663}})"
              "\n");
    // A second run with the same words gives the same whole output.
    EXPECT_EQ(RunCli(words).out, run.out);
    std::vector<std::string> other = words;
    other[10] = "20261213";
    // The other seed has the same length and changes only the Monte Carlo part, so the offset from
    // the first run also starts that part in the second.
    EXPECT_NE(RunCli(other).out.substr(start), run.out.substr(start));
}

// A run taken in slices of any size continues one random stream: its lines
// are the command's, for every way of cutting it.
TEST(PartsCommand, MonteCarloInSlicesGivesTheCommandsFigures) {
    // StudyParts reads these words without the command name, which is added only for the command
    // run.
    const std::vector<std::string> words = {"10",       "50",   "60",          "4",
                                            "--series", "E24",  "--tolerance", "5",
                                            "--trials", "1001", "--seed",      "7"};
    std::vector<std::string> command = {"parts"};
    command.insert(command.end(), words.begin(), words.end());
    // The command's own output is the reference that every slicing must reproduce.
    const CliRun run = RunCli(command);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::size_t start = run.out.find("Monte Carlo");
    ASSERT_NE(start, std::string::npos) << run.out;
    // The sizes include one trial at a time, a size that leaves a remainder of one trial (1000)
    // and a size larger than the whole run (5000).
    for (const std::uint64_t slice : {1u, 7u, 333u, 1000u, 5000u}) {
        // A fresh study and run for each slice size, so no slicing inherits another's random
        // stream.
        PartsStudy study;
        ASSERT_TRUE(StudyParts(words, study).ok());
        // Read right after the study, these are the standard parts that every slice must leave in
        // the state.
        const float L1 = state.L1, C2 = state.C2;
        MonteCarloRun monteCarlo(float(study.inputs.F), study.options.tolerance,
                                 study.options.trials, study.options.seed);
        std::uint64_t done = 0, steps = 0;
        while (!monteCarlo.Done()) {
            const std::uint64_t before = done;
            // Step returns the number of trials done so far, not the count done in this call.
            done = monteCarlo.Step(slice);
            // Each call advances by one slice, capped at 1001. With slices of 333, the counts are
            // 333, 666, 999, 1001.
            EXPECT_EQ(done, std::min<std::uint64_t>(before + slice, 1001));
            EXPECT_EQ(state.L1, L1);  // the standard parts again between slices
            EXPECT_EQ(state.C2, C2);
            ++steps;
        }
        // The number of calls is the ceiling of 1001 / slice. For example, 333 gives 4, 1000 gives
        // 2 and 5000 gives 1.
        EXPECT_EQ(steps, (1001 + slice - 1) / slice);
        // The sliced run's text must equal the command's text from "Monte Carlo" to the end.
        EXPECT_EQ(MonteCarloText(study.options, monteCarlo.Finish()), run.out.substr(start))
            << "slices of " << slice;
        // After Finish, the SWR samples are in ascending order.
        EXPECT_TRUE(std::is_sorted(monteCarlo.Swr().begin(), monteCarlo.Swr().end()));
    }
}

// Files are written whole or not at all.
class OutputFile : public ::testing::Test {
  protected:
    // A random folder name for each test, so runs in parallel or leftovers from earlier runs do
    // not share files.
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("diplexer-cli-test-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(folder);
    }
    // Removes the folder and everything in it, including anything a failing test left.
    void TearDown() override { std::filesystem::remove_all(folder); }

    // Sorted, so comparisons do not depend on the directory's iteration order. Any leftover
    // temporary file shows up as an extra name.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    // Set in SetUp for each test, under the system's temporary directory.
    std::filesystem::path folder;
};

std::string Contents(const std::filesystem::path& path) {
    // Binary mode, so the bytes compared are exactly those written, line endings included.
    std::ifstream file(path, std::ios::binary);
    // Reads every byte up to end of file. The {} is the default end iterator.
    return std::string(std::istreambuf_iterator<char>(file), {});
}

TEST_F(OutputFile, IsReplacedWholeAndTheSameAsTheStandardOutput) {
    const std::string path = (folder / "net.s3p").string();
    // An existing file with other contents shows that the output replaces it rather than appending
    // to it.
    std::ofstream(path) << "old contents";
    const CliRun written = RunCli({"touchstone", "10", "50", "60", "4", "-o", path});
    ASSERT_EQ(written.status, 0) << written.err;
    // With a file name given, nothing goes to standard output.
    EXPECT_EQ(written.out, "");
    // The file's bytes must equal what "-o -" prints.
    EXPECT_EQ(Contents(path), RunCli({"touchstone", "10", "50", "60", "4", "-o", "-"}).out);
    // Only the target remains: no temporary or backup file is left beside it.
    EXPECT_EQ(Names(), std::vector<std::string>{"net.s3p"});
}

TEST_F(OutputFile, UnwritablePathsLeaveNoFileBehind) {
    // A folder with the output's name stands where the file would go.
    std::filesystem::create_directory(folder / "taken.s3p");
    // A path inside a missing folder, a path naming a folder, and a path ending in a separator
    // with no file name.
    const std::string kCases[] = {
        (folder / "missing" / "net.s3p").string(),  // no such folder
        (folder / "taken.s3p").string(),            // a folder stands there
        (folder / "").string(),                     // no file name
    };
    for (const std::string& path : kCases) {
        SCOPED_TRACE(path);
        const CliRun run = RunCli({"touchstone", "10", "50", "60", "4", "-o", path});
        // 74 is the status for an output that cannot be written.
        EXPECT_EQ(run.status, 74);
        // The message names the path as given.
        EXPECT_NE(run.err.find("cannot write " + path), std::string::npos) << run.err;
        // The folder holds only what it held before.
        EXPECT_EQ(Names(), std::vector<std::string>{"taken.s3p"});
        // Nothing was written into the folder that stands in the file's place.
        EXPECT_TRUE(std::filesystem::is_empty(folder / "taken.s3p"));
    }
    // A refused design leaves no file either.
    const std::string refused = (folder / "refused.s3p").string();
    // The range check refuses this run with status 65. The requested file must not appear.
    EXPECT_EQ(RunCli({"touchstone", "10", "50", "60", "4", "--from", "1e303", "--to", "1e303", "-o",
                      refused})
                  .status,
              65);
    EXPECT_EQ(Names(), std::vector<std::string>{"taken.s3p"});
}

}  // namespace
