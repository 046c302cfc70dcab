// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/startup.h"

#include "app/dispatcher.h"
#include "app/main_window.h"
#include "model/diplexer_state.h"
#include "model/fields.h"
#include "toolkit/toolkit.h"

namespace diplexer {

// Called in RunDiplexer after the toolkit has started and before the main window is built; it
// passes the model the toolkit's ControlText and SetControlText as its field access.
void ConnectModelToWindow() {
    UseFieldAccess({&ControlText, &SetControlText});
}

std::int32_t HandleNextEvent() {
    state.lastEvent = WaitForEvent();
    return HandleEvent(state.lastEvent);
}

void RunEventLoop() {
    // The loop body is empty: each pass's work is in HandleNextEvent, and a 0 from the dispatcher
    // ends the loop.
    while (HandleNextEvent() != 0) {
    }
}

int RunDiplexer() {
    // The model's state is reset before any toolkit call, so it is reset even when the start
    // fails.
    ResetDiplexerState();
    if (!StartToolkit(kDesktopId)) {
        return 1;  // no window can be opened; StartToolkit said why
    }
    ConnectModelToWindow();
    BuildMainWindow();
    RunEventLoop();
    // Reached only after a successful StartToolkit; the early return on failure skips it.
    StopToolkit();
    return 0;
}

}  // namespace diplexer
