// run --script FILE [--assets DIR]: the whole game, headless from the title, driven by a script
// of timed inputs; every log line and, once per simulated second, the HUD and the gameplay
// controller's state, as JSON lines on stdout.
//
// The script has one step a line; '#' starts a comment, blank lines are skipped:
//   wait SECONDS      run the game for that many simulated seconds (60 frames a second)
//   press KEY         hold a key down from the next frame on
//   release KEY       let it go
//   tap KEY           hold a key for one frame, then let it go
//   click NAME        press the mouse over the middle of the active widget NAME for one frame,
//                     then release it there for one frame (a click)
// KEY is one of Left Right Up Down Space Enter Escape Backspace Tab A D S W P.
//
// The settings live in a fresh temporary folder that is removed afterwards, so every run starts
// as the first run of the game.
#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "commands.h"
#include "gameplay/level_handler_scene.h"
#include "headless_game.h"
#include "json_writer.h"
#include "platform/input.h"
#include "platform/util/log.h"
#include "tool_args.h"

namespace SkipmoorTool {

namespace {

constexpr int FRAMES_PER_SECOND = HeadlessGame::FRAMES_PER_SECOND;
// The longest single wait: an hour of play.
constexpr double MAX_WAIT = 3600.0;

enum class StepKind { Wait, Press, Release, Tap, Click };

struct Step {
    StepKind Kind;
    int Line;
    int Frames = 0;     // wait
    Engine::Key Key{};  // press, release, tap
    std::string Name;   // click
};

struct KeyName {
    const char* Name;
    Engine::Key Key;
};

constexpr KeyName KEYS[] = {
    {"Left", Engine::Key::Left},     {"Right", Engine::Key::Right},
    {"Up", Engine::Key::Up},         {"Down", Engine::Key::Down},
    {"Space", Engine::Key::Space},   {"Enter", Engine::Key::Enter},
    {"Escape", Engine::Key::Escape}, {"Backspace", Engine::Key::Backspace},
    {"Tab", Engine::Key::Tab},       {"A", Engine::Key::A},
    {"D", Engine::Key::D},           {"S", Engine::Key::S},
    {"W", Engine::Key::W},           {"P", Engine::Key::P},
};

// A script error: the file, the line and what is wrong with it.
class ScriptError : public std::runtime_error {
public:
    ScriptError(const std::string& file, int line, const std::string& what)
        : std::runtime_error(file + ":" + std::to_string(line) + ": " + what) {}
};

std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    std::string text = line.substr(0, line.find('#'));
    size_t at = 0;
    while ((at = text.find_first_not_of(" \t\r", at)) != std::string::npos) {
        size_t end = text.find_first_of(" \t\r", at);
        words.push_back(text.substr(at, end - at));
        at = end;
    }
    return words;
}

std::optional<Engine::Key> KeyNamed(const std::string& name) {
    for (const KeyName& key : KEYS)
        if (name == key.Name) return key.Key;
    return std::nullopt;
}

int WaitFrames(const std::string& text) {
    double seconds = 0.0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(seconds) ||
        seconds < 0.0 || seconds > MAX_WAIT)
        throw std::invalid_argument("wait needs a number of seconds from 0 to 3600, not '" + text +
                                    "'");
    return static_cast<int>(std::lround(seconds * FRAMES_PER_SECOND));
}

Step ParseStep(const std::vector<std::string>& words, int line) {
    const std::string& verb = words[0];
    if (words.size() != 2) throw std::invalid_argument("'" + verb + "' takes one argument");
    const std::string& argument = words[1];
    if (verb == "wait") return {StepKind::Wait, line, WaitFrames(argument), {}, ""};
    if (verb == "click") return {StepKind::Click, line, 0, {}, argument};
    StepKind kind;
    if (verb == "press") kind = StepKind::Press;
    else if (verb == "release") kind = StepKind::Release;
    else if (verb == "tap") kind = StepKind::Tap;
    else
        throw std::invalid_argument("unknown step '" + verb +
                                    "' (wait, press, release, tap, click)");
    std::optional<Engine::Key> key = KeyNamed(argument);
    if (!key) throw std::invalid_argument("unknown key '" + argument + "'");
    return {kind, line, 0, *key, ""};
}

std::vector<Step> ReadScript(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read the script '" + path + "'");
    std::vector<Step> steps;
    std::string text;
    for (int line = 1; std::getline(in, text); ++line) {
        std::vector<std::string> words = Words(text);
        if (words.empty()) continue;
        try {
            steps.push_back(ParseStep(words, line));
        } catch (const std::invalid_argument& error) {
            throw ScriptError(path, line, error.what());
        }
    }
    return steps;
}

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

void Perform(const Step& step, const std::string& script, HeadlessGame& game) {
    Engine::InputState& input = Engine::Input::State();
    switch (step.Kind) {
        case StepKind::Wait: game.Frames(step.Frames); return;
        case StepKind::Press: input.Press(step.Key); return;
        case StepKind::Release: input.Release(step.Key); return;
        case StepKind::Tap: game.Tap(step.Key); return;
        case StepKind::Click:
            if (!game.Click(step.Name))
                throw ScriptError(script, step.Line, "no active widget named '" + step.Name + "'");
            return;
    }
}

}  // namespace

int RunScript(CommandArgs args) {
    ToolArgs options(args, {"--script", "--assets"});
    const std::string script = options.GetString("--script");
    const std::vector<Step> steps = ReadScript(script);
    int result = 0;
    HeadlessGame game(AssetFolder(options));
    Run run(game);
    game.OpenTitle();
    try {
        for (const Step& step : steps) Perform(step, script, game);
        run.PrintStatus();
    } catch (const ScriptError& error) {
        std::fflush(stdout);
        std::fprintf(stderr, "skipmoor-tool run: %s\n", error.what());
        result = 1;
    }
    return result;
}

}  // namespace SkipmoorTool
