// SPDX-License-Identifier: GPL-3.0-or-later
// diplexer-cli's text on Windows, which keeps the command line and a
// console's text in UTF-16: the words of the command line in UTF-8, as the
// program reads them everywhere, and its UTF-8 output shown in a console as
// written, whatever the console's code page, while a pipe or a file gets the
// UTF-8 bytes themselves, as on every other system.
#pragma once

#include <array>
#include <cstddef>
#include <streambuf>
#include <string>
#include <vector>

namespace diplexer::cli {

// The command line's words after the program's name, in UTF-8.
std::vector<std::string> Utf8Words(int argc, wchar_t** argv);

// The standard output or the standard error as a stream buffer. Writing
// fails (sync answers -1) when the system refuses the text.
class StandardStream final : public std::streambuf {
  public:
    enum class Which { Output, Error };
    explicit StandardStream(Which which);
    ~StandardStream() override;
    StandardStream(const StandardStream&) = delete;
    StandardStream& operator=(const StandardStream&) = delete;

  protected:
    int_type overflow(int_type c) override;
    int sync() override;

  private:
    // Hands on the buffered bytes; in a console, a character whose bytes are
    // not all there yet waits for the rest unless `all` is asked for.
    bool Drain(bool all);
    bool WriteBytes(const char* bytes, std::size_t count);
    bool WriteToConsole(const char* bytes, std::size_t count);

    void* handle_ = nullptr;
    bool console_ = false;
    bool failed_ = false;
    std::array<char, 4096> buffer_{};
};

}  // namespace diplexer::cli
