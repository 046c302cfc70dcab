// SPDX-License-Identifier: GPL-3.0-or-later
// Event storms on the real window: a hundred thousand pointer moves over the
// plot after a press, then a thousand presses. Every event is handled once, the
// queue drains, the readout shows the last position, and the process's memory
// stays flat once the first thousand events have been handled.
#include <QMouseEvent>
#include <QPushButton>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <optional>

#include <unistd.h>

#include "gui_fixture.h"

using namespace diplexer;

namespace {

// Resident memory of this process in bytes, where the system tells it.
std::optional<std::int64_t> ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    std::int64_t total = 0, resident = 0;
    if (!(statm >> total >> resident)) {
        return std::nullopt;
    }
    return resident * std::int64_t(::sysconf(_SC_PAGESIZE));
}

#if defined(__SANITIZE_ADDRESS__)
// AddressSanitizer holds freed blocks back in a quarantine of up to 256 MiB so
// that a use after free shows: memory grows with the allocations made (some
// 550 MiB over this storm), not with what is kept (a few hundred KiB with the
// quarantine off). The figure is printed there, not asserted; LeakSanitizer
// checks at exit that nothing is kept.
constexpr bool kMemoryIsMeasurable = false;
#else
constexpr bool kMemoryIsMeasurable = true;
#endif

constexpr int kMoves = 100000;
constexpr int kPresses = 1000;
constexpr int kBurst = 1000;  // events posted before the program takes one

class EventStorm : public WindowTest {
  protected:
    // The program's loop over what is queued: takes and handles each event.
    // Returns how many it handled.
    static int Drain() {
        int handled = 0;
        while (QueuedEvents() > 0) {
            HandleNextEvent();
            ++handled;
        }
        return handled;
    }

    // The i-th move of the storm: across the plot, the last one at 10 MHz.
    static QPoint MovePoint(int i) {
        const std::int64_t x = (200 + 7 * std::int64_t(i - (kMoves - 1))) % 656;
        return Inside(int(x < 0 ? x + 656 : x), i % 336);
    }

    // A burst of pointer moves over the plot, as the window system delivers
    // them to the canvas, handled after all of them are queued.
    void Moves(int first, int count) {
        for (int i = first; i < first + count; ++i) {
            const QPointF at(MovePoint(i));
            QMouseEvent move(QEvent::MouseMove, at, plot->mapToGlobal(at), Qt::NoButton,
                             Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(plot, &move);
        }
        ASSERT_EQ(QueuedEvents(), std::size_t(count));
        ASSERT_EQ(Drain(), count);
    }

    QWidget* plot = nullptr;
};

TEST_F(EventStorm, HundredThousandMovesAndAThousandPressesKeepMemoryFlat) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    plot = Widget(ResponsePlot);
    Press();
    // Onto the plot first: coming in reports once more than the move itself.
    QTest::mouseMove(plot, Inside(100, 100));
    Deliver();
    Moves(0, kBurst);
    if (HasFatalFailure()) {
        return;
    }
    QApplication::processEvents();
    const std::optional<std::int64_t> before = ResidentBytes();

    for (int first = kBurst; first < kMoves; first += kBurst) {
        Moves(first, kBurst);
        if (HasFatalFailure()) {
            return;
        }
    }
    QApplication::processEvents();
    EXPECT_EQ(QueuedEvents(), 0u);
    EXPECT_EQ(Text(FiOutput), "10.00  Мгц    ");
    EXPECT_EQ(Text(KOutput), "0.93749");
    EXPECT_EQ(Text(SwrOutput), "1.00098");
    const Clock::time_point moved = Clock::now();

    // A thousand presses, clicked faster than they are handled.
    for (int i = 0; i < kPresses; ++i) {
        QTest::mouseClick(Widget(CalculateButton), Qt::LeftButton);
    }
    // The first click is handed on at once and its press waits; the other
    // clicks wait behind it as input, a button press and release each.
    EXPECT_EQ(QueuedEvents(), std::size_t(1 + 2 * (kPresses - 1)));
    EXPECT_EQ(Drain(), kPresses);
    QApplication::processEvents();
    EXPECT_EQ(QueuedEvents(), 0u);
    // The presses leave the readout's frequency and show K and the SWR at 32.8 MHz.
    EXPECT_EQ(Text(FiOutput), "10.00  Мгц    ");
    EXPECT_EQ(Text(KOutput), "0.08365");
    EXPECT_EQ(Text(SwrOutput), "1.00139");
    const Clock::time_point pressed = Clock::now();

    const std::optional<std::int64_t> after = ResidentBytes();
    const auto ms = [](Clock::duration d) {
        return double(std::chrono::duration_cast<std::chrono::microseconds>(d).count()) / 1000;
    };
    std::printf("storm: %d moves in %.0f ms, %d presses in %.0f ms\n", kMoves, ms(moved - start),
                kPresses, ms(pressed - moved));
    if (!before || !after) {
        std::printf("storm: resident memory is not available here\n");
        return;
    }
    const std::int64_t growth = *after - *before;
    std::printf(
        "storm: resident memory %lld KiB after the first %d events, %lld KiB at the end "
        "(%+lld KiB)\n",
        static_cast<long long>(*before / 1024), kBurst + 3, static_cast<long long>(*after / 1024),
        static_cast<long long>(growth / 1024));
    if (kMemoryIsMeasurable) {
        EXPECT_LT(growth, 1 << 20);
    }
}

}  // namespace
