// load-level CONTENT_FILE [SETTINGS_FILE]: the level file loader on two files, as JSON.
#include <cstdio>
#include <optional>
#include <string>

#include "commands.h"
#include "engine/util/regular_file.h"
#include "engine/util/resources.h"
#include "json_writer.h"
#include "level_content/level_loader.h"
#include "tool_args.h"

namespace SkipmoorTool {

namespace {

// A level file as the game's resource store would take it: a regular file of sane size.
std::string ReadFile(const std::string& path) {
    return Engine::ReadNamedFile(path, Engine::Resources::MAX_TEXT_SIZE, "level file");
}

void WriteSettings(JsonWriter& json, const Level::LevelSettings& settings) {
    json.Raw("{").Key("LevelStyle", true).Int(static_cast<int32_t>(settings.LevelStyle));
    json.Key("TableCaptions").Raw("[");
    for (size_t i = 0; i < settings.TableCaptions.size(); ++i) {
        json.Raw(i == 0 ? "" : ",").String(settings.TableCaptions[i]);
    }
    json.Raw("]").Key("LevelGoals").Raw("[");
    for (size_t i = 0; i < settings.LevelGoals.size(); ++i) {
        const Level::LevelGoal& goal = settings.LevelGoals[i];
        json.Raw(i == 0 ? "{" : ",{").Key("Type", true).Int(static_cast<int32_t>(goal.Type));
        json.Key("Count").Int(goal.Count).Raw("}");
    }
    json.Raw("]}");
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

    JsonWriter json;
    json.Raw("{").Key("items", true).Raw("[");
    for (size_t i = 0; i < level.levelItems.size(); ++i) {
        const Level::LevelItem& item = level.levelItems[i];
        json.Raw(i == 0 ? "\n{" : ",\n{").Key("type", true).Int(static_cast<int32_t>(item.Type));
        json.Key("x").Number(item.Position.x).Key("y").Number(item.Position.y).Raw("}");
    }
    json.Raw("],\n").Key("settings", true);
    if (level.levelSettings) {
        WriteSettings(json, *level.levelSettings);
    } else {
        json.Raw("null");
    }
    json.Raw("}\n");
    std::fputs(json.Text().c_str(), stdout);
    return 0;
}

}  // namespace SkipmoorTool
