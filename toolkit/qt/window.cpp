// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QPainter>
#include <QScreen>
#include <QTranslator>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "toolkit/qt/toolkit_qt.h"

namespace diplexer {

namespace {

// Created by StartToolkit and deleted by StopToolkit, never by an exit handler:
// when the connection to the display breaks, Qt ends the process with exit(1),
// and by the time exit handlers ran, Qt's own globals would be gone.
QApplication* application = nullptr;
ToolkitWindow* mainWindow = nullptr;

// Where the outer rectangle, a client of `size` with `frame` around it and
// clamped to the screen, is centred on the screen: its top-left corner.
QPoint CentredCorner(QRect screen, QSize size, QMargins frame) {
    const QSize outer = (size + QSize(frame.left() + frame.right(), frame.top() + frame.bottom()))
                            .boundedTo(screen.size());
    return QPoint(screen.x() + (screen.width() - outer.width()) / 2,
                  screen.y() + (screen.height() - outer.height()) / 2);
}

QPoint CentredCorner(QWidget* window, QMargins frame) {
    return CentredCorner(window->screen()->geometry(), window->size(), frame);
}

// The frame as Qt knows it.
QMargins QtFrame(QWidget* window) {
    const QRect outer = window->frameGeometry();
    const QRect inner = window->geometry();
    return QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                    outer.right() - inner.right(), outer.bottom() - inner.bottom());
}

// Qt's own texts (the fields' context menus: Undo, Copy, Paste...) in Russian,
// as the rest of the window, whatever the desktop's language. Without Qt's
// translation they stay in English. The translator belongs to the application
// object and goes with it: no Qt object is left for an exit handler.
void LoadRussianTranslation() {
    auto* translator = new QTranslator(application);
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (translator->load(QStringLiteral("qtbase_ru"), folder)) {
        QCoreApplication::installTranslator(translator);
    } else {
        delete translator;
        std::fprintf(stderr,
                     "diplexer: Qt's Russian translation (qtbase_ru.qm) is not in %s; "
                     "the fields' menus stay in English\n",
                     folder.toLocal8Bit().constData());
    }
}

}  // namespace

ToolkitWindow::ToolkitWindow(int width, int height)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      surface_(width, height, QImage::Format_RGB32) {
    setFixedSize(width, height);
    surface_.fill(palette().color(QPalette::Window));
}

bool ToolkitWindow::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate && focusWidget() == nullptr) {
        // Activated the first time, the window gives the first field the
        // keyboard as Tab gives it, its text selected, as a dialog does; later
        // the control that had it gets it back, as Qt does by itself.
        focusNextPrevChild(true);
    }
    return QWidget::event(event);
}

void ToolkitWindow::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect area = event->rect();
    painter.drawImage(area, surface_, area);
}

void ToolkitWindow::closeEvent(QCloseEvent* event) {
    // The program decides when to close: the request only becomes an event.
    event->ignore();
    PostEvent(EventClose, 0, 0, 0);
}

ToolkitWindow* MainWindowWidget() {
    return mainWindow;
}

bool StartToolkit(std::string_view desktopId) {
    // Qt wants a command line; the program's own is never looked at.
    static int argc = 1;
    static char name[] = "diplexer";
    static char* argv[] = {name, nullptr};
    if (application == nullptr) {
        if (const std::string missing = MissingPlatform(); !missing.empty()) {
            std::fprintf(stderr, "diplexer: %s\n", missing.c_str());
            return false;
        }
        HoldPlatformMessages();
        application = new QApplication(argc, argv);
        if (const std::string missing = ReleasePlatformMessages(); !missing.empty()) {
            // The platform is half started (the framebuffer's input devices,
            // say), and deleting the application would not release it: end
            // here, as Qt itself ends when its display goes away.
            std::fprintf(stderr, "diplexer: %s\n", missing.c_str());
            std::fflush(stderr);
            std::_Exit(1);
        }
    }
    // Every pointer move is handed on in its turn: X11's moves that arrive
    // together are not merged into the last of them, past the keys and
    // buttons between them. (The platform sets this as it starts.)
    QCoreApplication::setAttribute(Qt::AA_CompressHighFrequencyEvents, false);
    // The application's name is the window's class on X11 (WM_CLASS, which the
    // menu entry's StartupWMClass names) and the name screen readers announce;
    // Wayland finds the entry by the desktop file name instead.
    QGuiApplication::setApplicationName(QString::fromLatin1(name));
    QGuiApplication::setDesktopFileName(
        QString::fromUtf8(desktopId.data(), qsizetype(desktopId.size())));
    // The font the control sizes were made for; another face is told, once.
    UseLayoutFont();
    if (const std::string problem = LayoutFontProblem(QApplication::font()); !problem.empty()) {
        std::fprintf(stderr, "diplexer: %s\n", problem.c_str());
    }
    LoadRussianTranslation();
    StartInputQueue();
    return true;
}

void OpenMainWindow(int width, int height, std::string_view title) {
    mainWindow = new ToolkitWindow(width, height);
    mainWindow->setWindowTitle(QString::fromUtf8(title.data(), qsizetype(title.size())));
    mainWindow->winId();  // the native window, for the requests to the window manager
    AskForMoveAndCloseOnly(mainWindow);
    if (const std::optional<QMargins> frame = AskFrameExtents(mainWindow)) {
        // The window manager has told its frame, in the screen's pixels: place
        // the client inside the centred frame, where the manager will then
        // put it. Qt's own units are pixels divided by the scale factor
        // (QT_SCALE_FACTOR), which cannot name every pixel: Qt gets the
        // nearest place, and the shown window is then moved to the exact one.
        const qreal scale = mainWindow->devicePixelRatioF();
        const QRect screen = ScreenInPixels(mainWindow);
        const QSize size = (QSizeF(mainWindow->size()) * scale).toSize();
        const QPoint client =
            CentredCorner(screen, size, *frame) + QPoint(frame->left(), frame->top());
        const QPointF fromOrigin = QPointF(client - screen.topLeft()) / scale;
        mainWindow->setGeometry(QRect(screen.topLeft() + fromOrigin.toPoint(), mainWindow->size()));
        mainWindow->show();
        MoveInPixels(mainWindow, client);
        return;
    }
    // Otherwise Qt knows the frame, at once or once the window is shown;
    // move() places the frame's corner.
    mainWindow->move(CentredCorner(mainWindow, QtFrame(mainWindow)));
    const QMargins before = QtFrame(mainWindow);
    mainWindow->show();
    if (QtFrame(mainWindow) != before) {
        mainWindow->move(CentredCorner(mainWindow, QtFrame(mainWindow)));
    }
}

void CloseMainWindow() {
    delete mainWindow;
    mainWindow = nullptr;
    ForgetControls();
    ForgetEvents();
}

void StopToolkit() {
    CloseMainWindow();
    StopInputQueue();
    delete application;
    application = nullptr;
}

}  // namespace diplexer
