// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/shown_argument.h"

namespace diplexer::cli {

std::string ShownArgument(std::string_view text) {
    if (text.size() <= kMostShownBytes) {
        return std::string(text);
    }
    std::size_t cut = kMostShownBytes;
    // Back to the first byte of a UTF-8 character.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) {
        --cut;
    }
    return std::string(text.substr(0, cut)) + "... (" + std::to_string(text.size()) +
           " bytes in all)";
}

std::string Quoted(std::string_view name, std::string_view text) {
    return std::string(name) + " \"" + ShownArgument(text) + "\"";
}

}  // namespace diplexer::cli
