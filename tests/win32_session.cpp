// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the real program, checks its window as the system shows it (client
// size, caption with the window menu and the close box only, centred on the
// work area by its outer size), closes it one way and reports the program's
// exit code, which must be 0. Prints how long the window took to come up.
// A command line given after the way runs, as typed, while the window is open,
// before it is closed; its exit code is printed ("command exit code N").
//   win32_session PROGRAM.exe close-box|alt-f4|wm-close [COMMAND_LINE]
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <string>

namespace {

int failures = 0;

void Check(bool ok, const char* what) {
    std::printf("%s: %s\n", ok ? "ok" : "FAILED", what);
    failures += ok ? 0 : 1;
}

struct Found {
    DWORD process;
    HWND window;
};

BOOL CALLBACK FindWindowOf(HWND hwnd, LPARAM data) {
    auto* found = reinterpret_cast<Found*>(data);
    DWORD process = 0;
    GetWindowThreadProcessId(hwnd, &process);
    if (process == found->process && IsWindowVisible(hwnd) && GetParent(hwnd) == nullptr) {
        found->window = hwnd;
        return FALSE;
    }
    return TRUE;
}

HWND WaitForWindow(const PROCESS_INFORMATION& program) {
    Found found{program.dwProcessId, nullptr};
    for (int tries = 0; tries < 600 && found.window == nullptr; ++tries) {
        if (WaitForSingleObject(program.hProcess, 50) == WAIT_OBJECT_0) {
            return nullptr;
        }
        EnumWindows(FindWindowOf, reinterpret_cast<LPARAM>(&found));
    }
    return found.window;
}

void Send(std::initializer_list<INPUT> inputs) {
    for (INPUT input : inputs) {
        SendInput(1, &input, sizeof(INPUT));
    }
}

INPUT Key(WORD key, bool up) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    return input;
}

INPUT Mouse(DWORD flags, POINT screen) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_MOVE;
    const LONG width = GetSystemMetrics(SM_CXSCREEN);
    const LONG height = GetSystemMetrics(SM_CYSCREEN);
    input.mi.dx = LONG((LONGLONG(screen.x) * 65536 + width - 1) / width);
    input.mi.dy = LONG((LONGLONG(screen.y) * 65536 + height - 1) / height);
    return input;
}

// The close box where the system itself says it is: the point of the caption
// that hit-tests as HTCLOSE.
bool FindCloseBox(HWND window, POINT& where) {
    RECT outer;
    GetWindowRect(window, &outer);
    const int row = outer.top + GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(SM_CYCAPTION) / 2;
    for (int x = outer.right - 1; x > outer.left; --x) {
        const LPARAM point = MAKELPARAM(x, row);
        if (SendMessageW(window, WM_NCHITTEST, 0, point) == HTCLOSE) {
            where = POINT{x - GetSystemMetrics(SM_CXSIZE) / 4, row};
            return true;
        }
    }
    return false;
}

void CheckWindow(HWND window) {
    RECT client;
    GetClientRect(window, &client);
    Check(client.right == 850 && client.bottom == 630, "client area 850 x 630");
    const LONG style = GetWindowLongW(window, GWL_STYLE);
    Check((style & WS_CAPTION) == WS_CAPTION && (style & WS_SYSMENU) != 0,
          "a caption with the window menu");
    Check((style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME)) == 0,
          "no minimise or maximise box, no sizing border");
    wchar_t title[64] = {};
    GetWindowTextW(window, title, 64);
    Check(std::wcscmp(title,
                      L"\x0414\x0438\x043f\x043b\x0435\x043a\x0441\x0435\x0440 "
                      L"(\x0417\x043e\x0440\x0432\x0438\x043d\x0032)") == 0,
          "the title");
    RECT outer;
    RECT work;
    GetWindowRect(window, &outer);
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    const LONG width = std::min(outer.right - outer.left, work.right - work.left);
    const LONG height = std::min(outer.bottom - outer.top, work.bottom - work.top);
    Check(outer.left == work.left + (work.right - work.left - width) / 2 &&
              outer.top == work.top + (work.bottom - work.top - height) / 2,
          "centred on the work area by its outer size");
}

// Whether the window is in front and its thread has a window with the
// keyboard focus.
bool HasTheKeyboard(HWND window) {
    GUITHREADINFO thread{};
    thread.cbSize = sizeof(thread);
    return GetForegroundWindow() == window &&
           GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &thread) &&
           thread.hwndFocus != nullptr;
}

// Runs a command line as typed and prints its exit code.
void RunWhileOpen(std::wstring line) {
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION command{};
    DWORD code = 99;
    if (CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                       &command)) {
        WaitForSingleObject(command.hProcess, INFINITE);
        GetExitCodeProcess(command.hProcess, &code);
        CloseHandle(command.hThread);
        CloseHandle(command.hProcess);
    }
    std::printf("command exit code %lu\n", code);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr,
                     "usage: win32_session PROGRAM.exe close-box|alt-f4|wm-close [COMMAND_LINE]\n");
        return 2;
    }
    const std::wstring way = argv[2];
    std::wstring command = L"\"" + std::wstring(argv[1]) + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION program{};
    const ULONGLONG started = GetTickCount64();
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &program)) {
        std::fprintf(stderr, "cannot start the program (error %lu)\n", GetLastError());
        return 1;
    }
    HWND window = WaitForWindow(program);
    Check(window != nullptr, "the program opens its window");
    if (window != nullptr) {
        WaitForInputIdle(program.hProcess, 10000);
        std::printf("window shown and waiting for input %llu ms after the start\n",
                    GetTickCount64() - started);
        CheckWindow(window);
        if (argc == 4) {
            RunWhileOpen(argv[3]);
        }
        // The keys go to the window that has the keyboard when they arrive:
        // the program's window in front, with one of its controls focused.
        SetForegroundWindow(window);
        while (!HasTheKeyboard(window)) {
            Sleep(10);
        }
        if (way == L"wm-close") {
            PostMessageW(window, WM_CLOSE, 0, 0);
        } else if (way == L"alt-f4") {
            Send({Key(VK_MENU, false), Key(VK_F4, false), Key(VK_F4, true), Key(VK_MENU, true)});
        } else {
            POINT box{};
            Check(FindCloseBox(window, box), "the caption has a close box");
            Send({Mouse(0, box), Mouse(MOUSEEVENTF_LEFTDOWN, box), Mouse(MOUSEEVENTF_LEFTUP, box)});
        }
    }
    const bool ended = WaitForSingleObject(program.hProcess, 30000) == WAIT_OBJECT_0;
    Check(ended, "the program ends");
    if (!ended) {
        TerminateProcess(program.hProcess, 99);
    }
    DWORD code = 99;
    GetExitCodeProcess(program.hProcess, &code);
    std::printf("exit code %lu\n", code);
    Check(code == 0, "exit code 0");
    CloseHandle(program.hThread);
    CloseHandle(program.hProcess);
    return failures == 0 ? 0 : 1;
}
