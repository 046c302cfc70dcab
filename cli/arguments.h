// SPDX-License-Identifier: GPL-3.0-or-later
// The words after the command: positional arguments and --options, checked
// against what the command takes.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "cli/exit_status.h"

namespace diplexer::cli {

struct OptionRule {
    std::string_view name;  // without the leading "--"
    bool takesValue;
    char shortName;  // '\0' when there is none
};

struct Arguments {
    std::vector<std::string> positional;
    std::map<std::string, std::string, std::less<>> values;  // option name -> value ("" for a flag)

    bool Has(std::string_view option) const { return values.find(option) != values.end(); }
    const std::string* Value(std::string_view option) const;
};

// Splits `words` into positional arguments and the options of `rules`:
// "--name value", "--name=value", "-x value", "-xvalue" and flags "--name".
// A word that starts with "--", or is '-' and one letter, or a short option
// that takes a value with its value joined, is an option; "-10" and "-inf"
// are positional, and so is every word after "--". An unknown or repeated option, or one without
// its value, is a usage error naming `command`.
Outcome SplitArguments(std::string_view command, const std::vector<std::string>& words,
                       const std::vector<OptionRule>& rules, Arguments& arguments);

}  // namespace diplexer::cli
