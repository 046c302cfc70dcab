// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/field_store.h"

#include <array>

#include "app/control_numbers.h"
#include "model/fields.h"

namespace diplexer::cli {

namespace {

// Indexed by control number. Slot 0 is never written, stays empty, and is what StoredText returns
// for an unknown control.
std::array<std::string, kControlCount + 1> texts;

bool Known(int control) {
    return control >= 1 && control <= kControlCount;
}

std::string Read(int control) {
    return StoredText(control);
}

// A write to an unknown control is dropped.
void Write(int control, std::string_view text) {
    if (Known(control)) {
        texts[std::size_t(control)].assign(text);
    }
}

}  // namespace

void UseFieldStore() {
    UseFieldAccess({&Read, &Write});
}

// The reference stays valid for the program's life, but its text changes with the next write to
// the same control.
const std::string& StoredText(int control) {
    return texts[Known(control) ? std::size_t(control) : 0];
}

}  // namespace diplexer::cli
