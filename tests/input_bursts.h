// SPDX-License-Identifier: GPL-3.0-or-later
// Bursts of input as a fast typist or a quick hand gives them, with the
// texts and the events of ours they must end in. Driven on the offscreen
// platform (the whole burst posted at once) and in a real X server (XTest).
#pragma once

#include <QPoint>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "app/control_numbers.h"

namespace diplexer::bursts {

// The plot's drawable area starts at (12, 272) of the window; the button's
// centre is at (85, 190); (700, 450) is the bare window.
inline QPoint Plot(int x, int y) {
    return QPoint(12 + x, 272 + y);
}
inline const QPoint kButton(85, 190);
inline const QPoint kBareWindow(700, 450);

enum class Do { Move, Press, Release, Key };
enum Modifier { kNone = 0, kShift = 1, kControl = 2 };

// One activity: a move to `at`, the left button at the pointer, or a key
// ('\t', ' ', a digit or a small letter) with modifiers.
struct Step {
    Do what;
    QPoint at{};
    char key = 0;
    int modifiers = kNone;
};

inline Step Move(QPoint at) {
    return Step{Do::Move, at};
}
inline Step Key(char key, int modifiers = kNone) {
    return Step{Do::Key, {}, key, modifiers};
}
inline const Step kPress{Do::Press};
inline const Step kRelease{Do::Release};

// An event of ours: its control and the x it carries.
struct Event {
    int control;
    int x;
    bool operator==(const Event&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Event& e) {
    return out << "{" << e.control << ", " << e.x << "}";
}

struct Burst {
    const char* name;
    bool pressFirst;                                 // a press of the button before
    std::vector<std::pair<int, const char*>> typed;  // then these field texts
    int focus;                                       // the control with the focus
    QPoint rest;                                     // where the pointer rests
    std::vector<Step> steps;
    std::vector<std::pair<int, const char*>> texts;  // what the fields show after
    std::vector<Event> events;                       // the events of ours, in order
};

inline std::vector<Event> Times(int n, Event e) {
    return std::vector<Event>(std::size_t(n), e);
}

inline std::vector<Event> Join(std::initializer_list<std::vector<Event>> parts) {
    std::vector<Event> all;
    for (const auto& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

inline const std::vector<Burst>& All() {
    static const std::vector<Burst> bursts = {
        {"keys right after a press reach the field that has the focus at their turn",
         false,
         {{QdInput, "4"}},
         QdInput,
         kBareWindow,
         {Key('\t'), Key('\t'), Key(' '), Key('\t', kShift), Key('\t', kShift), Key('a', kControl),
          Key('2'), Key('\t'), Key('\t'), Key(' ')},
         {{QdInput, "2"}, {L1Output, "0.398 мкгн"}},
         Times(2, {CalculateButton, 0})},
        {"a press is handled before the move that came after it",
         true,
         {{QdInput, "2"}},
         CalculateButton,
         Plot(200, 100),
         {kPress, kRelease, Key(' '), Move(Plot(220, 100))},
         {{FiOutput, "11.00  Мгц    "}, {KOutput, "0.90351"}, {SwrOutput, "1.00529"}},
         Join({Times(3, {ResponsePlot, 200}), {{CalculateButton, 0}, {ResponsePlot, 220}}})},
        {"the leave carries where the pointer left, not where it went on to",
         true,
         {},
         FreqInput,
         Plot(300, 100),
         {Move(QPoint(5, 400)), Move(QPoint(400, 100))},
         {{FiOutput, "15.00  Мгц    "}},
         // Over the picture, a canvas too: its entry and move.
         Join({{{ResponsePlot, 5 - 12}}, Times(2, {SchematicView, 100})})},
        {"a press outside the plot, then moves into it, give readouts",
         true,
         {},
         FreqInput,
         kBareWindow,
         {kPress, Move(Plot(300, 100)), Move(Plot(310, 100)), kRelease},
         {{FiOutput, "15.50  Мгц    "}},
         Join({Times(2, {ResponsePlot, 300}), Times(3, {ResponsePlot, 310})})},
        {"keys after a click on the plot follow the focus that a Tab among them moves",
         true,
         {{FreqInput, "f1"}},
         FreqInput,
         Plot(100, 100),
         {kPress, kRelease, Key('x'), Key('\t'), Key('y')},
         // The Tab selects the whole text of the next field; "y" replaces it.
         {{FreqInput, "f1x"}, {ResistanceInput, "y"}},
         Times(3, {ResponsePlot, 100})},
        {"a click on the button reads what was typed before it",
         false,
         {{FreqInput, "1"}},
         FreqInput,
         Plot(100, 100),
         {kPress, kRelease, Key('0'), Move(kButton), kPress, kRelease},
         {{FreqInput, "10"}, {L1Output, "0.199 мкгн"}},
         Join({Times(3, {ResponsePlot, 100}), {{ResponsePlot, 85 - 12}, {CalculateButton, 0}}})},
    };
    return bursts;
}

}  // namespace diplexer::bursts
