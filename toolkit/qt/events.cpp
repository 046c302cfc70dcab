// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QEventLoop>

#include "toolkit/qt/toolkit_qt.h"

namespace diplexer {

std::int32_t WaitForEvent() {
    FlushControlTexts();  // before anything typed can reach a field
    // Input that waited while the last events were handled goes on, one
    // activity at a time, until one gives an event of ours.
    bool handedOn = false;
    while (PostedEvents() == 0 && HandOnNextInput()) {
        handedOn = true;
    }
    if (PostedEvents() == 0 && !handedOn) {
        // Let Qt handle whatever the window system has sent; that may queue
        // events of ours. Anything else that happened is an 'other' event.
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return TakePostedEvent();
}

void ForgetEvents() {
    ForgetPostedEvents();
    ForgetInput();
}

std::size_t QueuedEvents() {
    return PostedEvents() + WaitingInput();
}

}  // namespace diplexer
