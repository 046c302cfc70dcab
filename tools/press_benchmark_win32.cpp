// SPDX-License-Identifier: GPL-3.0-or-later
// How long a press of "РАСЧЕТ" and a pointer readout take in the real window
// over the Windows toolkit (under Wine, or on Windows): the work the
// dispatcher does, and that work with the fields then painted, as the event
// loop's next wait hands them their texts. Prints the median of each over
// repeated runs, in microseconds, in the units of tools/press_benchmark.
//   press_benchmark_win32 [RUNS]   (RUNS: 200)
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app/control_numbers.h"
#include "app/dispatcher.h"
#include "app/main_window.h"
#include "app/startup.h"
#include "model/diplexer_state.h"
#include "model/fields.h"
#include "toolkit/toolkit.h"
#include "toolkit/win32/toolkit_win32.h"

namespace {

using namespace diplexer;
using Clock = std::chrono::steady_clock;

// What the event loop does next: hand the texts over and let the controls
// paint, until no message is left.
void RepaintFields() {
    FlushControlTexts();
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

template <typename Work>
double MedianMicroseconds(int runs, Work work) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const Clock::time_point start = Clock::now();
        work();
        times.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    std::nth_element(times.begin(), times.begin() + runs / 2, times.end());
    return times[std::size_t(runs / 2)];
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
    if (!StartToolkit(kDesktopId)) {
        return 1;
    }
    ResetDiplexerState();
    ConnectModelToWindow();
    BuildMainWindow();
    RepaintFields();
    for (bool repaint : {false, true}) {
        const double press = MedianMicroseconds(runs, [repaint] {
            RunCalculateSequence();
            if (repaint) {
                RepaintFields();
            }
        });
        std::printf("PressInWindow/%s %.1f us\n", repaint ? "with_field_repaints" : "handled",
                    press);
    }
    for (bool repaint : {false, true}) {
        std::int32_t x = 200;
        const double readout = MedianMicroseconds(runs, [repaint, &x] {
            PostEvent(EventControl, ResponsePlot, x, 100);
            HandleNextEvent();
            if (repaint) {
                RepaintFields();
            }
            x = 401 - x;  // every text changes
        });
        std::printf("ReadoutInWindow/%s %.1f us\n", repaint ? "with_field_repaints" : "handled",
                    readout);
    }
    CloseMainWindow();
    UseFieldAccess({nullptr, nullptr});
    StopToolkit();
    return 0;
}
