// SPDX-License-Identifier: GPL-3.0-or-later
// Events. The page's script hands on the user's input one activity at a
// time, as the browser delivers it; the program waits, without blocking the
// page, until an activity has given it an event (the wait is resumed by
// Asyncify).
#include "toolkit/event_queue.h"
#include "toolkit/web/toolkit_web.h"

extern "C" {
void web_wait_for_input();  // returns once an activity has been handed on
void web_event_taken(std::int32_t code, int control, std::int32_t x);
}

namespace diplexer {

std::int32_t WaitForEvent() {
    while (PostedEvents() == 0) {
        ShowWrittenTexts();
        ShowDrawnImages();
        web_wait_for_input();
    }
    const std::int32_t code = TakePostedEvent();
    web_event_taken(code, EventControlNumber(), EventPointerX());
    return code;
}

std::size_t QueuedEvents() {
    return PostedEvents();
}

}  // namespace diplexer

extern "C" {

void diplexer_web_control_event(int control) {
    if (diplexer::WebControlOf(control) != nullptr) {
        diplexer::PostEvent(diplexer::EventControl, control, 0, 0);
    }
}

void diplexer_web_pointer(int activity, int x, int y, unsigned button, unsigned held) {
    using diplexer::PointerActivity;
    if (activity < int(PointerActivity::Move) || activity > int(PointerActivity::LeaveWindow)) {
        return;
    }
    diplexer::FeedCanvases(
        diplexer::RawPointerInput{PointerActivity(activity), x, y, button, held});
}

void diplexer_web_close() {
    diplexer::PostEvent(diplexer::EventClose, 0, 0, 0);
}

}  // extern "C"
