// SPDX-License-Identifier: GPL-3.0-or-later
// The toolkit in a web page: the window is a fixed area of the page, its
// labels, fields and button are HTML elements at their places, its canvases
// HTML canvases. The page's script (page_library.js) holds the elements; the
// program's side holds the images, the texts it writes and the pointer rules.
#pragma once

#include <cstdint>

#include "toolkit/pointer_rules.h"
#include "toolkit/toolkit.h"

namespace diplexer {

// What the program's side keeps of a control.
struct WebControl {
    ControlKind kind = ControlKind::Label;
    int x = 0, y = 0, width = 0, height = 0;
    PlotArea area{};         // a canvas's drawable area, in window coordinates
    PointerTracker tracker;  // a canvas's pointer rules
};

// The control by number, or nullptr.
WebControl* WebControlOf(int number);
// Every canvas's pointer rules, fed with one raw activity.
void FeedCanvases(const RawPointerInput& input);
// Hands the texts the program wrote and the images it drew since the last
// wait to the page.
void ShowWrittenTexts();
void ShowDrawnImages();
// Forgets what the program's side keeps of the window.
void ForgetControls();
void ForgetTexts();
void ForgetImages();

}  // namespace diplexer

// The page's script calls these with the user's input, which it takes in
// arrival order and hands on one activity at a time.
extern "C" {
void diplexer_web_control_event(int control);
void diplexer_web_pointer(int activity, int x, int y, unsigned button, unsigned held);
void diplexer_web_close();
}
