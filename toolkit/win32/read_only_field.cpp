// SPDX-License-Identifier: GPL-3.0-or-later
// Read-only fields take a new text with every pointer readout. Handed to the
// edit control, each text costs the window system a round of invalidations and
// a repaint of the control: under Wine some ten requests to its server, which
// on a machine with slow wake-ups between processors take up to a tenth of a
// millisecond each. So a read-only field that nobody works with draws its new
// text itself, as the edit control draws an unfocused read-only text, and the
// control is given the text as soon as anything needs the control: the focus,
// the pointer pressing on it, any question about its text or selection.
#include "toolkit/win32/toolkit_win32.h"

#include <usp10.h>

namespace diplexer {

namespace {

// What the edit control does without looking at its text: these need not
// wait for it to be given the text the field shows.
bool NeedsNoText(UINT message) {
    switch (message) {
        case WM_PAINT:  // drawn here while the control is behind
        case WM_ERASEBKGND:
        case WM_NCPAINT:
        case WM_NCCALCSIZE:
        case WM_NCHITTEST:
        case WM_SETCURSOR:
        case WM_MOUSEMOVE:  // selects only after a press, which catches up
        case WM_NCMOUSEMOVE:
        case WM_GETDLGCODE:
        case WM_GETFONT:
        case WM_WINDOWPOSCHANGING:
        case WM_WINDOWPOSCHANGED:
        case WM_MOVE:
        case WM_SHOWWINDOW:
        case WM_DESTROY:
        case WM_NCDESTROY:
            return true;
        default:
            return false;
    }
}

// The edit control's own painting of a single-line text it does not select:
// the background in the brush the parent gives for read-only text, the text
// laid out by Uniscribe in the control's font (with the same font linking and
// fallback), at the top left of its formatting rectangle and clipped to it,
// scrolled to its start, where a new text always leaves it.
void DrawShownText(const ControlRecord& field, HDC dc) {
    HWND parent = GetParent(field.hwnd);
    const WPARAM context = reinterpret_cast<WPARAM>(dc);
    const LPARAM from = reinterpret_cast<LPARAM>(field.hwnd);
    auto* brush = reinterpret_cast<HBRUSH>(SendMessageW(parent, WM_CTLCOLORSTATIC, context, from));
    if (brush == nullptr) {
        brush = reinterpret_cast<HBRUSH>(DefWindowProcW(parent, WM_CTLCOLORSTATIC, context, from));
    }
    RECT client;
    GetClientRect(field.hwnd, &client);
    IntersectClipRect(dc, client.left, client.top, client.right, client.bottom);
    RECT clip;
    GetClipBox(dc, &clip);
    FillRect(dc, &clip, brush);
    RECT format = field.formatRect;
    IntersectClipRect(dc, format.left, format.top, format.right, format.bottom);
    const int length = int(field.shownText.size());
    if (length == 0) {
        return;
    }
    HGDIOBJ old = SelectObject(dc, ControlFont());
    SCRIPT_STRING_ANALYSIS analysis = nullptr;
    if (SUCCEEDED(ScriptStringAnalyse(dc, field.shownText.c_str(), length, length * 3 / 2 + 16, -1,
                                      SSA_LINK | SSA_FALLBACK | SSA_GLYPHS, -1, nullptr, nullptr,
                                      nullptr, nullptr, nullptr, &analysis))) {
        ScriptStringOut(analysis, format.left, format.top, 0, &format, 0, 0, FALSE);
        ScriptStringFree(&analysis);
    } else {
        TextOutW(dc, format.left, format.top, field.shownText.c_str(), length);
    }
    SelectObject(dc, old);
}

// The edit control's procedure, ahead of which this one is put. (Not the
// common controls' subclassing: it keeps its data in a window property, and
// under Wine every message would then ask the server for it.)
LRESULT CALLBACK FieldProcedure(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    ControlRecord* field = Control(GetDlgCtrlID(hwnd) - kControlIdBase);
    if (field == nullptr || field->hwnd != hwnd || field->editProcedure == nullptr) {
        return DefWindowProcW(hwnd, message, wparam, lparam);
    }
    const WNDPROC edit = field->editProcedure;
    if (message == WM_SETFOCUS) {
        field->focused = true;
    } else if (message == WM_KILLFOCUS) {
        field->focused = false;
    }
    if (field->controlBehind) {
        if (message == WM_PAINT) {
            PAINTSTRUCT paint;
            HDC dc = BeginPaint(hwnd, &paint);
            DrawShownText(*field, dc);
            EndPaint(hwnd, &paint);
            return 0;
        }
        if (!NeedsNoText(message)) {
            field->controlBehind = false;
            CallWindowProcW(edit, hwnd, WM_SETTEXT, 0,
                            reinterpret_cast<LPARAM>(field->shownText.c_str()));
        }
    }
    return CallWindowProcW(edit, hwnd, message, wparam, lparam);
}

}  // namespace

void TakeReadOnlyField(int number) {
    ControlRecord* field = Control(number);
    if (field == nullptr) {
        return;
    }
    // The font is set: the formatting rectangle stays as it is now.
    SendMessageW(field->hwnd, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&field->formatRect));
    field->editProcedure = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(field->hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&FieldProcedure)));
}

std::wstring ReadOnlyFieldText(const ControlRecord& field) {
    return field.controlBehind ? field.shownText : WindowText(field.hwnd);
}

void ShowReadOnlyFieldText(ControlRecord& field, std::wstring text) {
    if (text == ReadOnlyFieldText(field)) {
        return;  // nothing to repaint
    }
    if (field.focused) {
        // Being worked with: the control itself takes the text at once.
        field.controlBehind = false;
        SetWindowTextW(field.hwnd, text.c_str());
        return;
    }
    field.shownText = std::move(text);
    field.controlBehind = true;
    if (HDC dc = GetDC(field.hwnd)) {
        DrawShownText(field, dc);
        ReleaseDC(field.hwnd, dc);
    }
}

}  // namespace diplexer
