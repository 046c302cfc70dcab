// SPDX-License-Identifier: GPL-3.0-or-later
// Input in one order: each burst handed to Qt's window at once, as the window
// system hands Qt a batch, and only then the program's loop run.
#include <QDropEvent>
#include <QMimeData>
#include <QWindow>

#include <vector>

#include "gui_fixture.h"
#include "input_bursts.h"

using namespace diplexer;
using namespace diplexer::bursts;

namespace {

class InputOrder : public WindowTest {
  protected:
    void Prepare(const Burst& burst) {
        if (burst.pressFirst) {
            Press();
        }
        for (const auto& [control, text] : burst.typed) {
            Type(control, text);
        }
        Widget(burst.focus)->setFocus(Qt::OtherFocusReason);
        QTest::mouseMove(window, QPoint(0, 0));  // so that resting is a move
        QTest::mouseMove(window, burst.rest);
        Deliver();
        pointer = burst.rest;
    }

    // The burst as the platform hands it to Qt, each activity straight
    // after the last, none of it to the program's loop yet.
    void Give(const Burst& burst) {
        QWindow* handle = window->windowHandle();
        for (const Step& step : burst.steps) {
            switch (step.what) {
                case Do::Move:
                    pointer = step.at;
                    QTest::mouseMove(handle, pointer);
                    break;
                case Do::Press:
                    QTest::mousePress(handle, Qt::LeftButton, {}, pointer);
                    break;
                case Do::Release:
                    QTest::mouseRelease(handle, Qt::LeftButton, {}, pointer);
                    break;
                case Do::Key: {
                    Qt::KeyboardModifiers modifiers;
                    modifiers.setFlag(Qt::ShiftModifier, (step.modifiers & kShift) != 0);
                    modifiers.setFlag(Qt::ControlModifier, (step.modifiers & kControl) != 0);
                    if (step.key == '\t') {
                        QTest::keyClick(handle, Qt::Key_Tab, modifiers);
                    } else {
                        QTest::keyClick(handle, step.key, modifiers);
                    }
                    break;
                }
            }
        }
    }

    // The program's loop over the burst: every event handled, in order, and
    // the events of ours noted.
    static std::vector<Event> Run() {
        QApplication::processEvents();
        std::vector<Event> seen;
        while (QueuedEvents() > 0) {
            HandleNextEvent();
            if (state.lastEvent == EventControl) {
                seen.push_back(Event{EventControlNumber(), EventPointerX()});
            }
        }
        return seen;
    }

    QPoint pointer;
};

TEST_F(InputOrder, BurstsPostedAtOnce) {
    for (const Burst& burst : All()) {
        SCOPED_TRACE(burst.name);
        TearDown();
        SetUp();
        Prepare(burst);
        Give(burst);
        EXPECT_EQ(Run(), burst.events);
        for (const auto& [control, text] : burst.texts) {
            EXPECT_EQ(Text(control), text) << "control " << control;
        }
    }
}

// A drop onto a field while a press waits: the press reads the field as it
// was, and the dropped text lands after it, where it was dropped.
TEST_F(InputOrder, ADropWaitsBehindAPress) {
    Type(FreqInput, "1");
    QWidget* field = Widget(FreqInput);
    QTest::mouseClick(Widget(CalculateButton), Qt::LeftButton);
    ASSERT_GT(QueuedEvents(), 0u);
    QMimeData data;
    data.setText(QStringLiteral("0"));
    const QPointF end(field->geometry().topRight() + QPoint(-2, 8));  // right of the text
    QDragEnterEvent enter(end.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window->windowHandle(), &enter);
    QDropEvent drop(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window->windowHandle(), &drop);
    EXPECT_EQ(Text(FreqInput), "1");
    EXPECT_EQ(WaitingInput(), 1u);  // the drop, with its own copy of the text
    HandleNextEvent();              // the press, at F = 1
    EXPECT_EQ(Text(L1Output), "1.990 мкгн");
    Deliver();
    EXPECT_EQ(Text(FreqInput), "10");
    Press();
    EXPECT_EQ(Text(L1Output), "0.199 мкгн");
}

}  // namespace
