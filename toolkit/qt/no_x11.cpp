// SPDX-License-Identifier: GPL-3.0-or-later
// Platforms without X11: Qt's window flags say all the window asks for, and Qt
// knows the frame before the window is shown.
#include <QScreen>

#include "toolkit/qt/toolkit_qt.h"

namespace diplexer {

const bool kX11IsDefaultPlatform = false;

std::string X11DisplayProblem() {
    return {};
}

void AskForMoveAndCloseOnly(QWidget*) {}

std::optional<QMargins> AskFrameExtents(QWidget*) {
    return std::nullopt;
}

QRect ScreenInPixels(QWidget* window) {
    const QRect screen = window->screen()->geometry();
    return QRect(screen.topLeft(), (QSizeF(screen.size()) * window->devicePixelRatioF()).toSize());
}

void MoveInPixels(QWidget*, QPoint) {}

}  // namespace diplexer
