// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/parts_study.h"

#include <cstdint>
#include <string>

#include "cli/command_setup.h"
#include "cli/e_series.h"
#include "cli/number_argument.h"
#include "cli/shortest_number.h"
#include "model/components.h"
#include "model/diplexer_state.h"
#include "model/rounding.h"

namespace diplexer::cli {

namespace {

// When the option is absent, series is left untouched, so the caller's default stands. An unknown
// name is refused with the data-error exit.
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

Outcome ReadOptions(const Arguments& arguments, PartsOptions& options) {
    options.capacitors = FindSeries("E12");
    // Capacitors default to E12. Coils copy the capacitor series only after --series is read, so
    // --series alone sets both, and --inductor-series changes only the coils.
    Outcome outcome = ReadSeries(arguments, "series", options.capacitors);
    options.coils = options.capacitors;
    if (outcome.ok()) {
        outcome = ReadSeries(arguments, "inductor-series", options.coils);
    }
    // Each later option is read only while the outcome is still ok, so the first error is the one
    // reported.
    if (const std::string* text = arguments.Value("tolerance"); text && outcome.ok()) {
        outcome = ReadPositive("--tolerance", *text, options.tolerance);
        // ReadPositive already demands a value above 0, so the accepted range is (0, 50] percent.
        if (outcome.ok() && options.tolerance > 50) {
            outcome = Refuse(kExitDataError, "--tolerance \"" + *text + "\": at most 50 (percent)");
        }
        // Giving --tolerance is what turns the Monte Carlo on. Trials and seed keep their defaults
        // of 1000 and 1 unless given.
        options.monteCarlo = true;
    }
    if (const std::string* text = arguments.Value("trials"); text && outcome.ok()) {
        outcome = ReadWhole("--trials", *text, 1, 10'000'000, options.trials);
    }
    if (const std::string* text = arguments.Value("seed"); text && outcome.ok()) {
        outcome = ReadWhole("--seed", *text, 0, UINT64_MAX, options.seed);
    }
    // --trials or --seed without --tolerance is a usage error, not a data error.
    if (outcome.ok() && !options.monteCarlo && (arguments.Has("trials") || arguments.Has("seed"))) {
        outcome = Refuse(kExitUsage, "--trials and --seed go with --tolerance");
    }
    return outcome;
}

// Standard values in microhenries and picofarads, stored back in model units.
void StoreStandardParts(const PartRow rows[4]) {
    // Divides by the same factors that StudyParts multiplies by, turning microhenries and
    // picofarads back into model units, rounded to single precision.
    state.L1 = Single(rows[0].standard / kTenToSeven);
    state.L2 = Single(rows[1].standard / kTenToSeven);
    state.C1 = Single(rows[2].standard / kTenToThirteen);
    state.C2 = Single(rows[3].standard / kTenToThirteen);
}

}  // namespace

Outcome StudyParts(const Words& words, PartsStudy& study) {
    // Five options take a value, and only --json is a plain flag. None has a one-letter form.
    const std::vector<OptionRule> rules = {
        {"series", true, '\0'},    {"inductor-series", true, '\0'},
        {"tolerance", true, '\0'}, {"trials", true, '\0'},
        {"seed", true, '\0'},      {"json", false, '\0'}};
    PartsOptions& options = study.options;
    const Outcome outcome =
        PrepareDesign("parts", words, rules, study.arguments, study.inputs,
                      [&](const Arguments& given) { return ReadOptions(given, options); });
    if (!outcome.ok()) {
        return outcome;
    }
    PartRow* parts = study.parts;
    // The model's values are converted to microhenries and picofarads and rounded to single, as
    // the window shows them. Standard values are filled in below.
    parts[0] = {"L1", "мкгн", Single(state.L1 * kTenToSeven), 0};
    parts[1] = {"L2", "мкгн", Single(state.L2 * kTenToSeven), 0};
    parts[2] = {"C1", "пф", Single(state.C1 * kTenToThirteen), 0};
    parts[3] = {"C2", "пф", Single(state.C2 * kTenToThirteen), 0};
    for (int i = 0; i < 4; ++i) {
        // The first two rows are coils and are matched in the coil series. The other two are
        // capacitors.
        parts[i].standard =
            NearestStandard(i < 2 ? *options.coils : *options.capacitors, parts[i].ideal);
        // A standard value of 0 means the series has no value near this ideal one, and the part is
        // named in the refusal.
        if (parts[i].standard == 0) {
            return Refuse(kExitDataError, DescribeInputs(study.inputs) + ": " + parts[i].name +
                                              " = " + Shortest(parts[i].ideal) + " " +
                                              parts[i].unit + " lies beyond every standard value");
        }
    }
    // The order is required. The ideal figures are taken while the model still holds the designed
    // parts; StoreStandardParts then overwrites them, and the second evaluation sees the standard
    // set.
    study.ideal = EvaluateFigures(study.inputs.F);
    StoreStandardParts(parts);
    study.standard = EvaluateFigures(study.inputs.F);
    return {};
}

}  // namespace diplexer::cli
