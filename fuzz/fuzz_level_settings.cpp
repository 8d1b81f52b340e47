// The level settings reader on arbitrary text: it either gives settings or raises a JsonError or
// a LevelFormatError naming the resource; nothing else may escape.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/json/json.h"
#include "level_content/level_errors.h"
#include "level_content/level_loader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        LevelLoader::LevelLoader::ParseSettings(text, "Levels/LevelSettings1");
    } catch (const Engine::JsonError&) {
    } catch (const Level::LevelFormatError&) {}
    return 0;
}
