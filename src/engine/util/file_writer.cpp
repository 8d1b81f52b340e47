/*
 * Carries out each change as a sequence of system calls relative to open folders, run inside
 * FileWalk::Attempt, which turns a thrown Failure into a FileOutcome. Both kinds of write check
 * the path, open the parent, build the new content under a ".saving-" name, bring it into place
 * and flush the parent. A TemporaryGuard removes whatever the temporary name still holds at the
 * end, except after a Crashed. NameWithin parses the names that TemporaryName and SwapIn compose,
 * so the three have to agree on the format.
 */
#include "engine/util/file_writer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/util/browser_storage.h"
#include "engine/util/file_descriptor.h"
#include "engine/util/file_steps.h"
#include "engine/util/file_walk.h"
#include "engine/util/log.h"
#include "engine/util/regular_file.h"

namespace Engine {
namespace fs = std::filesystem;
using FileWalk::Fail;
using FileWalk::Step;

namespace {

// Both prefixes end up on disk, and ClearInterrupted recognises leftovers by them; after a change
// here it would pass over those already there.
constexpr const char* SAVING = ".saving-";
constexpr const char* REPLACED = ".replaced-";

std::string TemporaryName(const std::string& name, const std::string& suffix) {
    return SAVING + name + "-" + suffix;
}

// The entry's name when it is one of our temporaries "<prefix><name>-<suffix>", else empty. The
// suffix is RANDOM_FILE_SUFFIX_LENGTH letters and digits, or a process id in the names of older
// releases.
std::string NameWithin(const std::string& entry, const std::string& prefix) {
    // The last dash is the separator, since the name may hold dashes and the suffix cannot:
    // ".saving-First-steps-4711" gives "First-steps". With the 8 characters of ".saving-", a last
    // dash at index 7 or 8 leaves no name, so ".saving-4711" is not taken for a temporary.
    const size_t dash = entry.rfind('-');
    if (entry.rfind(prefix, 0) != 0 || dash == std::string::npos || dash <= prefix.size())
        return {};
    const std::string suffix = entry.substr(dash + 1);
    // all_of is true for an empty range, so an empty suffix is ruled out first. The cast matters
    // because the character tests are undefined for negative values.
    auto all = [&](int (*kind)(int)) {
        return !suffix.empty() && std::all_of(suffix.begin(), suffix.end(), [&](char c) {
            return kind(static_cast<unsigned char>(c)) != 0;
        });
    };
    if (!all(std::isdigit) && !(suffix.size() == RANDOM_FILE_SUFFIX_LENGTH && all(std::isalnum)))
        return {};
    return entry.substr(prefix.size(), dash - prefix.size());
}

// A written file may only take the place of nothing or of a regular file.
void RequireReplaceable(int folder, const std::string& name, const fs::path& shown) {
    struct stat status {};
    if (::fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno == ENOENT) return;
        Fail("cannot replace " + shown.string());
    }
    // renameat would replace a link or a FIFO without complaint, so the kind has to be checked
    // here, before anything is written.
    if (S_ISREG(status.st_mode)) return;
    FileWalk::Refuse("cannot replace " + shown.string() + ": it exists and is " +
                     FileKindName(status.st_mode) + ", not a regular file");
}

// Leaves a complete, flushed and closed file, so that the caller's rename never gives the final
// name to content still waiting to reach the disk. The path shown is the final one and is used
// only in messages.
void WriteNewFile(int folder, const std::string& name, std::string_view bytes,
                  const fs::path& shown) {
    FileDescriptor out(Step(FileStep::Create, [&] {
        // O_EXCL makes the open fail when the name exists, even as a link, instead of writing into
        // what is there.
        return ::openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                        0644);
    }));
    if (!out) Fail("cannot create a file to write " + shown.string());
    size_t written = 0;
    // write may take fewer bytes than offered, so each round continues where the last one ended.
    // Empty input skips the loop and still yields an empty file.
    while (written < bytes.size()) {
        const ssize_t n = Step(FileStep::Write, [&] {
            return ::write(out.Get(), bytes.data() + written, bytes.size() - written);
        });
        if (n < 0 && errno == EINTR) continue;
        // A write of 0 bytes sets no errno; treating it as a full disk ends the loop and gives the
        // message a reason.
        if (n == 0) errno = ENOSPC;
        if (n <= 0) Fail("cannot write " + shown.string());
        written += static_cast<size_t>(n);
    }
    if (Step(FileStep::Flush, [&] { return ::fsync(out.Get()); }) != 0)
        Fail("cannot flush " + shown.string());
    // Some file systems report a failed write only at close, so its result counts as well.
    if (Step(FileStep::Close, [&] { return out.Close(); }) != 0)
        Fail("cannot write " + shown.string());
}

int Rename(FileStep step, int folder, const std::string& from, const std::string& to) {
    return Step(step, [&] { return ::renameat(folder, from.c_str(), folder, to.c_str()); });
}

int Exchange(int folder, const std::string& from, const std::string& to) {
    return Step(FileStep::Exchange, [&] {
#if defined(__GLIBC__) && defined(RENAME_EXCHANGE)
        return ::renameat2(folder, from.c_str(), folder, to.c_str(), RENAME_EXCHANGE);
#else
        // This error is one that ExchangeUnsupported accepts, which sends SwapIn on to its two
        // renames.
        errno = EINVAL;  // the browser's file system (and other C libraries) cannot exchange
        return -1;
#endif
    });
}

// The file system cannot exchange two names in one step.
bool ExchangeUnsupported(int error) {
    // EINVAL comes from a file system without the exchange flag, ENOSYS from a kernel without the
    // call. The last two are equal on Linux but may differ elsewhere.
    return error == EINVAL || error == ENOSYS || error == EOPNOTSUPP || error == ENOTSUP;
}

// Puts the folder fresh in the place of name. Afterwards fresh holds the old folder, or
// nothing; a crash between the two renames of the sequence without exchange leaves the old
// folder as ".replaced-<name>-<suffix>" for ClearInterrupted to put back.
void SwapIn(int parent, const std::string& fresh, const std::string& name,
            const std::string& suffix, const fs::path& shown) {
    if (!FileWalk::Exists(parent, name, shown)) {
        if (Rename(FileStep::Rename, parent, fresh, name) != 0)
            Fail("cannot save " + shown.string());
        return;
    }
    // After the exchange fresh names the old folder, which the caller's TemporaryGuard then
    // removes.
    if (Exchange(parent, fresh, name) == 0) return;
    if (!ExchangeUnsupported(errno)) Fail("cannot replace " + shown.string());
    const std::string aside = REPLACED + name + "-" + suffix;
    if (Rename(FileStep::StepAside, parent, name, aside) != 0)
        Fail("cannot replace " + shown.string());
    if (Rename(FileStep::MoveIn, parent, fresh, name) != 0) {
        // Moving the old folder back may overwrite errno, so the error of the failed rename is
        // kept for the message. The move back bypasses Step, so the test hook cannot stop it.
        const int error = errno;
        ::renameat(parent, aside.c_str(), parent, name.c_str());
        errno = error;
        Fail("cannot save " + shown.string());
    }
    // The new name is flushed before the old folder is deleted, so that a crash does not find the
    // old one gone and the new one not yet recorded.
    FileWalk::SyncFolder(parent);
    FileWalk::RemoveTree(parent, aside, shown.parent_path() / aside);
}

// Removes a temporary when the write that made it ends, unless a crash stopped it.
class TemporaryGuard {
public:
    // Keeps the descriptor's number without owning it, so the guard must be declared after the
    // FileDescriptor and is then destroyed before it.
    TemporaryGuard(int folder, std::string name, fs::path shown)
        : _folder(folder), _name(std::move(name)), _shown(std::move(shown)) {}
    ~TemporaryGuard() {
        if (FileWalk::Crashing()) return;
        // An exception leaving a destructor would end the program, so a failed removal is only
        // logged. After a plain rename the name is gone, and RemoveTree treats that as done.
        try {
            FileWalk::RemoveTree(_folder, _name, _shown);
        } catch (const FileWalk::Failure& failure) {
            Log::Error(failure.Reason);
        }
    }
    TemporaryGuard(const TemporaryGuard&) = delete;
    TemporaryGuard& operator=(const TemporaryGuard&) = delete;

private:
    int _folder;
    std::string _name;
    fs::path _shown;
};

}  // namespace

FileArea::FileArea(fs::path root) : _root(std::move(root)) {}

// For "a/b.txt" the folder "a" is opened or created, and the temporary is made inside it.
// Temporary and target thus share one folder, which lets a single rename replace the old file.
FileOutcome FileArea::Write(const fs::path& file, std::string_view bytes) const {
    return FileWalk::Attempt([&] {
        const fs::path shown = FileWalk::Shown(_root, file);
        FileDescriptor folder = FileWalk::OpenFolder(_root, file.parent_path(), true);
        const std::string name = file.filename().string();
        RequireReplaceable(folder.Get(), name, shown);
        const std::string temporary = TemporaryName(name, RandomFileSuffix());
        // The guard stands before the write, because WriteNewFile can fail after it has created
        // the file.
        TemporaryGuard guard(folder.Get(), temporary, shown.parent_path() / temporary);
        WriteNewFile(folder.Get(), temporary, bytes, shown);
        if (Rename(FileStep::Rename, folder.Get(), temporary, name) != 0)
            Fail("cannot replace " + shown.string());
        FileWalk::SyncFolder(folder.Get());
    });
}

FileOutcome FileArea::WriteFolder(const fs::path& folder,
                                  const std::vector<FilePart>& files) const {
    return FileWalk::Attempt([&] {
        const fs::path shown = FileWalk::Shown(_root, folder);
        FileDescriptor parent = FileWalk::OpenFolder(_root, folder.parent_path(), true);
        const std::string name = folder.filename().string();
        // One suffix serves both the ".saving-" name and the ".replaced-" name that SwapIn may
        // need.
        const std::string suffix = RandomFileSuffix();
        const std::string fresh = TemporaryName(name, suffix);
        if (Step(FileStep::Create, [&] { return ::mkdirat(parent.Get(), fresh.c_str(), 0755); }))
            Fail("cannot create a folder to write " + shown.string());
        TemporaryGuard guard(parent.Get(), fresh, shown.parent_path() / fresh);
        {
            // The inner scope closes the new folder's descriptor before the swap; its entries are
            // flushed first, so the folder is complete when it takes its name.
            FileDescriptor inside = FileWalk::OpenEntry(parent.Get(), fresh, shown);
            for (const FilePart& part : files)
                WriteNewFile(inside.Get(), part.Name, part.Bytes, shown / part.Name);
            FileWalk::SyncFolder(inside.Get());
        }
        SwapIn(parent.Get(), fresh, name, suffix, shown);
        FileWalk::SyncFolder(parent.Get());
    });
}

FileOutcome FileArea::Move(const fs::path& from, const fs::path& to) const {
    return FileWalk::Attempt([&] {
        const fs::path shownFrom = FileWalk::Shown(_root, from);
        const fs::path shownTo = FileWalk::Shown(_root, to);
        // The source is opened without creating anything: a missing parent means there is nothing
        // to move.
        FileDescriptor source = FileWalk::OpenFolder(_root, from.parent_path(), false);
        FileDescriptor target = FileWalk::OpenFolder(_root, to.parent_path(), true);
        if (!source || !FileWalk::Exists(source.Get(), from.filename().string(), shownFrom))
            FileWalk::Refuse("cannot move " + shownFrom.string() + ": it does not exist");
        // renameat would replace an existing file silently, so the name has to be found free
        // first.
        if (FileWalk::Exists(target.Get(), to.filename().string(), shownTo))
            FileWalk::Refuse("cannot move " + shownFrom.string() + " to " + shownTo.string() +
                             ": that name is taken");
        if (Step(FileStep::Rename, [&] {
                return ::renameat(source.Get(), from.filename().c_str(), target.Get(),
                                  to.filename().c_str());
            }) != 0)
            Fail("cannot move " + shownFrom.string() + " to " + shownTo.string());
        // Both parents changed; the one that gained the entry is flushed before the one that lost
        // it.
        FileWalk::SyncFolder(target.Get());
        FileWalk::SyncFolder(source.Get());
    });
}

FileOutcome FileArea::Remove(const fs::path& entry) const {
    return FileWalk::Attempt([&] {
        const fs::path shown = FileWalk::Shown(_root, entry);
        FileDescriptor folder = FileWalk::OpenFolder(_root, entry.parent_path(), false);
        if (!folder) return;
        FileWalk::RemoveTree(folder.Get(), entry.filename().string(), shown);
        FileWalk::SyncFolder(folder.Get());
    });
}

std::vector<std::string> FileArea::List(const fs::path& folder) const {
    try {
        FileDescriptor open = FileWalk::OpenFolder(_root, folder, false);
        return open ? FileWalk::Names(open.Get()) : std::vector<std::string>{};
    } catch (const FileWalk::Failure&) {
        // A failure looks the same to the caller as an empty folder; the reason is dropped.
        return {};
    }
}

void FileArea::ClearInterrupted(const fs::path& folder) const {
    const FileOutcome cleared = FileWalk::Attempt([&] {
        FileDescriptor open = FileWalk::OpenFolder(_root, folder, false);
        if (!open) return;
        const fs::path shown = FileWalk::Shown(_root, folder);
        for (const std::string& entry : FileWalk::Names(open.Get())) {
            // With ".replaced-Dark-4711" present and "Dark" missing, the save stopped between its
            // two renames and the old folder gets its name back. If "Dark" exists, the new folder
            // had already moved in and the other is surplus. A ".saving-" entry is either
            // unfinished or an old folder already exchanged. Names that fit neither pattern stay
            // untouched.
            const std::string original = NameWithin(entry, REPLACED);
            if (!original.empty() && !FileWalk::Exists(open.Get(), original, shown / original) &&
                ::renameat(open.Get(), entry.c_str(), open.Get(), original.c_str()) == 0) {
                Log::Info("Put back " + (shown / original).string() +
                          ", which a save stopped midway had moved aside");
            } else if (!original.empty() || !NameWithin(entry, SAVING).empty()) {
                FileWalk::RemoveTree(open.Get(), entry, shown / entry);
                Log::Info("Removed " + (shown / entry).string() +
                          ", left by a save stopped midway");
            }
        }
        FileWalk::SyncFolder(open.Get());
    });
    if (!cleared) Log::Error(cleared.Reason);
}

// The file's own folder becomes the root, so links in that folder's path are followed and a
// missing folder is an error, not created. A bare "shot.png" has no parent and uses the current
// folder.
FileOutcome WriteFileWhole(const fs::path& file, std::string_view bytes) {
    return FileArea(file.parent_path().empty() ? "." : file.parent_path())
        .Write(file.filename(), bytes);
}

}  // namespace Engine
