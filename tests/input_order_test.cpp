// SPDX-License-Identifier: GPL-3.0-or-later
// Input in one order: each burst handed to Qt's window at once, as the window
// system hands Qt a batch, and only then the program's loop run.
#include <QWindow>

#include <vector>

#include "gui_fixture.h"
#include "input_bursts.h"

using namespace diplexer;
using namespace diplexer::bursts;

namespace diplexer::bursts {
std::ostream& operator<<(std::ostream& out, const Event& e) {
    return out << "{" << e.control << ", " << e.x << "}";
}
}  // namespace diplexer::bursts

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

}  // namespace
