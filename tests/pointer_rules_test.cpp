// SPDX-License-Identifier: GPL-3.0-or-later
// The plot's pointer rules on their own, without a display: each case feeds a
// series of raw activities and names the events each one must give.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "toolkit/pointer_rules.h"

using namespace diplexer;

namespace {

// The plot as the main window has it: its drawable area starts at (12, 272)
// and is 656 by 336 pixels.
constexpr PlotArea kPlot{12, 272, 656, 336};
// kLeft and kTop repeat the first two fields of kPlot. The steps are written in area coordinates
// and shifted by this corner when fed, so a mismatch here would move every fed position away from
// what the case means.
constexpr std::int64_t kLeft = 12;
constexpr std::int64_t kTop = 272;

using A = PointerActivity;

// One activity at a point of the drawable area (x, y), and what it gives.
struct Step {
    A activity;
    std::int64_t x;
    std::int64_t y;
    // The button that changed in this activity, or 0 for moves and the wheel.
    std::uint32_t button;
    // The buttons down after the activity. For example, pressing right while left is held gives
    // kLeftButton | kRightButton, and releasing the last button gives 0.
    std::uint32_t held;
    // How many plot events this step must give. For example, the first move into the area gives 2
    // (entry and move), and a left or right release in the area gives 2 (release and click).
    int events;
};

// The steps run in order on one tracker, so each expected count depends on the state the earlier
// steps of the same case left behind.
struct Case {
    const char* name;
    std::vector<Step> steps;
};

// An activity at a window position rather than an area position.
Step Window(A activity, std::int64_t x, std::int64_t y, std::uint32_t button, std::uint32_t held,
            int events) {
    // This subtracts the corner so that NamedCases, which adds it back, feeds the window position
    // unchanged. For example, Window(A::LeaveWindow, -5, 400, ...) stores (-17, 128) and is fed as
    // (-5, 400).
    return Step{activity, x - kLeft, y - kTop, button, held, events};
}

// With the 656 by 336 area, x from 0 to 655 and y from 0 to 335 count as inside. The cases show
// that the first position past that, such as x 656, gives the leave, and later ones such as 657
// give nothing.
const std::vector<Case> kCases = {
    {"coming in gives entry and move, each move in the area one",
     {{A::Move, 100, 50, 0, 0, 2}, {A::Move, 101, 50, 0, 0, 1}, {A::Move, 655, 335, 0, 0, 1}}},
    {"the first position outside is the one leave",
     {{A::Move, 650, 100, 0, 0, 2},
      {A::Move, 656, 100, 0, 0, 1},
      {A::Move, 657, 100, 0, 0, 0},
      {A::Move, 700, 100, 0, 0, 0}}},
    {"the 2-pixel edge is outside: moves, buttons and the wheel there give nothing",
     {{A::Move, -1, 100, 0, 0, 0},
      {A::Move, -2, 100, 0, 0, 0},
      {A::Press, -2, 100, kLeftButton, kLeftButton, 0},
      {A::Release, -2, 100, kLeftButton, 0, 0},
      {A::Wheel, 300, -1, 0, 0, 0},
      {A::Move, 300, 336, 0, 0, 0},
      {A::Move, 300, 337, 0, 0, 0}}},
    {"leaving across the left edge carries the position outside",
     {{A::Move, 5, 100, 0, 0, 2}, {A::Move, -1, 100, 0, 0, 1}, {A::Move, -9, 100, 0, 0, 0}}},
    {"a left click gives press, release and click",
     {{A::Move, 10, 20, 0, 0, 2},
      {A::Press, 10, 20, kLeftButton, kLeftButton, 1},
      {A::Release, 10, 20, kLeftButton, 0, 2}}},
    {"a right click too, a middle click no click",
     {{A::Press, 10, 20, kRightButton, kRightButton, 1},
      {A::Release, 10, 20, kRightButton, 0, 2},
      {A::Press, 10, 20, kMiddleButton, kMiddleButton, 1},
      {A::Release, 10, 20, kMiddleButton, 0, 1}}},
    {"a left double click: press, release, second press with its click, release",
     {{A::Press, 10, 20, kLeftButton, kLeftButton, 1},
      {A::Release, 10, 20, kLeftButton, 0, 2},
      {A::DoubleClick, 10, 20, kLeftButton, kLeftButton, 2},
      {A::Release, 10, 20, kLeftButton, 0, 2}}},
    {"a middle double click has no clicks",
     {{A::Press, 10, 20, kMiddleButton, kMiddleButton, 1},
      {A::Release, 10, 20, kMiddleButton, 0, 1},
      {A::DoubleClick, 10, 20, kMiddleButton, kMiddleButton, 1},
      {A::Release, 10, 20, kMiddleButton, 0, 1}}},
    {"a further button counts as the middle one",
     {{A::Press, 10, 20, 8, 8, 1}, {A::Release, 10, 20, 8, 0, 1}}},
    {"the wheel in the area gives one, outside nothing",
     {{A::Wheel, 10, 20, 0, 0, 1}, {A::Wheel, 700, 20, 0, 0, 0}}},
    {"a press in the area captures every move until the buttons are up",
     {{A::Move, 600, 100, 0, 0, 2},
      {A::Press, 600, 100, kLeftButton, kLeftButton, 1},
      {A::Move, 700, 100, 0, kLeftButton, 1},
      {A::Move, -30, -40, 0, kLeftButton, 1},
      {A::Wheel, -30, -40, 0, kLeftButton, 1},
      {A::Press, -30, -40, kRightButton, kLeftButton | kRightButton, 1},
      {A::Release, -30, -40, kRightButton, kLeftButton, 2},
      {A::Move, -31, -40, 0, kLeftButton, 1},
      {A::Release, -31, -40, kLeftButton, 0, 2},
      {A::Move, -32, -40, 0, 0, 0}}},
    {"a capture ends inside: the next move is a plain move, no entry",
     {{A::Press, 10, 20, kLeftButton, kLeftButton, 1},
      {A::Move, 700, 20, 0, kLeftButton, 1},
      {A::Move, 30, 20, 0, kLeftButton, 1},
      {A::Release, 30, 20, kLeftButton, 0, 2},
      {A::Move, 31, 20, 0, 0, 1}}},
    {"a capture ends outside: coming back is an entry",
     {{A::Press, 10, 20, kLeftButton, kLeftButton, 1},
      {A::Move, 700, 20, 0, kLeftButton, 1},
      {A::Release, 700, 20, kLeftButton, 0, 2},
      {A::Move, 701, 20, 0, 0, 0},
      {A::Move, 30, 20, 0, 0, 2}}},
    {"a press outside, then into the area: moves report, the press captures nothing",
     {{A::Press, -100, 20, kLeftButton, kLeftButton, 0},
      {A::Move, 30, 20, 0, kLeftButton, 2},
      {A::Move, 40, 20, 0, kLeftButton, 1},
      {A::Release, 40, 20, kLeftButton, 0, 2},
      {A::Move, 700, 20, 0, 0, 1}}},
    {"a second button pressed in the area while one is held outside captures nothing",
     {{A::Press, -100, 20, kLeftButton, kLeftButton, 0},
      {A::Move, 30, 20, 0, kLeftButton, 2},
      {A::Press, 30, 20, kRightButton, kLeftButton | kRightButton, 1},
      {A::Move, 700, 20, 0, kLeftButton | kRightButton, 1},
      {A::Move, 800, 20, 0, kLeftButton | kRightButton, 0}}},
    {"leaving the window from the area is the leave, at the position where it left",
     {{A::Move, 300, 100, 0, 0, 2},
      Window(A::LeaveWindow, -5, 400, 0, 0, 1),
      Window(A::LeaveWindow, -5, 400, 0, 0, 0)}},
    {"leaving the window from outside the area gives nothing",
     {{A::Move, 300, 100, 0, 0, 2},
      {A::Move, 300, 400, 0, 0, 1},
      Window(A::LeaveWindow, 300, 700, 0, 0, 0)}},
    {"leaving the window during a capture gives nothing, the moves go on",
     {{A::Press, 300, 100, kLeftButton, kLeftButton, 1},
      Window(A::LeaveWindow, -5, 400, 0, kLeftButton, 0),
      Window(A::Move, -50, 400, 0, kLeftButton, 1)}},
};

TEST(PointerRules, NamedCases) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a new tracker, so no entry, capture or held button carries over
        // between cases.
        PointerTracker tracker;
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            const Step& s = c.steps[i];
            SCOPED_TRACE(testing::Message() << "step " << i);
            // The step's area position goes back to a window position by adding the corner,
            // because FeedPointer takes raw window input.
            const PlotEvents events =
                FeedPointer(tracker, kPlot,
                            RawPointerInput{s.activity, s.x + kLeft, s.y + kTop, s.button, s.held});
            EXPECT_EQ(events.count, s.events);
            // Any event must carry the area position, even outside the area: the leave at x 656,
            // or a captured move at (-30, -40), reports that negative or far value unchanged.
            if (events.count > 0) {
                EXPECT_EQ(events.x, s.x);
                EXPECT_EQ(events.y, s.y);
            }
        }
    }
}

// Positions far outside, as a capture can report them: the difference from
// the area's corner is taken in 64 bits and held to the 32-bit range.
TEST(PointerRules, FarPositionsStayInTheIntRange) {
    // position is the raw window x fed during a capture; area is the x the event must report after
    // the corner's 12 is subtracted.
    const struct {
        const char* name;
        std::int64_t position;
        std::int32_t area;
    } cases[] = {
        {"int maximum", INT32_MAX, INT32_MAX - 12},
        {"one past it", std::int64_t(INT32_MAX) + 13, INT32_MAX},
        {"int minimum", INT32_MIN, INT32_MIN},
        {"64-bit minimum", INT64_MIN, INT32_MIN},
        {"64-bit maximum", INT64_MAX, INT32_MAX},
    };
    PointerTracker tracker;
    // The press at window (20, 280) is area (8, 8), inside, so it starts a capture; every later
    // move then reports, however far out it lies.
    FeedPointer(tracker, kPlot, RawPointerInput{A::Press, 20, 280, kLeftButton, kLeftButton});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PlotEvents events =
            FeedPointer(tracker, kPlot, RawPointerInput{A::Move, c.position, 300, 0, kLeftButton});
        // One event each, because the capture reports every move even though x is outside the
        // area.
        EXPECT_EQ(events.count, 1);
        EXPECT_EQ(events.x, c.area);
    }
    // An area whose corner lies far out does not overflow either.
    const PlotArea far{INT64_MIN + 5, INT64_MAX - 5, 10, 10};
    // The new tracker has no capture, and the move lies far from this corner. Taking the
    // difference from the corner must not wrap around into the area, so no event is expected.
    PointerTracker other;
    EXPECT_EQ(FeedPointer(other, far, RawPointerInput{A::Move, INT64_MAX, INT64_MIN, 0, 0}).count,
              0);
}

}  // namespace
