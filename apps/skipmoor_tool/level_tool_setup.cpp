#include "level_tool_setup.h"

#include <unistd.h>

#include <charconv>
#include <filesystem>
#include <string>

#include "content/infinity_level.h"
#include "platform/util/log.h"
#include "platform/util/resources.h"
#include "platform/util/settings_store.h"

namespace SkipmoorTool {

int32_t LevelNumber(std::string_view text) {
    int32_t level = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), level);
    if (error != std::errc() || end != text.data() + text.size() || level < 1) {
        throw UsageError("the level number must be a whole number from 1 to " +
                         std::to_string(INT32_MAX) + ", not '" + std::string(text) + "'");
    }
    return level;
}

void PrepareLevelRuns(const ToolArgs& options) {
    Engine::Resources::SetRoot(AssetFolder(options));
    // The session reads the stored page when it is made; nothing is stored by these commands,
    // so the store's file is never written.
    Engine::Settings::Open(std::filesystem::temp_directory_path() /
                           ("skipmoor-tool-" + std::to_string(getpid())) / "settings");
    Engine::Log::SetQuiet(true);
    Skipmoor::RegisterInfinityLevel();
}

}  // namespace SkipmoorTool
