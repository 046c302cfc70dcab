// SPDX-License-Identifier: GPL-3.0-or-later
#include <array>
#include <optional>
#include <string>

#include "toolkit/win32/toolkit_win32.h"

namespace diplexer {

namespace {

std::array<ControlRecord, kMaxControls> controls{};

// Texts written into fields and not yet handed to their controls. A press
// rewrites KOutput and SwrOutput over a hundred times each; a field takes only
// its last text, before the next message is taken.
std::array<std::optional<std::string>, kMaxControls> pendingTexts;

bool IsField(ControlKind kind) {
    return kind == ControlKind::Field || kind == ControlKind::ReadOnlyField;
}

bool IsCanvas(ControlKind kind) {
    return kind == ControlKind::Canvas || kind == ControlKind::SunkenCanvas;
}

struct WindowKind {
    const wchar_t* windowClass;
    DWORD style;
    DWORD exStyle;
};

// Every control clips its siblings, so that the fields over the picture stay
// above it when either repaints. Sunken labels and canvases get the 2-pixel
// sunken client edge.
WindowKind KindOf(ControlKind kind) {
    constexpr DWORD child = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;
    switch (kind) {
        case ControlKind::Label:
            return {L"STATIC", child | SS_LEFT | SS_NOPREFIX, 0};
        case ControlKind::SunkenLabel:
            return {L"STATIC", child | SS_LEFT | SS_NOPREFIX, WS_EX_CLIENTEDGE};
        case ControlKind::Field:
            return {L"EDIT", child | WS_TABSTOP | ES_LEFT | ES_AUTOHSCROLL, 0};
        case ControlKind::ReadOnlyField:
            return {L"EDIT", child | WS_TABSTOP | ES_LEFT | ES_AUTOHSCROLL | ES_READONLY, 0};
        case ControlKind::Button:
            return {L"BUTTON", child | WS_TABSTOP | BS_PUSHBUTTON, 0};
        case ControlKind::Canvas:
            return {L"DiplexerCanvas", child, 0};
        case ControlKind::SunkenCanvas:
            return {L"DiplexerCanvas", child, WS_EX_CLIENTEDGE};
    }
    return {L"STATIC", child, 0};
}

// The first child created is on top; the canvases go to the bottom of the
// order, below everything created after them, while the Tab order, which only
// fields and the button take part in, stays the creation order.
void KeepCanvasesBehind() {
    for (const ControlRecord& control : controls) {
        if (control.hwnd != nullptr && IsCanvas(control.kind)) {
            SetWindowPos(control.hwnd, HWND_BOTTOM, 0, 0, 0, 0,
                         SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        }
    }
}

void SetCanvasImage(ControlRecord& record, int x, int y, int width, int height) {
    const int border = record.kind == ControlKind::SunkenCanvas ? kSunkenEdgeWidth : 0;
    record.area = PlotArea{x + border, y + border, width - 2 * border, height - 2 * border};
    record.image = MakeSurface(width - 2 * border, height - 2 * border, 0xffffffffu);
    record.cursor = LoadCursorW(nullptr, IDC_ARROW);
}

// What a control shows: a read-only field may show a text its control has
// not been given yet.
std::wstring ShownText(const ControlRecord& control) {
    return control.kind == ControlKind::ReadOnlyField ? ReadOnlyFieldText(control)
                                                      : WindowText(control.hwnd);
}

}  // namespace

std::wstring WindowText(HWND hwnd) {
    const int length = GetWindowTextLengthW(hwnd);
    std::wstring text(std::size_t(length) + 1, L'\0');
    const int got = GetWindowTextW(hwnd, text.data(), length + 1);
    text.resize(std::size_t(got > 0 ? got : 0));
    return text;
}

ControlRecord* Control(int number) {
    if (number < 1 || number >= kMaxControls || controls[std::size_t(number)].hwnd == nullptr) {
        return nullptr;
    }
    return &controls[std::size_t(number)];
}

ControlRecord* CanvasOf(HWND hwnd) {
    for (ControlRecord& control : controls) {
        if (control.hwnd == hwnd && IsCanvas(control.kind)) {
            return &control;
        }
    }
    return nullptr;
}

void ForgetControls() {
    for (ControlRecord& control : controls) {
        FreeSurface(control.image);
        control = ControlRecord{};
    }
    pendingTexts.fill(std::nullopt);
}

// A field whose text stays the same is not touched: it need not repaint.
void FlushControlTexts() {
    for (std::size_t n = 0; n < pendingTexts.size(); ++n) {
        ControlRecord& control = controls[n];
        if (pendingTexts[n] && control.hwnd != nullptr) {
            std::wstring text = Wide(*pendingTexts[n]);
            if (control.kind == ControlKind::ReadOnlyField) {
                ShowReadOnlyFieldText(control, std::move(text));
            } else if (WindowText(control.hwnd) != text) {
                SetWindowTextW(control.hwnd, text.c_str());
            }
        }
        pendingTexts[n].reset();
    }
}

void CreateControl(int number, ControlKind kind, int x, int y, int width, int height,
                   std::string_view text) {
    if (number < 1 || number >= kMaxControls || MainWindowHandle() == nullptr) {
        return;
    }
    ControlRecord& record = controls[std::size_t(number)];
    record.kind = kind;
    if (IsCanvas(kind)) {
        // The image exists before the window, which paints it at once.
        SetCanvasImage(record, x, y, width, height);
    }
    const WindowKind made = KindOf(kind);
    const std::wstring wide = IsCanvas(kind) ? std::wstring() : Wide(text);
    record.hwnd = CreateWindowExW(
        made.exStyle, made.windowClass, wide.c_str(), made.style, x, y, width, height,
        MainWindowHandle(), reinterpret_cast<HMENU>(static_cast<INT_PTR>(kControlIdBase + number)),
        Instance(), nullptr);
    if (record.hwnd == nullptr) {
        FreeSurface(record.image);
        record = ControlRecord{};
        return;
    }
    SendMessageW(record.hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(ControlFont()), FALSE);
    if (IsField(kind)) {
        // A field holds whatever is typed or pasted into it, however long.
        SendMessageW(record.hwnd, EM_SETLIMITTEXT, 0, 0);
    }
    if (kind == ControlKind::ReadOnlyField) {
        TakeReadOnlyField(number);
    }
    KeepCanvasesBehind();
    PassFocusToAControl();
}

void SetPointerShape(int control, PointerShape shape) {
    if (ControlRecord* record = Control(control)) {
        record->cursor =
            LoadCursorW(nullptr, shape == PointerShape::Crosshair ? IDC_CROSS : IDC_ARROW);
    }
}

std::string ControlText(int control) {
    const ControlRecord* record = Control(control);
    if (record == nullptr) {
        return {};
    }
    if (pendingTexts[std::size_t(control)]) {
        return *pendingTexts[std::size_t(control)];
    }
    return Utf8(ShownText(*record));
}

void SetControlText(int control, std::string_view text) {
    ControlRecord* record = Control(control);
    if (record == nullptr || IsCanvas(record->kind)) {
        return;
    }
    if (IsField(record->kind)) {
        pendingTexts[std::size_t(control)] = std::string(text);
    } else {
        SetWindowTextW(record->hwnd, Wide(text).c_str());
    }
}

}  // namespace diplexer
