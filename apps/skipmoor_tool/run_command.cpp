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
#include "engine/util/log.h"
#include "gameplay/level_handler_scene.h"
#include "headless/headless_game.h"
#include "headless/script.h"
#include "json_writer.h"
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
        JsonWriter json;
        Engine::World& world = _game.World();
        json.Raw("{").Key("t", true).Raw(Seconds()).Key("scene").String(world.ActiveSceneName());
        const auto* controller = world.FindObjectOfType<Skipmoor::LevelHandlerScene>();
        if (!controller) {
            json.Key("state").Raw("null");
        } else {
            json.Key("state").String(
                Skipmoor::LevelHandlerScene::StateName(controller->GetGameState()));
            const Skipmoor::GameInfoPanel& hud = *controller->GameInfo;
            json.Key("lives").String(hud.LivesValue->GetText());
            json.Key("score").String(hud.ScoreValue->GetText());
            json.Key("time").String(hud.TimeValue->GetText());
        }
        std::puts(json.Raw("}").Text().c_str());
    }

private:
    void PrintLog() {
        for (const Engine::LogLine& line : _log.Lines()) {
            JsonWriter json;
            json.Raw("{").Key("t", true).Raw(Seconds());
            json.Key("log").String(line.Level == Engine::LogLevel::Error ? "error" : "info");
            json.Key("text").String(line.Text);
            std::puts(json.Raw("}").Text().c_str());
        }
        _log.Clear();
    }

    std::string Seconds() const {
        char text[32];
        std::snprintf(text, sizeof text, "%.3f", _game.Seconds());
        return text;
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
