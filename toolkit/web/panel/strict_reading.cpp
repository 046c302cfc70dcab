// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/web/panel/strict_reading.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "app/number_text.h"
#include "cli/number_argument.h"
#include "cli/shortest_number.h"
#include "cli/shown_argument.h"
#include "model/rounding.h"

namespace diplexer::panel {

namespace {

// The names in the order of `texts`: index 3 is Qd, the only whole-number field, which both
// readings below single out by that index.
constexpr const char* kNames[4] = {"F", "R", "Qk", "Qd"};

// What the window takes from a field: its number text's reading, Qd rounded
// to a whole number.
double WindowReading(int field, const std::string& text) {
    const double value = ParseNumber(text);
    // A non-finite reading is passed through as it is, so only finite Qd values reach
    // RoundToInt32.
    return field == 3 && std::isfinite(value) ? double(RoundToInt32(value)) : value;
}

std::string Shown(double value) {
    // A non-finite reading is shown as a fixed word rather than through cli::Shortest.
    return std::isfinite(value) ? cli::Shortest(value) : "не число";
}

}  // namespace

std::string ReadingDifference(const std::string texts[4]) {
    // Fields are checked in the order F, R, Qk, Qd, and the first that differs ends the search, so
    // the line names at most one field.
    for (int field = 0; field < 4; ++field) {
        double strict = 0;
        cli::Outcome outcome;
        if (field < 3) {
            outcome = cli::ReadPositive(kNames[field], texts[field], strict);
        } else {
            std::uint64_t whole = 0;
            // Qd must be whole, from 1 up to the largest int32, so double(whole) holds it exactly.
            outcome = cli::ReadWhole(kNames[field], texts[field], 1,
                                     std::numeric_limits<std::int32_t>::max(), whole);
            strict = double(whole);
        }
        const double window = WindowReading(field, texts[field]);
        const std::string start = "Поле " + std::string(kNames[field]) + " «" +
                                  cli::ShownArgument(texts[field]) + "» окно прочло как " +
                                  Shown(window);
        // A refusal is reported before the numbers are compared, since `strict` means nothing
        // then.
        if (!outcome.ok()) {
            return start + ", а diplexer-cli его не принимает (" + outcome.message +
                   "): панель не считает этот расчёт.";
        }
        if (strict != window) {
            return start + ", а diplexer-cli как " + Shown(strict) +
                   ": панель не считает этот расчёт.";
        }
    }
    return "";
}

}  // namespace diplexer::panel
