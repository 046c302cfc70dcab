// SPDX-License-Identifier: GPL-3.0-or-later
// What the window driver does the same over every toolkit.
#include "window_driver.h"

#include "app/main_window.h"
#include "app/startup.h"
#include "model/diplexer_state.h"
#include "model/fields.h"
#include "toolkit/toolkit.h"

namespace diplexer::driver {

void OpenWindow() {
    ResetDiplexerState();
    ConnectModelToWindow();
    BuildMainWindow();
    ShowInFront();
    Settle();
    ClickAway();
}

void CloseWindow() {
    CloseMainWindow();
    UseFieldAccess({nullptr, nullptr});
}

}  // namespace diplexer::driver
