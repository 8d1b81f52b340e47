// Building a level from arbitrary level files into a headless world, the way the level scene
// does at every attempt: the input is the content text, then optionally a NUL byte and the
// settings text. Any outcome is allowed except a crash, a hang or a sanitizer report; a bad file
// ends in an error line. Levels over MAX_CELLS cells are skipped so that an input stays fast.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/util/log.h"
#include "engine/util/resources.h"
#include "engine/util/settings_store.h"
#include "engine/util/temporary_folder.h"
#include "engine/world.h"
#include "flow/session.h"
#include "level_content/level_errors.h"
#include "level_content/level_loader.h"
#include "scenes/game_services.h"
#include "scenes/infinity_level.h"
#include "scenes/level_templates.h"

namespace {

constexpr size_t MAX_CELLS = 1024;
constexpr int FRAMES = 5;
constexpr std::string_view DEFAULT_SETTINGS =
    R"({"LevelStyle": 1, "TableCaptions": ["one", "two"], "LevelGoals": [{"Type": 201, "Count": 1}]})";

// The resource root of the level files, removed when the fuzzer ends.
std::filesystem::path Folder() {
    static const Engine::TemporaryFolder temporary;
    static const std::filesystem::path folder = [] {
        const std::filesystem::path& made = temporary.Path();
        std::filesystem::create_directories(made / "Levels");
        Engine::Resources::SetRoot(made);
        Engine::Settings::Open(made / "settings");
        Engine::Log::SetQuiet(true);
        Skipmoor::RegisterInfinityLevel();
        Skipmoor::DefinePhysicsLayers();
        return made;
    }();
    return folder;
}

void Write(const std::filesystem::path& file, std::string_view text) {
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(text.data(), text.size());
}

bool Small(std::string_view content) {
    try {
        LevelLoader::Grid grid = LevelLoader::LevelLoader::ParseContent(content, "fuzz");
        return grid.size() * grid.front().size() <= MAX_CELLS;
    } catch (const Level::LevelFormatError&) {
        return true;  // refused before anything is built: cheap
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    size_t split = input.find('\0');
    std::string_view content = input.substr(0, split);
    std::string_view settings =
        split == std::string_view::npos ? DEFAULT_SETTINGS : input.substr(split + 1);
    if (!Small(content)) return 0;
    const std::filesystem::path folder = Folder();
    Write(folder / "Levels/LevelContent1.txt", content);
    Write(folder / "Levels/LevelSettings1.txt", settings);

    Engine::LogCapture log;
    Engine::World world;
    Skipmoor::AddHeadlessServices(world);
    Skipmoor::Session::Instance().PlayLevel(1);
    world.OpenScene(Skipmoor::INFINITY_LEVEL_SCENE);
    for (int frame = 0; frame < FRAMES; ++frame) world.Frame(1.0 / 60.0);
    return 0;
}
