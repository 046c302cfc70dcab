// SPDX-License-Identifier: GPL-3.0-or-later
// diplexer-cli design F R Qk Qd [--json]: the window's texts of L1, L2, C1,
// C2, the loss D, K and the SWR at F, one per line as name, value, unit.
#include <string>

#include "app/control_numbers.h"
#include "cli/command_setup.h"
#include "cli/design_report.h"
#include "cli/field_store.h"
#include "cli/json_text.h"
#include "cli/model_response.h"
#include "model/components.h"
#include "model/diplexer_state.h"
#include "model/network_response.h"
#include "model/rounding.h"

namespace diplexer::cli {

namespace {

// A field's text split at its first blank into the number and its unit;
// trailing blanks (the loss field's) are dropped.
DesignLine FromField(const char* name, int control, const char* unit, double value) {
    std::string text = StoredText(control);
    while (!text.empty() && text.back() == ' ') {
        text.pop_back();
    }
    const std::size_t blank = text.find(' ');
    DesignLine line{name, text.substr(0, blank), unit, value};
    if (blank != std::string::npos && line.unit.empty()) {
        line.unit = text.substr(blank + 1);
    }
    return line;
}

}  // namespace

std::vector<DesignLine> DesignLines(const DesignInputs& inputs) {
    // The values the fields were written from, at full precision.
    const float F = Single(inputs.F);
    const double K = TransferCoefficient(F);
    const double swr = StandingWaveRatio(F);
    const double D = LossOfK(K);
    return {
        FromField("L1", L1Output, "", Single(state.L1 * kTenToSeven)),
        FromField("L2", L2Output, "", Single(state.L2 * kTenToSeven)),
        FromField("C1", C1Output, "", Single(state.C1 * kTenToThirteen)),
        FromField("C2", C2Output, "", Single(state.C2 * kTenToThirteen)),
        FromField("D", LossOutput, "db", D),
        FromField("K", KOutput, "", K),
        FromField("SWR", SwrOutput, "", swr),
    };
}

Outcome RunDesign(const Words& words, std::ostream& out) {
    Arguments arguments;
    DesignInputs inputs;
    Outcome outcome = PrepareDesign("design", words, {{"json", false, '\0'}}, arguments, inputs);
    if (!outcome.ok()) {
        return outcome;
    }
    const std::vector<DesignLine> lines = DesignLines(inputs);
    std::string text;
    if (arguments.Has("json")) {
        text = "{";
        AppendJsonInputs(text, inputs);
        for (const DesignLine& line : lines) {
            text += ",\n ";
            AppendJsonString(text, line.name);
            text += ": {\"text\": ";
            AppendJsonString(text, line.text);
            text += ", \"unit\": ";
            AppendJsonString(text, line.unit);
            text += ", \"value\": ";
            AppendJsonNumber(text, line.value);
            text += "}";
        }
        text += "}\n";
    } else {
        for (const DesignLine& line : lines) {
            text += line.name + " " + line.text + (line.unit.empty() ? "" : " " + line.unit) + "\n";
        }
    }
    out << text;
    return {};
}

}  // namespace diplexer::cli
