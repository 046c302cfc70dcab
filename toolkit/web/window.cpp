// SPDX-License-Identifier: GPL-3.0-or-later
#include <array>
#include <string>

#include "toolkit/event_queue.h"
#include "toolkit/web/toolkit_web.h"

extern "C" {
void web_open_window(int width, int height, const char* title);
void web_close_window();
void web_create_control(int number, int kind, int x, int y, int width, int height, const char* text,
                        int edge);
void web_set_pointer_shape(int number, int crosshair);
void web_set_accessible_text(int number, const char* name, const char* description);
}

namespace diplexer {

namespace {

// Control numbers run from 1 to 63. Number 0 is kWindowSurface and is never a control, and
// CreateControl ignores any number outside this range.
constexpr int kMaxControls = 64;
std::array<WebControl, kMaxControls> controls;
std::array<bool, kMaxControls> created{};

bool Sunken(ControlKind kind) {
    return kind == ControlKind::SunkenLabel || kind == ControlKind::SunkenCanvas;
}

}  // namespace

WebControl* WebControlOf(int number) {
    // Only numbers that CreateControl has accepted since the last ForgetControls are found.
    if (number <= 0 || number >= kMaxControls || !created[std::size_t(number)]) {
        return nullptr;
    }
    return &controls[std::size_t(number)];
}

void FeedCanvases(const RawPointerInput& input) {
    // Every canvas sees every raw activity; its own tracker and area decide whether it gives
    // events.
    for (int number = 1; number < kMaxControls; ++number) {
        WebControl* c = WebControlOf(number);
        if (c == nullptr ||
            (c->kind != ControlKind::Canvas && c->kind != ControlKind::SunkenCanvas)) {
            continue;
        }
        const PlotEvents events = FeedPointer(c->tracker, c->area, input);
        // One activity can give several events, and each is posted with the same control and
        // coordinates.
        for (int i = 0; i < events.count; ++i) {
            PostEvent(EventControl, number, events.x, events.y);
        }
    }
}

void ForgetControls() {
    // The records are cleared too, trackers included, so a later window starts with no drag held.
    controls = {};
    created = {};
}

bool StartToolkit(std::string_view) {
    return true;  // the page is there before the program starts
}

void StopToolkit() {
    CloseMainWindow();
}

void OpenMainWindow(int width, int height, std::string_view title) {
    web_open_window(width, height, std::string(title).c_str());
}

void CloseMainWindow() {
    // The page's elements go first. The program's side then drops controls, unsent texts, unshown
    // images and posted events, so none of them reach a window opened later.
    web_close_window();
    ForgetControls();
    ForgetTexts();
    ForgetImages();
    ForgetPostedEvents();
}

void CreateControl(int number, ControlKind kind, int x, int y, int width, int height,
                   std::string_view text) {
    if (number <= 0 || number >= kMaxControls) {
        return;
    }
    // A sunken control's drawable area is inset by the edge on each side: a control at x 10, y 20,
    // 100 by 50 gets an area of 96 by 46 starting at 12, 22.
    const int edge = Sunken(kind) ? kSunkenEdgeWidth : 0;
    WebControl& c = controls[std::size_t(number)];
    c = WebControl{kind,  x,      y,
                   width, height, PlotArea{x + edge, y + edge, width - 2 * edge, height - 2 * edge},
                   {}};
    created[std::size_t(number)] = true;
    web_create_control(number, int(kind), x, y, width, height, std::string(text).c_str(), edge);
}

void SetPointerShape(int control, PointerShape shape) {
    web_set_pointer_shape(control, shape == PointerShape::Crosshair ? 1 : 0);
}

void SetAccessibleText(int control, std::string_view name, std::string_view description) {
    web_set_accessible_text(control, std::string(name).c_str(), std::string(description).c_str());
}

}  // namespace diplexer
