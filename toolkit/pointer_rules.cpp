// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/pointer_rules.h"

#include <algorithm>

namespace diplexer {

namespace {

// Positions reach the rules as whole pixels in 64 bits; the area can lie
// anywhere, so the difference is held to what an event carries. Sums beyond
// 64 bits cannot arise from 32-bit platform coordinates, but are held too.
std::int32_t Relative(std::int64_t position, std::int64_t origin) {
    constexpr std::int64_t kLow = INT32_MIN;
    constexpr std::int64_t kHigh = INT32_MAX;
    if (origin > 0 && position < INT64_MIN + origin) {
        return INT32_MIN;
    }
    if (origin < 0 && position > INT64_MAX + origin) {
        return INT32_MAX;
    }
    return std::int32_t(std::clamp(position - origin, kLow, kHigh));
}

bool InArea(const PlotArea& area, std::int64_t x, std::int64_t y) {
    const std::int32_t ax = Relative(x, area.left);
    const std::int32_t ay = Relative(y, area.top);
    return ax >= 0 && ay >= 0 && ax < area.width && ay < area.height;
}

bool Clicks(std::uint32_t button) {
    return button == kLeftButton || button == kRightButton;
}

PlotEvents At(const PlotArea& area, const RawPointerInput& input, int count) {
    return PlotEvents{count, Relative(input.x, area.left), Relative(input.y, area.top)};
}

PlotEvents Move(PointerTracker& tracker, const PlotArea& area, const RawPointerInput& input) {
    const bool inArea = InArea(area, input.x, input.y);
    if (tracker.captured) {
        tracker.inside = inArea;  // a capture reports every move, and neither entry nor leave
        return At(area, input, 1);
    }
    if (inArea) {
        const bool entering = !tracker.inside;
        tracker.inside = true;
        return At(area, input, entering ? 2 : 1);
    }
    if (tracker.inside) {
        tracker.inside = false;
        return At(area, input, 1);  // leaving, with the position outside
    }
    return {};
}

// A press (or the second press of a double click) in the area, with no other
// button held, captures the pointer until every button is up.
PlotEvents Press(PointerTracker& tracker, const PlotArea& area, const RawPointerInput& input,
                 int count) {
    if (!tracker.captured && !InArea(area, input.x, input.y)) {
        return {};
    }
    if (input.buttonsHeld == input.button) {
        tracker.captured = true;
    }
    return At(area, input, count);
}

PlotEvents Release(PointerTracker& tracker, const PlotArea& area, const RawPointerInput& input) {
    const bool inArea = InArea(area, input.x, input.y);
    PlotEvents events;
    if (tracker.captured || inArea) {
        events = At(area, input, Clicks(input.button) ? 2 : 1);
    }
    if (input.buttonsHeld == 0) {
        tracker.captured = false;
        tracker.inside = inArea;
    }
    return events;
}

}  // namespace

PlotEvents FeedPointer(PointerTracker& tracker, const PlotArea& area,
                       const RawPointerInput& input) {
    switch (input.activity) {
        case PointerActivity::Move:
            return Move(tracker, area, input);
        case PointerActivity::Press:
            return Press(tracker, area, input, 1);
        case PointerActivity::DoubleClick:
            return Press(tracker, area, input, Clicks(input.button) ? 2 : 1);
        case PointerActivity::Release:
            return Release(tracker, area, input);
        case PointerActivity::Wheel:
            if (tracker.captured || InArea(area, input.x, input.y)) {
                return At(area, input, 1);
            }
            return {};
        case PointerActivity::LeaveWindow:
            if (tracker.inside && !tracker.captured) {
                tracker.inside = false;
                return At(area, input, 1);
            }
            return {};
    }
    return {};
}

}  // namespace diplexer
