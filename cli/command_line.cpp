// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/command_line.h"

#include <string_view>

#include "cli/commands.h"
#include "cli/help_text.h"
#include "cli/shown_argument.h"
#include "cli/version.h"

namespace diplexer::cli {

namespace {

using Runner = Outcome (*)(const Words&, std::ostream&);

// A linear search of the five command names; nullptr for any other word, including an empty one.
Runner FindCommand(std::string_view name) {
    struct Entry {
        std::string_view name;
        Runner run;
    };
    static const Entry kCommands[] = {
        {"design", &RunDesign}, {"response", &RunResponse}, {"touchstone", &RunTouchstone},
        {"spice", &RunSpice},   {"parts", &RunParts},
    };
    for (const Entry& entry : kCommands) {
        if (entry.name == name) {
            return entry.run;
        }
    }
    return nullptr;
}

// A "--help" or "-h" anywhere after the command turns the run into that command's help. This
// includes a word meant as an option's value or one after "--".
bool AsksForHelp(const Words& words) {
    for (const std::string& word : words) {
        if (word == "--help" || word == "-h") {
            return true;
        }
    }
    return false;
}

// Flushes first so that a buffered write failure shows in the stream's state. A successful outcome
// whose output failed becomes kExitCannotWrite, while an earlier failure keeps its own code and
// message. Only failures write to `err`.
int Finish(Outcome outcome, std::ostream& out, std::ostream& err) {
    out.flush();
    if (outcome.ok() && !out) {
        outcome = Refuse(kExitCannotWrite, "cannot write the standard output");
    }
    if (!outcome.ok()) {
        err << "diplexer-cli: " << outcome.message << "\n";
    }
    return outcome.code;
}

}  // namespace

int RunCommandLine(const std::vector<std::string>& words, std::ostream& out, std::ostream& err) {
    // With no words at all, the program's help goes to `err` rather than `out`, with a usage
    // status and without Finish's write check.
    if (words.empty()) {
        err << kProgramHelp;
        return kExitUsage;
    }
    const std::string& first = words.front();
    // Checked before the help and version branches, so "--version extra" is refused rather than
    // printing the version and ignoring "extra".
    if ((first == "--help" || first == "-h" || first == "--version") && words.size() > 1) {
        return Finish(
            Refuse(kExitUsage, first + " takes nothing after it (" + ShownArgument(words[1]) +
                                   " given); see diplexer-cli --help"),
            out, err);
    }
    if (first == "--help" || first == "-h") {
        out << kProgramHelp;
        return Finish({}, out, err);
    }
    if (first == "--version") {
        out << "diplexer-cli " << kVersion << "\n";
        return Finish({}, out, err);
    }
    const Runner run = FindCommand(first);
    if (run == nullptr) {
        return Finish(Refuse(kExitUsage, "no command " + ShownArgument(first) +
                                             " (design, response, touchstone, spice, parts); "
                                             "see diplexer-cli --help"),
                      out, err);
    }
    // The command's runner and help see the words after its name only.
    const Words rest(words.begin() + 1, words.end());
    if (AsksForHelp(rest)) {
        out << CommandHelp(first);
        return Finish({}, out, err);
    }
    return Finish(run(rest, out), out, err);
}

}  // namespace diplexer::cli
