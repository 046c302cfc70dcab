// SPDX-License-Identifier: GPL-3.0-or-later
// diplexer-cli's reading of numbers over arbitrary bytes, each checked against
// a second way to the same value:
// - a decimal number it accepts is, read exactly (ReadExactDecimal) and then
//   rounded by the sweep's NearestDouble, the same double as the window's
//   ParseNumber gives, also when numerator and divisor are both multiplied;
// - a whole number it accepts is the value ParseNumber reads;
// - a message repeats an argument short, as a prefix of it.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/number_text.h"
#include "cli/decimal_grid.h"
#include "cli/number_argument.h"
#include "cli/shown_argument.h"
#include "fuzz/fuzz_check.h"

using namespace diplexer;
using namespace diplexer::cli;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The first byte chooses a divisor; the rest is the argument.
    const std::uint64_t divisor = size > 0 ? 1 + std::uint64_t(data[0]) * 977 : 1;
    const std::string_view text(reinterpret_cast<const char*>(data) + (size > 0),
                                size - (size > 0));

    const std::string shown = ShownArgument(text);
    FUZZ_REQUIRE(shown.size() <= kMostShownBytes + 40);
    if (shown.size() < text.size()) {
        const std::size_t cut = shown.find("... (");
        FUZZ_REQUIRE(cut != std::string::npos && cut <= kMostShownBytes);
        FUZZ_REQUIRE(text.substr(0, cut) == std::string_view(shown).substr(0, cut));
    }

    double value = 0;
    if (ReadDecimal("x", text, value).ok()) {
        FUZZ_REQUIRE(std::isfinite(value));
        const auto exact = ReadExactDecimal(text);
        if (value > 0 && exact) {
            FUZZ_REQUIRE(NearestDouble(exact->mantissa, 1, exact->exponent) == value);
            const unsigned __int128 scaled = exact->mantissa * divisor;
            if (scaled / divisor == exact->mantissa && scaled >> 127 == 0) {
                FUZZ_REQUIRE(NearestDouble(scaled, divisor, exact->exponent) == value);
            }
        }
    }

    std::uint64_t whole = 0;
    if (ReadWhole("x", text, 0, UINT64_MAX, whole).ok() && whole < (std::uint64_t(1) << 53)) {
        FUZZ_REQUIRE(ParseNumber(text) == double(whole));
    }
    return 0;
}
