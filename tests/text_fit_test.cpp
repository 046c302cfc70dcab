// SPDX-License-Identifier: GPL-3.0-or-later
// Every label's and field's text fits its control in the font the control
// actually got: measured with that font's metrics, against the room the
// control leaves for text as it draws it. A wider face than the one the
// layout was made for (Liberation Sans, Arial's metrics, at 11 px) fails here.
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionFrame>

#include <cstdio>
#include <string>

#include "app/control_table.h"

#include "gui_fixture.h"

using namespace diplexer;

namespace {

// Qt's line edit keeps this many pixels free left and right of its text,
// inside the contents rectangle its style gives it.
constexpr int kLineEditTextMargin = 2;

// The room a label leaves for its text: inside its edge; the text wraps at
// blanks, and wrapped lines below the label's height are not seen.
void ExpectLabelTextFits(const char* name, const QLabel* label) {
    const QFontMetrics metrics(label->font());
    const QRect inside = label->contentsRect();
    const QString text = label->text();
    const QRect wrapped =
        metrics.boundingRect(inside, int(label->alignment()) | Qt::TextWordWrap, text);
    std::printf("  %-20s %3d x %2d in %3d x %2d: \"%s\"\n", name, wrapped.width(), wrapped.height(),
                inside.width(), inside.height(), text.toUtf8().constData());
    EXPECT_LE(wrapped.height(), inside.height())
        << "\"" << text.toStdString() << "\" wraps onto lines the label does not show";
    EXPECT_LE(wrapped.width(), inside.width())
        << "\"" << text.toStdString() << "\" is wider than the label";
}

// The room a field without a frame of its own leaves for its one line: the
// style's contents rectangle less the text margins, and the line edit's own
// margin on either side. Trailing blanks show nothing.
void ExpectFieldTextFits(const char* name, const QLineEdit* field) {
    QStyleOptionFrame frame;
    frame.initFrom(field);
    frame.rect = field->rect();
    frame.lineWidth = field->hasFrame()
                          ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, field)
                          : 0;
    frame.midLineWidth = 0;
    const QRect contents = field->style()
                               ->subElementRect(QStyle::SE_LineEditContents, &frame, field)
                               .marginsRemoved(field->textMargins());
    const int roomWidth = contents.width() - 2 * kLineEditTextMargin;
    const QFontMetrics metrics(field->font());
    const QString shown = field->text().remove(QRegularExpression(QStringLiteral(" +$")));
    const int width = metrics.horizontalAdvance(shown);
    std::printf("  %-20s %3d x %2d in %3d x %2d: \"%s\"\n", name, width, metrics.height(),
                roomWidth, contents.height(), shown.toUtf8().constData());
    EXPECT_LE(width, roomWidth) << "\"" << shown.toStdString() << "\" is cut at the right";
    EXPECT_LE(metrics.height(), contents.height())
        << "\"" << shown.toStdString() << "\" is cut at the top or bottom";
}

void ExpectEveryTextFits() {
    std::printf("in %s at %d px:\n", QFontInfo(QApplication::font()).family().toUtf8().constData(),
                QFontInfo(QApplication::font()).pixelSize());
    for (const ControlSpec& control : kControls) {
        SCOPED_TRACE(control.name);
        QWidget* widget = ControlWidget(control.number);
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            ExpectLabelTextFits(control.name, label);
        } else if (auto* field = qobject_cast<QLineEdit*>(widget)) {
            ExpectFieldTextFits(control.name, field);
        }
    }
}

TEST_F(WindowTest, EveryInitialTextFitsItsControl) {
    ExpectEveryTextFits();
}

// The texts a press writes with the initial inputs ("1273.885 пф" is the
// longest of them).
TEST_F(WindowTest, TheTextsOfAPressFitTheirFields) {
    Press();
    QApplication::processEvents();
    ASSERT_EQ(Text(C1Output), "1273.885 пф");
    ExpectEveryTextFits();
}

}  // namespace
