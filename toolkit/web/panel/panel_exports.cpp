// SPDX-License-Identifier: GPL-3.0-or-later
// The panel's module: diplexer-cli's own commands, its strict reading and its
// Monte Carlo, for the page's script. Words are handed over joined by line
// breaks (a field holds none); texts come back as UTF-8 in memory that stays
// valid until the next call.
#include <emscripten/emscripten.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/number_text.h"
#include "cli/command_line.h"
#include "cli/monte_carlo.h"
#include "cli/parts_report.h"
#include "cli/parts_study.h"
#include "model/rounding.h"
#include "toolkit/web/panel/strict_reading.h"

namespace {

std::string output, errors, text;
std::unique_ptr<diplexer::cli::PartsStudy> study;
std::unique_ptr<diplexer::cli::MonteCarloRun> monteCarlo;
diplexer::cli::MonteCarloResult spread{};

// Every word, an empty one too (an empty field at the end included).
std::vector<std::string> Words(std::string_view joined) {
    std::vector<std::string> words;
    for (std::size_t start = 0;;) {
        const std::size_t end = joined.find('\n', start);
        words.emplace_back(joined.substr(start, end - start));
        if (end == std::string_view::npos) {
            return words;
        }
        start = end + 1;
    }
}

}  // namespace

extern "C" {

// Runs diplexer-cli with the words; gives its exit status, its standard
// output and its messages in panel_output and panel_errors.
EMSCRIPTEN_KEEPALIVE int panel_run(const char* words) {
    std::ostringstream out, err;
    const int status = diplexer::cli::RunCommandLine(Words(words), out, err);
    output = out.str();
    errors = err.str();
    return status;
}

EMSCRIPTEN_KEEPALIVE const char* panel_output() {
    return output.c_str();
}

// The output's length in bytes: a file's bytes are taken as they are.
EMSCRIPTEN_KEEPALIVE int panel_output_size() {
    return int(output.size());
}

EMSCRIPTEN_KEEPALIVE const char* panel_errors() {
    return errors.c_str();
}

// The line saying how diplexer-cli's reading of the window's texts F, R, Qk
// and Qd (joined by line breaks) differs from the window's, or "".
EMSCRIPTEN_KEEPALIVE const char* panel_reading_difference(const char* fields) {
    std::vector<std::string> words = Words(fields);
    words.resize(4);
    text = diplexer::panel::ReadingDifference(words.data());
    return text.c_str();
}

// Begins the Monte Carlo of the parts command's words (after its name, with
// --tolerance): 0, or the exit status with the refusal in panel_errors.
EMSCRIPTEN_KEEPALIVE int panel_monte_carlo_begin(const char* words) {
    monteCarlo.reset();
    study = std::make_unique<diplexer::cli::PartsStudy>();
    const diplexer::cli::Outcome outcome = diplexer::cli::StudyParts(Words(words), *study);
    errors = outcome.ok() ? "" : "diplexer-cli: " + outcome.message + "\n";
    if (outcome.ok() && !study->options.monteCarlo) {
        errors = "diplexer-cli: --tolerance is missing\n";
        return diplexer::cli::kExitUsage;
    }
    if (outcome.ok()) {
        const diplexer::cli::PartsOptions& options = study->options;
        monteCarlo = std::make_unique<diplexer::cli::MonteCarloRun>(
            diplexer::Single(study->inputs.F), options.tolerance, options.trials, options.seed);
    }
    return outcome.code;
}

EMSCRIPTEN_KEEPALIVE double panel_monte_carlo_trials() {
    return study ? double(study->options.trials) : 0;
}

// Runs up to `count` more trials (a whole number from the page's script;
// anything else runs none); gives the trials done.
EMSCRIPTEN_KEEPALIVE double panel_monte_carlo_step(double count) {
    if (!monteCarlo) {
        return 0;
    }
    const bool whole = count >= 0 && count <= 9007199254740992.0 && count == std::floor(count);
    return double(monteCarlo->Step(whole ? std::uint64_t(count) : 0));
}

// The Monte Carlo's lines of diplexer-cli's parts table.
EMSCRIPTEN_KEEPALIVE const char* panel_monte_carlo_finish() {
    spread = monteCarlo ? monteCarlo->Finish() : diplexer::cli::MonteCarloResult{};
    text = monteCarlo ? MonteCarloText(study->options, spread) : "";
    return text.c_str();
}

// The finished run's median and worst 5 % of the SWR at F.
EMSCRIPTEN_KEEPALIVE double panel_monte_carlo_swr_median() {
    return spread.swr.median;
}

EMSCRIPTEN_KEEPALIVE double panel_monte_carlo_swr_worst5() {
    return spread.swr.worst5;
}

// The SWR at F of each trial, in increasing order once finished.
EMSCRIPTEN_KEEPALIVE const double* panel_monte_carlo_swr() {
    return monteCarlo ? monteCarlo->Swr().data() : nullptr;
}

EMSCRIPTEN_KEEPALIVE int panel_monte_carlo_count() {
    return monteCarlo ? int(monteCarlo->Swr().size()) : 0;
}

// A number with `decimals` decimals, as the window writes its own.
EMSCRIPTEN_KEEPALIVE const char* panel_fixed(double value, int decimals) {
    text = diplexer::FormatFixed(value, decimals);
    return text.c_str();
}

}  // extern "C"
