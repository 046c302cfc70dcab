// SPDX-License-Identifier: GPL-3.0-or-later
// The plot's pointer events as a real X server delivers them, driven with
// XTest like a user's mouse: double clicks, the edge, leaving across it. Runs
// on Qt's xcb platform only (the Xvfb runs start it); elsewhere it skips.
#include <QGuiApplication>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

#include "gui_fixture.h"
#include "input_bursts.h"

// Xlib last: its macros would clash with Qt's names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

using namespace diplexer;
using namespace diplexer::bursts;

namespace {

struct Seen {
    int control;
    int x;
    int y;
    bool operator==(const Seen&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Seen& s) {
    return out << "{" << s.control << ", " << s.x << ", " << s.y << "}";
}

class RealDisplay : public WindowTest {
  protected:
    void SetUp() override {
        if (QGuiApplication::platformName() != "xcb") {
            GTEST_SKIP() << "needs a real X server (QT_QPA_PLATFORM=xcb)";
        }
        WindowTest::SetUp();
        // The window manager gives the new window the focus: wait for it, so
        // that the first click is the window's and not the manager's.
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        Settle(300);
        user = XOpenDisplay(nullptr);
        ASSERT_NE(user, nullptr);
        plot = Widget(ResponsePlot);
        MoveTo(QPoint(700, 500), window);  // resting away from the plot
        Take();
    }

    void TearDown() override {
        if (user != nullptr) {
            XCloseDisplay(user);
        }
        if (QGuiApplication::platformName() == "xcb") {
            WindowTest::TearDown();
        }
    }

    // The pointer to `point` of `widget`, as the mouse moves it.
    void MoveTo(QPoint point, QWidget* widget) {
        const QPoint global = widget->mapToGlobal(point);
        XTestFakeMotionEvent(user, -1, global.x(), global.y(), 0);
        XSync(user, False);
    }

    // A point of the drawable area.
    void MoveInto(int x, int y) { MoveTo(Inside(x, y), plot); }

    // A button goes down or up, and stays so a moment, as a finger holds it:
    // the window manager sees each press before the next change.
    void Button(unsigned int button, bool down) {
        XTestFakeButtonEvent(user, button, down ? True : False, 0);
        XSync(user, False);
        Settle(40);
    }

    // Lets Qt handle what the server has sent for `ms` milliseconds.
    static void Settle(int ms) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (std::chrono::steady_clock::now() < until) {
            QApplication::processEvents(QEventLoop::AllEvents, 5);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    // Lets the server's events arrive, `expected` of ours at least (or 5 s,
    // on a loaded machine), and a moment more for any beyond them; then takes
    // every queued event of ours.
    static std::vector<Seen> Take(std::size_t expected = 0) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (QueuedEvents() < expected && std::chrono::steady_clock::now() < until) {
            Settle(10);
        }
        Settle(300);
        std::vector<Seen> seen;
        while (QueuedEvents() > 0) {
            if (WaitForEvent() == EventControl) {
                seen.push_back(Seen{EventControlNumber(), EventPointerX(), EventPointerY()});
            }
        }
        return seen;
    }

    Display* user = nullptr;
    QWidget* plot = nullptr;
};

TEST_F(RealDisplay, DoubleClicksGiveEveryPressAndClick) {
    MoveInto(10, 20);
    // A first click, which also gives the window the focus.
    Button(1, true);
    Button(1, false);
    Take();
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    const struct {
        const char* name;
        unsigned int button;
        std::size_t events;
    } doubleClicks[] = {{"left", 1, 7}, {"right", 3, 7}, {"middle", 2, 4}};
    for (const auto& d : doubleClicks) {
        SCOPED_TRACE(d.name);
        for (int click = 0; click < 2; ++click) {
            Button(d.button, true);
            Button(d.button, false);
        }
        const std::vector<Seen> seen = Take(d.events);
        EXPECT_EQ(seen, std::vector<Seen>(d.events, Seen{ResponsePlot, 10, 20}));
        std::printf("%s double click: %zu events\n", d.name, seen.size());
        std::this_thread::sleep_for(std::chrono::milliseconds(600));  // not a triple click
    }
}

TEST_F(RealDisplay, TheEdgeGivesNothingAndLeavingAcrossItOneReadout) {
    // Along the edge's columns and rows: nothing.
    for (QPoint p :
         {QPoint(1, 100), QPoint(658, 100), QPoint(659, 200), QPoint(300, 1), QPoint(300, 338)}) {
        MoveTo(p, plot);
    }
    EXPECT_EQ(Take(), std::vector<Seen>{});
    // In, then out across the right edge a pixel at a time.
    MoveInto(650, 100);
    EXPECT_EQ(Take(2), std::vector<Seen>(2, Seen{ResponsePlot, 650, 100}));
    for (int x = 651; x <= 700; ++x) {
        MoveInto(x, 100);
        Settle(15);
    }
    std::vector<Seen> expected;
    for (int x = 651; x <= 656; ++x) {
        expected.push_back(Seen{ResponsePlot, x, 100});  // the last, on the edge, is the leave
    }
    EXPECT_EQ(Take(expected.size()), expected);
    // In, then out in one sweep, faster than Qt takes the moves: one readout
    // outside, at 32.80 MHz or more.
    MoveInto(600, 100);
    Take();
    for (int x = 601; x <= 720; x += 7) {
        MoveInto(x, 100);
    }
    std::vector<Seen> sweep;
    for (int wait = 0; wait < 10 && (sweep.empty() || sweep.back().x < 656); ++wait) {
        const std::vector<Seen> more = Take(1);
        sweep.insert(sweep.end(), more.begin(), more.end());
    }
    ASSERT_FALSE(sweep.empty());
    EXPECT_GE(sweep.back().x, 656);
    sweep.pop_back();
    for (const Seen& s : sweep) {
        EXPECT_LT(s.x, 656) << "a second readout outside the area";
    }
}

// The bursts of a fast hand, as XTest gives them: every step straight after
// the last, with no pause, and only then the program's loop run.
class RealBursts : public RealDisplay {
  protected:
    void Key(KeySym symbol, bool down) {
        XTestFakeKeyEvent(user, XKeysymToKeycode(user, symbol), down ? True : False, 0);
    }

    // Whether a window manager runs (it names itself on the root window).
    bool WindowManagerRuns() {
        const Atom check = XInternAtom(user, "_NET_SUPPORTING_WM_CHECK", True);
        if (check == None) {
            return false;
        }
        Atom type = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        const bool found =
            XGetWindowProperty(user, DefaultRootWindow(user), check, 0, 1, False, XA_WINDOW, &type,
                               &format, &count, &after, &data) == Success &&
            count == 1;
        if (data != nullptr) {
            XFree(data);
        }
        return found;
    }

    // The burst at full speed. A window manager (openbox) takes each button
    // press first and lets it through only once it has seen it; until then
    // the X server holds the pointer's activity back (merging its moves) but
    // not the keys, which overtake it. Under a window manager each button
    // change is therefore held, as a finger holds it, until Qt has it.
    void HoldButton(bool down) {
        XTestFakeButtonEvent(user, 1, down ? True : False, 0);
        XSync(user, False);
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (QGuiApplication::mouseButtons().testFlag(Qt::LeftButton) != down &&
               std::chrono::steady_clock::now() < until) {
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        }
    }

    void Give(const Burst& burst) {
        const bool hold = WindowManagerRuns();
        for (const Step& step : burst.steps) {
            if (hold && (step.what == Do::Press || step.what == Do::Release)) {
                HoldButton(step.what == Do::Press);
                continue;
            }
            switch (step.what) {
                case Do::Move: {
                    const QPoint global = window->mapToGlobal(step.at);
                    XTestFakeMotionEvent(user, -1, global.x(), global.y(), 0);
                    break;
                }
                case Do::Press:
                case Do::Release:
                    XTestFakeButtonEvent(user, 1, step.what == Do::Press ? True : False, 0);
                    break;
                case Do::Key: {
                    const KeySym symbol = step.key == '\t'  ? XK_Tab
                                          : step.key == ' ' ? XK_space
                                                            : KeySym(step.key);
                    if ((step.modifiers & kShift) != 0)
                        Key(XK_Shift_L, true);
                    if ((step.modifiers & kControl) != 0)
                        Key(XK_Control_L, true);
                    Key(symbol, true);
                    Key(symbol, false);
                    if ((step.modifiers & kControl) != 0)
                        Key(XK_Control_L, false);
                    if ((step.modifiers & kShift) != 0)
                        Key(XK_Shift_L, false);
                    break;
                }
            }
        }
        XSync(user, False);
    }

    // The program's loop until the expected events have come (or 5 s have
    // passed) and a moment more has brought nothing.
    std::vector<Event> Run(std::size_t expected) {
        std::vector<Event> seen;
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        auto quiet = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
        while (std::chrono::steady_clock::now() < until &&
               (seen.size() < expected || std::chrono::steady_clock::now() < quiet)) {
            QApplication::processEvents(QEventLoop::AllEvents, 5);
            while (QueuedEvents() > 0) {
                HandleNextEvent();
                if (state.lastEvent == EventControl) {
                    seen.push_back(Event{EventControlNumber(), EventPointerX()});
                    quiet = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return seen;
    }
};

TEST_F(RealBursts, BurstsAtFullSpeed) {
    int runs = 1;
    if (const char* text = std::getenv("DIPLEXER_BURST_RUNS")) {
        runs = std::max(1, std::atoi(text));
    }
    for (const Burst& burst : All()) {
        int passed = 0;
        for (int run = 0; run < runs; ++run) {
            SCOPED_TRACE(burst.name);
            if (burst.pressFirst) {
                Press();
            }
            for (const auto& [control, text] : burst.typed) {
                Type(control, text);
            }
            Widget(burst.focus)->setFocus(Qt::OtherFocusReason);
            MoveTo(QPoint(1, 1), window);
            MoveTo(burst.rest, window);
            Run(0);  // the readouts of resting there
            Give(burst);
            const std::vector<Event> seen = Run(burst.events.size());
            EXPECT_EQ(seen, burst.events);
            bool texts = true;
            for (const auto& [control, text] : burst.texts) {
                EXPECT_EQ(Text(control), text) << "control " << control;
                texts = texts && Text(control) == text;
            }
            passed += seen == burst.events && texts ? 1 : 0;
            // Each run from the same start: the inputs as they were built.
            TearDown();
            user = nullptr;
            SetUp();
        }
        std::printf("burst \"%s\": %d of %d runs as expected\n", burst.name, passed, runs);
    }
}

}  // namespace

namespace {

// Two hundred characters typed at full XTest speed into a field while the
// pointer storms over the plot, five moves after each key: the field reads
// back every character once, in order, and every move gives its one readout.
TEST_F(RealBursts, TypingThroughAPointerStorm) {
    Press();
    auto* field = qobject_cast<QLineEdit*>(Widget(FreqInput));
    field->clear();
    field->setFocus(Qt::OtherFocusReason);
    MoveTo(Inside(10, 10), plot);
    Run(0);
    const char kAlphabet[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::string text;
    unsigned seed = 12345;
    for (int i = 0; i < 200; ++i) {
        seed = seed * 1103515245u + 12345u;
        text += kAlphabet[(seed >> 16) % (sizeof kAlphabet - 1)];
    }
    constexpr int kMovesPerKey = 5;
    int moves = 0;
    for (char c : text) {
        Key(KeySym(c), true);
        Key(KeySym(c), false);
        for (int m = 0; m < kMovesPerKey; ++m, ++moves) {
            // Every move to a new place inside the drawable area.
            const QPoint global = plot->mapToGlobal(Inside(20 + moves % 600, 20 + moves % 7));
            XTestFakeMotionEvent(user, -1, global.x(), global.y(), 0);
        }
    }
    XSync(user, False);
    const std::vector<Event> seen = Run(std::size_t(moves));
    EXPECT_EQ(field->text().toStdString(), text);
    ASSERT_EQ(seen.size(), std::size_t(moves));
    for (int i = 0; i < moves; ++i) {
        EXPECT_EQ(seen[std::size_t(i)], (Event{ResponsePlot, 20 + i % 600})) << "move " << i;
    }
    std::printf("typed %zu characters through %d moves: the field reads back %s\n", text.size(),
                moves, field->text() == QString::fromStdString(text) ? "all of them" : "otherwise");
}

}  // namespace
