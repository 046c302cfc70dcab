// SPDX-License-Identifier: GPL-3.0-or-later
// diplexer-cli: the Diplexer's design, response and circuit on the command line.
#include <iostream>
#include <string>
#include <vector>

#include "cli/command_line.h"

#ifdef _WIN32
#include "cli/windows_console.h"

// Windows keeps the command line in UTF-16: taken as such, any name and any
// argument arrive whole, whatever the system's code page. The output is the
// same bytes as everywhere else (UTF-8, lines ending in LF), and a console
// shows it as written.
int wmain(int argc, wchar_t** argv) {
    using diplexer::cli::StandardStream;
    StandardStream output(StandardStream::Which::Output);
    StandardStream error(StandardStream::Which::Error);
    std::ostream out(&output);
    std::ostream err(&error);
    err.setf(std::ios::unitbuf);
    const int status =
        diplexer::cli::RunCommandLine(diplexer::cli::Utf8Words(argc, argv), out, err);
    out.flush();
    return status;
}
#else
int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    std::vector<std::string> words;
    for (int i = 1; i < argc; ++i) {
        words.emplace_back(argv[i]);
    }
    return diplexer::cli::RunCommandLine(words, std::cout, std::cerr);
}
#endif
