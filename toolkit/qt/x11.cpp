// SPDX-License-Identifier: GPL-3.0-or-later
// What the window asks of an X11 window manager, beyond what Qt's window flags
// can say: exactly the Motif functions and decorations of a fixed window, and
// the size of the frame before the window is shown, so that the frame itself
// can be centred.
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "toolkit/qt/toolkit_qt.h"

// Xlib last: its macros (None, Bool, Status...) would clash with Qt's names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace diplexer {

namespace {

Display* X11Display() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->display() : nullptr;
}

// The 32-bit items of a window property, or nothing.
std::vector<long> Property(Display* display, Window window, const char* name, Atom type) {
    Atom actualType = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::vector<long> items;
    if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 1024, False, type,
                           &actualType, &format, &count, &after, &data) == Success &&
        data != nullptr) {
        if (format == 32) {
            const long* values = reinterpret_cast<const long*>(data);
            items.assign(values, values + count);
        }
        XFree(data);
    }
    return items;
}

// Whether a window manager runs: it names its check window on the root, and
// the window exists. A manager that has ended leaves the name behind, and
// nobody would answer a request.
bool ManagerRuns(Display* display) {
    const std::vector<long> check =
        Property(display, DefaultRootWindow(display), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
    if (check.empty()) {
        return false;
    }
    // A window that is gone is an error, which is the answer here and not a
    // fault to report.
    const XErrorHandler previous = XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    XWindowAttributes attributes;
    const bool exists = XGetWindowAttributes(display, Window(check[0]), &attributes) != 0;
    XSetErrorHandler(previous);
    return exists;
}

// Whether the running window manager offers `feature` in _NET_SUPPORTED.
bool ManagerSupports(Display* display, const char* feature) {
    const long wanted = long(XInternAtom(display, feature, False));
    for (long atom : Property(display, DefaultRootWindow(display), "_NET_SUPPORTED", XA_ATOM)) {
        if (atom == wanted) {
            return true;
        }
    }
    return false;
}

}  // namespace

#ifdef __APPLE__
const bool kX11IsDefaultPlatform = false;
#else
const bool kX11IsDefaultPlatform = true;
#endif

std::string X11DisplayProblem() {
    const char* name = std::getenv("DISPLAY");
    if (name == nullptr || *name == '\0') {
        return "no X display (DISPLAY is not set)";
    }
    Display* display = XOpenDisplay(name);
    if (display == nullptr) {
        return std::string("the X display \"") + name + "\" (DISPLAY) takes no connection";
    }
    XCloseDisplay(display);
    return {};
}

void AskForMoveAndCloseOnly(QWidget* window) {
    Display* display = X11Display();
    if (display == nullptr) {
        return;
    }
    // Motif hints: flags (functions 1, decorations 2), functions (move 4,
    // close 32), decorations (border 2, title 8, window menu 16). No resize,
    // minimise or maximise, and no resize handle.
    long hints[5] = {1 | 2, 4 | 32, 2 | 8 | 16, 0, 0};
    const Atom motif = XInternAtom(display, "_MOTIF_WM_HINTS", False);
    XChangeProperty(display, Window(window->winId()), motif, motif, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(hints), 5);
    XFlush(display);
}

std::optional<QMargins> AskFrameExtents(QWidget* window) {
    Display* display = X11Display();
    if (display == nullptr) {
        return std::nullopt;
    }
    if (!ManagerRuns(display)) {
        return QMargins();  // no window manager: no frame to count
    }
    if (!ManagerSupports(display, "_NET_REQUEST_FRAME_EXTENTS")) {
        return std::nullopt;  // one that cannot tell before the window is shown
    }
    const Window client = Window(window->winId());
    XEvent request{};
    request.xclient.type = ClientMessage;
    request.xclient.window = client;
    request.xclient.message_type = XInternAtom(display, "_NET_REQUEST_FRAME_EXTENTS", False);
    request.xclient.format = 32;
    // The manager answers by setting _NET_FRAME_EXTENTS (left, right, top,
    // bottom) on the window. One that offers the request answers it, though
    // on a busy machine it may take a while: wait for it, at start-up only,
    // up to a limit that only a manager that hangs reaches. A manager that
    // is itself still starting (a session that starts the program beside
    // it) drops what came before its own start has ended: the question is
    // asked again now and then until it is answered.
    const auto start = std::chrono::steady_clock::now();
    const auto deadline = start + std::chrono::seconds(5);
    auto nextAsk = start;
    while (std::chrono::steady_clock::now() < deadline) {
        if (std::chrono::steady_clock::now() >= nextAsk) {
            XSendEvent(display, DefaultRootWindow(display), False,
                       SubstructureRedirectMask | SubstructureNotifyMask, &request);
            XFlush(display);
            nextAsk += std::chrono::milliseconds(200);
        }
        const std::vector<long> extents =
            Property(display, client, "_NET_FRAME_EXTENTS", XA_CARDINAL);
        if (extents.size() == 4) {
            return QMargins(int(extents[0]), int(extents[2]), int(extents[1]), int(extents[3]));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return std::nullopt;
}

// Where Qt has one screen it is the root window, whose size X gives in pixels;
// otherwise Qt's geometry of the window's screen, scaled back (the origin is
// the same in both).
QRect ScreenInPixels(QWidget* window) {
    Display* display = X11Display();
    if (display != nullptr && QGuiApplication::screens().size() == 1) {
        const int screen = DefaultScreen(display);
        return QRect(0, 0, DisplayWidth(display, screen), DisplayHeight(display, screen));
    }
    const QRect screen = window->screen()->geometry();
    return QRect(screen.topLeft(), (QSizeF(screen.size()) * window->devicePixelRatioF()).toSize());
}

// A request like any other client's: the window manager moves the client's
// own corner there (the static gravity Qt asks for), or X itself does when
// no manager runs.
void MoveInPixels(QWidget* window, QPoint topLeft) {
    if (Display* display = X11Display()) {
        XMoveWindow(display, Window(window->winId()), topLeft.x(), topLeft.y());
        XFlush(display);
    }
}

}  // namespace diplexer
