// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/arguments.h"

#include "cli/shown_argument.h"

namespace diplexer::cli {

namespace {

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// A two-character word matches a rule whose shortName equals its second character, whatever its
// first. A word of "--" and a name matches the rule of that name. The first matching rule in order
// wins, and nullptr means none matched.
const OptionRule* Find(const std::vector<OptionRule>& rules, std::string_view word) {
    for (const OptionRule& rule : rules) {
        if (word.size() == 2 && rule.shortName != '\0' && word[1] == rule.shortName) {
            return &rule;
        }
        if (word.substr(0, 2) == "--" && word.substr(2) == rule.name) {
            return &rule;
        }
    }
    return nullptr;
}

}  // namespace

// nullptr when the option was not given; a flag that was given has an empty string.
const std::string* Arguments::Value(std::string_view option) const {
    const auto found = values.find(option);
    return found == values.end() ? nullptr : &found->second;
}

Outcome SplitArguments(std::string_view command, const std::vector<std::string>& words,
                       const std::vector<OptionRule>& rules, Arguments& arguments) {
    // Appended to every usage message below, so each refusal points to the command's help.
    const std::string see = "; see diplexer-cli " + std::string(command) + " --help";
    bool optionsEnded = false;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        // Only the first "--" ends the options; any later "--" is kept as a positional word.
        if (word == "--" && !optionsEnded) {
            optionsEnded = true;
            continue;
        }
        // A lone "-", or a '-' followed by a digit or another non-letter such as "-10" or "-.5",
        // is positional.
        const bool isOption = !optionsEnded && word.size() >= 2 && word[0] == '-' &&
                              (word[1] == '-' || IsLetter(word[1]));
        if (!isOption) {
            arguments.positional.push_back(word);
            continue;
        }
        std::string_view key = word;
        std::string value;
        bool inlineValue = false;
        // Only long options split at '='. "--name=" gives an empty value but still counts as
        // inline, so a flag written that way is refused below.
        if (const std::size_t equals = key.find('=');
            key.substr(0, 2) == "--" && equals != std::string_view::npos) {
            value = std::string(key.substr(equals + 1));
            key = key.substr(0, equals);
            inlineValue = true;
        } else if (key[1] != '-' && key.size() > 2) {
            // "-oFILE": a short option with its value joined to it; any other
            // word of a '-' and letters ("-inf") is an argument.
            const OptionRule* joined = Find(rules, key.substr(0, 2));
            if (joined == nullptr || !joined->takesValue) {
                arguments.positional.push_back(word);
                continue;
            }
            value = std::string(key.substr(2));
            key = key.substr(0, 2);
            inlineValue = true;
        }
        const OptionRule* rule = Find(rules, key);
        if (rule == nullptr) {
            // On a refusal, `arguments` keeps the positional words and options already added from
            // earlier words.
            return Refuse(kExitUsage,
                          std::string(command) + " has no option " + ShownArgument(key) + see);
        }
        const std::string name(rule->name);
        // Has looks up rule->name, so "-o x" followed by "--output=y" for the same rule counts as
        // given twice.
        if (arguments.Has(name)) {
            return Refuse(kExitUsage, "--" + name + " is given twice" + see);
        }
        if (rule->takesValue && !inlineValue) {
            if (i + 1 >= words.size()) {
                return Refuse(kExitUsage, "--" + name + " needs a value" + see);
            }
            // The next word is taken as the value whatever it looks like, even "--" or another
            // option, and the loop then skips it.
            value = words[++i];
        } else if (!rule->takesValue && inlineValue) {
            return Refuse(kExitUsage, "--" + name + " takes no value" + see);
        }
        arguments.values.emplace(name, std::move(value));
    }
    return {};
}

}  // namespace diplexer::cli
