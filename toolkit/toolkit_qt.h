// SPDX-License-Identifier: GPL-3.0-or-later
// Inside the toolkit: the Qt widgets behind the window and its controls.
// Only the toolkit's own files and the GUI tests include this header.
#pragma once

#include <QImage>
#include <QMargins>
#include <QWidget>

#include <cstddef>
#include <cstdint>
#include <optional>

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
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    QImage surface_;
};

// A canvas: its content is an off-screen RGB image of its drawable size. It
// only paints: its pointer input goes to the pointer rules (toolkit_input).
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
void PostEvent(std::int32_t code, int control, std::int32_t x, std::int32_t y);
// Forget the controls once they have been deleted, and queued events.
void ForgetControls();
// Hands the texts written into fields since Qt last ran to their widgets.
void FlushControlTexts();
void ForgetEvents();

// The one queue of input, in arrival order (toolkit_input.cpp): input that
// arrives while anything of ours waits, waits too, and is handed on one
// activity at a time.
void StartInputQueue();
void StopInputQueue();
// Hands on the next waiting input activity; false when none waits.
bool HandOnNextInput();
std::size_t WaitingInput();
void ForgetInput();

// What the window asks of the window manager that Qt's flags cannot say: to be
// moved and closed, nothing else (X11's Motif hints).
void AskForMoveAndCloseOnly(QWidget* window);
// The frame the window manager will put around `window` (not yet shown):
// nothing when the platform cannot tell before it is shown (Qt's own frame
// margins then stand), no margins when there is no window manager.
std::optional<QMargins> AskFrameExtents(QWidget* window);

}  // namespace diplexer
