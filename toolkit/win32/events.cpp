// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/win32/toolkit_win32.h"

namespace diplexer {

namespace {

// Enter is no dialog key here: IsDialogMessage would make it press a focused
// button or send IDOK. The field or button gets it as a plain key.
bool IsEnterKey(const MSG& message) {
    return (message.message == WM_KEYDOWN || message.message == WM_KEYUP ||
            message.message == WM_CHAR) &&
           (message.wParam == VK_RETURN || message.wParam == L'\r' || message.wParam == L'\n');
}

// Hands one message to its window: the window's own keys (Tab, Shift+Tab,
// Space on the button) through the dialog manager.
void Dispatch(MSG& message) {
    HWND window = MainWindowHandle();
    const bool ours =
        window != nullptr && (message.hwnd == window || IsChild(window, message.hwnd));
    if (ours && !IsEnterKey(message) && IsDialogMessageW(window, &message)) {
        return;
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

}  // namespace

// One message is taken per wait, and the events it gives are handed out one
// at a time before the next is taken: input comes in the platform's order.
// The fields get their texts, and show them, when the events are handled and
// a message is to be taken: before anything typed can reach a field.
std::int32_t WaitForEvent() {
    if (PostedEvents() == 0) {
        FlushControlTexts();
        MSG message;
        // WM_QUIT (0) ends nothing: only closing the window does.
        if (GetMessageW(&message, nullptr, 0, 0) > 0) {
            Dispatch(message);
        }
    }
    return TakePostedEvent();
}

void ForgetEvents() {
    ForgetPostedEvents();
}

std::size_t QueuedEvents() {
    return PostedEvents();
}

}  // namespace diplexer
