// The level content reader on arbitrary text: it either gives a completed grid with one item per
// cell or raises a LevelFormatError; nothing else may escape.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "level_content/level_errors.h"
#include "level_content/level_loader.h"

using Loader = LevelLoader::LevelLoader;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    LevelLoader::Grid grid;
    try {
        grid = Loader::ParseContent(text, "Levels/LevelContent1");
    } catch (const Level::LevelFormatError&) {
        return 0;
    }
    const size_t width = grid.front().size();
    LevelLoader::Grid completed = Loader::ProcessContent(grid);
    if (completed.size() != grid.size() + 5) std::abort();
    Level::LevelStructure level = Loader::PostprocessContent(completed);
    if (level.levelItems.size() != completed.size() * width) std::abort();
    return 0;
}
