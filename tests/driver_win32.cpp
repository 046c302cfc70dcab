// SPDX-License-Identifier: GPL-3.0-or-later
// The window driver over the Windows API: keys and buttons through SendInput,
// the pointer placed with SetCursorPos, texts read with GetWindowText and a
// canvas's pixels copied from its window. Controls are found by their window
// ids, as any program that drives another finds them.
#include "window_driver.h"

#include "toolkit/win32/toolkit_win32.h"

#include <algorithm>
#include <cstdint>

#include "app/startup.h"

namespace diplexer::driver {

namespace {

// The timer messages the system itself sets (a caret's blinking, the tracking
// of the pointer), which Windows' headers do not name.
constexpr UINT kSystemTimer = 0x0118;

HWND ControlWindow(int control) {
    return GetDlgItem(MainWindowHandle(), kControlIdBase + control);
}

// The window's client point of (x, y) in a control, on the screen.
POINT OnScreen(int control, int x, int y) {
    POINT point{x, y};
    ClientToScreen(ControlWindow(control), &point);
    return point;
}

void Send(std::initializer_list<INPUT> inputs) {
    std::vector<INPUT> list(inputs);
    SendInput(UINT(list.size()), list.data(), sizeof(INPUT));
}

INPUT Button(DWORD flags) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    return input;
}

INPUT KeyInput(WORD key, bool up) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    return input;
}

// Whether a canvas the pointer has left is still to hear of it. The system
// tells a canvas in its own time (Wine, on a timer), and with the pointer's
// place at that time: heard after the test's next step, a leaving of the plot
// would read it out where that step has put the pointer.
bool LeaveAwaited() {
    POINT cursor;
    GetCursorPos(&cursor);
    HWND under = WindowFromPoint(cursor);
    for (int n = 1; n < kMaxControls; ++n) {
        const ControlRecord* control = Control(n);
        if (control != nullptr && control->trackingLeave && control->hwnd != under) {
            return true;
        }
    }
    return false;
}

// An absolute move, in the 0 to 65535 scale of the primary screen that Windows
// maps back to pixel (d * size) >> 16: the smallest d that lands on the pixel.
void MoveTo(POINT screen) {
    const LONG width = GetSystemMetrics(SM_CXSCREEN);
    const LONG height = GetSystemMetrics(SM_CYSCREEN);
    INPUT move = Button(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE);
    move.mi.dx = LONG((std::int64_t(screen.x) * 65536 + width - 1) / width);
    move.mi.dy = LONG((std::int64_t(screen.y) * 65536 + height - 1) / height);
    Send({move});
    Settle();
    while (LeaveAwaited()) {
        Settle();
    }
}

}  // namespace

void ShowInFront() {
    SetForegroundWindow(MainWindowHandle());
}

bool Settle() {
    bool ended = false;
    // Input reaches the queue from the window system in its own time: the
    // queue counts as empty once it has stayed empty over a few rounds.
    // Timers are no input: Wine's tracking of the pointer over a control can
    // tick every 10 ms for as long as the pointer rests there.
    for (int idle = 0; idle < 5;) {
        MSG message;
        if (QueuedEvents() > 0 || PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE)) {
            const bool timer = QueuedEvents() == 0 &&
                               (message.message == WM_TIMER || message.message == kSystemTimer);
            ended = HandleNextEvent() == 0 || ended;
            idle = timer ? idle + 1 : 0;
        } else {
            ++idle;
            Sleep(5);
        }
    }
    FlushControlTexts();  // what the loop's next wait does before it blocks
    return ended;
}

void MovePointer(int control, int x, int y) {
    MoveTo(OnScreen(control, x, y));
}

void ClickLeft(int control, int x, int y) {
    MoveTo(OnScreen(control, x, y));
    Send({Button(MOUSEEVENTF_LEFTDOWN), Button(MOUSEEVENTF_LEFTUP)});
    Settle();
}

void ClickAway() {
    POINT point{845, 5};  // the window's own surface, right of the picture
    ClientToScreen(MainWindowHandle(), &point);
    MoveTo(point);
}

void TurnWheel() {
    INPUT wheel = Button(MOUSEEVENTF_WHEEL);
    wheel.mi.mouseData = DWORD(-WHEEL_DELTA);
    Send({wheel});
    Settle();
}

void PressKey(Key key) {
    switch (key) {
        case Key::Tab:
            Send({KeyInput(VK_TAB, false), KeyInput(VK_TAB, true)});
            break;
        case Key::ShiftTab:
            Send({KeyInput(VK_SHIFT, false), KeyInput(VK_TAB, false), KeyInput(VK_TAB, true),
                  KeyInput(VK_SHIFT, true)});
            break;
        case Key::Space:
            Send({KeyInput(VK_SPACE, false), KeyInput(VK_SPACE, true)});
            break;
        case Key::Enter:
            Send({KeyInput(VK_RETURN, false), KeyInput(VK_RETURN, true)});
            break;
    }
    Settle();
}

void Focus(int control) {
    // A click gives a field or the button the focus; on the button it would
    // also press it, so the button gets the focus as Tab gives it.
    if (GetDlgCtrlID(ControlWindow(control)) != kControlIdBase + control) {
        return;
    }
    SetFocus(ControlWindow(control));
    Settle();
}

int FocusedControl() {
    HWND focus = GetFocus();
    if (focus == nullptr || GetParent(focus) != MainWindowHandle()) {
        return 0;
    }
    return GetDlgCtrlID(focus) - kControlIdBase;
}

void TypeKeys(const std::string& text) {
    std::vector<INPUT> keys;
    for (char c : text) {
        for (bool up : {false, true}) {
            INPUT input{};
            input.type = INPUT_KEYBOARD;
            input.ki.wScan = WORD(static_cast<unsigned char>(c));
            input.ki.dwFlags = KEYEVENTF_UNICODE | (up ? KEYEVENTF_KEYUP : 0);
            keys.push_back(input);
        }
    }
    SendInput(UINT(keys.size()), keys.data(), sizeof(INPUT));
    Settle();
}

void TypeInto(int control, const std::string& text) {
    Focus(control);
    SendMessageW(ControlWindow(control), EM_SETSEL, 0, -1);
    TypeKeys(text);
}

void VisitAnotherWindow() {
    HWND other = CreateWindowExW(0, L"STATIC", L"", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200,
                                 100, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    SetForegroundWindow(other);
    SetFocus(other);
    Settle();
    DestroyWindow(other);
    Settle();
    ShowInFront();
    Settle();
}

Shape PointerShapeShown() {
    CURSORINFO info{};
    info.cbSize = sizeof(info);
    GetCursorInfo(&info);
    if (info.hCursor == LoadCursorW(nullptr, IDC_ARROW)) {
        return Shape::Arrow;
    }
    return info.hCursor == LoadCursorW(nullptr, IDC_CROSS) ? Shape::Crosshair : Shape::Other;
}

std::string ShownText(int control) {
    HWND hwnd = ControlWindow(control);
    std::wstring text(std::size_t(GetWindowTextLengthW(hwnd)) + 1, L'\0');
    text.resize(std::size_t(std::max(GetWindowTextW(hwnd, text.data(), int(text.size())), 0)));
    return Utf8(text);
}

LabelFit MeasureLabel(int control) {
    HWND hwnd = ControlWindow(control);
    LabelFit fit;
    HDC dc = GetDC(hwnd);
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(hwnd, WM_GETFONT, 0, 0)));
    // The family of the font the system found for the one asked for.
    const UINT size = GetOutlineTextMetricsW(dc, 0, nullptr);
    if (size > 0) {
        std::vector<char> buffer(size);
        auto* metrics = reinterpret_cast<OUTLINETEXTMETRICW*>(buffer.data());
        GetOutlineTextMetricsW(dc, size, metrics);
        fit.family = Utf8(reinterpret_cast<const wchar_t*>(
            buffer.data() + reinterpret_cast<std::uintptr_t>(metrics->otmpFamilyName)));
    }
    TEXTMETRICW text;
    GetTextMetricsW(dc, &text);
    fit.pixelSize = text.tmHeight - text.tmInternalLeading;
    fit.lineHeight = text.tmHeight;
    const std::wstring wide = Wide(ShownText(control));
    SIZE line;
    GetTextExtentPoint32W(dc, wide.c_str(), int(wide.size()), &line);
    fit.lineWidth = line.cx;
    RECT inside;
    GetClientRect(hwnd, &inside);  // inside a sunken edge
    fit.insideWidth = inside.right;
    fit.insideHeight = inside.bottom;
    // As the label draws it: wrapped at blanks in its width.
    RECT wrapped = inside;
    DrawTextW(dc, wide.c_str(), int(wide.size()), &wrapped,
              DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX | DT_LEFT);
    fit.wrappedWidth = wrapped.right - wrapped.left;
    fit.wrappedHeight = wrapped.bottom - wrapped.top;
    SelectObject(dc, old);
    ReleaseDC(hwnd, dc);
    return fit;
}

Pixels ShownPixels(int control) {
    HWND hwnd = ControlWindow(control);
    RECT client;
    GetClientRect(hwnd, &client);  // a sunken edge is outside the client area
    Pixels shown;
    shown.width = client.right;
    shown.height = client.bottom;
    Surface copy = MakeSurface(shown.width, shown.height, 0);
    HDC window = GetDC(hwnd);
    HDC memory = CreateCompatibleDC(window);
    HGDIOBJ old = SelectObject(memory, copy.bitmap);
    BitBlt(memory, 0, 0, shown.width, shown.height, window, 0, 0, SRCCOPY);
    GdiFlush();
    shown.words.assign(copy.bits, copy.bits + std::size_t(shown.width) * std::size_t(shown.height));
    for (std::uint32_t& word : shown.words) {
        word |= 0xff000000u;  // GDI leaves the unused byte as it finds it
    }
    SelectObject(memory, old);
    DeleteDC(memory);
    ReleaseDC(hwnd, window);
    FreeSurface(copy);
    return shown;
}

bool CloseKeystrokeEndsTheLoop() {
    SetForegroundWindow(MainWindowHandle());
    Send({KeyInput(VK_MENU, false), KeyInput(VK_F4, false), KeyInput(VK_F4, true),
          KeyInput(VK_MENU, true)});
    return Settle() && IsWindow(MainWindowHandle());
}

}  // namespace diplexer::driver
