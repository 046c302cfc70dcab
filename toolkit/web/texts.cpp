// SPDX-License-Identifier: GPL-3.0-or-later
// A control's text. What the program writes is kept here and handed to the
// page once the events are handled, before the program waits: a press writes
// K and the SWR at each of the plot's 132 frequencies, and only the last text
// is seen.
#include <cstdlib>
#include <map>
#include <string>

#include "toolkit/web/toolkit_web.h"

extern "C" {
char* web_control_text(int number);  // malloc'd UTF-8
void web_set_control_text(int number, const char* text);
}

namespace diplexer {

namespace {

std::map<int, std::string> written;

}  // namespace

std::string ControlText(int control) {
    if (const auto it = written.find(control); it != written.end()) {
        return it->second;
    }
    char* text = web_control_text(control);
    std::string result = text != nullptr ? text : "";
    std::free(text);
    return result;
}

void SetControlText(int control, std::string_view text) {
    if (WebControlOf(control) != nullptr) {
        written[control] = std::string(text);
    }
}

void ShowWrittenTexts() {
    for (const auto& [control, text] : written) {
        web_set_control_text(control, text.c_str());
    }
    written.clear();
}

void ForgetTexts() {
    written.clear();
}

}  // namespace diplexer
