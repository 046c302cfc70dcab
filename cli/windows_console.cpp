// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/windows_console.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <algorithm>
#include <cstring>

namespace diplexer::cli {

namespace {

// Converts in two passes: the first call only measures the UTF-8 size, the second fills it. An
// empty word returns early without calling the conversion, and a negative size is clamped to an
// empty string.
std::string Utf8(const wchar_t* text) {
    const int length = int(std::wcslen(text));
    if (length == 0) {
        return {};
    }
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
    std::string narrow(std::size_t(std::max(size, 0)), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, length, narrow.data(), size, nullptr, nullptr);
    return narrow;
}

// How many of the bytes end in whole UTF-8 characters: a lead byte whose
// continuation bytes have not all come is left for later.
std::size_t WholeCharacters(const char* bytes, std::size_t count) {
    // Looks back at most three bytes, the most an unfinished four-byte character can leave. For
    // example, a buffer ending E2 82: back 1 is the continuation 82, back 2 is the lead E2 needing
    // 3 > 2, so the last two bytes wait.
    for (std::size_t back = 1; back <= std::min<std::size_t>(count, 3); ++back) {
        const auto byte = static_cast<unsigned char>(bytes[count - back]);
        if ((byte & 0xc0) == 0x80) {
            continue;  // a continuation byte: look further back for its lead
        }
        const std::size_t needed = byte >= 0xf0 ? 4 : byte >= 0xe0 ? 3 : byte >= 0xc0 ? 2 : 1;
        return needed > back ? count - back : count;
    }
    return count;
}

}  // namespace

std::vector<std::string> Utf8Words(int argc, wchar_t** argv) {
    std::vector<std::string> words;
    // Starts at 1 to skip argv[0], the program's name.
    for (int i = 1; i < argc; ++i) {
        words.push_back(Utf8(argv[i]));
    }
    return words;
}

StandardStream::StandardStream(Which which)
    : handle_(GetStdHandle(which == Which::Output ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE)) {
    DWORD mode = 0;
    // A pipe or file handle fails GetConsoleMode, so it gets raw bytes through WriteBytes instead.
    console_ = handle_ != nullptr && handle_ != INVALID_HANDLE_VALUE &&
               GetConsoleMode(handle_, &mode) != 0;
    setp(buffer_.data(), buffer_.data() + buffer_.size());
}

StandardStream::~StandardStream() {
    // Flushes everything, including an unfinished trailing character.
    Drain(true);
}

StandardStream::int_type StandardStream::overflow(int_type c) {
    // Called when the buffer is full. Drain leaves at most three held bytes at the front, so there
    // is always room to store `c` afterwards.
    if (!Drain(false)) {
        return traits_type::eof();
    }
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
    }
    return traits_type::not_eof(c);
}

int StandardStream::sync() {
    return Drain(true) ? 0 : -1;
}

bool StandardStream::Drain(bool all) {
    const auto count = std::size_t(pptr() - pbase());
    // Only a console holds back a partial character. A pipe or file, or a drain of `all`, passes
    // every buffered byte on.
    const std::size_t ready = console_ && !all ? WholeCharacters(pbase(), count) : count;
    const bool written = console_ ? WriteToConsole(pbase(), ready) : WriteBytes(pbase(), ready);
    // The start of a character whose other bytes are still to come.
    std::memmove(buffer_.data(), pbase() + ready, count - ready);
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    pbump(int(count - ready));
    // Failure is sticky: after one refused write, every later Drain, sync and overflow reports
    // failure.
    failed_ = failed_ || !written;
    return !failed_;
}

bool StandardStream::WriteBytes(const char* bytes, std::size_t count) {
    while (count > 0) {
        DWORD written = 0;
        const auto chunk = DWORD(std::min<std::size_t>(count, 1u << 20));
        // A zero-byte write counts as failure, so the loop cannot spin forever.
        if (WriteFile(handle_, bytes, chunk, &written, nullptr) == 0 || written == 0) {
            return false;
        }
        bytes += written;
        count -= written;
    }
    return true;
}

bool StandardStream::WriteToConsole(const char* bytes, std::size_t count) {
    if (count == 0) {
        return true;
    }
    // Converts only whole characters to UTF-16, then writes them in chunks of 8192 with
    // WriteConsoleW, so the console shows them whatever its code page.
    const int size = MultiByteToWideChar(CP_UTF8, 0, bytes, int(count), nullptr, 0);
    std::wstring wide(std::size_t(std::max(size, 0)), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, bytes, int(count), wide.data(), size);
    const wchar_t* next = wide.data();
    std::size_t left = wide.size();
    while (left > 0) {
        DWORD written = 0;
        const auto chunk = DWORD(std::min<std::size_t>(left, 8192));
        if (WriteConsoleW(handle_, next, chunk, &written, nullptr) == 0 || written == 0) {
            return false;
        }
        next += written;
        left -= written;
    }
    return true;
}

}  // namespace diplexer::cli
