/*
 * Keeps integer settings in a map and mirrors them to a checksummed text file. Construction takes
 * the lock and then reads the file; afterwards each change alters the map first and goes through
 * Save, which stops at a read-only store, and Write, which sets an unreadable old file aside
 * before writing the whole map anew. The flag _unsaved carries the outcome of the last save into
 * the next, so that a lasting failure is logged once. Settings holds the one store in use by the
 * running game and forwards to it.
 */
#include "engine/util/settings_store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cassert>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <memory>
#include <utility>

#include "engine/util/file_writer.h"
#include "engine/util/log.h"
#include "engine/util/regular_file.h"
#include "engine/util/unreadable_copy.h"

namespace Engine {
namespace {

constexpr const char* HEADER = "skipmoor-settings 1\n";

uint32_t Fnv1a(const std::string& bytes, size_t length) {
    uint32_t hash = 2166136261u;
    for (size_t i = 0; i < length; ++i) {
        // Without the cast a byte such as 0xE9 would be negative where char is signed, and its
        // sign extension would alter the upper 24 bits of the hash.
        hash ^= static_cast<unsigned char>(bytes[i]);
        hash *= 16777619u;
    }
    return hash;
}

// The format has no escaping: '=' in a key would move the split between key and value, and a
// newline would end the line early.
bool ValidKey(const std::string& key) {
    if (key.empty()) return false;
    for (char c : key)
        if (c < 0x20 || c > 0x7e || c == '=') return false;
    return true;
}

std::string ChecksumLine(const std::string& body) {
    // The line takes 13 characters and a NUL. The zero padding of %08x matters because Parse
    // compares this text exactly.
    char line[32];
    std::snprintf(line, sizeof line, "end %08x\n", Fnv1a(body, body.size()));
    return line;
}

}  // namespace

// The map iterates in key order, so equal maps give identical text. The checksum covers the header
// too; {"a": 5} becomes the header, "a=5" and the end line.
std::string SettingsStore::Serialise(const std::map<std::string, int32_t>& values) {
    std::string body = HEADER;
    for (const auto& [key, value] : values) body += key + "=" + std::to_string(value) + "\n";
    return body + ChecksumLine(body);
}

std::optional<std::map<std::string, int32_t>> SettingsStore::Parse(const std::string& text) {
    if (text.rfind(HEADER, 0) != 0) return std::nullopt;
    // Searches from the back, since a key may itself contain "end ".
    size_t endLine = text.rfind("end ");
    if (endLine == std::string::npos || endLine < std::strlen(HEADER)) return std::nullopt;
    std::string body = text.substr(0, endLine);
    // Comparing everything from there to the end of the text also rejects a cut checksum and any
    // bytes after it.
    if (text.substr(endLine) != ChecksumLine(body)) return std::nullopt;

    std::map<std::string, int32_t> values;
    size_t at = std::strlen(HEADER);
    while (at < body.size()) {
        size_t newline = body.find('\n', at);
        // The body must end with a newline, which also rejects an "end " that starts in the middle
        // of a line.
        if (newline == std::string::npos) return std::nullopt;
        std::string line = body.substr(at, newline - at);
        at = newline + 1;
        size_t equals = line.find('=');
        if (equals == std::string::npos) return std::nullopt;
        std::string key = line.substr(0, equals);
        int32_t value = 0;
        const char* first = line.data() + equals + 1;
        const char* last = line.data() + line.size();
        auto [end, error] = std::from_chars(first, last, value);
        // from_chars skips no spaces and takes no plus sign; a value outside 32 bits sets error,
        // and "12x" stops before last. One bad line rejects the whole file, so no partial set of
        // values is returned.
        if (!ValidKey(key) || error != std::errc() || end != last || first == last)
            return std::nullopt;
        values[key] = value;
    }
    return values;
}

SettingsStore::SettingsStore(std::filesystem::path path) : _path(std::move(path)) {
    // The lock comes first: once it is held, no other store writes the file between this read and
    // our own saves. The file is read even when the lock is refused.
    TakeLock();
    ReadFile();
}

SettingsStore::~SettingsStore() {
    // Closing the descriptor releases the flock. The lock file is not deleted here: a process
    // could still hold the deleted one while another locks a new file of the same name.
    if (_lock >= 0) ::close(_lock);
}

void SettingsStore::ReadFile() {
    // Only the size is given, so the default FileLinks::Refuse applies and a link in the file's
    // place is not followed.
    FileRead file = ReadRegularFile(_path, {MAX_FILE_SIZE});
    if (file.Result == FileRead::Outcome::Missing) return;  // a first run has no file yet
    if (file.IsRefused()) {
        Log::Error("Settings file " + _path.string() + " refused: " + file.Reason +
                   "; starting from empty settings");
        return;
    }
    if (auto values = Parse(file.Bytes)) {
        _values = std::move(*values);
    } else {
        Log::Error("Settings file " + _path.string() +
                   " is damaged or from a newer version; starting from empty settings, and "
                   "keeping a copy of it before the first save");
        // The bytes wait in memory until the first save, so a run that changes nothing makes no
        // copy. An empty file also fails to parse but has nothing to keep.
        if (!file.Bytes.empty()) _unreadable = std::move(file.Bytes);
    }
}

// Before the first write over a file that could not be read: what a player earned may still be
// in it, so a copy is kept beside it. Without the copy nothing is written.
bool SettingsStore::KeepUnreadableAside() {
    if (!_unreadable) return true;
    const KeptCopy copy = KeepUnreadableCopy(_path, *_unreadable, UNREADABLE_COPIES_KEPT);
    if (copy.Path.empty()) {
        if (!_unsaved)
            Log::Error("Settings file " + _path.string() +
                       ": keeping a copy of the unreadable file "
                       "failed: " +
                       copy.Reason + "; changes are not saved");
        return false;
    }
    Log::Info("Settings file " + _path.string() +
              " could not be read; its old contents are kept in " + copy.Path.string());
    // Cleared only after the copy succeeded: a failed copy is tried again at the next save, and a
    // successful one is not repeated.
    _unreadable.reset();
    return true;
}

void SettingsStore::TakeLock() {
    std::error_code ignored;
    // An error here needs no handling of its own, because the open below then fails and reports
    // it.
    std::filesystem::create_directories(Folder(), ignored);
    std::filesystem::path lockFile = _path;
    lockFile += ".lock";
    int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0) {
        Log::Error("Settings file " + _path.string() + ": its folder cannot be written (" +
                   lockFile.string() + ": " + std::strerror(errno) +
                   "); changes will not be saved");
        return;
    }
    // LOCK_NB makes a held lock fail at once with EWOULDBLOCK instead of stalling the start until
    // the other game ends. A flock belongs to one opening of the file, so a second store in the
    // same process is turned away too.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const bool held = errno == EWOULDBLOCK;
        Log::Error(
            "Settings file " + _path.string() +
            (held ? " is in use by another running game"
                  : std::string(": its lock cannot be taken (") + std::strerror(errno) + ")") +
            "; changes will not be saved");
        if (held) _access = Access::HeldElsewhere;
        ::close(fd);
        return;
    }
    // The descriptor stays open for the life of the store, since closing it would give up the
    // lock. On every earlier return _access is still Unwritable or has become HeldElsewhere, and
    // both make the store read-only.
    _lock = fd;
    _access = Access::Writer;
    // Only the lock's holder writes here, so whatever a write left now was stopped by a crash.
    FileArea(Folder()).ClearInterrupted("");
}

std::filesystem::path SettingsStore::Folder() const {
    return _path.parent_path().empty() ? "." : _path.parent_path();
}

int32_t SettingsStore::GetInt(const std::string& key) const {
    auto it = _values.find(key);
    return it == _values.end() ? 0 : it->second;
}

// Tells a stored 0 from an absent key, which GetInt cannot.
bool SettingsStore::HasKey(const std::string& key) const { return _values.count(key) > 0; }

void SettingsStore::SetInt(const std::string& key, int32_t value) {
    assert(ValidKey(key) && "settings keys are printable ASCII without '='");
    auto it = _values.find(key);
    // Setting the value already held costs no write. An absent key set to 0 does count as a change
    // and is stored.
    if (it != _values.end() && it->second == value) return;
    _values[key] = value;
    Save();
}

void SettingsStore::SetInts(const std::vector<std::pair<std::string, int32_t>>& values) {
    bool changed = false;
    for (const auto& [key, value] : values) {
        assert(ValidKey(key) && "settings keys are printable ASCII without '='");
        // try_emplace leaves an existing entry alone, so it->second is still the old value when
        // compared on the next line. If a key is listed twice, the later value wins.
        auto [it, added] = _values.try_emplace(key, value);
        changed = changed || added || it->second != value;
        it->second = value;
    }
    if (changed) Save();
}

void SettingsStore::DeleteAll() {
    _values.clear();
    // The file is not removed but rewritten with just the header and checksum, which Parse reads
    // as an empty map.
    Save();
}

// A failed save is logged when saving starts failing, not at every change after it.
void SettingsStore::Save() {
    if (IsReadOnly()) {
        if (!_unsaved)
            Log::Error("Settings file " + _path.string() +
                       (_access == Access::HeldElsewhere
                            ? ": not saved, another running game holds it"
                            : ": not saved, its folder cannot be written"));
        _unsaved = true;
        return;
    }
    // During Write the flag still holds the previous outcome, which is what the log conditions
    // there and in KeepUnreadableAside test. After a failure the next save writes the whole map,
    // so earlier changes are caught up with.
    _unsaved = !Write();
}

bool SettingsStore::Write() {
    if (!KeepUnreadableAside()) return false;
    const FileOutcome written = FileArea(Folder()).Write(_path.filename(), Serialise(_values));
    if (!written && !_unsaved)
        Log::Error("Settings file " + _path.string() + ": " + written.Reason +
                   "; changes are not saved");
    return written.Done;
}

namespace {
std::unique_ptr<SettingsStore>& Current() {
    static std::unique_ptr<SettingsStore> store;
    return store;
}
}  // namespace

void Settings::Open(const std::filesystem::path& path) {
    // Assigning straight away would construct the new store while the old one still held its lock;
    // on the same path the new one would then come up as HeldElsewhere.
    Current().reset();  // its lock goes before the new store asks for it
    Current() = std::make_unique<SettingsStore>(path);
}
void Settings::Close() { Current().reset(); }
bool Settings::IsOpen() { return Current() != nullptr; }

// Requires an open store. The reference is good until the next Open or Close destroys that store.
SettingsStore& Settings::Store() {
    assert(Current() && "Settings::Open runs at start-up before the store is used");
    return *Current();
}

}  // namespace Engine
