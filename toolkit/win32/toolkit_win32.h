// SPDX-License-Identifier: GPL-3.0-or-later
// Inside the Windows toolkit: the window, its controls and the event queue
// over USER32 and GDI32. Only the Windows toolkit's own files include this.
#pragma once

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "toolkit/event_queue.h"
#include "toolkit/pointer_rules.h"
#include "toolkit/toolkit.h"

namespace diplexer {

// Control numbers become window ids far from IDOK (1) and IDCANCEL (2), which
// the dialog keys send.
constexpr int kControlIdBase = 1000;
constexpr int kMaxControls = 64;

// An off-screen 32-bit top-down image: its words are 0xffRRGGBB, PixelImage's.
struct Surface {
    HBITMAP bitmap = nullptr;
    std::uint32_t* bits = nullptr;
    int width = 0;
    int height = 0;
};
Surface MakeSurface(int width, int height, std::uint32_t fill);
void FreeSurface(Surface& surface);
// Copies the surface to `dc` with its top-left corner at (x, y).
void ShowSurface(HDC dc, const Surface& surface, int x, int y);

struct ControlRecord {
    HWND hwnd = nullptr;
    ControlKind kind = ControlKind::Label;
    // Canvases: the image, the drawable area in the window's client
    // coordinates, the pointer shape and what the pointer rules remember.
    Surface image;
    PlotArea area{0, 0, 0, 0};
    HCURSOR cursor = nullptr;
    PointerTracker tracker;
    bool trackingLeave = false;
    // The last move seen: Windows also sends WM_MOUSEMOVE when the pointer
    // has not moved (after a window changes under it), which is no activity.
    LPARAM lastMove = -1;
    WPARAM lastMoveKeys = 0;
    // Read-only fields: the edit control's own procedure and formatting
    // rectangle, whether the field has the keyboard focus, and the text it
    // shows while the edit control still holds an older one.
    WNDPROC editProcedure = nullptr;
    RECT formatRect{0, 0, 0, 0};
    bool focused = false;
    bool controlBehind = false;
    std::wstring shownText;
};

HWND MainWindowHandle();
// As a dialog does: when the window itself has the keyboard (on activation,
// or as its first control is made), the control that had it before another
// window took it gets it back, or else the first field, its text selected.
void PassFocusToAControl();
Surface& WindowSurface();
ControlRecord* Control(int number);
ControlRecord* CanvasOf(HWND hwnd);
HFONT ControlFont();
HINSTANCE Instance();

// Texts: UTF-8 in the program, UTF-16 at the Windows API.
std::wstring Wide(std::string_view text);
std::string Utf8(std::wstring_view text);
// A window's own text, as GetWindowText gives it.
std::wstring WindowText(HWND hwnd);

// Read-only fields: made so at creation; the text a field shows; a new text,
// shown at once.
void TakeReadOnlyField(int number);
std::wstring ReadOnlyFieldText(const ControlRecord& field);
void ShowReadOnlyFieldText(ControlRecord& field, std::wstring text);

void ForgetEvents();
// Hands the texts written into fields since the last wait to their controls.
void FlushControlTexts();
void ForgetControls();

// The canvases' window class and procedure; the wheel the window receives is
// handed to the canvas under the pointer.
void RegisterCanvasClass();
void UnregisterCanvasClass();
bool RouteWheelToCanvas(WPARAM wparam, LPARAM lparam);
// Releases the names given to the controls for screen readers.
void ForgetAccessibleTexts();

}  // namespace diplexer
