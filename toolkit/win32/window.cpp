// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/win32/toolkit_win32.h"

#include <commctrl.h>

#include <algorithm>

namespace diplexer {

namespace {

constexpr wchar_t kWindowClass[] = L"diplexer";
// The window: a caption with the window menu and a close box, nothing else.
constexpr DWORD kWindowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
constexpr DWORD kWindowExStyle = WS_EX_CONTROLPARENT;
// The control sizes were made for Arial's metrics at 11 pixels.
constexpr int kFontPixels = 11;

HWND mainWindow = nullptr;
Surface surface;
HFONT font = nullptr;
// The control that had the keyboard when another window took it.
HWND focusWhenLeft = nullptr;

// A field that has lost the focus to another control of the window shows its
// text from its first character again: Tab into it showed the end of a text
// wider than the field. (To another window it keeps its caret and its view,
// which it gets back with the focus.)
void ShowFromStart(HWND field) {
    HWND now = GetFocus();
    if (now != nullptr && IsChild(mainWindow, now)) {
        SendMessageW(field, EM_SETSEL, 0, 0);
        SendMessageW(field, EM_SCROLLCARET, 0, 0);
    }
}

LRESULT CALLBACK WindowProcedure(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
        case WM_CLOSE:
            // The program decides when to close: the request only becomes an event.
            PostEvent(EventClose, 0, 0, 0);
            return 0;
        case WM_ERASEBKGND:
            return 1;  // the surface covers the whole client area
        case WM_PAINT: {
            PAINTSTRUCT paint;
            HDC dc = BeginPaint(hwnd, &paint);
            ShowSurface(dc, surface, 0, 0);
            EndPaint(hwnd, &paint);
            return 0;
        }
        case WM_ACTIVATE:
            if (LOWORD(wparam) == WA_INACTIVE) {
                HWND focus = GetFocus();
                focusWhenLeft = focus != nullptr && IsChild(hwnd, focus) ? focus : nullptr;
            }
            break;  // the window itself gets the focus, and passes it on
        case WM_SETFOCUS:
            PassFocusToAControl();
            return 0;
        case WM_COMMAND: {
            const int id = LOWORD(wparam);
            if (HIWORD(wparam) == EN_KILLFOCUS) {
                ShowFromStart(reinterpret_cast<HWND>(lparam));
                return 0;
            }
            if (HIWORD(wparam) == BN_CLICKED && id > kControlIdBase &&
                id < kControlIdBase + kMaxControls) {
                const ControlRecord* control = Control(id - kControlIdBase);
                if (control != nullptr && control->kind == ControlKind::Button) {
                    PostEvent(EventControl, id - kControlIdBase, 0, 0);
                }
            }
            return 0;
        }
        case WM_MOUSEWHEEL:
            if (RouteWheelToCanvas(wparam, lparam)) {
                return 0;
            }
            break;
        default:
            break;
    }
    return DefWindowProcW(hwnd, message, wparam, lparam);
}

// Where the window's outer rectangle, clamped to the work area, is centred on
// the work area: its top-left corner.
POINT CentredCorner(SIZE outer) {
    RECT work{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    const LONG width = std::min(outer.cx, work.right - work.left);
    const LONG height = std::min(outer.cy, work.bottom - work.top);
    return POINT{work.left + (work.right - work.left - width) / 2,
                 work.top + (work.bottom - work.top - height) / 2};
}

}  // namespace

Surface MakeSurface(int width, int height, std::uint32_t fill) {
    Surface made;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // top-down: row 0 first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    made.bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (made.bitmap == nullptr || bits == nullptr) {
        return Surface{};
    }
    made.bits = static_cast<std::uint32_t*>(bits);
    made.width = width;
    made.height = height;
    std::fill_n(made.bits, std::size_t(width) * std::size_t(height), fill);
    return made;
}

void FreeSurface(Surface& image) {
    if (image.bitmap != nullptr) {
        DeleteObject(image.bitmap);
    }
    image = Surface{};
}

void ShowSurface(HDC dc, const Surface& image, int x, int y) {
    if (image.bitmap == nullptr) {
        return;
    }
    GdiFlush();
    HDC memory = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(memory, image.bitmap);
    BitBlt(dc, x, y, image.width, image.height, memory, 0, 0, SRCCOPY);
    SelectObject(memory, old);
    DeleteDC(memory);
}

std::wstring Wide(std::string_view text) {
    if (text.empty()) {
        return {};
    }
    const int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0);
    std::wstring wide(std::size_t(std::max(length, 0)), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), wide.data(), length);
    return wide;
}

std::string Utf8(std::wstring_view text) {
    if (text.empty()) {
        return {};
    }
    const int length = WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0,
                                           nullptr, nullptr);
    std::string narrow(std::size_t(std::max(length, 0)), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), narrow.data(), length, nullptr,
                        nullptr);
    return narrow;
}

void PassFocusToAControl() {
    if (mainWindow == nullptr || GetFocus() != mainWindow) {
        return;
    }
    if (focusWhenLeft != nullptr && IsChild(mainWindow, focusWhenLeft)) {
        SetFocus(focusWhenLeft);
        return;
    }
    HWND first = GetNextDlgTabItem(mainWindow, nullptr, FALSE);
    if (first == nullptr) {
        return;  // no control yet
    }
    if ((SendMessageW(first, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) != 0) {
        SendMessageW(first, EM_SETSEL, 0, -1);  // as Tab selects a field's text
    }
    SetFocus(first);
}

HINSTANCE Instance() {
    return GetModuleHandleW(nullptr);
}

HWND MainWindowHandle() {
    return mainWindow;
}

Surface& WindowSurface() {
    return surface;
}

HFONT ControlFont() {
    return font;
}

bool StartToolkit(std::string_view) {
    INITCOMMONCONTROLSEX common{sizeof(common), ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&common);
    WNDCLASSEXW window{};
    window.cbSize = sizeof(window);
    window.lpfnWndProc = WindowProcedure;
    window.hInstance = Instance();
    window.hIcon = LoadIconW(Instance(), MAKEINTRESOURCEW(1));
    window.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    window.hbrBackground = nullptr;  // the surface paints everything
    window.lpszClassName = kWindowClass;
    RegisterClassExW(&window);
    RegisterCanvasClass();
    // Arial by name: every Windows has it, and the default GUI font is wider.
    font = CreateFontW(-kFontPixels, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       DEFAULT_PITCH | FF_SWISS, L"Arial");
    // Windows always has its desktop: nothing here can be missing.
    return true;
}

void OpenMainWindow(int width, int height, std::string_view title) {
    RECT outer{0, 0, width, height};
    AdjustWindowRectEx(&outer, kWindowStyle, FALSE, kWindowExStyle);
    const SIZE size{outer.right - outer.left, outer.bottom - outer.top};
    const POINT corner = CentredCorner(size);
    const BYTE face[3] = {GetRValue(GetSysColor(COLOR_BTNFACE)),
                          GetGValue(GetSysColor(COLOR_BTNFACE)),
                          GetBValue(GetSysColor(COLOR_BTNFACE))};
    surface = MakeSurface(width, height, PixelOf(Rgb{face[0], face[1], face[2]}));
    mainWindow =
        CreateWindowExW(kWindowExStyle, kWindowClass, Wide(title).c_str(), kWindowStyle, corner.x,
                        corner.y, size.cx, size.cy, nullptr, nullptr, Instance(), nullptr);
    ShowWindow(mainWindow, SW_SHOWNORMAL);
    UpdateWindow(mainWindow);
}

void CloseMainWindow() {
    ForgetAccessibleTexts();  // while the controls still exist
    if (mainWindow != nullptr) {
        DestroyWindow(mainWindow);
        mainWindow = nullptr;
    }
    focusWhenLeft = nullptr;
    ForgetControls();
    ForgetEvents();
    FreeSurface(surface);
}

void StopToolkit() {
    CloseMainWindow();
    UnregisterCanvasClass();
    UnregisterClassW(kWindowClass, Instance());
    if (font != nullptr) {
        DeleteObject(font);
        font = nullptr;
    }
}

}  // namespace diplexer
