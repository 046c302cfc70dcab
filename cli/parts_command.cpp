// SPDX-License-Identifier: GPL-3.0-or-later
// diplexer-cli parts F R Qk Qd [options]: the nearest standard parts, what
// they do to the response, and a Monte Carlo of their tolerance.
#include "cli/monte_carlo.h"
#include "cli/parts_report.h"
#include "cli/parts_study.h"
#include "model/rounding.h"

namespace diplexer::cli {

Outcome RunParts(const Words& words, std::ostream& out) {
    PartsStudy study;
    const Outcome outcome = StudyParts(words, study);
    if (!outcome.ok()) {
        return outcome;
    }
    const PartsOptions& options = study.options;
    MonteCarloResult spread{};
    if (options.monteCarlo) {
        spread =
            RunMonteCarlo(Single(study.inputs.F), options.tolerance, options.trials, options.seed);
    }
    const MonteCarloResult* reported = options.monteCarlo ? &spread : nullptr;
    out << (study.arguments.Has("json")
                ? JsonReport(study.inputs, options, study.parts, study.ideal, study.standard,
                             reported)
                : PlainReport(options, study.parts, study.ideal, study.standard, reported));
    return {};
}

}  // namespace diplexer::cli
