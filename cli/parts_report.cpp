// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/parts_report.h"

#include <algorithm>
#include <cmath>

#include "app/number_text.h"
#include "cli/json_text.h"
#include "cli/shortest_number.h"
#include "model/rounding.h"

namespace diplexer::cli {

namespace {

// A figure as the window writes its own, or "-" where the model gives none
// (a return loss where its SWR is exactly 1: a match beyond its precision).
std::string FigureText(const FigureRow& row, double value) {
    // The scale is applied before the check, so shares become percent first. A return loss that
    // comes out infinite (an SWR of exactly 1) prints as "-" instead of a number.
    value *= row.scale;
    if (!std::isfinite(value)) {
        return "-";
    }
    // Rows marked single are rounded through Single before formatting, so K and the SWR carry the
    // same digits the window shows.
    return FormatFixed(row.single ? double(Single(value)) : value, row.decimals);
}

// The significant digits an ideal part shows at the least.
constexpr int kIdealDigits = 3;

// An ideal part value in plain decimals, as the window shows it (three
// decimals) where that keeps kIdealDigits significant digits, and with as
// many more decimals as a smaller value needs for them.
std::string IdealText(double value) {
    int decimals = 3;
    // The threshold is 10^(kIdealDigits-1-decimals). For example, 0.0047 fails 0.1 at 3 decimals
    // and 0.01 at 4, then stops at 0.001 with 5 decimals, giving "0.00470" with three significant
    // digits. Zero stops at once, and the 400 bound limits the loop for tiny values.
    for (double shown = std::abs(value);
         shown != 0 && shown < std::pow(10.0, kIdealDigits - 1 - decimals) && decimals < 400;) {
        ++decimals;
    }
    return FormatFixed(value, decimals);
}

// Counts only bytes that are not UTF-8 continuation bytes (10xxxxxx), which is one per character.
// For example, "мкгн" is 8 bytes and counts as 4.
std::size_t Shown(const std::string& cell) {
    // Widths count characters; the units' Cyrillic letters take two bytes each.
    std::size_t shown = 0;
    for (char c : cell) {
        shown += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }
    return shown;
}

void AppendPadded(std::string& text, const std::string& cell, std::size_t width) {
    text += cell;
    const std::size_t shown = Shown(cell);
    // A cell as wide as the column or wider still gets one space, so two cells never run together.
    text.append(shown < width ? width - shown : 1, ' ');
}

void AppendJsonFigures(std::string& json, const Figures& figures) {
    json += "{";
    bool first = true;
    for (const FigureRow& row : kFigureRows) {
        json += first ? "" : ", ";
        first = false;
        AppendJsonString(json, row.name);
        json += ": ";
        // JSON values are scaled to percent like the table, but they are not rounded to decimals
        // or to single precision.
        AppendJsonNumber(json, figures.*row.field * row.scale);
    }
    json += "}";
}

}  // namespace

std::string PlainReport(const PartsOptions& options, const PartRow parts[4], const Figures& ideal,
                        const Figures& standard, const MonteCarloResult* spread) {
    std::string text = "series: capacitors " + std::string(options.capacitors->name) + ", coils " +
                       std::string(options.coils->name) + "\n";
    // Both columns in plain decimals, the ideal one as wide as its longest cell.
    std::string ideals[4];
    // The column starts at 16 and grows to the longest ideal cell plus 2, so at least two spaces
    // always precede the standard column.
    std::size_t width = 16;
    for (int i = 0; i < 4; ++i) {
        ideals[i] = IdealText(parts[i].ideal) + " " + parts[i].unit;
        width = std::max(width, Shown(ideals[i]) + 2);
    }
    AppendPadded(text, "part", 6);
    AppendPadded(text, "ideal", width);
    text += "standard\n";
    for (int i = 0; i < 4; ++i) {
        const PartRow& p = parts[i];
        AppendPadded(text, p.name, 6);
        AppendPadded(text, ideals[i], width);
        // Standard values use ShortestFixed, so they never show an exponent.
        text += ShortestFixed(p.standard) + " " + p.unit + "\n";
    }
    text += "\n";
    // The figure table has a 26-character name column and a 12-character ideal column. The
    // standard column ends each line.
    AppendPadded(text, "figure", 26);
    AppendPadded(text, "ideal", 12);
    text += "standard\n";
    for (const FigureRow& row : kFigureRows) {
        AppendPadded(text, row.name, 26);
        AppendPadded(text, FigureText(row, ideal.*row.field), 12);
        text += FigureText(row, standard.*row.field) + "\n";
    }
    // A null spread means no Monte Carlo was run, and the section is left out.
    if (spread != nullptr) {
        text += "\n" + MonteCarloText(options, *spread);
    }
    return text;
}

std::string MonteCarloText(const PartsOptions& options, const MonteCarloResult& spread) {
    std::string text = "Monte Carlo of the standard parts, each uniform within +-" +
                       Shortest(options.tolerance) + " %: " + std::to_string(options.trials) +
                       " trials, seed " + std::to_string(options.seed) + "\n";
    // The SWR goes through Single with 5 decimals, as the window shows it. D stays in double with
    // 4 decimals.
    text += "SWR at F:   median " + FormatFixed(Single(spread.swr.median), 5) + ", worst 5 % " +
            FormatFixed(Single(spread.swr.worst5), 5) + "\n";
    text += "D at F, db: median " + FormatFixed(spread.loss.median, 4) + ", worst 5 % " +
            FormatFixed(spread.loss.worst5, 4) + "\n";
    return text;
}

std::string JsonReport(const DesignInputs& inputs, const PartsOptions& options,
                       const PartRow parts[4], const Figures& ideal, const Figures& standard,
                       const MonteCarloResult* spread) {
    // The JSON is built by hand. Each top-level key after the first begins on a new line, and the
    // monte_carlo object appears only when spread is given.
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
        // Trials and seed are written with std::to_string, so a 64-bit count appears as its exact
        // whole digits.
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

}  // namespace diplexer::cli
