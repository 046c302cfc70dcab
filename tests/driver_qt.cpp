// SPDX-License-Identifier: GPL-3.0-or-later
// The window driver over Qt: input as Qt's own events through QTest, texts
// read from the widgets, a canvas's pixels grabbed from what it paints.
#include <QApplication>
#include <QCursor>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QTest>
#include <QWheelEvent>

#include "app/startup.h"
#include "toolkit/qt/toolkit_qt.h"
#include "window_driver.h"

namespace diplexer::driver {

namespace {

// A point of a control: inside a canvas's sunken edge, if it has one.
QPoint PointIn(int control, int x, int y) {
    // A widget that is not a canvas gives a null cast and so no offset; on a canvas with a border
    // of 2, the point (10, 5) becomes (12, 7), so callers give coordinates inside the sunken edge
    // as ShownPixels measures them.
    const auto* canvas = dynamic_cast<ToolkitCanvas*>(ControlWidget(control));
    const int border = canvas != nullptr ? canvas->Border() : 0;
    return QPoint(x + border, y + border);
}

}  // namespace

void ShowInFront() {
    // The window is made active first, then the wait's result is ignored: a window already exposed
    // or slow to expose must not fail the caller.
    QApplication::setActiveWindow(MainWindowWidget());
    (void)QTest::qWaitForWindowExposed(MainWindowWidget());
}

bool Settle() {
    bool ended = false;
    QApplication::processEvents();
    // HandleNextEvent is called before the || so every queued event is still handled after one
    // returns zero; once any returns zero, ended stays true.
    while (QueuedEvents() > 0) {
        ended = HandleNextEvent() == 0 || ended;
    }
    // What the loop's next wait does before it blocks.
    FlushControlTexts();
    // A second pass delivers whatever events the flushed texts posted, so callers read the texts
    // and pixels after their repaint.
    QApplication::processEvents();
    return ended;
}

void MovePointer(int control, int x, int y) {
    QTest::mouseMove(ControlWidget(control), PointIn(control, x, y));
    Settle();
}

void ClickLeft(int control, int x, int y) {
    QTest::mouseClick(ControlWidget(control), Qt::LeftButton, Qt::NoModifier,
                      PointIn(control, x, y));
    Settle();
}

void ClickAway() {
    // The pointer goes to a point of the main window itself, off every control, so the plot sees
    // the pointer leave.
    QTest::mouseMove(MainWindowWidget(), QPoint(845, 5));
    Settle();
}

// As the platform delivers the wheel: to the widget under the pointer.
void TurnWheel() {
    const QPoint global = QCursor::pos();
    // With no widget under the pointer no wheel is sent at all.
    QWidget* under = QApplication::widgetAt(global);
    if (under == nullptr) {
        return;
    }
    const QPointF local = under->mapFromGlobal(QPointF(global));
    // An angle delta of -120 is one notch turned toward the user, with no pixel delta, as a plain
    // mouse wheel reports it.
    QWheelEvent wheel(local, QPointF(global), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(under, &wheel);
    Settle();
}

void PressKey(Key key) {
    // Keys go where Qt has the focus, or to the main window when nothing has it.
    QWidget* target = QApplication::focusWidget();
    if (target == nullptr) {
        target = MainWindowWidget();
    }
    switch (key) {
        case Key::Tab:
            QTest::keyClick(target, Qt::Key_Tab);
            break;
        case Key::ShiftTab:
            // Qt reports Shift+Tab as Key_Backtab with Shift held, so that is what a real keyboard
            // would deliver.
            QTest::keyClick(target, Qt::Key_Backtab, Qt::ShiftModifier);
            break;
        case Key::Space:
            QTest::keyClick(target, Qt::Key_Space);
            break;
        case Key::Enter:
            QTest::keyClick(target, Qt::Key_Return);
            break;
    }
    Settle();
}

void Focus(int control) {
    ControlWidget(control)->setFocus(Qt::OtherFocusReason);
    Settle();
}

int FocusedControl() {
    // Only control numbers 1 to 64 are searched; focus on a widget with no number there gives 0.
    for (int n = 1; n <= 64; ++n) {
        if (ControlWidget(n) != nullptr && ControlWidget(n) == QApplication::focusWidget()) {
            return n;
        }
    }
    return 0;
}

void TypeInto(int control, const std::string& text) {
    Focus(control);
    // Ctrl+A selects the old text so the typed characters replace it rather than adding to it.
    QTest::keyClick(ControlWidget(control), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(ControlWidget(control), QString::fromStdString(text));
    Settle();
}

void TypeKeys(const std::string& text) {
    QWidget* target = QApplication::focusWidget();
    QTest::keyClicks(target != nullptr ? target : MainWindowWidget(), QString::fromStdString(text));
    Settle();
}

void VisitAnotherWindow() {
    // The other window lives on the stack for this call only, so it is closed and its events
    // settled before the main window is brought back.
    QWidget other;
    other.resize(200, 100);
    other.show();
    QApplication::setActiveWindow(&other);
    (void)QTest::qWaitForWindowActive(&other);
    Settle();
    other.close();
    Settle();
    ShowInFront();
    Settle();
}

// The shape of the widget under the pointer, or of the nearest parent that
// sets one.
Shape PointerShapeShown() {
    const QWidget* under = QApplication::widgetAt(QCursor::pos());
    // Walks up to the first ancestor whose cursor was set explicitly; with none, the arrow is
    // reported.
    while (under != nullptr && !under->testAttribute(Qt::WA_SetCursor)) {
        under = under->parentWidget();
    }
    const Qt::CursorShape shape = under != nullptr ? under->cursor().shape() : Qt::ArrowCursor;
    if (shape == Qt::ArrowCursor) {
        return Shape::Arrow;
    }
    return shape == Qt::CrossCursor ? Shape::Crosshair : Shape::Other;
}

std::string ShownText(int control) {
    return diplexer::ShownText(ControlWidget(control));
}

LabelFit MeasureLabel(int control) {
    auto* label = qobject_cast<QLabel*>(ControlWidget(control));
    LabelFit fit;
    if (label == nullptr) {
        return fit;
    }
    // QFontInfo gives the font actually matched, so a missing Arial shows as the substitute
    // family.
    const QFontInfo font(label->font());
    fit.family = font.family().toStdString();
    fit.pixelSize = font.pixelSize();
    const QFontMetrics metrics(label->font());
    fit.lineWidth = metrics.horizontalAdvance(label->text());
    fit.lineHeight = metrics.height();
    // contentsRect leaves out the frame, so the widths compare against the room inside the edge.
    const QRect inside = label->contentsRect();
    fit.insideWidth = inside.width();
    fit.insideHeight = inside.height();
    const QRect wrapped = metrics.boundingRect(inside, Qt::TextWordWrap, label->text());
    fit.wrappedWidth = wrapped.width();
    fit.wrappedHeight = wrapped.height();
    return fit;
}

Pixels ShownPixels(int control) {
    QWidget* widget = ControlWidget(control);
    const auto* canvas = dynamic_cast<ToolkitCanvas*>(widget);
    const int border = canvas != nullptr ? canvas->Border() : 0;
    // The grab leaves out the border on all four sides: a 100-pixel-wide canvas with border 2
    // gives 96 columns.
    const QImage image = widget
                             ->grab(QRect(border, border, widget->width() - 2 * border,
                                          widget->height() - 2 * border))
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);
    Pixels shown;
    shown.width = image.width();
    shown.height = image.height();
    for (int y = 0; y < image.height(); ++y) {
        // Each row is copied as width words of RGB32, one 0xffRRGGBB word per pixel.
        const auto* row = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
        shown.words.insert(shown.words.end(), row, row + image.width());
    }
    return shown;
}

bool CloseKeystrokeEndsTheLoop() {
    MainWindowWidget()->close();
    // True only if closing made the loop report its end while the main window still exists and is
    // still visible.
    return Settle() && MainWindowWidget() != nullptr && MainWindowWidget()->isVisible();
}

}  // namespace diplexer::driver
