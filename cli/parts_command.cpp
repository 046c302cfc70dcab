// SPDX-License-Identifier: GPL-3.0-or-later
// diplexer-cli parts F R Qk Qd [options]: the nearest standard parts, what
// they do to the response, and a Monte Carlo of their tolerance.
#include <cmath>
#include <string>

#include "app/number_text.h"
#include "cli/command_setup.h"
#include "cli/e_series.h"
#include "cli/json_text.h"
#include "cli/model_response.h"
#include "cli/monte_carlo.h"
#include "cli/nodal_analysis.h"
#include "cli/number_argument.h"
#include "cli/shortest_number.h"
#include "model/components.h"
#include "model/diplexer_state.h"
#include "model/rounding.h"

namespace diplexer::cli {

namespace {

struct Options {
    const ESeries* capacitors = nullptr;
    const ESeries* coils = nullptr;
    bool monteCarlo = false;
    double tolerance = 0;  // percent
    std::uint64_t trials = 1000;
    std::uint64_t seed = 1;
};

// What the parts command compares, for one set of parts.
struct Figures {
    double K, swr, loss;          // at F, by the window's model
    double swr2, returnLoss2;     // at 2F
    double swr3, returnLoss3;     // at 3F
    double absorber2, absorber3;  // share of the entering power, at 2F and 3F
};

// The share of the power entering port 1 that leaves by port 3, the
// absorber, in the double-precision circuit at `MHz`.
double AbsorberShare(double MHz) {
    const SMatrix s = Scattering(ModelCircuit(), MHz, 3);
    return std::norm(s[2][0]) / (1 - std::norm(s[0][0]));
}

Figures Evaluate(double F) {
    Figures f{};
    const ResponsePoint atF = EvaluateModel(Single(F));
    const ResponsePoint at2F = EvaluateModel(Single(2 * F));
    const ResponsePoint at3F = EvaluateModel(Single(3 * F));
    f.K = atF.K;
    f.swr = atF.swr;
    f.loss = LossOfK(atF.K);
    f.swr2 = at2F.swr;
    f.returnLoss2 = at2F.returnLoss;
    f.swr3 = at3F.swr;
    f.returnLoss3 = at3F.returnLoss;
    f.absorber2 = AbsorberShare(2 * F);
    f.absorber3 = AbsorberShare(3 * F);
    return f;
}

Outcome ReadSeries(const Arguments& arguments, std::string_view option, const ESeries*& series) {
    if (const std::string* name = arguments.Value(option)) {
        series = FindSeries(*name);
        if (series == nullptr) {
            return Refuse(kExitDataError, "--" + std::string(option) + " \"" + *name +
                                              "\": one of E6, E12, E24, E48, E96, E192");
        }
    }
    return {};
}

Outcome ReadOptions(const Arguments& arguments, Options& options) {
    options.capacitors = FindSeries("E12");
    Outcome outcome = ReadSeries(arguments, "series", options.capacitors);
    options.coils = options.capacitors;
    if (outcome.ok()) {
        outcome = ReadSeries(arguments, "inductor-series", options.coils);
    }
    if (const std::string* text = arguments.Value("tolerance"); text && outcome.ok()) {
        outcome = ReadPositive("--tolerance", *text, options.tolerance);
        if (outcome.ok() && options.tolerance > 50) {
            outcome = Refuse(kExitDataError, "--tolerance \"" + *text + "\": at most 50 (percent)");
        }
        options.monteCarlo = true;
    }
    if (const std::string* text = arguments.Value("trials"); text && outcome.ok()) {
        outcome = ReadWhole("--trials", *text, 1, 10'000'000, options.trials);
    }
    if (const std::string* text = arguments.Value("seed"); text && outcome.ok()) {
        outcome = ReadWhole("--seed", *text, 0, UINT64_MAX, options.seed);
    }
    if (outcome.ok() && !options.monteCarlo && (arguments.Has("trials") || arguments.Has("seed"))) {
        outcome = Refuse(kExitUsage, "--trials and --seed go with --tolerance");
    }
    return outcome;
}

struct PartRow {
    const char* name;
    const char* unit;
    double ideal;     // in the unit, as the window shows it (single precision)
    double standard;  // the nearest standard value, in the unit
};

// Standard values in microhenries and picofarads, stored back in model units.
void StoreStandardParts(const PartRow rows[4]) {
    state.L1 = Single(rows[0].standard / kTenToSeven);
    state.L2 = Single(rows[1].standard / kTenToSeven);
    state.C1 = Single(rows[2].standard / kTenToThirteen);
    state.C2 = Single(rows[3].standard / kTenToThirteen);
}

struct FigureRow {
    const char* name;
    double Figures::*field;
    int decimals;
    double scale;  // shares shown in percent
    bool single;   // K and the SWR are shown from single precision, as in the window
};

constexpr FigureRow kFigureRows[] = {
    {"K at F", &Figures::K, 5, 1, true},
    {"SWR at F", &Figures::swr, 5, 1, true},
    {"D at F, db", &Figures::loss, 4, 1, false},
    {"SWR at 2F", &Figures::swr2, 5, 1, true},
    {"return loss at 2F, dB", &Figures::returnLoss2, 4, 1, false},
    {"SWR at 3F", &Figures::swr3, 5, 1, true},
    {"return loss at 3F, dB", &Figures::returnLoss3, 4, 1, false},
    {"absorber share at 2F, %", &Figures::absorber2, 3, 100, false},
    {"absorber share at 3F, %", &Figures::absorber3, 3, 100, false},
};

std::string FigureText(const FigureRow& row, double value) {
    value *= row.scale;
    return FormatFixed(row.single ? double(Single(value)) : value, row.decimals);
}

void AppendPadded(std::string& text, const std::string& cell, std::size_t width) {
    text += cell;
    // Widths count characters; the units' Cyrillic letters take two bytes each.
    std::size_t shown = 0;
    for (char c : cell) {
        shown += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }
    text.append(shown < width ? width - shown : 1, ' ');
}

std::string PlainReport(const Options& options, const PartRow parts[4], const Figures& ideal,
                        const Figures& standard, const MonteCarloResult* spread) {
    std::string text = "series: capacitors " + std::string(options.capacitors->name) + ", coils " +
                       std::string(options.coils->name) + "\n";
    AppendPadded(text, "part", 6);
    AppendPadded(text, "ideal", 16);
    text += "standard\n";
    for (int i = 0; i < 4; ++i) {
        const PartRow& p = parts[i];
        AppendPadded(text, p.name, 6);
        AppendPadded(text, FormatFixed(p.ideal, 3) + " " + p.unit, 16);
        text += Shortest(p.standard) + " " + p.unit + "\n";
    }
    text += "\n";
    AppendPadded(text, "figure", 26);
    AppendPadded(text, "ideal", 12);
    text += "standard\n";
    for (const FigureRow& row : kFigureRows) {
        AppendPadded(text, row.name, 26);
        AppendPadded(text, FigureText(row, ideal.*row.field), 12);
        text += FigureText(row, standard.*row.field) + "\n";
    }
    if (spread != nullptr) {
        text += "\nMonte Carlo of the standard parts, each uniform within +-" +
                Shortest(options.tolerance) + " %: " + std::to_string(options.trials) +
                " trials, seed " + std::to_string(options.seed) + "\n";
        text += "SWR at F:   median " + FormatFixed(Single(spread->swr.median), 5) +
                ", worst 5 % " + FormatFixed(Single(spread->swr.worst5), 5) + "\n";
        text += "D at F, db: median " + FormatFixed(spread->loss.median, 4) + ", worst 5 % " +
                FormatFixed(spread->loss.worst5, 4) + "\n";
    }
    return text;
}

void AppendJsonFigures(std::string& json, const Figures& figures) {
    json += "{";
    bool first = true;
    for (const FigureRow& row : kFigureRows) {
        json += first ? "" : ", ";
        first = false;
        AppendJsonString(json, row.name);
        json += ": ";
        AppendJsonNumber(json, figures.*row.field * row.scale);
    }
    json += "}";
}

std::string JsonReport(const DesignInputs& inputs, const Options& options, const PartRow parts[4],
                       const Figures& ideal, const Figures& standard,
                       const MonteCarloResult* spread) {
    std::string json = "{";
    AppendJsonInputs(json, inputs);
    json += ",\n \"series\": {\"capacitors\": ";
    AppendJsonString(json, options.capacitors->name);
    json += ", \"coils\": ";
    AppendJsonString(json, options.coils->name);
    json += "},\n \"parts\": {";
    for (int i = 0; i < 4; ++i) {
        json += i ? ", " : "";
        AppendJsonString(json, parts[i].name);
        json += ": {\"unit\": ";
        AppendJsonString(json, parts[i].unit);
        json += ", \"ideal\": ";
        AppendJsonNumber(json, parts[i].ideal);
        json += ", \"standard\": ";
        AppendJsonNumber(json, parts[i].standard);
        json += "}";
    }
    json += "},\n \"ideal\": ";
    AppendJsonFigures(json, ideal);
    json += ",\n \"standard\": ";
    AppendJsonFigures(json, standard);
    if (spread != nullptr) {
        json += ",\n \"monte_carlo\": {\"tolerance_percent\": ";
        AppendJsonNumber(json, options.tolerance);
        json += ", \"trials\": " + std::to_string(options.trials) +
                ", \"seed\": " + std::to_string(options.seed) + ", \"SWR_median\": ";
        AppendJsonNumber(json, spread->swr.median);
        json += ", \"SWR_worst_5_percent\": ";
        AppendJsonNumber(json, spread->swr.worst5);
        json += ", \"D_median\": ";
        AppendJsonNumber(json, spread->loss.median);
        json += ", \"D_worst_5_percent\": ";
        AppendJsonNumber(json, spread->loss.worst5);
        json += "}";
    }
    json += "}\n";
    return json;
}

}  // namespace

Outcome RunParts(const Words& words, std::ostream& out) {
    const std::vector<OptionSpec> specs = {
        {"series", true, '\0'},    {"inductor-series", true, '\0'},
        {"tolerance", true, '\0'}, {"trials", true, '\0'},
        {"seed", true, '\0'},      {"json", false, '\0'}};
    Arguments arguments;
    DesignInputs inputs;
    Options options;
    const Outcome outcome =
        PrepareDesign("parts", words, specs, arguments, inputs,
                      [&](const Arguments& given) { return ReadOptions(given, options); });
    if (!outcome.ok()) {
        return outcome;
    }
    PartRow parts[4] = {
        {"L1", "мкгн", Single(state.L1 * kTenToSeven), 0},
        {"L2", "мкгн", Single(state.L2 * kTenToSeven), 0},
        {"C1", "пф", Single(state.C1 * kTenToThirteen), 0},
        {"C2", "пф", Single(state.C2 * kTenToThirteen), 0},
    };
    for (int i = 0; i < 4; ++i) {
        parts[i].standard =
            NearestStandard(i < 2 ? *options.coils : *options.capacitors, parts[i].ideal);
        if (parts[i].standard == 0) {
            return Refuse(kExitDataError, DescribeInputs(inputs) + ": " + parts[i].name + " = " +
                                              Shortest(parts[i].ideal) + " " + parts[i].unit +
                                              " lies beyond every standard value");
        }
    }
    const Figures ideal = Evaluate(inputs.F);
    StoreStandardParts(parts);
    const Figures standard = Evaluate(inputs.F);
    MonteCarloResult spread{};
    if (options.monteCarlo) {
        spread = RunMonteCarlo(Single(inputs.F), options.tolerance, options.trials, options.seed);
    }
    const MonteCarloResult* reported = options.monteCarlo ? &spread : nullptr;
    out << (arguments.Has("json") ? JsonReport(inputs, options, parts, ideal, standard, reported)
                                  : PlainReport(options, parts, ideal, standard, reported));
    return {};
}

}  // namespace diplexer::cli
