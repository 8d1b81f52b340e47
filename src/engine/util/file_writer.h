#pragma once
// The one way the program changes files: every file it writes, moves or removes in its data
// folder (settings, levels, verdicts, pictures, screenshots, and every later record) goes
// through a FileArea, and every file a user names (render-level's picture) through
// WriteFileWhole. What they promise, on the desktop and in the browser alike:
//
// - Whole or not at all. A file is written under a temporary name beside its place
//   (".saving-<name>-<random>", created new without following links, O_CREAT|O_EXCL|O_NOFOLLOW),
//   flushed to disk, renamed over the old one, and the folder flushed. A folder of files is
//   written the same way and exchanged with the old folder in one step (renameat2
//   RENAME_EXCHANGE). Where the file system cannot exchange (FUSE, NFS, FAT, the browser), the
//   old folder steps aside as ".replaced-<name>-<random>" and the new one takes its name; a
//   crash between the two renames is undone by ClearInterrupted, which puts the old folder
//   back. A crash at any instant leaves the old contents or the new ones, never a mix.
// - Never through a link. Below the area's root no folder, file or entry is reached through a
//   symbolic link: a link is refused where a folder is needed, a link (or a folder, FIFO or
//   device) is never replaced by a written file, and a removal removes a link itself, never what
//   it points to. Paths are relative to the root and may not contain "." or "..". The root
//   itself is taken as named.
// - Persisted before success. In the browser the data folder lives in memory and is copied to
//   the page's IndexedDB in one transaction; every change that succeeds queues that copy before
//   it returns (web/storage.js runs one copy at a time, Module.storagePending is true until it
//   is done). On the desktop the flushes above make the change durable.
//
// A failure is a FileOutcome with a reason fit for a log line; nothing is thrown. Anything a
// failed write made is removed again; the old file or folder is untouched.
//
//   Engine::FileArea levels(dataFolder / "levels");
//   levels.ClearInterrupted("");  // once at start, by the data folder's one writer
//   FileOutcome saved = levels.WriteFolder("First steps", {{"LevelContent.txt", content},
//                                                           {"LevelSettings.txt", settings}});
//   if (!saved) Log::Error(saved.Reason);  // "cannot write .../LevelContent.txt: No space ..."
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct FileOutcome {
    bool Done = true;
    std::string Reason;  // why not: "cannot replace /data/levels/Dark: it is a symbolic link"
    explicit operator bool() const { return Done; }
};

struct FilePart {
    std::string Name;  // a plain file name, no folder
    std::string Bytes;
};

class FileArea {
public:
    explicit FileArea(std::filesystem::path root);
    const std::filesystem::path& Root() const { return _root; }

    // Creates or replaces the file with these bytes; missing folders on the way are created.
    FileOutcome Write(const std::filesystem::path& file, std::string_view bytes) const;
    // Creates or replaces the folder so that it holds exactly these files.
    FileOutcome WriteFolder(const std::filesystem::path& folder,
                            const std::vector<FilePart>& files) const;
    // Moves a file or folder to a name that must be free.
    FileOutcome Move(const std::filesystem::path& from, const std::filesystem::path& to) const;
    // Removes a file, a link, or a folder with everything in it; a missing entry is done.
    FileOutcome Remove(const std::filesystem::path& entry) const;
    // The names in a folder, in no order; empty when it is missing or reached through a link.
    std::vector<std::string> List(const std::filesystem::path& folder) const;
    // Clears what writes stopped by a crash left in the folder: temporaries are removed, a
    // folder that had stepped aside is put back when its name is free. Only the data folder's
    // one writer may call it, while none of its own writes runs.
    void ClearInterrupted(const std::filesystem::path& folder) const;

private:
    std::filesystem::path _root;
};

// Writes a file a user named, whole or not at all: its folder is taken as named, the file itself
// must be missing or a regular file.
FileOutcome WriteFileWhole(const std::filesystem::path& file, std::string_view bytes);

}  // namespace Engine
