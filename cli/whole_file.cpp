// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/whole_file.h"

#include <cstdio>
#include <filesystem>
#include <random>
#include <system_error>

namespace diplexer::cli {

namespace {

// A name beside `path` that nothing else is likely to use: path.tmp-<64 random bits>.
std::filesystem::path TemporaryBeside(const std::filesystem::path& path) {
    std::random_device device;
    const std::uint64_t bits = (std::uint64_t(device()) << 32) ^ device();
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

Outcome WriteWholeFile(const std::string& path, std::string_view text) {
    const std::filesystem::path target(path);
    if (path.empty() || !target.has_filename()) {
        return CannotWrite(path, "not a file name");
    }
    const std::filesystem::path temporary = TemporaryBeside(target);
    // "x": fails rather than reuse a file that exists.
    std::FILE* file = std::fopen(temporary.string().c_str(), "wbx");
    if (file == nullptr) {
        return CannotWrite(path, "no new file can be made in its folder");
    }
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    const bool closed = std::fclose(file) == 0;
    std::error_code error;
    if (!written || !closed) {
        std::filesystem::remove(temporary, error);
        return CannotWrite(path, "the data could not be written whole");
    }
    // POSIX rename, and MoveFileExW with MOVEFILE_REPLACE_EXISTING in the
    // Windows standard libraries: an existing file is replaced in one step.
    std::filesystem::rename(temporary, target, error);
    if (error) {
        const std::string why = error.message();
        std::filesystem::remove(temporary, error);
        return CannotWrite(path, why);
    }
    return {};
}

}  // namespace diplexer::cli
