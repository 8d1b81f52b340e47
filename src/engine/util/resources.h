#pragma once
// The resource store: texts, pictures and data assets by path below one root folder, written
// without extension ("Levels/LevelContent3"). A missing resource is absent, not an error.
// Paths that try to leave the root (an absolute path, "..", a backslash, a NUL) are refused, and
// so are files that are not regular files (a FIFO, a device, a folder) or are too large.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/util/regular_file.h"

namespace Engine {

// A resource that is there but cannot be read: not a regular file, too large, unreadable.
class ResourceError : public std::runtime_error {
public:
    explicit ResourceError(const std::string& what) : std::runtime_error(what) {}
};

class Resources {
public:
    // Set once at start-up, before the first load.
    static void SetRoot(std::filesystem::path root);
    // SetRoot for a folder given by the user: ResourceError naming it when it is not a folder
    // holding a manifest.txt, the list every asset tree carries.
    static void OpenRoot(std::filesystem::path root);
    static const std::filesystem::path& Root();

    // The largest text or data resource read; a larger one is refused.
    static constexpr uint64_t MAX_TEXT_SIZE = uint64_t{32} << 20;

    // The file for a resource path and extension (".txt"), when it exists below the root as a
    // regular file; something else there is refused with an error line.
    static std::optional<std::filesystem::path> Locate(std::string_view path,
                                                       std::string_view extension);
    // Whether anything at all (a file, a folder, a link, a device) is at a resource's place.
    static bool Exists(std::string_view path, std::string_view extension);
    // A text resource (".txt"), as its bytes; absent when missing, a ResourceError when refused.
    static std::optional<std::string> LoadText(std::string_view path);
    // A data asset (".json"), as its JSON text; the same.
    static std::optional<std::string> LoadData(std::string_view path);
    // The bytes (or the first readAtMost) of a file that Locate found, through the same checks
    // again (it may have been swapped since); a refusal is logged with the file's name.
    static FileRead Read(const std::filesystem::path& file, uint64_t maxSize,
                         uint64_t readAtMost = UINT64_MAX);
    // Whether a path is one the store would look up at all.
    static bool IsSafePath(std::string_view path);
};

}  // namespace Engine
