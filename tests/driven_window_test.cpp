// SPDX-License-Identifier: GPL-3.0-or-later
// The window, its fields, the plot and the readout as a user drives them, the
// same cases over every toolkit: input through the platform, texts and pixels
// as the platform shows them.
//   driven_window_test [--plot-dump=FILE]   (the plot after a press, as PPM)
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "app/control_numbers.h"
#include "display/plot_colours.h"
#include "display/plot_scale.h"
#include "toolkit/toolkit.h"
#include "window_driver.h"

using namespace diplexer;
namespace drive = diplexer::driver;

std::string plotDump;  // where the plot after the first press is written

namespace {

class DrivenWindow : public ::testing::Test {
  protected:
    void SetUp() override { drive::OpenWindow(); }
    void TearDown() override { drive::CloseWindow(); }

    static void Press() {
        drive::ClickLeft(CalculateButton, 65, 20);
        drive::ClickAway();
    }
};

struct Shown {
    int control;
    const char* text;
};

void ExpectTexts(std::initializer_list<Shown> expected) {
    for (const Shown& e : expected) {
        EXPECT_EQ(drive::ShownText(e.control), e.text) << "control " << e.control;
    }
}

constexpr std::uint32_t kWhite = 0xffffffffu;
constexpr std::uint32_t kBlack = PixelOf(kGridColour);
constexpr std::uint32_t kGreen = PixelOf(kTransferColour);
constexpr std::uint32_t kRed = PixelOf(kSwrColour);

// How many pixels of two pictures of one control differ.
long DifferingPixels(const drive::Pixels& a, const drive::Pixels& b) {
    if (a.words.size() != b.words.size()) {
        return -1;
    }
    long differing = 0;
    for (std::size_t i = 0; i < a.words.size(); ++i) {
        differing += a.words[i] != b.words[i] ? 1 : 0;
    }
    return differing;
}

void WritePpm(const drive::Pixels& pixels, const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr) << path;
    std::fprintf(file, "P6\n%d %d\n255\n", pixels.width, pixels.height);
    for (std::uint32_t word : pixels.words) {
        const unsigned char rgb[3] = {static_cast<unsigned char>(word >> 16),
                                      static_cast<unsigned char>(word >> 8),
                                      static_cast<unsigned char>(word)};
        std::fwrite(rgb, 1, 3, file);
    }
    std::fclose(file);
}

TEST_F(DrivenWindow, ShowsTheInitialTexts) {
    ExpectTexts({{FreqLabel, "частота Мгц                 F="},
                 {KLabel, "                     K="},
                 {SwrLabel, "                 КСВ="},
                 {FreqInput, "10"},
                 {ResistanceInput, "50"},
                 {QkInput, "60"},
                 {QdInput, "4"},
                 {LossOutput, ""},
                 {CalculateButton, "РАСЧЕТ"},
                 {KOutput, "K"},
                 {SwrOutput, "KSW"},
                 {FiOutput, "Fi"},
                 {L1Output, "L1"},
                 {SourceROutput, ""}});
}

// The layout was made for Arial at 11 pixels: every label's text fits it in
// Arial or in Liberation Sans, which has Arial's metrics; a wider font (Wine's
// default Tahoma 8 pt) hides the ends: "F=", "Qk=", "Qd=", "D=", "Fi=".
TEST_F(DrivenWindow, EveryLabelTextFitsItsLabel) {
    const int labels[] = {FreqLabel, ResistanceLabel, QkLabel,  QdLabel, CreditLabel,
                          LossLabel, KLabel,          SwrLabel, FiLabel};
    for (int number : labels) {
        SCOPED_TRACE("control " + std::to_string(number));
        const drive::LabelFit fit = drive::MeasureLabel(number);
        std::printf("label %2d: %s %d px, text %3d x %2d, inside %3d x %2d\n", number,
                    fit.family.c_str(), fit.pixelSize, fit.lineWidth, fit.lineHeight,
                    fit.insideWidth, fit.insideHeight);
        EXPECT_TRUE(fit.family == "Arial" || fit.family == "Liberation Sans") << fit.family;
        EXPECT_EQ(fit.pixelSize, 11);
        if (number == CreditLabel) {
            // Two lines: the name, then the address in parentheses.
            EXPECT_LE(fit.wrappedWidth, fit.insideWidth);
            EXPECT_LE(fit.wrappedHeight, fit.insideHeight);
        } else {
            EXPECT_LE(fit.lineWidth, fit.insideWidth);
            EXPECT_LE(fit.lineHeight, fit.insideHeight);
        }
    }
    // Inside the 2-pixel sunken edge of a 130-pixel label.
    EXPECT_EQ(drive::MeasureLabel(FreqLabel).insideWidth, 126);
}

TEST_F(DrivenWindow, APressFillsTheFieldsAndDrawsThePlot) {
    const drive::Pixels before = drive::ShownPixels(ResponsePlot);
    ASSERT_EQ(before.width, 656);
    ASSERT_EQ(before.height, 336);
    EXPECT_EQ(std::count(before.words.begin(), before.words.end(), kWhite), 656 * 336);
    Press();
    ExpectTexts({{L1Output, "0.199 мкгн"},
                 {L2Output, "3.185 мкгн"},
                 {C1Output, "1273.885 пф"},
                 {C2Output, "79.618 пф"},
                 {SeriesLoadROutput, "50.00 ом"},
                 {ParallelLoadROutput, "50.00 ом"},
                 {SourceROutput, "50.00 ом"},
                 {LossOutput, "0.5606           "},  // at F
                 {KOutput, "0.08365"},               // at 32.8 MHz, the last sample
                 {SwrOutput, "1.00139"},
                 {FiOutput, "Fi"}});
    const drive::Pixels plot = drive::ShownPixels(ResponsePlot);
    ASSERT_EQ(plot.width, 656);
    // The grid's lines at 10, 20 and 30 MHz end on row 320; the K curve peaks
    // on row 29 at its sample x = 201; both curves end flat.
    for (int x : {ColumnOfMHz(10), ColumnOfMHz(20), ColumnOfMHz(30)}) {
        EXPECT_EQ(plot.At(x, 320), kBlack) << x;
        EXPECT_EQ(plot.At(x, 321), kWhite) << x;
    }
    EXPECT_EQ(plot.At(201, 29), kGreen);
    EXPECT_EQ(plot.At(201, 28), kWhite);
    for (int x = 651; x <= 655; ++x) {
        EXPECT_EQ(plot.At(x, 285), kGreen) << x;
        EXPECT_EQ(plot.At(x, 303), kRed) << x;
    }
    // Both curves start at (0, 310), the SWR curve last.
    EXPECT_EQ(plot.At(0, kZeroRow), kRed);
    if (!plotDump.empty()) {
        WritePpm(plot, plotDump);
    }
    // New inputs take effect with the next press only.
    drive::TypeInto(QdInput, "2.5");
    drive::TypeInto(FreqInput, "-10");
    EXPECT_EQ(drive::ShownText(FreqInput), "-10");
    EXPECT_EQ(drive::ShownText(L1Output), "0.199 мкгн");
    Press();
    ExpectTexts({{L1Output, "-0.398 мкгн"}, {C2Output, "-159.236 пф"}});
}

TEST_F(DrivenWindow, ThePointerReadsThePlotAfterAPress) {
    // Before the first press the plot changes nothing.
    drive::MovePointer(ResponsePlot, 200, 100);
    drive::ClickLeft(ResponsePlot, 210, 100);
    ExpectTexts({{FiOutput, "Fi"}, {KOutput, "K"}, {SwrOutput, "KSW"}});
    drive::ClickAway();
    Press();
    drive::MovePointer(ResponsePlot, 200, 100);
    ExpectTexts({{FiOutput, "10.00  Мгц    "}, {KOutput, "0.93749"}, {SwrOutput, "1.00098"}});
    const struct {
        int x;
        const char* fi;
    } columns[] = {{1, "0.05  Мгц    "}, {247, "12.35  Мгц    "}, {655, "32.75  Мгц    "}};
    for (const auto& c : columns) {
        drive::MovePointer(ResponsePlot, c.x, 50);
        EXPECT_EQ(drive::ShownText(FiOutput), c.fi) << c.x;
    }
    EXPECT_EQ(drive::ShownText(KOutput), "0.08380");
    // The leftmost column shows nothing; a click shows where it is.
    drive::MovePointer(ResponsePlot, 0, 50);
    EXPECT_EQ(drive::ShownText(FiOutput), "32.75  Мгц    ");
    drive::ClickLeft(ResponsePlot, 100, 300);
    EXPECT_EQ(drive::ShownText(FiOutput), "5.00  Мгц    ");
}

TEST_F(DrivenWindow, TheCrosshairIsOverThePlotOnly) {
    const struct {
        int control, x, y;
        drive::Shape shape;
    } places[] = {{ResponsePlot, 100, 100, drive::Shape::Crosshair},
                  {ResponsePlot, 655, 335, drive::Shape::Crosshair},
                  {SchematicView, 100, 100, drive::Shape::Arrow},
                  {FreqLabel, 10, 10, drive::Shape::Arrow},
                  {ResponsePlot, 0, 0, drive::Shape::Crosshair}};
    for (const auto& p : places) {
        drive::MovePointer(p.control, p.x, p.y);
        EXPECT_EQ(drive::PointerShapeShown(), p.shape) << p.control << " " << p.x << " " << p.y;
    }
    drive::ClickAway();
    EXPECT_EQ(drive::PointerShapeShown(), drive::Shape::Arrow);
}

// The wheel over the plot reads it out where the pointer rests: after a press
// by the keyboard has rewritten K and the SWR with their values at 32.8 MHz.
TEST_F(DrivenWindow, TheWheelOverThePlotReadsItOut) {
    Press();
    drive::MovePointer(ResponsePlot, 300, 100);
    ExpectTexts({{FiOutput, "15.00  Мгц    "}});
    const std::string k15 = drive::ShownText(KOutput);
    drive::Focus(CalculateButton);
    drive::PressKey(drive::Key::Space);
    ExpectTexts({{FiOutput, "15.00  Мгц    "}, {KOutput, "0.08365"}, {SwrOutput, "1.00139"}});
    drive::TurnWheel();
    EXPECT_EQ(drive::ShownText(KOutput), k15);
    EXPECT_NE(k15, "0.08365");
}

TEST_F(DrivenWindow, TabWalksTheFieldsAndTheButtonInCreationOrder) {
    const int order[] = {
        FreqInput,       ResistanceInput, QkInput,   QdInput,           LossOutput,
        CalculateButton, KOutput,         SwrOutput, FiOutput,          L1Output,
        L2Output,        C1Output,        C2Output,  SeriesLoadROutput, ParallelLoadROutput,
        SourceROutput};
    drive::Focus(FreqInput);
    ASSERT_EQ(drive::FocusedControl(), FreqInput);
    for (int i = 1; i <= 16; ++i) {
        drive::PressKey(drive::Key::Tab);
        EXPECT_EQ(drive::FocusedControl(), order[i % 16]) << "stop " << i;
    }
    drive::PressKey(drive::Key::ShiftTab);
    EXPECT_EQ(drive::FocusedControl(), SourceROutput);
    for (int i = 14; i >= 0; --i) {
        drive::PressKey(drive::Key::ShiftTab);
        EXPECT_EQ(drive::FocusedControl(), order[i]) << "back to stop " << i;
    }
    // A click on a label or a canvas takes no focus.
    drive::ClickLeft(FreqLabel, 10, 10);
    drive::ClickLeft(SchematicView, 10, 10);
    EXPECT_EQ(drive::FocusedControl(), FreqInput);
}

// At start the first field has the keyboard, its text selected as Tab
// selects it: the first key typed replaces it.
TEST_F(DrivenWindow, TheFirstKeystrokeGoesToTheFirstField) {
    EXPECT_EQ(drive::FocusedControl(), FreqInput);
    drive::TypeKeys("2");
    EXPECT_EQ(drive::ShownText(FreqInput), "2");
}

// After another window has had the keyboard, it comes back to the control
// that had it, with the caret where it was, and Tab goes on from there.
TEST_F(DrivenWindow, TheFocusComesBackAfterAnotherWindow) {
    drive::ClickLeft(QkInput, 90, 8);  // right of "60": the caret at its end
    ASSERT_EQ(drive::FocusedControl(), QkInput);
    drive::VisitAnotherWindow();
    EXPECT_EQ(drive::FocusedControl(), QkInput);
    drive::TypeKeys("2");
    EXPECT_EQ(drive::ShownText(QkInput), "602");
    drive::PressKey(drive::Key::Tab);
    EXPECT_EQ(drive::FocusedControl(), QdInput);
    // The button too: Space presses it once it is back.
    drive::Focus(CalculateButton);
    drive::VisitAnotherWindow();
    EXPECT_EQ(drive::FocusedControl(), CalculateButton);
    drive::PressKey(drive::Key::Space);
    EXPECT_EQ(drive::ShownText(L1Output), "0.199 мкгн");
}

// D's text with its blanks is wider than its field: Tab into it selects it
// all and shows its end. Once the focus has moved on, and after a press that
// writes the same text, the field shows it from its first character again,
// pixel for pixel as a fresh write shows it.
TEST_F(DrivenWindow, AWideTextShowsFromItsStartAfterTheFocusLeavesIt) {
    Press();
    const drive::Pixels written = drive::ShownPixels(LossOutput);
    drive::Focus(QdInput);
    drive::PressKey(drive::Key::Tab);
    ASSERT_EQ(drive::FocusedControl(), LossOutput);
    drive::PressKey(drive::Key::Tab);
    ASSERT_EQ(drive::FocusedControl(), CalculateButton);
    EXPECT_EQ(DifferingPixels(drive::ShownPixels(LossOutput), written), 0) << "after Tab out";
    drive::PressKey(drive::Key::Space);
    EXPECT_EQ(drive::ShownText(LossOutput), "0.5606           ");
    EXPECT_EQ(DifferingPixels(drive::ShownPixels(LossOutput), written), 0) << "after a press";
    // Back in the field it shows otherwise (selected, from its end): the
    // comparisons above can tell.
    drive::PressKey(drive::Key::ShiftTab);
    ASSERT_EQ(drive::FocusedControl(), LossOutput);
    drive::ClickAway();
    EXPECT_GT(DifferingPixels(drive::ShownPixels(LossOutput), written), 0);
}

TEST_F(DrivenWindow, SpacePressesTheButtonAndEnterDoesNot) {
    drive::Focus(FreqInput);
    drive::PressKey(drive::Key::Enter);
    EXPECT_EQ(drive::ShownText(L1Output), "L1");
    // From the field to the button: Enter there does not press it either.
    for (int i = 0; i < 5; ++i) {
        drive::PressKey(drive::Key::Tab);
    }
    ASSERT_EQ(drive::FocusedControl(), CalculateButton);
    drive::PressKey(drive::Key::Enter);
    EXPECT_EQ(drive::ShownText(L1Output), "L1");
    drive::PressKey(drive::Key::Space);
    EXPECT_EQ(drive::ShownText(L1Output), "0.199 мкгн");
}

TEST_F(DrivenWindow, TheCloseKeystrokeEndsTheLoopAndClosesNothingByItself) {
    EXPECT_TRUE(drive::CloseKeystrokeEndsTheLoop());
}

}  // namespace
