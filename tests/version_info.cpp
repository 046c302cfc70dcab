// SPDX-License-Identifier: GPL-3.0-or-later
// Checks that a Windows program carries what Windows shows of it: version
// information with the project's version and the program's own file name,
// and a manifest running it as the user who starts it.
//   version_info PROGRAM ORIGINAL_FILENAME VERSION
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Reads one string value from the version block under one fixed language-and-codepage table; a
// name absent from that table, or a null value, gives an empty string, which the caller then
// counts as a mismatch.
std::wstring VersionString(const std::vector<char>& block, const wchar_t* name) {
    wchar_t* value = nullptr;
    UINT length = 0;
    const std::wstring path = std::wstring(L"\\StringFileInfo\\041904B0\\") + name;
    if (!VerQueryValueW(block.data(), path.c_str(), reinterpret_cast<void**>(&value), &length) ||
        value == nullptr) {
        return {};
    }
    return std::wstring(value);
}

}  // namespace

// Counts every failed check rather than stopping at the first, so one run reports all of them;
// returns 2 for a wrong argument count, 1 if any check failed, 0 otherwise.
int wmain(int argc, wchar_t** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: version_info PROGRAM ORIGINAL_FILENAME VERSION\n");
        return 2;
    }
    int failures = 0;
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(argv[1], &ignored);
    std::vector<char> block(size);
    // A size of 0 means the file has no version information or could not be read, and the block
    // would then be empty.
    if (size == 0 || !GetFileVersionInfoW(argv[1], 0, size, block.data())) {
        std::fprintf(stderr, "no version information\n");
        ++failures;
    } else {
        if (VersionString(block, L"OriginalFilename") != argv[2]) {
            std::fprintf(stderr, "the version information names another file\n");
            ++failures;
        }
        for (const wchar_t* name : {L"FileVersion", L"ProductVersion"}) {
            if (VersionString(block, name) != argv[3]) {
                std::fprintf(stderr, "%ls is not %ls\n", name, argv[3]);
                ++failures;
            }
        }
    }
    // Loaded only as data, so the program's code does not run here; the manifest is looked up only
    // when this load worked.
    HMODULE image = LoadLibraryExW(argv[1], nullptr, LOAD_LIBRARY_AS_DATAFILE);
    HRSRC manifest = image != nullptr
                         ? FindResourceW(image, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24))
                         : nullptr;
    const char* text = nullptr;
    DWORD length = 0;
    if (manifest != nullptr) {
        text = static_cast<const char*>(LockResource(LoadResource(image, manifest)));
        length = SizeofResource(image, manifest);
    }
    // The resource's bytes are not null-terminated, so they are copied by their size before the
    // level is searched.
    if (text == nullptr ||
        std::string(text, length).find("level=\"asInvoker\"") == std::string::npos) {
        std::fprintf(stderr, "no manifest running the program as the user who starts it\n");
        ++failures;
    }
    if (image != nullptr) {
        FreeLibrary(image);
    }
    return failures == 0 ? 0 : 1;
}
