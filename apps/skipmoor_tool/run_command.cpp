// run --script FILE [--assets DIR]: the whole game, headless from the title, driven by a script
// of timed inputs; every log line and, once per simulated second, the HUD and the gameplay
// controller's state, as JSON lines on stdout.
//
// The script's steps are those of headless/script.h. The settings live in a fresh temporary
// folder that is removed afterwards, so every run starts as the first run of the game.
#include <cstdio>
#include <string>
#include <vector>

#include "commands.h"
#include "engine/json/json_writer.h"
#include "engine/util/log.h"
#include "gameplay/level_handler_scene.h"
#include "headless/headless_game.h"
#include "headless/script.h"
#include "tool_args.h"

namespace SkipmoorTool {

namespace {

using Skipmoor::Headless::HeadlessGame;
constexpr int FRAMES_PER_SECOND = HeadlessGame::FRAMES_PER_SECOND;

// Prints what every frame logs and, at every whole second, the status.
class Run {
public:
    explicit Run(HeadlessGame& game) : _game(game) {
        _game.OnFrame([this] {
            PrintLog();
            if (_game.FrameCount() % FRAMES_PER_SECOND == 0) PrintStatus();
        });
    }

    void PrintStatus() const {
        Engine::JsonWriter json = Line();
        Engine::World& world = _game.World();
        json.Field("scene", world.ActiveSceneName());
        const auto* controller = world.FindObjectOfType<Skipmoor::LevelHandlerScene>();
        if (!controller) {
            json.Key("state").Null();
        } else {
            json.Field("state", Skipmoor::LevelHandlerScene::StateName(controller->GetGameState()));
            const Skipmoor::GameInfoPanel& hud = *controller->GameInfo;
            json.Field("lives", hud.LivesValue->GetText());
            json.Field("score", hud.ScoreValue->GetText());
            json.Field("time", hud.TimeValue->GetText());
        }
        std::puts(json.EndObject().Text().c_str());
    }

private:
    void PrintLog() {
        for (const Engine::LogLine& line : _log.Lines()) {
            Engine::JsonWriter json = Line();
            json.Field("log", line.Level == Engine::LogLevel::Error ? "error" : "info");
            json.Field("text", line.Text);
            std::puts(json.EndObject().Text().c_str());
        }
        _log.Clear();
    }

    // A line begun with the simulated time.
    Engine::JsonWriter Line() const {
        Engine::JsonWriter json;
        json.BeginObject().Field("t", _game.Seconds(), Engine::JsonDecimals(3));
        return json;
    }

    HeadlessGame& _game;
    Engine::LogCapture _log;
};

}  // namespace

int RunScript(CommandArgs args) {
    ToolArgs options(args, {"--script", "--assets"});
    const std::string script = options.GetString("--script");
    const std::vector<Skipmoor::Headless::Step> steps = Skipmoor::Headless::ReadScript(script);
    int result = 0;
    Engine::Log::SetQuiet(true);
    HeadlessGame game(AssetFolder(options));
    Run run(game);
    game.OpenTitle();
    try {
        for (const Skipmoor::Headless::Step& step : steps)
            Skipmoor::Headless::Perform(step, script, game);
        run.PrintStatus();
    } catch (const Skipmoor::Headless::ScriptError& error) {
        std::fflush(stdout);
        std::fprintf(stderr, "skipmoor-tool run: %s\n", error.what());
        result = 1;
    }
    return result;
}

}  // namespace SkipmoorTool
