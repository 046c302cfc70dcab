// SPDX-License-Identifier: GPL-3.0-or-later
// Where the model's field texts go in the command-line program: one kept text
// per control, reused from call to call without copying.
#pragma once

#include <string>

namespace diplexer::cli {

// Routes the model's field reads and writes to the store.
void UseFieldStore();

// The text last written to `control` (empty for an unknown control).
const std::string& StoredText(int control);

}  // namespace diplexer::cli
