// SPDX-License-Identifier: GPL-3.0-or-later
// Exit statuses as in sysexits.h, and a refusal carrying its message.
#pragma once

#include <string>

namespace diplexer::cli {

constexpr int kExitOk = 0;
constexpr int kExitUsage = 64;      // wrong command, option or count of arguments
constexpr int kExitDataError = 65;  // a number that is malformed or out of range
constexpr int kExitCannotWrite = 74;

// What a step that can refuse gives back: code kExitOk and no message when it
// went through, otherwise the exit status and the message for stderr.
struct Outcome {
    int code = kExitOk;
    std::string message;

    bool ok() const { return code == kExitOk; }
};

inline Outcome Refuse(int code, std::string message) {
    return Outcome{code, std::move(message)};
}

}  // namespace diplexer::cli
