#include "engine/util/temporary_folder.h"

#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>

namespace Engine {
namespace {

// One entry of the kernel's folder listing (getdents64).
struct DirectoryEntry {
    uint64_t Inode;
    int64_t Offset;
    unsigned short Length;
    unsigned char Type;
    char Name[1];
};

// The live folders, for the signal handler: plain arrays it can read without allocating. A slot
// is filled and emptied with the two signals blocked, so the handler never sees half a path.
struct LiveFolder {
    pid_t Owner;
    char Path[PATH_MAX];
};
LiveFolder LIVE[TemporaryFolder::MAX_LIVE];

class SignalsBlocked {
public:
    SignalsBlocked() {
        sigset_t set;
        sigemptyset(&set);
        sigaddset(&set, SIGTERM);
        sigaddset(&set, SIGINT);
        sigprocmask(SIG_BLOCK, &set, &_old);
    }
    ~SignalsBlocked() { sigprocmask(SIG_SETMASK, &_old, nullptr); }

private:
    sigset_t _old;
};

int Register(const std::string& path, pid_t owner) {
    if (path.size() >= PATH_MAX) return -1;
    SignalsBlocked blocked;
    for (int slot = 0; slot < TemporaryFolder::MAX_LIVE; ++slot) {
        if (LIVE[slot].Owner != 0) continue;
        std::memcpy(LIVE[slot].Path, path.c_str(), path.size() + 1);
        LIVE[slot].Owner = owner;
        return slot;
    }
    return -1;  // more folders than slots: this one is still removed by its destructor
}

void Unregister(int slot) {
    if (slot < 0) return;
    SignalsBlocked blocked;
    LIVE[slot].Owner = 0;
}

// Removes what is inside the folder open as fd, then closes it. Only system calls, which are
// safe in a signal handler (readdir may allocate; getdents64 reads into a buffer of ours), and a
// depth bound instead of unbounded recursion.
void RemoveContents(int fd, int depth) {
    alignas(8) char buffer[4096];
    // Removing entries may shift the listing under the reader: read it again while a pass
    // removes something.
    for (int pass = 0; pass < 4; ++pass) {
        bool removed = false;
        long got = 0;
        while ((got = ::syscall(SYS_getdents64, fd, buffer, sizeof buffer)) > 0) {
            for (long at = 0; at < got;) {
                const auto* entry = reinterpret_cast<const DirectoryEntry*>(buffer + at);
                at += entry->Length;
                const char* name = entry->Name;
                if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) continue;
                if (::unlinkat(fd, name, 0) == 0) {
                    removed = true;
                    continue;
                }
                if (depth == 0) continue;
                int inner = ::openat(fd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
                if (inner < 0) continue;
                RemoveContents(inner, depth - 1);
                removed = ::unlinkat(fd, name, AT_REMOVEDIR) == 0 || removed;
            }
        }
        if (!removed) break;
        ::lseek(fd, 0, SEEK_SET);
    }
    ::close(fd);
}

void RemoveLiveFolders(int signal) {
    const pid_t self = ::getpid();
    for (LiveFolder& live : LIVE) {
        if (live.Owner != self) continue;
        int fd = ::open(live.Path, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd >= 0) RemoveContents(fd, 8);
        ::rmdir(live.Path);
        live.Owner = 0;
    }
    // End as the signal would have: its default action, raised again once this handler returns.
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}

}  // namespace

TemporaryFolder::TemporaryFolder() : _owner(::getpid()) {
    std::string name = (std::filesystem::temp_directory_path() / "skipmoor-XXXXXX").string();
    if (!::mkdtemp(name.data()))
        throw std::runtime_error("cannot make a temporary folder " + name + ": " +
                                 std::strerror(errno));
    _path = name;
    _slot = Register(name, _owner);
}

TemporaryFolder::~TemporaryFolder() {
    Unregister(_slot);
    if (::getpid() != _owner) return;
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

void TemporaryFolder::RemoveOnTermination() {
    struct sigaction action {};
    action.sa_handler = RemoveLiveFolders;
    sigemptyset(&action.sa_mask);
    sigaddset(&action.sa_mask, SIGTERM);
    sigaddset(&action.sa_mask, SIGINT);
    for (int signal : {SIGTERM, SIGINT}) ::sigaction(signal, &action, nullptr);
}

}  // namespace Engine
