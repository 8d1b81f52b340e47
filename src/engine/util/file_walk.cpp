/*
 * Works below a root folder by holding an open descriptor for a parent and naming one entry at a
 * time, so that no symbolic link on the way is followed. OpenFolder walks down from the root and
 * hands back the last descriptor, and the other calls take such a descriptor with a name. The path
 * called shown serves only for messages. Errors leave as Failure, and Fail reads errno, so it has
 * to run while errno still belongs to the failed call.
 */
#include "engine/util/file_walk.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/util/regular_file.h"

namespace Engine::FileWalk {
namespace fs = std::filesystem;

namespace {

// Deeper folders than this are not removed: nothing the game writes nests so deep, and a
// planted tree cannot exhaust the stack.
constexpr int MAX_DEPTH = 32;

// One flag for the whole process: Step sets it before throwing Crashed and Attempt clears it after
// catching, so destructors that run in between can see it.
bool crashing = false;

FileDescriptor OpenBelow(int folder, const std::string& name) {
    return FileDescriptor(
        ::openat(folder, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
}

// After a failed open of the folder name in folder.
[[noreturn]] void FailToOpen(int folder, const std::string& name, const fs::path& shown) {
    struct stat status {};
    // A link gives ELOOP or ENOTDIR here depending on the system, and a plain file gives ENOTDIR
    // too, so the entry itself is examined to name what stands in the way.
    if ((errno == ELOOP || errno == ENOTDIR) &&
        ::fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0)
        Refuse("cannot use " + shown.string() + " as a folder: it is " +
               FileKindName(status.st_mode));
    Fail("cannot open the folder " + shown.string());
}

// Empties a folder before removing it, because AT_REMOVEDIR takes only empty ones. The named entry
// has depth 0, so a folder at depth 31 is still entered and one at depth 32 is refused, while a
// file at depth 32 is removed.
void RemoveTreeAt(int folder, const std::string& name, const fs::path& shown, int depth) {
    struct stat status {};
    if (::fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno == ENOENT) return;
        Fail("cannot remove " + shown.string());
    }
    const bool isFolder = S_ISDIR(status.st_mode);
    if (isFolder) {
        if (depth >= MAX_DEPTH) Refuse("cannot remove " + shown.string() + ": it nests too deep");
        FileDescriptor inside = OpenBelow(folder, name);
        if (!inside) FailToOpen(folder, name, shown);
        // Names reads the whole listing before the first removal, so the removals cannot disturb
        // the reading.
        for (const std::string& entry : Names(inside.Get()))
            RemoveTreeAt(inside.Get(), entry, shown / entry, depth + 1);
    }
    if (::unlinkat(folder, name.c_str(), isFolder ? AT_REMOVEDIR : 0) != 0 && errno != ENOENT)
        Fail("cannot remove " + shown.string());
}

}  // namespace

void Fail(const std::string& what) { throw Failure{what + ": " + std::strerror(errno)}; }

void Refuse(const std::string& reason) { throw Failure{reason}; }

bool Crashing() { return crashing; }

void SetCrashing(bool value) { crashing = value; }

fs::path Shown(const fs::path& root, const fs::path& relative) {
    for (const fs::path& part : relative) {
        const std::string name = part.string();
        // A trailing slash is refused too: "levels/" splits into "levels" and an empty part.
        if (relative.is_absolute() || name.empty() || name == "." || name == "..")
            Refuse("'" + relative.string() + "' is not a path inside " + root.string());
    }
    // Joining an empty path would add a trailing slash to the root.
    return relative.empty() ? root : root / relative;
}

FileDescriptor OpenFolder(const fs::path& root, const fs::path& relative, bool create) {
    FileDescriptor folder(::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder) {
        if (errno == ENOENT) Refuse("the folder " + root.string() + " does not exist");
        Fail("cannot open the folder " + root.string());
    }
    fs::path shown = root;
    for (const fs::path& part : relative) {
        const std::string name = part.string();
        shown /= name;
        FileDescriptor next = OpenBelow(folder.Get(), name);
        if (!next && errno == ENOENT) {
            if (!create) return {};
            // EEXIST means someone else made the entry in the meantime; the open that follows
            // still checks that it is a folder and not a link.
            if (::mkdirat(folder.Get(), name.c_str(), 0755) != 0 && errno != EEXIST)
                Fail("cannot create the folder " + shown.string());
            next = OpenBelow(folder.Get(), name);
        }
        if (!next) FailToOpen(folder.Get(), name, shown);
        folder = std::move(next);
    }
    return folder;
}

FileDescriptor OpenEntry(int folder, const std::string& name, const fs::path& shown) {
    FileDescriptor open = OpenBelow(folder, name);
    if (!open) FailToOpen(folder, name, shown);
    return open;
}

bool Exists(int folder, const std::string& name, const fs::path& shown) {
    struct stat status {};
    if (::fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0) return true;
    if (errno != ENOENT) Fail("cannot examine " + shown.string());
    return false;
}

std::vector<std::string> Names(int folder) {
    std::vector<std::string> names;
    // closedir also closes the descriptor it was given, so the listing gets a copy and the caller
    // keeps its own. Both share one read position, hence the rewind.
    const int copy = ::dup(folder);
    DIR* listing = copy < 0 ? nullptr : ::fdopendir(copy);
    if (!listing) {
        const int error = errno;
        if (copy >= 0) ::close(copy);
        errno = error;
        Fail("cannot list a folder");
    }
    ::rewinddir(listing);
    while (const dirent* entry = ::readdir(listing)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..") names.push_back(name);
    }
    ::closedir(listing);
    return names;
}

void RemoveTree(int folder, const std::string& name, const fs::path& shown) {
    RemoveTreeAt(folder, name, shown, 0);
}

void SyncFolder(int folder) {
    // A file system that cannot flush a folder (some return EINVAL) has nothing more to lose.
    Step(FileStep::SyncFolder, [&] { return ::fsync(folder); });
}

}  // namespace Engine::FileWalk
