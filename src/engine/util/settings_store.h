#pragma once
// The persistent settings store: 32-bit integers by string key; an absent key reads 0.
//
// The values live in one small text file in the user's data folder. Every change is written
// through at once by the file writer (engine/util/file_writer.h: whole or not at all, never
// through a link, persisted to IndexedDB in the browser), so that a crash at any instant leaves
// either the old or the new values. A missing file reads as empty; a truncated, corrupted or
// newer-version file reads as empty with an error line, and before the first write over it a
// copy is kept beside it ("settings.unreadable-<date>-<time>-<ns>", the newest
// UNREADABLE_COPIES_KEPT of them by the time they were written), named in the log: nothing a
// player earned is destroyed without a copy. The file is read only when it is a regular file of
// sane size, never through a link.
//
// One writer: a store holds an exclusive lock (flock) on "<file>.lock" for its lifetime. A
// second store on the same file, in this process or another, reads the values but never writes
// them (IsReadOnly), so a second game cannot write its stale values over the first one's. The
// lock's holder is the data folder's one writer: at start it clears what writes stopped by a
// crash left in the folder, and only it should write anything else there.
//
// File format, version 1:
//   skipmoor-settings 1
//   <key>=<value>          one line per key, keys sorted, value in decimal
//   end <checksum>         FNV-1a 32 of every byte before this line, 8 hex digits
// Keys are printable ASCII without '=' (the game's keys are fixed names).
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

class SettingsStore {
public:
    // Reads the file at path (which need not exist yet).
    explicit SettingsStore(std::filesystem::path path);

    int32_t GetInt(const std::string& key) const;
    bool HasKey(const std::string& key) const;
    // Stores the value and writes the file; a failed write is logged and the value kept in memory.
    void SetInt(const std::string& key, int32_t value);
    // Stores the values in one write of the file (all of them or none reach it); no write when
    // none changes.
    void SetInts(const std::vector<std::pair<std::string, int32_t>>& values);
    void DeleteAll();
    const std::filesystem::path& Path() const { return _path; }
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // The store does not write: another store holds the file's lock (HeldElsewhere), or the
    // lock could not be made or taken, as in a folder that cannot be written (Unwritable).
    // Values change in memory only.
    enum class Access { Writer, HeldElsewhere, Unwritable };
    Access WriteAccess() const { return _access; }
    bool IsReadOnly() const { return _access != Access::Writer; }
    // The latest change did not reach the file (read-only, or the write failed): what is in
    // memory is not what the next start will read.
    bool IsUnsaved() const { return _unsaved; }
    // The largest settings file read; a larger one is refused.
    static constexpr uint64_t MAX_FILE_SIZE = 1 << 20;
    // How many copies of unreadable files are kept beside the file.
    static constexpr size_t UNREADABLE_COPIES_KEPT = 3;

    // The text of a file holding these values, and the values of a file's text (nothing when the
    // text is not a whole, valid file). Exposed for tests and fuzzing.
    static std::string Serialise(const std::map<std::string, int32_t>& values);
    static std::optional<std::map<std::string, int32_t>> Parse(const std::string& text);

private:
    void ReadFile();
    void TakeLock();
    std::filesystem::path Folder() const;
    void Save();
    bool Write();
    bool KeepUnreadableAside();

    std::filesystem::path _path;
    std::map<std::string, int32_t> _values;
    int _lock = -1;
    Access _access = Access::Unwritable;
    bool _unsaved = false;
    std::optional<std::string> _unreadable;  // the bytes of a file that could not be read
};

// The store of the running game; tests point it at a folder of their own.
class Settings {
public:
    static void Open(const std::filesystem::path& path);
    static void Close();
    static SettingsStore& Store();
    static bool IsOpen();
    static int32_t GetInt(const std::string& key) { return Store().GetInt(key); }
    static void SetInt(const std::string& key, int32_t value) { Store().SetInt(key, value); }
    static void SetInts(const std::vector<std::pair<std::string, int32_t>>& values) {
        Store().SetInts(values);
    }
    static bool HasKey(const std::string& key) { return Store().HasKey(key); }
};

}  // namespace Engine
