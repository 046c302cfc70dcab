// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/qt/toolkit_qt.h"

namespace diplexer {

namespace {

// Gives the program direct pixels of the main window's surface or of a canvas control's image, and
// repaints that widget once drawing ends. BeginDrawing returns a null, zero-sized image for an
// unknown target, for a control that is no canvas, or for a null image.
QImage* TargetImage(int target) {
    if (target == kWindowSurface) {
        return MainWindowWidget() != nullptr ? &MainWindowWidget()->Surface() : nullptr;
    }
    auto* canvas = dynamic_cast<ToolkitCanvas*>(ControlWidget(target));
    return canvas != nullptr ? &canvas->Image() : nullptr;
}

}  // namespace

PixelImage BeginDrawing(int target) {
    QImage* image = TargetImage(target);
    if (image == nullptr || image->isNull()) {
        return PixelImage{nullptr, 0, 0, 0};
    }
    // RGB32 rows are whole 32-bit words: 0xffRRGGBB each.
    return PixelImage{reinterpret_cast<std::uint32_t*>(image->bits()), image->width(),
                      image->height(), image->bytesPerLine() / 4};
}

void EndDrawing(int target) {
    QWidget* widget = target == kWindowSurface ? static_cast<QWidget*>(MainWindowWidget())
                                               : ControlWidget(target);
    if (widget != nullptr && widget->isVisible()) {
        // repaint paints at once, not later from Qt's queue.
        widget->repaint();
    }
}

}  // namespace diplexer
