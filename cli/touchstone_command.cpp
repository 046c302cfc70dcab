// SPDX-License-Identifier: GPL-3.0-or-later
// diplexer-cli touchstone F R Qk Qd [sweep] [--ports 2|3] -o FILE: the
// physical network's S-parameters as a Touchstone 1.1 file.
#include <string>

#include "cli/command_setup.h"
#include "cli/network_scattering.h"
#include "cli/number_argument.h"
#include "cli/shortest_number.h"
#include "cli/sweep.h"
#include "cli/touchstone_text.h"
#include "cli/version.h"
#include "cli/whole_file.h"

namespace diplexer::cli {

namespace {

// Text is handed on in pieces of about this size.
constexpr std::size_t kChunk = 1 << 18;

Outcome ReadPorts(const Arguments& arguments, int& ports) {
    // The default is 3 ports, and --ports accepts only 2 or 3.
    ports = 3;
    if (const std::string* text = arguments.Value("ports")) {
        std::uint64_t value = 0;
        Outcome outcome = ReadWhole("--ports", *text, 2, 3, value);
        ports = int(value);
        return outcome;
    }
    return {};
}

// A file name ending in .sNp must name the file's own count of ports, which
// readers take from it.
Outcome CheckExtension(const std::string& path, int ports) {
    // Matches ".sNp" in either case for s and p, with N from 1 to 9. For example, "out.s2p" with 3
    // ports is refused, while "out.txt" or "out.s3p" passes.
    if (path.size() >= 4) {
        const std::string end = path.substr(path.size() - 4);
        if ((end[0] == '.') && (end[1] == 's' || end[1] == 'S') &&
            (end[3] == 'p' || end[3] == 'P') && end[2] >= '1' && end[2] <= '9' &&
            end[2] - '0' != ports) {
            return Refuse(kExitUsage, path + ": the name ends in " + end + " but the network has " +
                                          std::to_string(ports) + " ports (." +
                                          (ports == 2 ? "s2p" : "s3p") + ")");
        }
    }
    return {};
}

std::string Header(const DesignInputs& inputs, const CircuitValues& c, int ports) {
    std::string text = "! Diplexer network, diplexer-cli " + std::string(kVersion) + "\n";
    text += "! design " + DescribeInputs(inputs) + "\n";
    text += "! L1 = " + Shortest(c.L1) + " H, L2 = " + Shortest(c.L2) +
            " H, C1 = " + Shortest(c.C1) + " F, C2 = " + Shortest(c.C2) +
            " F, coil losses omega L / Qk\n";
    text += ports == 3 ? "! port 1 input, port 2 series branch load, port 3 parallel branch "
                         "resistor (absorber)\n"
                       : "! port 1 input, port 2 series branch load; the parallel branch "
                         "resistor (absorber) inside\n";
    // The Touchstone option line declares frequencies in MHz, S-parameters in real/imaginary form,
    // and the circuit's R as the reference resistance. The lines above it start with "!" as
    // comments.
    text += "# MHz S RI R " + Shortest(c.R) + "\n";
    return text;
}

}  // namespace

Outcome RunTouchstone(const Words& words, std::ostream& out) {
    std::vector<OptionRule> rules = kSweepOptions;
    rules.push_back({"ports", true, '\0'});
    rules.push_back({"output", true, 'o'});
    Arguments arguments;
    DesignInputs inputs;
    Sweep sweep;
    int ports = 3;
    Outcome outcome =
        PrepareDesign("touchstone", words, rules, arguments, inputs,
                      [&](const Arguments& given) { return ReadSweep(given, sweep); });
    if (outcome.ok()) {
        outcome = ReadPorts(arguments, ports);
    }
    const std::string* path = arguments.Value("output");
    if (outcome.ok() && path == nullptr) {
        outcome = Refuse(kExitUsage, "touchstone needs -o FILE (- for the standard output)");
    }
    // path is dereferenced only when outcome is ok, and a null path has already made it not ok.
    // This check must therefore stay after the null check.
    if (outcome.ok() && path->empty()) {
        outcome = Refuse(kExitUsage, "-o needs a file name (- for the standard output)");
    }
    if (outcome.ok()) {
        outcome = CheckExtension(*path, ports);
    }
    if (!outcome.ok()) {
        return outcome;
    }
    // The circuit is taken once from the model and shared by the header and both passes.
    const CircuitValues circuit = ModelCircuit();
    // First every frequency is checked, so that nothing is written for a
    // refused design; then the text goes out in pieces.
    auto each = [&](auto&& use) {
        double previous = 0;
        for (std::uint64_t i = 0; i < sweep.count; ++i) {
            const double MHz = sweep.At(i);
            // A frequency not above the previous one is skipped. Both passes call At the same way,
            // so they skip the same frequencies.
            if (i > 0 && !(MHz > previous)) {
                continue;  // strictly increasing, whatever the rounding of the step
            }
            previous = MHz;
            // When use returns false, the walk stops there and reports failure.
            if (!use(MHz, Scattering(circuit, MHz, ports))) {
                return false;
            }
        }
        return true;
    };
    double refused = 0;
    // The first pass computes every S-matrix only to test it. refused ends up holding the
    // frequency where the walk stopped.
    const bool computed = each([&](double MHz, const std::optional<SMatrix>& s) {
        refused = MHz;
        return s.has_value();
    });
    if (!computed) {
        return Refuse(kExitDataError,
                      DescribeInputs(inputs) + ": at " + Shortest(refused) +
                          " MHz the network's impedances leave the range in which its "
                          "S-parameters are computed to their stated accuracy (the frequency "
                          "lies too far from F, or the values are not finite); no file written");
    }
    const auto produce = [&](const ChunkWriter& write) {
        std::string text = Header(inputs, circuit, ports);
        each([&](double MHz, const std::optional<SMatrix>& s) {
            // Every s has a value here, because the first pass stops on any frequency without one.
            AppendTouchstoneData(text, MHz, *s, ports);
            if (text.size() >= kChunk) {
                // Text is handed on whenever it reaches kChunk, which keeps memory bounded for
                // long sweeps.
                write(text);
                text.clear();
            }
            return true;
        });
        // The remainder after the last full chunk goes out here.
        write(text);
    };
    // "-" sends the text to the given stream instead of a file.
    if (*path == "-") {
        produce([&](std::string_view text) {
            out.write(text.data(), std::streamsize(text.size()));
            return bool(out);
        });
        return {};
    }
    // WriteWholeFile receives produce and supplies the ChunkWriter that each piece is written
    // through.
    return WriteWholeFile(*path, produce);
}

}  // namespace diplexer::cli
