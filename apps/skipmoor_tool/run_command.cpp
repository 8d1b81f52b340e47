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
#include <unistd.h>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "commands.h"
#include "content/game_services.h"
#include "content/scenes.h"
#include "flow/level_handler_scene.h"
#include "json_writer.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "platform/settings_store.h"
#include "platform/ui/rect_layout.h"
#include "platform/world.h"
#include "tool_args.h"

namespace SkipmoorTool {

namespace {

constexpr int FRAMES_PER_SECOND = 60;
constexpr double FRAME = 1.0 / FRAMES_PER_SECOND;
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
    if (verb == "press")
        kind = StepKind::Press;
    else if (verb == "release")
        kind = StepKind::Release;
    else if (verb == "tap")
        kind = StepKind::Tap;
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

// Runs frames and prints what they log and, at every whole second, the status.
class Run {
public:
    explicit Run(Engine::World& world) : _world(world) {}

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            _world.Frame(FRAME);
            ++_frames;
            PrintLog();
            if (_frames % FRAMES_PER_SECOND == 0) PrintStatus();
        }
    }

    void PrintStatus() const {
        JsonWriter json;
        json.Raw("{").Key("t", true).Raw(Seconds()).Key("scene").String(_world.ActiveSceneName());
        const auto* controller = _world.FindObjectOfType<Skipmoor::LevelHandlerScene>();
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
        std::snprintf(text, sizeof text, "%.3f", static_cast<double>(_frames) / FRAMES_PER_SECOND);
        return text;
    }

    Engine::World& _world;
    Engine::LogCapture _log;
    long long _frames = 0;
};

void Perform(const Step& step, const std::string& script, Engine::World& world, Run& run) {
    Engine::InputState& input = Engine::Input::State();
    switch (step.Kind) {
        case StepKind::Wait:
            run.Frames(step.Frames);
            return;
        case StepKind::Press:
            input.Press(step.Key);
            return;
        case StepKind::Release:
            input.Release(step.Key);
            return;
        case StepKind::Tap:
            input.Press(step.Key);
            run.Frames(1);
            input.Release(step.Key);
            return;
        case StepKind::Click: {
            Engine::SceneObject* object = world.Find(step.Name);
            std::optional<Engine::ScreenRect> rect;
            if (object) rect = Engine::RectLayout::ScreenRectOf(*object);
            if (!rect)
                throw ScriptError(script, step.Line, "no active widget named '" + step.Name + "'");
            input.PressMouse(Engine::MouseButton::Left, rect->Center());
            run.Frames(1);
            input.ReleaseMouse(Engine::MouseButton::Left, rect->Center());
            run.Frames(1);
            return;
        }
    }
}

// A folder of its own for the settings store, removed when the run ends.
class TemporaryFolder {
public:
    TemporaryFolder()
        : _path(std::filesystem::temp_directory_path() /
                ("skipmoor-tool-run-" + std::to_string(getpid()))) {
        std::filesystem::create_directories(_path);
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

}  // namespace

int RunScript(CommandArgs args) {
    ToolArgs options(args, {"--script", "--assets"});
    const std::string script = options.GetString("--script");
    const std::vector<Step> steps = ReadScript(script);
    const std::filesystem::path assets =
        options.Has("--assets") ? options.GetString("--assets") : SKIPMOOR_BUILD_ASSETS;

    Engine::Resources::SetRoot(assets);
    TemporaryFolder data;
    Engine::Settings::Open(data.Path() / "settings");
    Engine::Log::SetQuiet(true);
    int result = 0;
    {
        Engine::World world;
        Skipmoor::AddHeadlessServices(world);
        Skipmoor::RegisterScenes();
        Run run(world);
        world.OpenScene(Skipmoor::BaseScene::SceneName(Skipmoor::BaseScene::Scene::Title));
        try {
            for (const Step& step : steps) Perform(step, script, world, run);
            run.PrintStatus();
        } catch (const ScriptError& error) {
            std::fflush(stdout);
            std::fprintf(stderr, "skipmoor-tool run: %s\n", error.what());
            result = 1;
        }
    }
    Engine::Settings::Close();
    return result;
}

}  // namespace SkipmoorTool
