// SPDX-License-Identifier: GPL-3.0-or-later
// Which pointer activity over a canvas gives which of the canvas's events, and
// where: plain C++, fed by each platform's toolkit with its raw pointer input.
#pragma once

#include <cstdint>

namespace diplexer {

// Buttons as bits; any further button gets a higher bit.
enum PointerButton : std::uint32_t { kLeftButton = 1u, kRightButton = 2u, kMiddleButton = 4u };

enum class PointerActivity { Move, Press, Release, DoubleClick, Wheel, LeaveWindow };

// One raw pointer activity as the platform reports it, in the window's client
// coordinates at the moment of the activity.
struct RawPointerInput {
    PointerActivity activity;
    std::int64_t x;
    std::int64_t y;
    std::uint32_t button;       // Press, Release, DoubleClick: the button concerned
    std::uint32_t buttonsHeld;  // every button held after the activity
};

// The plot's drawable area (inside its sunken edge) in client coordinates.
struct PlotArea {
    std::int64_t left, top, width, height;
};

// What the rules remember between activities.
struct PointerTracker {
    bool inside = false;    // the pointer is in the drawable area
    bool captured = false;  // a press in the area holds the pointer's reports
};

// The plot's events one activity gives: `count` control events (0 to 3),
// each at (x, y) in drawable-area coordinates, clamped to the 32-bit range.
struct PlotEvents {
    int count = 0;
    std::int32_t x = 0;
    std::int32_t y = 0;
};

// Coming into the drawable area gives entry and move (2 events); a move inside
// gives 1; the first position outside is the single leave (1, with that
// position); anything else outside gives nothing. A press in the area with no
// other button held captures the pointer: everything is reported, wherever it
// is, until every button is up. A release of the left or right button gives
// release and click (2), of another button 1; a double click is the second
// press and, for left and right, its click too. The wheel in the area (or
// while captured) gives 1. LeaveWindow gives the leave if the pointer was
// inside and not captured.
PlotEvents FeedPointer(PointerTracker& tracker, const PlotArea& area, const RawPointerInput& input);

}  // namespace diplexer
