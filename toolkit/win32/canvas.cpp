// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/win32/toolkit_win32.h"

#include <windowsx.h>

namespace diplexer {

namespace {

// Registered by RegisterCanvasClass with CanvasProcedure as its procedure, and removed by
// UnregisterCanvasClass.
constexpr wchar_t kCanvasClass[] = L"DiplexerCanvas";

// The buttons held, from a mouse message's key flags.
std::uint32_t ButtonsHeld(WPARAM keys) {
    std::uint32_t held = 0;
    if ((keys & MK_LBUTTON) != 0) {
        held |= kLeftButton;
    }
    if ((keys & MK_RBUTTON) != 0) {
        held |= kRightButton;
    }
    if ((keys & MK_MBUTTON) != 0) {
        held |= kMiddleButton;
    }
    // The two extra buttons take the two bits above the middle one, as ButtonOf gives them, so a
    // pressed button and the held set use the same bits.
    if ((keys & MK_XBUTTON1) != 0) {
        held |= kMiddleButton << 1;
    }
    if ((keys & MK_XBUTTON2) != 0) {
        held |= kMiddleButton << 2;
    }
    return held;
}

std::uint32_t ButtonOf(UINT message, WPARAM wparam) {
    switch (message) {
        case WM_LBUTTONDOWN:
        case WM_LBUTTONUP:
        case WM_LBUTTONDBLCLK:
            return kLeftButton;
        case WM_RBUTTONDOWN:
        case WM_RBUTTONUP:
        case WM_RBUTTONDBLCLK:
            return kRightButton;
        case WM_MBUTTONDOWN:
        case WM_MBUTTONUP:
        case WM_MBUTTONDBLCLK:
            return kMiddleButton;
        default:  // the extra buttons
            // Only the WM_XBUTTON messages reach here; which of the two buttons it is comes from
            // the high word of wparam.
            return GET_XBUTTON_WPARAM(wparam) == XBUTTON1 ? kMiddleButton << 1 : kMiddleButton << 2;
    }
}

PointerActivity ActivityOf(UINT message) {
    switch (message) {
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN:
        case WM_XBUTTONDOWN:
            return PointerActivity::Press;
        case WM_LBUTTONUP:
        case WM_RBUTTONUP:
        case WM_MBUTTONUP:
        case WM_XBUTTONUP:
            return PointerActivity::Release;
        default:
            // The double-click messages are the ones left here.
            return PointerActivity::DoubleClick;
    }
}

// A point in the window's client coordinates, from the canvas's own client
// coordinates: the canvas's client area is its drawable area.
RawPointerInput FromCanvas(const ControlRecord& canvas, PointerActivity activity, LPARAM lparam,
                           std::uint32_t button, std::uint32_t held) {
    // The canvas's client origin is the area's top-left corner, so a client x of 5 on an area
    // whose left is 12 gives 17. The coordinates are signed, so a captured pointer left of the
    // canvas gives less than 12.
    return RawPointerInput{activity, canvas.area.left + GET_X_LPARAM(lparam),
                           canvas.area.top + GET_Y_LPARAM(lparam), button, held};
}

// The same from a position on the screen.
RawPointerInput FromScreen(const ControlRecord& canvas, PointerActivity activity, POINT screen,
                           std::uint32_t held) {
    // Wheel and leave messages carry a screen point, not a client one, so it is first made
    // relative to the canvas; they name no single button.
    ScreenToClient(canvas.hwnd, &screen);
    return RawPointerInput{activity, canvas.area.left + screen.x, canvas.area.top + screen.y, 0,
                           held};
}

std::uint32_t HeldNow() {
    std::uint32_t held = 0;
    // When the system has the buttons swapped, the two keys are read the other way round before
    // being given as left and right.
    const bool swapped = GetSystemMetrics(SM_SWAPBUTTON) != 0;
    if (GetKeyState(swapped ? VK_RBUTTON : VK_LBUTTON) < 0) {
        held |= kLeftButton;
    }
    if (GetKeyState(swapped ? VK_LBUTTON : VK_RBUTTON) < 0) {
        held |= kRightButton;
    }
    if (GetKeyState(VK_MBUTTON) < 0) {
        held |= kMiddleButton;
    }
    return held;
}

// The rules decide which control events an activity gives; the canvas keeps
// the pointer while they say so, and asks to hear when it leaves.
void Feed(HWND hwnd, ControlRecord& canvas, const RawPointerInput& input) {
    // The capture state before the rules ran, to tell whether this activity began or ended a drag.
    const bool wasCaptured = canvas.tracker.captured;
    const PlotEvents events = FeedPointer(canvas.tracker, canvas.area, input);
    const int number = GetDlgCtrlID(hwnd) - kControlIdBase;
    for (int i = 0; i < events.count; ++i) {
        PostEvent(EventControl, number, events.x, events.y);
    }
    // While the rules hold a drag, the canvas captures the pointer, so moves and the release
    // outside it still arrive here. It releases only a capture it still holds.
    if (canvas.tracker.captured && !wasCaptured) {
        SetCapture(hwnd);
    } else if (!canvas.tracker.captured && wasCaptured && GetCapture() == hwnd) {
        ReleaseCapture();
    }
    // Windows sends one leave notice and then stops tracking. WM_MOUSELEAVE clears trackingLeave,
    // so the next activity asks for a notice again.
    if (input.activity != PointerActivity::LeaveWindow && !canvas.trackingLeave) {
        TRACKMOUSEEVENT track{sizeof(track), TME_LEAVE, hwnd, 0};
        canvas.trackingLeave = TrackMouseEvent(&track) != FALSE;
    }
}

void Paint(HWND hwnd, const ControlRecord& canvas) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(hwnd, &paint);
    // The whole image is copied at the canvas's origin, whatever part needs repainting.
    ShowSurface(dc, canvas.image, 0, 0);
    EndPaint(hwnd, &paint);
}

LRESULT CALLBACK CanvasProcedure(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    ControlRecord* canvas = CanvasOf(hwnd);
    if (canvas == nullptr) {
        return DefWindowProcW(hwnd, message, wparam, lparam);
    }
    switch (message) {
        case WM_ERASEBKGND:
            // The background is claimed as erased, so nothing is painted under the image before
            // WM_PAINT shows it.
            return 1;
        case WM_PAINT:
            Paint(hwnd, *canvas);
            return 0;
        case WM_SETCURSOR:
            // The class has no cursor, so the canvas's own cursor is set here each time, and TRUE
            // keeps the default handling from changing it.
            SetCursor(canvas->cursor);
            return TRUE;
        case WM_MOUSEMOVE:
            // Windows can repeat a move message with the same position and buttons; such repeats
            // give no activity.
            if (lparam == canvas->lastMove && wparam == canvas->lastMoveKeys) {
                return 0;  // the pointer has not moved
            }
            canvas->lastMove = lparam;
            canvas->lastMoveKeys = wparam;
            Feed(hwnd, *canvas,
                 FromCanvas(*canvas, PointerActivity::Move, lparam, 0, ButtonsHeld(wparam)));
            return 0;
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN:
        case WM_XBUTTONDOWN:
        case WM_LBUTTONUP:
        case WM_RBUTTONUP:
        case WM_MBUTTONUP:
        case WM_XBUTTONUP:
        case WM_LBUTTONDBLCLK:
        case WM_RBUTTONDBLCLK:
        case WM_MBUTTONDBLCLK:
        case WM_XBUTTONDBLCLK:
            Feed(hwnd, *canvas,
                 FromCanvas(*canvas, ActivityOf(message), lparam, ButtonOf(message, wparam),
                            ButtonsHeld(GET_KEYSTATE_WPARAM(wparam))));
            // The extra-button messages are answered TRUE, as the platform asks of a window that
            // handles them.
            return message == WM_XBUTTONDOWN || message == WM_XBUTTONUP ||
                           message == WM_XBUTTONDBLCLK
                       ? TRUE
                       : 0;
        case WM_MOUSEWHEEL: {
            // The wheel's position is on the screen.
            const POINT screen{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
            Feed(hwnd, *canvas,
                 FromScreen(*canvas, PointerActivity::Wheel, screen,
                            ButtonsHeld(GET_KEYSTATE_WPARAM(wparam))));
            return 0;
        }
        case WM_MOUSELEAVE: {
            canvas->trackingLeave = false;
            // The message carries neither position nor buttons, so the last message position and
            // the buttons' present state are used. The last move is forgotten, so the next one is
            // fed.
            canvas->lastMove = -1;
            const DWORD where = GetMessagePos();
            const POINT screen{GET_X_LPARAM(where), GET_Y_LPARAM(where)};
            Feed(hwnd, *canvas,
                 FromScreen(*canvas, PointerActivity::LeaveWindow, screen, HeldNow()));
            return 0;
        }
        case WM_CAPTURECHANGED:
            // Taken away (another window, the system): the drag is over.
            if (canvas->tracker.captured && reinterpret_cast<HWND>(lparam) != hwnd) {
                canvas->tracker.captured = false;
            }
            return 0;
        default:
            break;
    }
    return DefWindowProcW(hwnd, message, wparam, lparam);
}

}  // namespace

void RegisterCanvasClass() {
    WNDCLASSEXW canvas{};
    canvas.cbSize = sizeof(canvas);
    // CS_DBLCLKS makes Windows send the double-click messages that the procedure handles; without
    // it a second press arrives as a plain press.
    canvas.style = CS_DBLCLKS;
    canvas.lpfnWndProc = CanvasProcedure;
    canvas.hInstance = Instance();
    canvas.hCursor = nullptr;  // each canvas sets its own shape
    canvas.lpszClassName = kCanvasClass;
    RegisterClassExW(&canvas);
}

void UnregisterCanvasClass() {
    UnregisterClassW(kCanvasClass, Instance());
}

// Sends the wheel message to the canvas under the pointer, whatever window it was sent to. Returns
// false when no canvas is there, leaving the message to the caller.
bool RouteWheelToCanvas(WPARAM wparam, LPARAM lparam) {
    const POINT screen{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
    HWND under = WindowFromPoint(screen);
    if (under == nullptr || CanvasOf(under) == nullptr) {
        return false;
    }
    SendMessageW(under, WM_MOUSEWHEEL, wparam, lparam);
    return true;
}

PixelImage BeginDrawing(int target) {
    const Surface* image = nullptr;
    if (target == kWindowSurface) {
        image = MainWindowHandle() != nullptr ? &WindowSurface() : nullptr;
    } else if (const ControlRecord* control = Control(target)) {
        image = control->image.bits != nullptr ? &control->image : nullptr;
    }
    if (image == nullptr) {
        // With no window, no such control or no image bits, an empty image of zero size is
        // returned.
        return PixelImage{nullptr, 0, 0, 0};
    }
    GdiFlush();  // GDI is done with the memory before the program writes it
    // The stride equals the width, so the rows are packed with no padding.
    return PixelImage{image->bits, image->width, image->height, image->width};
}

// Shown at once, straight from the image: asking the window system to
// repaint would cost it a round of invalidation and painting requests. The
// window's children keep their own pixels (its device context leaves them
// out), and a later repaint shows the same image.
void EndDrawing(int target) {
    HWND hwnd = nullptr;
    const Surface* image = nullptr;
    if (target == kWindowSurface) {
        hwnd = MainWindowHandle();
        image = &WindowSurface();
    } else if (const ControlRecord* control = Control(target)) {
        hwnd = control->hwnd;
        image = &control->image;
    }
    // Nothing is shown for a hidden window or an unknown target; the image keeps what was drawn.
    if (hwnd == nullptr || !IsWindowVisible(hwnd)) {
        return;
    }
    if (HDC dc = GetDC(hwnd)) {
        ShowSurface(dc, *image, 0, 0);
        ReleaseDC(hwnd, dc);
    }
}

}  // namespace diplexer
