// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/event_queue.h"

#include <deque>

#include "toolkit/toolkit.h"

namespace diplexer {

namespace {

// Keeps posted events in one first-in, first-out queue plus the event taken last. TakePostedEvent
// moves the oldest event into that current slot, or an 'other' event when the queue is empty, and
// the accessors read only that slot.
struct Event {
    std::int32_t code;
    int control;
    std::int32_t x;
    std::int32_t y;
};

std::deque<Event> queue;
Event current{EventOther, 0, 0, 0};

}  // namespace

void PostEvent(std::int32_t code, int control, std::int32_t x, std::int32_t y) {
    queue.push_back(Event{code, control, x, y});
}

std::int32_t TakePostedEvent() {
    if (queue.empty()) {
        current = Event{EventOther, 0, 0, 0};
    } else {
        current = queue.front();
        queue.pop_front();
    }
    return current.code;
}

std::size_t PostedEvents() {
    return queue.size();
}

void ForgetPostedEvents() {
    queue.clear();
    current = Event{EventOther, 0, 0, 0};
}

int EventControlNumber() {
    // Gives 0 for any code but EventControl, even if that event carries a control number.
    return current.code == EventControl ? current.control : 0;
}

std::int32_t EventPointerX() {
    return current.x;
}

std::int32_t EventPointerY() {
    return current.y;
}

}  // namespace diplexer
