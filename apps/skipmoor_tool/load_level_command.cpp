// load-level CONTENT_FILE [SETTINGS_FILE]: the level file loader on two files, as JSON.
#include <cstdio>
#include <optional>
#include <string>

#include "commands.h"
#include "engine/json/json_writer.h"
#include "engine/util/regular_file.h"
#include "engine/util/resources.h"
#include "level_content/level_loader.h"
#include "tool_args.h"

namespace SkipmoorTool {

namespace {

// A level file as the game's resource store would take it: a regular file of sane size.
std::string ReadFile(const std::string& path) {
    return Engine::ReadNamedFile(path, Engine::Resources::MAX_TEXT_SIZE, "level file");
}

}  // namespace

int RunLoadLevel(CommandArgs args) {
    if (args.empty() || args.size() > 2) {
        throw UsageError("needs a content file and optionally a settings file");
    }
    const std::string contentPath(args[0]);
    std::optional<std::string> settingsPath;
    if (args.size() == 2) settingsPath = std::string(args[1]);
    std::optional<std::string> settings;
    if (settingsPath) settings = ReadFile(*settingsPath);
    Level::LevelStructure level = LevelLoader::LevelLoader::LoadTexts(
        ReadFile(contentPath), contentPath, settings, settingsPath.value_or(""));

    Engine::JsonWriter json;
    json.BeginObject().Key("items").BeginArray();
    for (const Level::LevelItem& item : level.levelItems) {
        json.LineBreak().BeginObject().Field("type", item.Type);
        json.Field("x", item.Position.x).Field("y", item.Position.y).EndObject();
    }
    json.EndArray().LineBreak().Key("settings");
    if (level.levelSettings) {
        json.Value(*level.levelSettings);
    } else {
        json.Null();
    }
    std::fputs((json.EndObject().Text() + "\n").c_str(), stdout);
    return 0;
}

}  // namespace SkipmoorTool
