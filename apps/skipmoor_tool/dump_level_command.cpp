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
#include "engine/json/json_writer.h"
#include "engine/util/log.h"
#include "engine/util/resources.h"
#include "engine/util/settings_store.h"
#include "engine/world.h"
#include "flow/session.h"
#include "game_core/level_goals_receiver.h"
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

    template <class F>
    void Fields(F& f) {
        f("template", Template);
        f("x", Position.x);
        f("y", Position.y);
        f("z", Position.z);
        // Only a piece removed says so.
        f.Optional("removed", Removed, Removed);
    }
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
    Engine::JsonWriter json;
    json.BeginObject().Field("level", level).Field("source", fromFile ? "file" : "generated");
    json.Field("style", Level::Enums::ToString(Level::LevelStyleHandler::Style()));
    json.Field("difficulty", recorder.Difficulty);
    json.Field("player", std::vector<float>{recorder.Player.x, recorder.Player.y});
    json.Key("goals").BeginArray();
    for (const Level::LevelGoal& goal : recorder.Goals) {
        json.BeginObject().Field("type", goal.Type).Field("count", goal.Count).EndObject();
    }
    json.EndArray().LineBreak().Key("pieces").BeginArray();
    for (const DumpedPiece& piece : recorder.Pieces) json.LineBreak().Value(piece);
    return json.EndArray().EndObject().Text() + "\n";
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
