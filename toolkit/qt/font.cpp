// SPDX-License-Identifier: GPL-3.0-or-later
// The controls' font. The window's fixed layout was made for Liberation Sans
// (Arial's metrics) at 11 pixels; with a wider face some label texts wrap out
// of sight, so the program says which face it got when it is another.
#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QString>
#include <QStringList>

#include <string>

#include "toolkit/qt/toolkit_qt.h"

namespace diplexer {

namespace {

constexpr int kLayoutPixelSize = 11;

// Faces with Arial's metrics: the first is the one the package brings.
QStringList LayoutFamilies() {
    return {QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), QStringLiteral("Arimo")};
}

}  // namespace

void UseLayoutFont() {
    QFont font;
    font.setFamilies(LayoutFamilies());
    font.setPixelSize(kLayoutPixelSize);
    font.setHintingPreference(QFont::PreferFullHinting);
    QApplication::setFont(font);
}

std::string LayoutFontProblem(const QFont& font) {
    const QFontInfo got(font);
    if (QFontDatabase::families().isEmpty() || got.family().isEmpty()) {
        return "no font is installed: every text shows as boxes (Debian package "
               "fonts-liberation2)";
    }
    if (LayoutFamilies().contains(got.family()) && got.pixelSize() == kLayoutPixelSize) {
        return {};
    }
    return "the controls' font is " + got.family().toStdString() + " at " +
           std::to_string(got.pixelSize()) + " px, not Liberation Sans or Arial at " +
           std::to_string(kLayoutPixelSize) +
           " px, for which the window is laid out: some texts may be cut (Debian package "
           "fonts-liberation2)";
}

}  // namespace diplexer
