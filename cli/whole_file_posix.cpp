// SPDX-License-Identifier: GPL-3.0-or-later
// Writing a file whole or not at all on POSIX systems. The path is followed
// through its symbolic links to what it names:
// - a character device, a FIFO or a socket is written straight, as a shell's
//   redirection would, since it holds no file to keep whole;
// - a regular file (or a name not yet taken) gets a new file in the same
//   folder, flushed to the disk, then put in place by rename, so the old
//   contents stay until the new ones are whole. The new file keeps the old
//   one's mode, and its owner and group where this user may give them.
// The new file has no name while it is written where the system allows
// (Linux's O_TMPFILE): a process killed meanwhile leaves nothing behind.
// Elsewhere it has a hidden name beside the target, removed on failure and
// on SIGINT, SIGTERM, SIGHUP and SIGPIPE.
#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <optional>
#include <random>
#include <string>

#include "cli/whole_file.h"

namespace diplexer::cli {

namespace {

// Symbolic links followed before giving up, as the system's own limit.
constexpr int kMostLinks = 40;
// Names tried for a hidden temporary file before giving up.
constexpr int kAttempts = 16;

Outcome CannotWrite(const std::string& path, const std::string& why) {
    return Refuse(kExitCannotWrite, "cannot write " + path + ": " + why);
}

std::string SystemReason(int error) {
    switch (error) {
        case ENAMETOOLONG:
            return "the name is too long for the system";
        case ENOENT:
            return "no such folder";
        case ENOTDIR:
            return "a part of the path is not a folder";
        case EACCES:
        case EPERM:
            return "permission denied";
        case EROFS:
            return "the file system is read-only";
        case ENOSPC:
            return "no space left on the device";
        case ELOOP:
            return "too many symbolic links";
        default:
            return std::strerror(error);
    }
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// What the path names after its symbolic links; `exists` false when the
// final name is not taken (a new file, or a link's missing target).
struct Target {
    std::string path;
    bool exists = false;
    struct stat status {};
};

int Resolve(const std::string& given, Target& target) {
    target.path = given;
    for (int links = 0;; ++links) {
        if (::lstat(target.path.c_str(), &target.status) != 0) {
            if (errno != ENOENT) {
                return errno;
            }
            target.exists = false;
            return 0;
        }
        if (!S_ISLNK(target.status.st_mode)) {
            target.exists = true;
            return 0;
        }
        if (links == kMostLinks) {
            return ELOOP;
        }
        std::string link(std::size_t(target.status.st_size) + 256, '\0');
        const ssize_t length = ::readlink(target.path.c_str(), link.data(), link.size());
        if (length < 0) {
            return errno;
        }
        if (std::size_t(length) >= link.size()) {
            return ENAMETOOLONG;
        }
        link.resize(std::size_t(length));
        target.path = link.front() == '/' ? link : FolderOf(target.path) + "/" + link;
    }
}

bool WriteAll(int fd, std::string_view text, int& error) {
    while (!text.empty()) {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            error = errno;
            return false;
        }
        text.remove_prefix(std::size_t(written));
    }
    return true;
}

// Runs `produce` into `fd`; 0 or the first error.
int Produce(int fd, const std::function<void(const ChunkWriter&)>& produce) {
    int error = 0;
    produce([&](std::string_view text) { return error == 0 && WriteAll(fd, text, error); });
    return error;
}

// The hidden temporary name, for the signal handler to remove. Set and
// cleared with the handled signals blocked.
char pendingName[4096];
const int kHandledSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGPIPE};

extern "C" void RemovePendingAndDie(int signal) {
    if (pendingName[0] != '\0') {
        ::unlink(pendingName);
    }
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}

sigset_t HandledSet() {
    sigset_t set;
    sigemptyset(&set);
    for (int signal : kHandledSignals) {
        sigaddset(&set, signal);
    }
    return set;
}

// Blocks the handled signals for its lifetime: what happens inside is not cut
// in two by them (they arrive, and end the program, afterwards).
class SignalsHeld {
  public:
    SignalsHeld() {
        const sigset_t set = HandledSet();
        ::sigprocmask(SIG_BLOCK, &set, &saved_);
    }
    ~SignalsHeld() { ::sigprocmask(SIG_SETMASK, &saved_, nullptr); }
    SignalsHeld(const SignalsHeld&) = delete;
    SignalsHeld& operator=(const SignalsHeld&) = delete;

  private:
    sigset_t saved_;
};

// The hidden name's removal on the handled signals, for as long as it exists.
class PendingName {
  public:
    explicit PendingName(const std::string& name) {
        SignalsHeld held;
        if (name.size() < sizeof pendingName) {
            std::memcpy(pendingName, name.c_str(), name.size() + 1);
        }
        struct sigaction action {};
        action.sa_handler = RemovePendingAndDie;
        sigemptyset(&action.sa_mask);
        for (std::size_t i = 0; i < std::size(kHandledSignals); ++i) {
            ::sigaction(kHandledSignals[i], nullptr, &saved_[i]);
            // A signal the caller ignores stays ignored.
            if (saved_[i].sa_handler != SIG_IGN) {
                ::sigaction(kHandledSignals[i], &action, nullptr);
            }
        }
    }
    ~PendingName() {
        SignalsHeld held;
        pendingName[0] = '\0';
        for (std::size_t i = 0; i < std::size(kHandledSignals); ++i) {
            ::sigaction(kHandledSignals[i], &saved_[i], nullptr);
        }
    }
    PendingName(const PendingName&) = delete;
    PendingName& operator=(const PendingName&) = delete;

  private:
    struct sigaction saved_[std::size(kHandledSignals)];
};

std::string HiddenNameBeside(const std::string& path, int attempt) {
    std::random_device device;
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    const std::uint64_t bits = ((std::uint64_t(device()) << 32) ^ device()) ^ std::uint64_t(ticks) ^
                               (std::uint64_t(attempt) << 56);
    static const char kHex[] = "0123456789abcdef";
    std::string hex(16, '0');
    for (int i = 0; i < 16; ++i) {
        hex[std::size_t(i)] = kHex[(bits >> (4 * (15 - i))) & 0xF];
    }
    const std::string folder = FolderOf(path);
    return (folder == "/" ? "" : folder) + "/." + NameOf(path) + ".tmp-" + hex;
}

// Writes straight into a device, FIFO or socket.
Outcome WriteStraight(const std::string& given, const Target& target,
                      const std::function<void(const ChunkWriter&)>& produce) {
    int fd = -1;
    if (S_ISSOCK(target.status.st_mode)) {
        fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (fd >= 0 && target.path.size() >= sizeof address.sun_path) {
            ::close(fd);
            return CannotWrite(given, SystemReason(ENAMETOOLONG));
        }
        if (fd >= 0) {
            std::memcpy(address.sun_path, target.path.c_str(), target.path.size() + 1);
            if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
                const int error = errno;
                ::close(fd);
                return CannotWrite(given, SystemReason(error));
            }
        }
    } else {
        fd = ::open(target.path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
    }
    if (fd < 0) {
        return CannotWrite(given, SystemReason(errno));
    }
    int error = Produce(fd, produce);
    if (::close(fd) != 0 && error == 0 && errno != EINTR) {
        error = errno;
    }
    if (error != 0) {
        return CannotWrite(given, "the data could not be written whole: " + SystemReason(error));
    }
    return {};
}

// Gives the new file the old one's mode, owner and group.
void KeepAttributes(int fd, const Target& target) {
    if (!target.exists) {
        return;
    }
    ::fchmod(fd, target.status.st_mode & 07777);
    if (::fchown(fd, target.status.st_uid, target.status.st_gid) != 0) {
        // Another owner is the superuser's to give; a group of this user's may stay.
        if (::fchown(fd, uid_t(-1), target.status.st_gid) == 0) {
            ::fchmod(fd, target.status.st_mode & 07777);  // fchown clears set-group-ID
        }
    }
}

void SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Opens the new file; `hidden` gets its name when it has one.
int OpenNewFile(const std::string& target, std::string& hidden, int& error) {
#ifdef O_TMPFILE
    // Named into place through /proc; without it the file could not be named.
    if (::access("/proc/self/fd", X_OK) == 0) {
        const int fd = ::open(FolderOf(target).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
        if (fd >= 0) {
            return fd;
        }
        error = errno;
        // Only a file system without such files falls back to a named one.
        if (error != EOPNOTSUPP && error != EISDIR && error != EINVAL) {
            return -1;
        }
    }
#endif
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        hidden = HiddenNameBeside(target, attempt);
        const int fd =
            ::open(hidden.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
        if (fd >= 0 || errno != EEXIST) {
            error = errno;
            return fd;
        }
    }
    error = EEXIST;
    return -1;
}

// Puts the written file in place of `target`; 0 or the error.
int PutInPlace(int fd, const std::string& target, std::string& hidden) {
    SignalsHeld held;
    if (hidden.empty()) {
        const std::string self = "/proc/self/fd/" + std::to_string(fd);
        if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, target.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            return 0;
        }
        if (errno != EEXIST) {
            return errno;
        }
        for (int attempt = 0; attempt < kAttempts; ++attempt) {
            hidden = HiddenNameBeside(target, attempt);
            if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, hidden.c_str(), AT_SYMLINK_FOLLOW) ==
                0) {
                break;
            }
            hidden.clear();
            if (errno != EEXIST) {
                return errno;
            }
        }
        if (hidden.empty()) {
            return EEXIST;
        }
    }
    if (::rename(hidden.c_str(), target.c_str()) != 0) {
        const int error = errno;
        ::unlink(hidden.c_str());
        return error;
    }
    hidden.clear();
    return 0;
}

Outcome ReplaceWhole(const std::string& given, const Target& target,
                     const std::function<void(const ChunkWriter&)>& produce) {
    if (target.exists && ::access(target.path.c_str(), W_OK) != 0) {
        return CannotWrite(given, "the file is not writable");
    }
    std::string hidden;
    int error = 0;
    int fd = -1;
    // A hidden name is registered for removal before a signal can find it.
    std::optional<PendingName> pending;
    {
        SignalsHeld held;
        fd = OpenNewFile(target.path, hidden, error);
        if (fd >= 0) {
            pending.emplace(hidden);
        }
    }
    if (fd < 0) {
        if (error == EACCES || error == EPERM || error == EROFS) {
            return CannotWrite(given, "its folder cannot be written (" + SystemReason(error) +
                                          "); the file is replaced whole by a new file there "
                                          "(-o - and a redirection write into it in place)");
        }
        return CannotWrite(given, SystemReason(error));
    }
    std::string why;
    {
        KeepAttributes(fd, target);
        error = Produce(fd, produce);
        if (error != 0) {
            why = "the data could not be written whole: " + SystemReason(error);
        } else if (::fsync(fd) != 0) {
            why = "the data could not be written to the disk: " + SystemReason(errno);
        } else if ((error = PutInPlace(fd, target.path, hidden)) != 0) {
            why = SystemReason(error);
        }
        if (!why.empty() && !hidden.empty()) {
            ::unlink(hidden.c_str());
        }
    }
    pending.reset();
    ::close(fd);
    if (!why.empty()) {
        return CannotWrite(given, why);
    }
    SyncFolder(FolderOf(target.path));
    return {};
}

}  // namespace

Outcome WriteWholeFile(const std::string& path,
                       const std::function<void(const ChunkWriter&)>& produce) {
    if (path.empty() || path.back() == '/') {
        return CannotWrite(path, "not a file name");
    }
    Target target;
    if (const int error = Resolve(path, target); error != 0) {
        return CannotWrite(path, SystemReason(error));
    }
    if (target.exists) {
        const mode_t type = target.status.st_mode & S_IFMT;
        if (type == S_IFDIR) {
            return CannotWrite(path, "a folder stands there");
        }
        if (type == S_IFCHR || type == S_IFIFO || type == S_IFSOCK) {
            return WriteStraight(path, target, produce);
        }
        if (type != S_IFREG) {
            return CannotWrite(path, "not a regular file, a character device, a FIFO or a socket");
        }
    }
    return ReplaceWhole(path, target, produce);
}

}  // namespace diplexer::cli
