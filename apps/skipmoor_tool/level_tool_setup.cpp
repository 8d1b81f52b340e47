/*
 * Turns command line text into level numbers and level file pairs, and sets up the process-wide
 * state that a level needs to run without a window. Bad input leaves as an exception, which ends
 * the command. The setup silences the log, so callers read their level files before calling it.
 */
#include "level_tool_setup.h"

#include <charconv>
#include <filesystem>
#include <string>

#include "editor/level_file_texts.h"
#include "engine/util/log.h"
#include "engine/util/resources.h"
#include "engine/util/settings_store.h"
#include "engine/util/temporary_folder.h"
#include "scenes/infinity_level.h"

namespace SkipmoorTool {

int32_t LevelNumber(std::string_view text) {
    int32_t level = 0;
    // The whole text has to be consumed: "12x" parses as 12 but stops at the x, and 3000000000
    // overflows int32_t, so both are refused.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), level);
    if (error != std::errc() || end != text.data() + text.size() || level < 1) {
        throw UsageError("the level number must be a whole number from 1 to " +
                         std::to_string(INT32_MAX) + ", not '" + std::string(text) + "'");
    }
    return level;
}

// Tests the characters, not the range: "0" passes here and is refused by LevelNumber, while "-3"
// counts as a file.
bool IsLevelNumber(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

Skipmoor::CustomLevelFiles ReadLevelPair(std::string_view content, std::string_view settings) {
    const std::string contentFile(content);
    const std::string settingsFile(settings);
    // The result is dropped; the call is made for the error it raises on a bad pair.
    Skipmoor::Editor::ReadLevelFiles(contentFile, settingsFile);
    return {contentFile, Skipmoor::Editor::ReadLevelFile(contentFile),
            Skipmoor::Editor::ReadLevelFile(settingsFile), ""};
}

void OpenUnwrittenSettings() {
    // The session reads the stored page when it is made; nothing is stored by these commands,
    // so the store's file is never written. The folder goes when the tool ends.
    static const Engine::TemporaryFolder folder;
    Engine::Settings::Open(folder.Path() / "settings");
}

void PrepareLevelRuns(const ToolArgs& options) {
    Engine::Resources::SetRoot(AssetFolder(options));
    OpenUnwrittenSettings();
    Engine::Log::SetQuiet(true);
    Skipmoor::RegisterInfinityLevel();
}

}  // namespace SkipmoorTool
