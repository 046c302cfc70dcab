// SPDX-License-Identifier: GPL-3.0-or-later
// diplexer-cli response F R Qk Qd [sweep] [--json]: K, the SWR, Zin and the
// return loss at each frequency, through the window's own model, as CSV.
#include <cmath>
#include <limits>
#include <string>

#include "app/control_numbers.h"
#include "app/number_text.h"
#include "cli/command_setup.h"
#include "cli/field_store.h"
#include "cli/json_text.h"
#include "cli/model_response.h"
#include "cli/shortest_number.h"
#include "cli/sweep.h"
#include "model/rounding.h"

namespace diplexer::cli {

namespace {

// Text is handed to the stream in pieces of about this size.
constexpr std::size_t kChunk = 1 << 18;

Outcome NotFinite(float MHz) {
    std::string message = "the window's model gives no finite K, SWR or input impedance at ";
    AppendShortest(message, MHz);
    return Refuse(kExitDataError, message + " MHz");
}

void AppendCsv(std::string& text, const ResponsePoint& row) {
    AppendShortest(text, row.F);
    text += ',';
    text += StoredText(KOutput);
    text += ',';
    text += StoredText(SwrOutput);
    text += ',';
    AppendShortest(text, row.Zin.re);
    text += ',';
    AppendShortest(text, row.Zin.im);
    text += ',';
    // Empty where the model's match is perfect (SWR exactly 1): a return loss
    // beyond what its single precision can tell, not a figure.
    if (std::isfinite(row.returnLoss)) {
        text += FormatFixed(row.returnLoss, 4);
    }
    text += '\n';
}

void AppendJson(std::string& text, const ResponsePoint& row, bool first) {
    text += first ? "\n  " : ",\n  ";
    text += "{\"frequency_MHz\": ";
    AppendJsonNumber(text, row.F);
    text += ", \"K\": ";
    AppendJsonString(text, StoredText(KOutput));
    text += ", \"K_value\": ";
    AppendJsonNumber(text, row.K);
    text += ", \"SWR\": ";
    AppendJsonString(text, StoredText(SwrOutput));
    text += ", \"SWR_value\": ";
    AppendJsonNumber(text, row.swr);
    text += ", \"Zin_re_ohm\": ";
    AppendJsonNumber(text, row.Zin.re);
    text += ", \"Zin_im_ohm\": ";
    AppendJsonNumber(text, row.Zin.im);
    text += ", \"return_loss_dB\": ";
    AppendJsonNumber(text, row.returnLoss);
    text += '}';
}

// Whether the model's K, SWR and Zin at a row are numbers (the return loss
// may be infinite: a perfect match).
bool Finite(const ResponsePoint& row) {
    return std::isfinite(row.K) && std::isfinite(row.swr) && std::isfinite(row.Zin.re) &&
           std::isfinite(row.Zin.im) && !std::isnan(row.returnLoss);
}

// The window's model takes its frequency in single precision: a frequency
// outside single precision's normal range, or one where the model gives no
// finite K, SWR or impedance, is refused.
Outcome CheckFrequency(double MHz) {
    const float single = Single(MHz);
    if (!std::isnormal(single)) {
        std::string message =
            Shortest(MHz) + " MHz lies outside the range of the window's model, single precision: ";
        AppendShortest(message, std::numeric_limits<float>::min());
        message += " to ";
        AppendShortest(message, std::numeric_limits<float>::max());
        return Refuse(kExitDataError, message + " MHz");
    }
    if (!Finite(EvaluateModel(single))) {
        return NotFinite(single);
    }
    return {};
}

}  // namespace

Outcome RunResponse(const Words& words, std::ostream& out) {
    std::vector<OptionRule> rules = kSweepOptions;
    rules.push_back({"json", false, '\0'});
    Arguments arguments;
    DesignInputs inputs;
    Sweep sweep;
    const Outcome outcome =
        PrepareDesign("response", words, rules, arguments, inputs,
                      [&](const Arguments& given) { return ReadSweep(given, sweep); });
    if (!outcome.ok()) {
        return outcome;
    }
    // The ends of the sweep first, so that nothing is written for a refused one.
    for (const std::uint64_t i : {std::uint64_t(0), sweep.count - 1}) {
        if (const Outcome end = CheckFrequency(sweep.At(i)); !end.ok()) {
            return end;
        }
    }
    const bool json = arguments.Has("json");
    std::string text;
    text.reserve(kChunk + 1024);
    if (json) {
        text += "{";
        AppendJsonInputs(text, inputs);
        text += ",\n \"rows\": [";
    } else {
        text += "frequency_MHz,K,SWR,Zin_re_ohm,Zin_im_ohm,return_loss_dB\n";
    }
    for (std::uint64_t i = 0; i < sweep.count; ++i) {
        const ResponsePoint row = EvaluateModel(Single(sweep.At(i)));
        if (!Finite(row)) {
            // Between two good ends: the rows before it stand, the status says the rest is missing.
            out.write(text.data(), std::streamsize(text.size()));
            return NotFinite(row.F);
        }
        if (json) {
            AppendJson(text, row, i == 0);
        } else {
            AppendCsv(text, row);
        }
        if (text.size() >= kChunk) {
            out.write(text.data(), std::streamsize(text.size()));
            text.clear();
        }
    }
    text += json ? "]}\n" : "";
    out.write(text.data(), std::streamsize(text.size()));
    return {};
}

}  // namespace diplexer::cli
