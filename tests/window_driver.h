// SPDX-License-Identifier: GPL-3.0-or-later
// Drives the program's real main window as a user does, over whichever
// toolkit the build has: input goes in through the platform (Qt's input
// events, Windows' SendInput), texts and pixels come back from what the
// platform's controls show. The window is built in this process and its
// events are handled by the program's own loop step.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace diplexer::driver {

// Builds the main window from a zeroed state, in front, and lets it settle
// with the pointer away from every control; closes it.
void OpenWindow();
void CloseWindow();
// The window in front, with the keyboard.
void ShowInFront();

// Lets the platform deliver everything pending and hands each event to the
// dispatcher, as the event loop does, until nothing is left. True when the
// dispatcher answered that the program is to end.
bool Settle();

// The pointer at (x, y) of a control: in its drawable area for a canvas
// (inside a sunken edge), else of its rectangle.
void MovePointer(int control, int x, int y);
void ClickLeft(int control, int x, int y);
void ClickAway();
// One notch of the wheel, the pointer resting where it is.
void TurnWheel();  // on the window's own surface, away from every control

enum class Key { Tab, ShiftTab, Space, Enter };
void PressKey(Key key);
// Gives the keyboard focus to a field or the button as a click would.
void Focus(int control);
// The control with the keyboard focus, 0 for none of ours.
int FocusedControl();
// Replaces a field's text as typed (printable ASCII).
void TypeInto(int control, const std::string& text);
// Types printable ASCII into whatever has the keyboard focus.
void TypeKeys(const std::string& text);
// Another window comes to the front and takes the keyboard, then closes, and
// ours is brought to the front again.
void VisitAnotherWindow();

// The pointer's shape where it is now.
enum class Shape { Arrow, Crosshair, Other };
Shape PointerShapeShown();

// The text a control shows (UTF-8).
std::string ShownText(int control);

// How a label's text sits in it, in the font the platform gives the label:
// the font's family and size (pixels to the em), the text on one line, the
// text wrapped at blanks in the label's width, and the room inside the label.
struct LabelFit {
    std::string family;
    int pixelSize = 0;
    int lineWidth = 0;
    int lineHeight = 0;
    int wrappedWidth = 0;
    int wrappedHeight = 0;
    int insideWidth = 0;
    int insideHeight = 0;
};
LabelFit MeasureLabel(int control);

// The pixels a canvas shows in its drawable area, 0xffRRGGBB each.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> words;
    std::uint32_t At(int x, int y) const {
        return words[std::size_t(y) * std::size_t(width) + std::size_t(x)];
    }
};
Pixels ShownPixels(int control);

// Asks the window to close as the platform's close keystroke does (Alt+F4
// on Windows; Qt's close request without a window manager), and settles:
// whether the dispatcher was told to end, the window still being open.
bool CloseKeystrokeEndsTheLoop();

}  // namespace diplexer::driver
