#pragma once
// The resource store: texts, pictures and data assets by path below one root folder, written
// without extension ("Levels/LevelContent3"). A missing resource is absent, not an error.
// Paths that try to leave the root (an absolute path, "..", a backslash, a NUL) are refused.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

class Resources {
public:
    // Set once at start-up, before the first load.
    static void SetRoot(std::filesystem::path root);
    static const std::filesystem::path& Root();

    // The file for a resource path and extension (".txt"), when it exists below the root.
    static std::optional<std::filesystem::path> Locate(std::string_view path,
                                                       std::string_view extension);
    // A text resource (".txt"), as its bytes.
    static std::optional<std::string> LoadText(std::string_view path);
    // A data asset (".json"), as its JSON text.
    static std::optional<std::string> LoadData(std::string_view path);
    // Whether a path is one the store would look up at all.
    static bool IsSafePath(std::string_view path);
};

}  // namespace Engine
