// SPDX-License-Identifier: GPL-3.0-or-later
// diplexer-cli: the Diplexer's design, response and circuit on the command line.
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include <iostream>
#include <string>
#include <vector>

#include "cli/command_line.h"

int main(int argc, char** argv) {
#ifdef _WIN32
    // The same bytes as everywhere else: lines end in LF, not CR LF.
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
#endif
    std::ios::sync_with_stdio(false);
    std::vector<std::string> words;
    for (int i = 1; i < argc; ++i) {
        words.emplace_back(argv[i]);
    }
    return diplexer::cli::RunCommandLine(words, std::cout, std::cerr);
}
