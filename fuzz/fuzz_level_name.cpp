// Level names on arbitrary text: a name the game accepts is one path component that stays in the
// folder it is saved in (no separator, no dot, no NUL, at most MAX_LEVEL_NAME bytes), and the
// library's free name for any typed base is a name it accepts.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "editor/level_library.h"
#include "engine/util/temporary_folder.h"
#include "level_content/level_name.h"

namespace {

// The name as a folder below root stays a child of root.
bool StaysIn(const std::filesystem::path& root, std::string_view name) {
    if (name.empty() || name.size() > Level::MAX_LEVEL_NAME) return false;
    if (name.find_first_of(std::string_view("/\\.\0", 4)) != std::string_view::npos) return false;
    const std::filesystem::path inside = (root / std::string(name)).lexically_normal();
    return inside.parent_path() == root.lexically_normal() && inside.filename() == name;
}

const Engine::TemporaryFolder& Folder() {
    static const Engine::TemporaryFolder folder;
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::filesystem::path root = Folder().Path() / "levels";
    if (Level::IsSafeLevelName(text) && !StaysIn(root, text)) std::abort();
    static const Skipmoor::Editor::LevelLibrary library(root,
                                                        Skipmoor::Editor::LibraryUse::ReadOnly);
    const std::string free = library.FreeName(text);
    if (!Level::IsSafeLevelName(free) || !StaysIn(root, free)) std::abort();
    return 0;
}
