// dump-level N [--assets DIR]: level N built as the game builds it, listed as JSON.
//
// The level number reaches the level start the way the game passes it: through the session
// (Session::PlayLevel) before the level scene "Infinity_level" opens in a headless world. A
// recorder kept across scenes receives the goals a loaded level reports and lists the builder's
// clones after the frame of the build, before the end-of-frame sweep removes the coins that the
// coin removal destroyed.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "commands.h"
#include "engine/util/log.h"
#include "engine/util/resources.h"
#include "engine/util/settings_store.h"
#include "engine/world.h"
#include "flow/session.h"
#include "game_core/level_goals_receiver.h"
#include "json_writer.h"
#include "level_content/level_generate.h"
#include "level_content/level_loader.h"
#include "level_content/level_style_handler.h"
#include "level_tool_setup.h"
#include "scenes/game_services.h"
#include "scenes/infinity_level.h"
#include "tool_args.h"

namespace SkipmoorTool {

namespace {

struct DumpedPiece {
    std::string Template;
    Engine::Vec3 Position;
    bool Removed;
};

class LevelRecorder : public Engine::Component, public Skipmoor::ILevelGoalsReceiver {
    SKIPMOOR_COMPONENT(LevelRecorder)
public:
    void SetGoals(std::vector<Level::LevelGoal> goals) override { Goals = std::move(goals); }

    void LateUpdate() override {
        auto* builder = Engine::World::Current().FindObjectOfType<Skipmoor::Level_generate>();
        if (Recorded || !builder) return;
        Recorded = true;
        Difficulty = builder->difficulties_spike;
        const Engine::SceneObject& owner = builder->Owner();
        for (size_t i = 0; i < owner.ChildCount(); ++i) {
            const Engine::SceneObject& clone = owner.Child(i);
            Pieces.push_back({clone.Name(), clone.Position(), clone.IsDestroyRequested()});
        }
        if (Engine::SceneObject* player = Engine::World::Current().Find("Player")) {
            Player = player->Position();
        }
    }

    std::vector<Level::LevelGoal> Goals;
    std::vector<DumpedPiece> Pieces;
    Engine::Vec3 Player;
    float Difficulty = 0.0f;
    bool Recorded = false;
};

std::string ToJson(int32_t level, bool fromFile, const LevelRecorder& recorder) {
    JsonWriter json;
    json.Raw("{").Key("level", true).Int(level);
    json.Key("source").String(fromFile ? "file" : "generated");
    json.Key("style").String(Level::Enums::ToString(Level::LevelStyleHandler::Style()));
    json.Key("difficulty").Number(recorder.Difficulty);
    json.Key("player").Raw("[").Number(recorder.Player.x).Raw(",").Number(recorder.Player.y);
    json.Raw("]").Key("goals").Raw("[");
    for (size_t i = 0; i < recorder.Goals.size(); ++i) {
        json.Raw(i == 0 ? "{" : ",{").Key("type", true);
        json.Int(static_cast<int32_t>(recorder.Goals[i].Type));
        json.Key("count").Int(recorder.Goals[i].Count).Raw("}");
    }
    json.Raw("],\n").Key("pieces", true).Raw("[");
    for (size_t i = 0; i < recorder.Pieces.size(); ++i) {
        const DumpedPiece& piece = recorder.Pieces[i];
        json.Raw(i == 0 ? "\n{" : ",\n{").Key("template", true).String(piece.Template);
        json.Key("x").Number(piece.Position.x).Key("y").Number(piece.Position.y);
        json.Key("z").Number(piece.Position.z);
        if (piece.Removed) json.Key("removed").Raw("true");
        json.Raw("}");
    }
    json.Raw("]}\n");
    return json.Text();
}

}  // namespace

int RunDumpLevel(CommandArgs args) {
    if (args.empty()) throw UsageError("needs a level number");
    ToolArgs options(args.subspan(1), {"--assets"});
    const int32_t level = LevelNumber(args[0]);
    const std::filesystem::path assets = AssetFolder(options);

    Engine::Resources::SetRoot(assets);
    OpenUnwrittenSettings();
    Engine::Log::SetQuiet(true);
    Engine::LogCapture log;
    Engine::World world;
    Skipmoor::AddHeadlessServices(world);
    Skipmoor::RegisterInfinityLevel();
    Skipmoor::Session::Instance().PlayLevel(level);
    Engine::SceneObject& host = world.CreateObject("LevelRecorder");
    world.KeepAcrossScenes(host);
    const LevelRecorder& recorder = host.AddComponent<LevelRecorder>();
    world.OpenScene(Skipmoor::INFINITY_LEVEL_SCENE);
    // The scene opens at the end of the first frame, builds the level in the second, and its
    // pieces start in the third.
    for (int frame = 0; frame < 3; ++frame) world.Frame(1.0 / 60.0);
    Engine::Settings::Close();

    bool failed = false;
    for (const Engine::LogLine& line : log.Lines()) {
        if (line.Level != Engine::LogLevel::Error) continue;
        std::fprintf(stderr, "skipmoor-tool dump-level: %s\n", line.Text.c_str());
        failed = true;
    }
    if (failed) return 1;
    const bool fromFile =
        Engine::Resources::Locate(LevelLoader::LevelLoader::ContentPath(level), ".txt").has_value();
    std::fputs(ToJson(level, fromFile, recorder).c_str(), stdout);
    return 0;
}

}  // namespace SkipmoorTool
