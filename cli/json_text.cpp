// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/json_text.h"

#include <cmath>

#include "cli/shortest_number.h"

namespace diplexer::cli {

void AppendJsonString(std::string& json, std::string_view text) {
    static const char kHex[] = "0123456789abcdef";
    json += '"';
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            json += '\\';
            json += c;
        } else if (byte < 0x20) {
            json += "\\u00";
            json += kHex[byte >> 4];
            json += kHex[byte & 15];
        } else {
            json += c;
        }
    }
    json += '"';
}

namespace {

// A template so that the float overload reaches AppendShortest as a float and gets the shortest
// text for a float, not for a widened double.
template <typename T>
void AppendFinite(std::string& json, T value) {
    if (std::isfinite(value)) {
        AppendShortest(json, value);
    } else {
        json += "null";
    }
}

}  // namespace

void AppendJsonNumber(std::string& json, double value) {
    AppendFinite(json, value);
}

void AppendJsonNumber(std::string& json, float value) {
    AppendFinite(json, value);
}

// Always writes all four names, in this fixed order matching the indices of inputs.texts, with ",
// " before every one but the first.
void AppendJsonInputs(std::string& json, const DesignInputs& inputs) {
    static const char* const kNames[] = {"F", "R", "Qk", "Qd"};
    json += "\"inputs\": {";
    for (int i = 0; i < 4; ++i) {
        json += i ? ", " : "";
        AppendJsonString(json, kNames[i]);
        json += ": ";
        AppendJsonString(json, inputs.texts[i]);
    }
    json += '}';
}

}  // namespace diplexer::cli
