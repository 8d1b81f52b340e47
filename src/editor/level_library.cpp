/*
 * Keeps levels as folders under one root, with verdicts in a hidden folder beside them. Paths
 * built from a caller's name pass through Folder, which throws on a name IsSafeName rejects. Save
 * builds a complete folder under a temporary name, flushes it and swaps it in; Duplicate reuses
 * Open and Save, while Rename and Delete act on the folder and then on its verdict. No list of
 * levels is held in memory: each query looks at the disk again.
 */
#include "editor/level_library.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

#include "editor/level_file_texts.h"

namespace Skipmoor::Editor {

namespace fs = std::filesystem;

namespace {

// Takes the reason from errno, so it suits the system calls used here; the filesystem calls report
// through an error_code instead.
[[noreturn]] void Fail(const std::string& what) {
    throw LevelLibraryError(what + ": " + std::strerror(errno));
}

// Writes a file and flushes it to disk.
void WriteFile(const fs::path& path, const std::string& bytes) {
    // Creates the file or empties an existing one; with no bytes to write, the result is an empty
    // file.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) Fail("cannot create " + path.string());
    size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        // A signal may interrupt the call before anything is written; that is no failure, so the
        // same bytes are tried again.
        if (n < 0 && errno == EINTR) continue;
        // Zero counts as a failure too, or the loop could spin without progress.
        if (n <= 0) {
            ::close(fd);
            Fail("cannot write " + path.string());
        }
        // A write may take fewer bytes than asked, so the next one starts where this one stopped.
        written += static_cast<size_t>(n);
    }
    if (::fsync(fd) != 0) {
        ::close(fd);
        Fail("cannot flush " + path.string());
    }
    // Some file systems report a failed write only on closing, so this result counts as well.
    if (::close(fd) != 0) Fail("cannot close " + path.string());
}

// Flushes the folder's entries, which flushing a file does not do for its name. This is best
// effort: a folder that cannot be opened or flushed raises no error.
void SyncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Puts the folder fresh in place of target in one step: an exchange when target exists, so
// that a crash at any instant leaves one whole level under the name.
void SwapIn(const fs::path& fresh, const fs::path& target) {
    std::error_code missing;
    if (!fs::exists(target, missing)) {
        if (::rename(fresh.c_str(), target.c_str()) != 0) Fail("cannot save " + target.string());
        return;
    }
#ifdef RENAME_EXCHANGE
    if (::renameat2(AT_FDCWD, fresh.c_str(), AT_FDCWD, target.c_str(), RENAME_EXCHANGE) != 0) {
        Fail("cannot replace " + target.string());
    }
    // After the exchange the fresh path holds the old level, so this removes the replaced pair and
    // not the new one. A failure is ignored, since the new level is already in place.
    fs::remove_all(fresh, missing);
#else
    // Without an exchange the old folder steps aside first; its name says what it is.
    const fs::path old = fresh.string() + "-old";
    // A rename cannot land on a folder that still holds files, so the target has to be moved away
    // before the fresh one takes its name.
    if (::rename(target.c_str(), old.c_str()) != 0) Fail("cannot replace " + target.string());
    if (::rename(fresh.c_str(), target.c_str()) != 0) Fail("cannot save " + target.string());
    fs::remove_all(old, missing);
#endif
}

}  // namespace

LevelLibrary::LevelLibrary(fs::path root) : _root(std::move(root)) {}

bool LevelLibrary::IsSafeName(std::string_view name) {
    // The empty test comes first because front() and back() need at least one character.
    if (name.empty() || name.size() > MAX_NAME || name.front() == ' ' || name.back() == ' ') {
        return false;
    }
    // Spelled-out ranges accept ASCII letters only, whatever the locale. With dots refused, no
    // level can be named like the library's own ".verdicts" or ".saving-" entries.
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == ' ' || c == '-' || c == '_';
    });
}

fs::path LevelLibrary::Folder(std::string_view name) const {
    if (!IsSafeName(name)) {
        throw LevelLibraryError("'" + std::string(name) +
                                "' is not a level name: use up to 40 letters, digits, spaces, "
                                "'-' or '_'");
    }
    return _root / std::string(name);
}

fs::path LevelLibrary::ContentPath(std::string_view name) const {
    return Folder(name) / CONTENT_FILE;
}

fs::path LevelLibrary::SettingsPath(std::string_view name) const {
    return Folder(name) / SETTINGS_FILE;
}

fs::path LevelLibrary::VerdictPath(std::string_view name) const {
    // Called only for its check: it throws on an unsafe name before the name becomes part of a
    // path.
    Folder(name);
    return _root / ".verdicts" / (std::string(name) + ".json");
}

std::vector<std::string> LevelLibrary::Names() const {
    std::vector<std::string> names;
    std::error_code error;
    // A root that does not exist yet gives an empty iteration through the error code, hence an
    // empty list.
    for (const fs::directory_entry& entry : fs::directory_iterator(_root, error)) {
        const std::string name = entry.path().filename().string();
        if (IsSafeName(name) && fs::is_regular_file(entry.path() / CONTENT_FILE, error)) {
            names.push_back(name);
        }
    }
    // Sorts by character codes: "Level 10" comes before "Level 2", and capitals before small
    // letters.
    std::sort(names.begin(), names.end());
    return names;
}

bool LevelLibrary::Exists(std::string_view name) const {
    std::error_code error;
    // The name is tested first because ContentPath throws on an unsafe one, while this must answer
    // false. Only the grid file is looked for, so Open can still fail on the settings.
    return IsSafeName(name) && fs::is_regular_file(ContentPath(name), error);
}

// Stricter than the opposite of Exists: anything at the path takes the name, even a folder without
// a grid file.
void LevelLibrary::RequireFree(std::string_view name) const {
    std::error_code error;
    if (fs::exists(Folder(name), error)) {
        throw LevelLibraryError("a level named '" + std::string(name) + "' already exists");
    }
}

void LevelLibrary::RequireExisting(std::string_view name) const {
    if (!Exists(name))
        throw LevelLibraryError("there is no level named '" + std::string(name) + "'");
}

void LevelLibrary::Save(std::string_view name, const LevelDocument& level) {
    const fs::path target = Folder(name);
    std::error_code error;
    fs::create_directories(_root, error);
    if (error) throw LevelLibraryError("cannot create " + _root.string() + ": " + error.message());
    // Lies in the same root as the target, so a rename can move it there. The process id keeps two
    // running programs from sharing one temporary folder.
    const fs::path fresh =
        _root / (".saving-" + std::string(name) + "-" + std::to_string(::getpid()));
    // Clears what an interrupted save under the same process id may have left.
    fs::remove_all(fresh, error);
    if (!fs::create_directory(fresh, error)) {
        throw LevelLibraryError("cannot create " + fresh.string() + ": " + error.message());
    }
    try {
        // The Editor:: prefix is needed: inside the class, the plain name finds the member that
        // reads a saved file.
        WriteFile(fresh / CONTENT_FILE, Editor::ContentText(level));
        WriteFile(fresh / SETTINGS_FILE, Editor::SettingsText(level));
        // The new folder's entries are flushed before the swap, so the level's name is not given
        // to a folder whose files may not be on disk yet. The root is flushed afterwards to keep
        // the swap itself.
        SyncFolder(fresh);
        SwapIn(fresh, target);
        SyncFolder(_root);
    } catch (...) {
        // Drops the unfinished folder, then passes the original error on to the caller.
        fs::remove_all(fresh, error);
        throw;
    }
}

std::string LevelLibrary::ContentText(std::string_view name) const {
    return ReadLevelFile(ContentPath(name));
}

std::string LevelLibrary::SettingsText(std::string_view name) const {
    return ReadLevelFile(SettingsPath(name));
}

LevelDocument LevelLibrary::Open(std::string_view name) const {
    // Turns an unknown name into a library error instead of a complaint about a missing file.
    RequireExisting(name);
    return ReadLevelFiles(ContentPath(name), SettingsPath(name));
}

void LevelLibrary::Duplicate(std::string_view from, std::string_view to) {
    RequireExisting(from);
    RequireFree(to);
    // Goes through the document, not a copy of the bytes: a level that cannot be opened cannot be
    // duplicated, and the copy is written in this editor's own layout.
    Save(to, Open(from));
    if (std::optional<std::string> verdict = Verdict(from)) SetVerdict(to, *verdict);
}

void LevelLibrary::Rename(std::string_view from, std::string_view to) {
    RequireExisting(from);
    RequireFree(to);
    if (::rename(Folder(from).c_str(), Folder(to).c_str()) != 0) {
        Fail("cannot rename '" + std::string(from) + "'");
    }
    std::error_code error;
    // The error is ignored because a level may have no verdict to move.
    fs::rename(VerdictPath(from), VerdictPath(to), error);
}

void LevelLibrary::Delete(std::string_view name) {
    RequireExisting(name);
    std::error_code error;
    fs::remove_all(Folder(name), error);
    if (error)
        throw LevelLibraryError("cannot delete '" + std::string(name) + "': " + error.message());
    fs::remove(VerdictPath(name), error);
}

std::optional<std::string> LevelLibrary::Verdict(std::string_view name) const {
    std::error_code error;
    const fs::path path = VerdictPath(name);
    // No stored verdict is an ordinary answer, not an error; a file that is there but cannot be
    // read still throws.
    if (!fs::is_regular_file(path, error)) return std::nullopt;
    return ReadLevelFile(path);
}

void LevelLibrary::SetVerdict(std::string_view name, const std::string& verdictJson) {
    const fs::path path = VerdictPath(name);
    std::error_code error;
    // A failure here is not tested, as writing the temporary file below then fails and reports it.
    fs::create_directories(path.parent_path(), error);
    const fs::path temporary = path.string() + ".tmp";
    WriteFile(temporary, verdictJson);
    // The rename replaces an earlier verdict in one step, so a reader finds the old text or the
    // new one.
    if (::rename(temporary.c_str(), path.c_str()) != 0) Fail("cannot store the verdict");
}

std::string LevelLibrary::FreeName(std::string_view base) const {
    // Cuts the base to 36 characters, leaving room for a space and up to three digits within the
    // limit of 40.
    std::string name(base.substr(0, MAX_NAME - 4));
    while (!name.empty() && name.back() == ' ') name.pop_back();
    if (!IsSafeName(name)) name = "Level";
    // The name is only found, not reserved: it is free at the moment of the check.
    if (!Exists(name) && !fs::exists(_root / name)) return name;
    for (int i = 2;; ++i) {
        std::string candidate = name + " " + std::to_string(i);
        if (!fs::exists(_root / candidate)) return candidate;
    }
}

}  // namespace Skipmoor::Editor
