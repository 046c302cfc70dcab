// SPDX-License-Identifier: GPL-3.0-or-later
// The program's events as each platform's toolkit queues them: plain C++,
// one queue in the order the events were given, and the event taken last,
// which EventControlNumber and EventPointerX/Y of toolkit.h describe.
#pragma once

#include <cstddef>
#include <cstdint>

namespace diplexer {

void PostEvent(std::int32_t code, int control, std::int32_t x, std::int32_t y);
// Takes the oldest posted event as the current one, or an 'other' event when
// none is posted; returns its code.
std::int32_t TakePostedEvent();
std::size_t PostedEvents();
// Forgets every posted event and the current one.
void ForgetPostedEvents();

}  // namespace diplexer
