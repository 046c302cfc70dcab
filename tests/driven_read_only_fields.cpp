// SPDX-License-Identifier: GPL-3.0-or-later
// The read-only fields over the Windows toolkit, which show a new readout by
// drawing it themselves and give it to their edit control only when
// something needs the control: what the field shows must be what the control
// shows once it has the text, and whatever reaches the control (a click, the
// keyboard, a question about its text) must find the newest text there.
#include <gtest/gtest.h>

#include "toolkit/win32/toolkit_win32.h"

#include <string>
#include <vector>

#include "app/control_numbers.h"
#include "app/number_text.h"
#include "display/plot_scale.h"
#include "window_driver.h"

using namespace diplexer;
namespace drive = diplexer::driver;

namespace {

// Two plot columns whose readouts differ in every field and in length: about
// 10 MHz, then about 3 MHz.
constexpr int kLongColumn = 200;
constexpr int kShortColumn = 60;
constexpr int kRow = 100;

std::string FiText(int column) {
    return FormatFixed(ColumnFrequency(column), 2) + "  Мгц    ";
}

HWND FieldWindow(int control) {
    return GetDlgItem(MainWindowHandle(), kControlIdBase + control);
}

// The field's pixels once its edit control has been given its text (asking
// for the text is enough) and has painted itself whole.
drive::Pixels PaintedByTheControl(int control) {
    EXPECT_FALSE(drive::ShownText(control).empty());
    RedrawWindow(FieldWindow(control), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    return drive::ShownPixels(control);
}

void SendKeys(std::initializer_list<std::pair<WORD, bool>> keys) {
    std::vector<INPUT> inputs;
    for (const auto& [key, up] : keys) {
        INPUT input{};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = key;
        input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
        inputs.push_back(input);
    }
    SendInput(UINT(inputs.size()), inputs.data(), sizeof(INPUT));
    drive::Settle();
}

std::wstring Clipboard() {
    std::wstring text;
    if (OpenClipboard(MainWindowHandle())) {
        if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
            if (const auto* chars = static_cast<const wchar_t*>(GlobalLock(data))) {
                text = chars;
                GlobalUnlock(data);
            }
        }
        CloseClipboard();
    }
    return text;
}

class ReadOnlyFields : public ::testing::Test {
  protected:
    void SetUp() override {
        drive::OpenWindow();
        drive::ClickLeft(CalculateButton, 65, 20);
        drive::ClickAway();
    }
    void TearDown() override { drive::CloseWindow(); }
};

TEST_F(ReadOnlyFields, AReadoutShowsAsTheEditControlPaintsIt) {
    for (int control : {KOutput, SwrOutput, FiOutput}) {
        const drive::Pixels before = drive::ShownPixels(control);
        drive::MovePointer(ResponsePlot, kLongColumn, kRow);
        const drive::Pixels drawn = drive::ShownPixels(control);
        EXPECT_NE(drawn.words, before.words) << control << ": the readout is not shown";
        EXPECT_EQ(drawn.words, PaintedByTheControl(control).words) << control;
        drive::MovePointer(ResponsePlot, kShortColumn, kRow);
        const drive::Pixels redrawn = drive::ShownPixels(control);
        EXPECT_NE(redrawn.words, drawn.words) << control;
        EXPECT_EQ(redrawn.words, PaintedByTheControl(control).words) << control;
        drive::ClickAway();
    }
}

TEST_F(ReadOnlyFields, TheControlHasTheNewestTextWhenAsked) {
    drive::MovePointer(ResponsePlot, kLongColumn, kRow);
    drive::MovePointer(ResponsePlot, kShortColumn, kRow);
    EXPECT_EQ(drive::ShownText(FiOutput), FiText(kShortColumn));
    EXPECT_EQ(Utf8(WindowText(FieldWindow(FiOutput))), FiText(kShortColumn));
}

// A click puts the caret between the characters under the pointer, in the
// newest text; Shift+End selects from there to its end, Ctrl+C copies that.
// The newest is the readout of the plot's leaving, at the first place of the
// pointer outside it: on the field, where the click goes.
TEST_F(ReadOnlyFields, AClickAndTheKeyboardSelectAndCopyTheNewestText) {
    drive::MovePointer(ResponsePlot, kLongColumn, kRow);
    drive::MovePointer(ResponsePlot, kShortColumn, kRow);
    constexpr int kClickX = 30;  // in "38.90  Мгц", past the digits
    POINT left{kClickX, 5};
    MapWindowPoints(FieldWindow(FiOutput), FieldWindow(ResponsePlot), &left, 1);
    drive::ClickLeft(FiOutput, kClickX, 5);
    ASSERT_EQ(drive::FocusedControl(), FiOutput);
    SendKeys({{VK_SHIFT, false}, {VK_END, false}, {VK_END, true}, {VK_SHIFT, true}});
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(FieldWindow(FiOutput), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    const std::wstring newest = Wide(FiText(left.x));
    const auto under = DWORD(
        LOWORD(SendMessageW(FieldWindow(FiOutput), EM_CHARFROMPOS, 0, MAKELPARAM(kClickX, 5))));
    EXPECT_GT(under, 0u);
    EXPECT_EQ(start, under);
    EXPECT_EQ(end, DWORD(newest.size()));
    SendKeys({{VK_CONTROL, false}, {'C', false}, {'C', true}, {VK_CONTROL, true}});
    EXPECT_EQ(Utf8(Clipboard()), Utf8(newest.substr(under)));
}

// While a field has the focus its control takes each readout at once: the
// caret stays in the text it shows.
TEST_F(ReadOnlyFields, AFocusedFieldTakesTheReadoutsItself) {
    drive::Focus(FiOutput);
    drive::MovePointer(ResponsePlot, kLongColumn, kRow);
    drive::MovePointer(ResponsePlot, kShortColumn, kRow);
    ASSERT_EQ(drive::FocusedControl(), FiOutput);
    SendKeys({{VK_END, false}, {VK_END, true}});
    DWORD end = 0;
    SendMessageW(FieldWindow(FiOutput), EM_GETSEL, 0, reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(end, DWORD(Wide(FiText(kShortColumn)).size()));
}

}  // namespace
