// SPDX-License-Identifier: GPL-3.0-or-later
// Inside the toolkit: the Qt widgets behind the window and its controls.
// Only the toolkit's own files and the GUI tests include this header.
#pragma once

#include <QFont>
#include <QImage>
#include <QMargins>
#include <QWidget>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "toolkit/event_queue.h"
#include "toolkit/toolkit.h"

namespace diplexer {

// The main window: a fixed-size top-level widget whose own surface is an
// off-screen image in the face colour, so that what is drawn on it survives
// every repaint.
class ToolkitWindow final : public QWidget {
  public:
    ToolkitWindow(int width, int height);
    QImage& Surface() { return surface_; }

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    QImage surface_;
};

// A canvas: its content is an off-screen RGB image of its drawable size. It
// only paints: its pointer input goes to the pointer rules (input.cpp).
class ToolkitCanvas final : public QWidget {
  public:
    ToolkitCanvas(bool sunken, QWidget* parent);
    QImage& Image() { return image_; }
    int Border() const { return border_; }

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    int border_;
    QImage image_;
};

// The widget of a control (numbered 1 to kMaxControls - 1), the main window,
// and their event queue.
constexpr int kMaxControls = 64;
QWidget* ControlWidget(int control);
ToolkitWindow* MainWindowWidget();
// Forget the controls once they have been deleted, and queued events.
void ForgetControls();
// The text a field, label or button shows now (UTF-8), before any text
// written since Qt last ran has reached it; empty for other widgets.
std::string ShownText(QWidget* widget);
// Hands the texts written into fields since Qt last ran to their widgets.
void FlushControlTexts();
void ForgetEvents();

// The one queue of input, in arrival order (input.cpp): input that
// arrives while anything of ours waits, waits too, and is handed on one
// activity at a time.
void StartInputQueue();
void StopInputQueue();
// Hands on the next waiting input activity; false when none waits.
bool HandOnNextInput();
std::size_t WaitingInput();
void ForgetInput();

// Whether the platform Qt would start can open a window, asked before Qt is
// started: nothing, or one line (without the program's name) saying what is
// missing. Where Qt chooses, only its usual choice is looked at.
std::string MissingPlatform();
// While Qt starts its platform, its messages are held back; a fatal one (the
// platform could not be started after all) ends the process with one line
// on stderr and exit status 1 instead of an abort. Released once the
// application object exists, they are printed as they came; unless the
// platform has no screen, which the answer then tells in one line.
void HoldPlatformMessages();
std::string ReleasePlatformMessages();
// X11: nothing when the display that DISPLAY names takes a connection,
// otherwise what is wrong. Whether X11 is Qt's usual platform here.
std::string X11DisplayProblem();
extern const bool kX11IsDefaultPlatform;

// The controls' font, Liberation Sans (Arial's metrics) at 11 pixels, which
// the fixed layout was made for; and, for the face `font` actually gets,
// nothing when it is that one, otherwise one line (without the program's
// name) saying which face it is.
void UseLayoutFont();
std::string LayoutFontProblem(const QFont& font);

// What the window asks of the window manager that Qt's flags cannot say: to be
// moved and closed, nothing else (X11's Motif hints).
void AskForMoveAndCloseOnly(QWidget* window);
// The frame the window manager will put around `window` (not yet shown), in
// the screen's pixels: nothing when the platform cannot tell before it is
// shown (Qt's own frame margins then stand), no margins when there is no
// window manager.
std::optional<QMargins> AskFrameExtents(QWidget* window);
// The window's screen in the screen's own pixels, and a move of the shown
// window to a place given in them. Qt's units are these pixels divided by the
// scale factor, and cannot name every one.
QRect ScreenInPixels(QWidget* window);
void MoveInPixels(QWidget* window, QPoint topLeft);

}  // namespace diplexer
