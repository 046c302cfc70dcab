// SPDX-License-Identifier: GPL-3.0-or-later
// Writing a file whole or not at all on Windows: a new file beside the target,
// renamed over it.
#include "cli/whole_file.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <random>
#include <system_error>

namespace diplexer::cli {

namespace {

// Names tried for the temporary file before giving up.
constexpr int kAttempts = 16;

// A name beside `path` that nothing else is likely to use:
// path.tmp-<64 bits>, from the random device and the clock (some random
// devices repeat their sequence from run to run).
std::filesystem::path TemporaryBeside(const std::filesystem::path& path, int attempt) {
    std::random_device device;
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    const std::uint64_t bits = ((std::uint64_t(device()) << 32) ^ device()) ^ std::uint64_t(ticks) ^
                               (std::uint64_t(attempt) << 56);
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(bits));
    std::filesystem::path temporary = path;
    temporary += ".tmp-";
    temporary += hex;
    return temporary;
}

Outcome CannotWrite(const std::string& path, const std::string& why) {
    return Refuse(kExitCannotWrite, "cannot write " + path + ": " + why);
}

}  // namespace

Outcome WriteWholeFile(const std::string& path,
                       const std::function<void(const ChunkWriter&)>& produce) {
#ifdef _WIN32
    // The name is UTF-8; Windows' standard library would read its bytes in
    // another code page.
    const std::filesystem::path target(std::u8string(path.begin(), path.end()));
#else
    const std::filesystem::path target(path);
#endif
    if (path.empty() || !target.has_filename()) {
        return CannotWrite(path, "not a file name");
    }
    // "x": fails rather than reuse a file that exists.
    std::filesystem::path temporary;
    std::FILE* file = nullptr;
    for (int attempt = 0; attempt < kAttempts && file == nullptr; ++attempt) {
        temporary = TemporaryBeside(target, attempt);
#ifdef _WIN32
        file = _wfopen(temporary.c_str(), L"wbx");  // any name the path can hold
#else
        file = std::fopen(temporary.c_str(), "wbx");
#endif
    }
    if (file == nullptr) {
        const std::filesystem::path folder =
            target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
        std::error_code missing;
        if (!std::filesystem::is_directory(folder, missing)) {
            return CannotWrite(path, "no such folder");
        }
        return CannotWrite(path, "no new file can be made in its folder");
    }
    bool written = true;
    produce([&](std::string_view text) {
        written = written && std::fwrite(text.data(), 1, text.size(), file) == text.size();
        return written;
    });
    const bool closed = std::fclose(file) == 0;
    std::error_code error;
    if (!written || !closed) {
        std::filesystem::remove(temporary, error);
        return CannotWrite(path, "the data could not be written whole");
    }
    // std::filesystem::rename replaces an existing file (the standard's rule:
    // POSIX rename here, MoveFileExW with MOVEFILE_REPLACE_EXISTING in the
    // Windows standard libraries), so the old file stays until the new is whole.
    std::filesystem::rename(temporary, target, error);
    if (error) {
        const std::string why = error.message();
        std::filesystem::remove(temporary, error);
        return CannotWrite(path, why);
    }
    return {};
}

}  // namespace diplexer::cli
