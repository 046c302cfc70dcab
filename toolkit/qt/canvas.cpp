// SPDX-License-Identifier: GPL-3.0-or-later
#include <qdrawutil.h>
#include <QEvent>
#include <QPainter>

#include "toolkit/qt/toolkit_qt.h"

namespace diplexer {

ToolkitCanvas::ToolkitCanvas(bool sunken, QWidget* parent)
    : QWidget(parent), border_(sunken ? kSunkenEdgeWidth : 0) {
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// What the pointer does over a canvas is the pointer rules' alone: the canvas
// takes it, so that the window beneath does not get it too.
bool ToolkitCanvas::event(QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
            event->accept();
            return true;
        default:
            return QWidget::event(event);
    }
}

void ToolkitCanvas::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(border_, border_, image_);
    if (border_ > 0) {
        qDrawWinPanel(&painter, rect(), palette(), true);
    }
}

}  // namespace diplexer
