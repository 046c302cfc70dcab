// SPDX-License-Identifier: GPL-3.0-or-later
// One ordered stream of input. Every input activity for the main window (keys,
// input-method text, pointer moves, presses, releases, double clicks, the
// wheel, crossings, drops) is taken before any widget sees it. When nothing of
// ours waits, it is handed on at once; otherwise a copy waits, with the
// pointer's position at the moment it arrived, and WaitForEvent hands the
// waiting input on one at a time, each only once every event of ours that
// the input before it gave has been taken. A key so reaches the widget that
// has the focus at its turn; a pointer activity goes by its recorded
// position to the canvases' pointer rules and, through the window, to the
// widget under it or the widget that holds a press.
#include <QApplication>
#include <QCursor>
#include <QDropEvent>
#include <QEnterEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QWheelEvent>
#include <QWindow>

#include <array>
#include <cmath>
#include <deque>
#include <memory>
#include <optional>

#include "toolkit/pointer_rules.h"
#include "toolkit/qt/toolkit_qt.h"

namespace diplexer {

namespace {

enum class InputKind { None, Pointer, Key, InputMethod, Crossing, Drag, Drop };

InputKind KindOf(QEvent::Type type) {
    switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
            return InputKind::Pointer;
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            return InputKind::Key;
        case QEvent::InputMethod:
            return InputKind::InputMethod;
        case QEvent::Enter:
        case QEvent::Leave:
            return InputKind::Crossing;
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::DragLeave:
            return InputKind::Drag;
        case QEvent::Drop:
            return InputKind::Drop;
        default:
            return InputKind::None;
    }
}

// Pointer positions are whole pixels, at most 32 bits as a window system
// reports them; a fractional one is taken at its pixel.
std::int64_t Pixel(qreal v) {
    const qreal whole = std::floor(v);
    if (!(whole > -2147483648.0)) {
        return INT32_MIN;
    }
    if (!(whole < 2147483647.0)) {
        return INT32_MAX;
    }
    return std::int64_t(whole);
}

// One input activity: the event, or a copy of it while it waits; the window
// or the widget it was sent to; where the pointer was, in the window's
// coordinates; and for a waiting drop, its data.
struct Input {
    QPointer<QObject> receiver;
    QEvent* event = nullptr;
    std::unique_ptr<QEvent> copy;
    std::int64_t x = 0;
    std::int64_t y = 0;
    std::unique_ptr<QMimeData> dropped;
    bool madeDoubleClick = false;  // a press that Qt gives again as a double click
};

std::deque<Input> waiting;
int delivering = 0;  // input is being handed on: what Qt makes of it passes
std::array<PointerTracker, kMaxControls> trackers{};

QWindow* MainWindowHandle() {
    QWidget* window = MainWindowWidget();
    return window != nullptr ? window->windowHandle() : nullptr;
}

// The pointer activity an event is, for the pointer rules, if it is one.
std::optional<RawPointerInput> PointerInput(const Input& input) {
    const auto at = [&](PointerActivity activity, std::uint32_t button, std::uint32_t held) {
        return RawPointerInput{activity, input.x, input.y, button, held};
    };
    const QEvent* event = input.event;
    switch (event->type()) {
        case QEvent::MouseMove:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick: {
            const auto* mouse = static_cast<const QMouseEvent*>(event);
            const auto held = std::uint32_t(mouse->buttons().toInt());
            const auto button = std::uint32_t(mouse->button());
            if (event->type() == QEvent::MouseMove) {
                return at(PointerActivity::Move, 0, held);
            }
            if (event->type() == QEvent::MouseButtonRelease) {
                return at(PointerActivity::Release, button, held);
            }
            if (event->type() == QEvent::MouseButtonDblClick) {
                return at(PointerActivity::DoubleClick, button, held);
            }
            // A press from which Qt made a double click comes again as that.
            if (input.madeDoubleClick) {
                return std::nullopt;
            }
            return at(PointerActivity::Press, button, held);
        }
        case QEvent::Wheel:
            return at(PointerActivity::Wheel, 0,
                      std::uint32_t(static_cast<const QWheelEvent*>(event)->buttons().toInt()));
        case QEvent::Leave:
            return at(PointerActivity::LeaveWindow, 0, 0);
        default:
            return std::nullopt;
    }
}

// Feeds the pointer rules of each canvas, or of `only`, and queues the
// events they give.
void FeedCanvases(const RawPointerInput& raw, const QWidget* only) {
    QWidget* window = MainWindowWidget();
    for (int n = 1; n < kMaxControls; ++n) {
        auto* canvas = dynamic_cast<ToolkitCanvas*>(ControlWidget(n));
        if (canvas == nullptr || (only != nullptr && canvas != only)) {
            continue;
        }
        const QPoint corner = canvas->mapTo(window, QPoint(canvas->Border(), canvas->Border()));
        const PlotArea area{corner.x(), corner.y(), canvas->Image().width(),
                            canvas->Image().height()};
        const PlotEvents events = FeedPointer(trackers[std::size_t(n)], area, raw);
        for (int i = 0; i < events.count; ++i) {
            PostEvent(EventControl, n, events.x, events.y);
        }
    }
}

// A waiting drop, handed to the widget under where it was dropped.
void HandOnDrop(const Input& input) {
    QWidget* window = MainWindowWidget();
    QWidget* target = window->childAt(QPoint(int(input.x), int(input.y)));
    if (target == nullptr || !target->acceptDrops()) {
        return;
    }
    const auto* drop = static_cast<const QDropEvent*>(input.event);
    const QPointF at = QPointF(target->mapFrom(window, QPoint(int(input.x), int(input.y))));
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, input.dropped.get(), drop->buttons(),
                          drop->modifiers());
    QApplication::sendEvent(target, &enter);
    if (enter.isAccepted()) {
        QDropEvent now(at, Qt::CopyAction, input.dropped.get(), drop->buttons(), drop->modifiers());
        QApplication::sendEvent(target, &now);
    }
}

// Hands one input activity on: to the pointer rules, then to Qt.
void HandOn(Input& input) {
    QWindow* handle = MainWindowHandle();
    QObject* receiver = input.receiver;
    if (receiver == nullptr || handle == nullptr) {
        return;
    }
    const bool toWindow = receiver == handle;
    if (const std::optional<RawPointerInput> raw = PointerInput(input)) {
        FeedCanvases(*raw, toWindow ? nullptr : static_cast<QWidget*>(receiver));
    }
    if (input.madeDoubleClick && input.copy != nullptr) {
        // Qt's widgets take the double click that follows instead; a copy
        // would no longer say so.
        return;
    }
    ++delivering;
    if (input.dropped != nullptr) {
        HandOnDrop(input);
    } else if (toWindow) {
        // As the window system delivers it: the window finds the widget.
        static_cast<QObject*>(handle)->event(input.event);
    } else if (input.event->type() == QEvent::InputMethod) {
        if (QWidget* focus = QApplication::focusWidget()) {
            QApplication::sendEvent(focus, input.event);
        }
    } else {
        QApplication::sendEvent(receiver, input.event);
    }
    --delivering;
}

// Where the pointer was when `event` arrived for `receiver`, in the window's
// coordinates. Qt tells no position for leaving a window: the pointer's
// position as it arrives is the nearest to the moment.
void Record(Input& input, QObject* receiver, const QEvent* event) {
    QWidget* window = MainWindowWidget();
    QPointF position;
    QPoint offset;
    if (const auto* pointer = dynamic_cast<const QSinglePointEvent*>(event)) {
        position = pointer->position();
    } else if (const auto* drop = dynamic_cast<const QDropEvent*>(event)) {
        position = drop->position();
    } else if (event->type() == QEvent::Leave) {
        position = QPointF(window->mapFromGlobal(QCursor::pos()));
    }
    if (receiver->isWidgetType()) {
        offset = static_cast<QWidget*>(receiver)->mapTo(window, QPoint(0, 0));
    }
    input.x = Pixel(position.x()) + offset.x();
    input.y = Pixel(position.y()) + offset.y();
}

// A copy of a waiting event. A mouse event is made afresh from its values:
// a clone would share its point with the pointing device, which the input
// arriving after it changes.
std::unique_ptr<QEvent> Copy(const QEvent* event) {
    if (const auto* mouse = dynamic_cast<const QMouseEvent*>(event)) {
        auto copy = std::make_unique<QMouseEvent>(
            mouse->type(), mouse->position(), mouse->scenePosition(), mouse->globalPosition(),
            mouse->button(), mouse->buttons(), mouse->modifiers(), mouse->pointingDevice());
        copy->setTimestamp(mouse->timestamp());
        return copy;
    }
    return std::unique_ptr<QEvent>(event->clone());
}

class InputQueue final : public QObject {
  protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        const InputKind kind = KindOf(event->type());
        if (kind == InputKind::None || delivering > 0 || !IsOurs(receiver, kind)) {
            return false;
        }
        Input input;
        input.receiver = receiver;
        if (const auto* mouse = dynamic_cast<const QMouseEvent*>(event)) {
            input.madeDoubleClick = event->type() == QEvent::MouseButtonPress &&
                                    mouse->flags().testFlag(Qt::MouseEventCreatedDoubleClick);
        }
        Record(input, receiver, event);
        if (QueuedEvents() == 0) {
            input.event = event;
            if (receiver->isWidgetType()) {
                // Sent straight to a widget: Qt goes on delivering it.
                if (const std::optional<RawPointerInput> raw = PointerInput(input)) {
                    FeedCanvases(*raw, static_cast<QWidget*>(receiver));
                }
                return false;
            }
            HandOn(input);
            return true;
        }
        if (kind == InputKind::Drag) {
            // No drop is offered to a field while input waits before it.
            if (event->type() != QEvent::DragLeave) {
                event->ignore();
            }
            return event->type() != QEvent::DragLeave;
        }
        if (kind == InputKind::Drop) {
            auto* drop = static_cast<QDropEvent*>(event);
            input.dropped = std::make_unique<QMimeData>();
            for (const QString& format : drop->mimeData()->formats()) {
                input.dropped->setData(format, drop->mimeData()->data(format));
            }
            drop->setDropAction(Qt::CopyAction);
            drop->accept();
        }
        input.copy = Copy(event);
        input.event = input.copy.get();
        waiting.push_back(std::move(input));
        event->accept();
        return true;
    }

  private:
    // Input for the main window as the window system sends it, or sent
    // straight to one of its widgets; Qt's own crossing of widgets is not.
    static bool IsOurs(QObject* receiver, InputKind kind) {
        if (receiver->isWindowType()) {
            return receiver == MainWindowHandle();
        }
        if (!receiver->isWidgetType() || kind == InputKind::Crossing) {
            return false;
        }
        const QWidget* window = MainWindowWidget();
        return window != nullptr && static_cast<QWidget*>(receiver)->window() == window;
    }
};

InputQueue* inputQueue = nullptr;

}  // namespace

void StartInputQueue() {
    if (inputQueue == nullptr) {
        inputQueue = new InputQueue;
        QApplication::instance()->installEventFilter(inputQueue);
    }
}

void StopInputQueue() {
    ForgetInput();
    delete inputQueue;
    inputQueue = nullptr;
}

bool HandOnNextInput() {
    if (waiting.empty()) {
        return false;
    }
    Input input = std::move(waiting.front());
    waiting.pop_front();
    HandOn(input);
    return true;
}

std::size_t WaitingInput() {
    return waiting.size();
}

void ForgetInput() {
    waiting.clear();
    trackers.fill(PointerTracker{});
}

}  // namespace diplexer
