// SPDX-License-Identifier: GPL-3.0-or-later
// What the toolkit learns of the window manager's frame before its window is
// shown, from what the root window says, on a real X server (Xvfb) where no
// manager runs: a manager that is not named, one whose check window is gone
// (it has ended and left its name behind: nobody to wait for), and one that
// is there and claims to tell the frame but never does.
//   in_xvfb.sh X11_SESSION env QT_QPA_PLATFORM=xcb frame_extents_test
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "toolkit/qt/toolkit_qt.h"

// Xlib last: its macros (None, Bool, Status...) would clash with Qt's names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

using namespace diplexer;

namespace {

// The root's view of a window manager, set from a connection of the test's
// own, as a manager would set it.
class RootProperties {
  public:
    RootProperties() : display_(XOpenDisplay(nullptr)) {}
    ~RootProperties() {
        Forget();
        if (display_ != nullptr) {
            XCloseDisplay(display_);
        }
    }
    bool Open() const { return display_ != nullptr; }

    // A window standing for the manager's check window.
    Window MakeWindow() {
        const Window w =
            XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 1, 1, 0, 0, 0);
        XSync(display_, False);
        return w;
    }
    void DestroyWindow(Window w) {
        XDestroyWindow(display_, w);
        XSync(display_, False);
    }

    // Names `check` as the manager's check window, which says it can tell
    // the frame before a window is shown.
    void NameManager(Window check) {
        const Window root = DefaultRootWindow(display_);
        long window = long(check);
        XChangeProperty(display_, root, Intern("_NET_SUPPORTING_WM_CHECK"), XA_WINDOW, 32,
                        PropModeReplace, reinterpret_cast<unsigned char*>(&window), 1);
        long supported = long(Intern("_NET_REQUEST_FRAME_EXTENTS"));
        XChangeProperty(display_, root, Intern("_NET_SUPPORTED"), XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<unsigned char*>(&supported), 1);
        XSync(display_, False);
    }
    void Forget() {
        if (display_ == nullptr) {
            return;
        }
        XDeleteProperty(display_, DefaultRootWindow(display_), Intern("_NET_SUPPORTING_WM_CHECK"));
        XDeleteProperty(display_, DefaultRootWindow(display_), Intern("_NET_SUPPORTED"));
        XSync(display_, False);
    }

  private:
    Atom Intern(const char* name) { return XInternAtom(display_, name, False); }
    Display* display_;
};

std::optional<QMargins> AskForANewWindow() {
    QWidget window;
    window.resize(100, 80);
    window.winId();
    return AskFrameExtents(&window);
}

TEST(FrameExtents, FromWhatTheRootSaysOfTheManager) {
    RootProperties root;
    ASSERT_TRUE(root.Open()) << "no X display";
    const Window kept = root.MakeWindow();

    // No manager named: no frame at all.
    root.Forget();
    EXPECT_EQ(AskForANewWindow(), QMargins());

    // A manager named, whose check window is gone: it has ended, and there is
    // no frame either; nothing to wait for.
    const Window gone = root.MakeWindow();
    root.DestroyWindow(gone);
    root.NameManager(gone);
    EXPECT_EQ(AskForANewWindow(), QMargins());

    // A manager that is there, claims to tell the frame and never answers:
    // the frame is not known before the window is shown (after the wait).
    root.NameManager(kept);
    EXPECT_EQ(AskForANewWindow(), std::nullopt);
    root.Forget();
}

}  // namespace
