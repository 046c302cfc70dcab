// SPDX-License-Identifier: GPL-3.0-or-later
// Test main for the driven window: the real toolkit, the C library's locale
// named on the command line ("C", or a Russian one, whose decimal comma the
// program must not take on), the plot's dump where one is asked for.
//   driven_window_test [--locale=NAME[,NAME...]] [--plot-dump=FILE]
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <sstream>
#include <string>
#include <string_view>

#include "app/startup.h"
#include "toolkit/toolkit.h"

extern std::string plotDump;

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    std::string locales = "C";
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg(argv[i]);
        if (arg.substr(0, 9) == "--locale=") {
            locales = std::string(arg.substr(9));
        } else if (arg.substr(0, 12) == "--plot-dump=") {
            plotDump = std::string(arg.substr(12));
        }
    }
    // The toolkit first: Qt sets the environment's locale when it starts.
    if (!diplexer::StartToolkit(diplexer::kDesktopId)) {
        return 1;  // no window can be opened; StartToolkit said why
    }
    // The first of the names this C library knows (names differ between C libraries).
    std::istringstream names(locales);
    std::string name;
    const char* set = nullptr;
    while (set == nullptr && std::getline(names, name, ',')) {
        set = std::setlocale(LC_ALL, name.c_str());
    }
    if (set == nullptr) {
        std::fprintf(stderr, "none of the locales %s is known here\n", locales.c_str());
        diplexer::StopToolkit();
        return 1;
    }
    std::printf("locale %s\n", set);
    const int result = RUN_ALL_TESTS();
    diplexer::StopToolkit();
    return result;
}
