// soak --minutes M [--seed S] [--assets DIR]: the whole game, headless from the title, played at
// random for M minutes of wall time; then one JSON line of figures on stdout:
//   {"seed":1,"minutes":2,"attempts":310,"frames":512000,"scenes_opened":95,"wins":20,...}
// The exit code is 1 when the run failed: any error line in the log, an exception escaping the
// game, a game that stops answering (a pause, resume or quit without effect, a screen it never
// leaves), or memory that keeps growing after the first minute (see MemoryWatch).
//
// The player's choices come from a generator of its own, seeded by --seed (by default a random
// seed, which the report names): the game's own generator is reseeded by every level start. The
// game runs on simulated time, so the seed and the frame number in a failure's message lead
// back to the same place.
//
// What the player does: every level is unlocked in the stored progress first, so that any slot
// of any page is playable. From the title it opens the level select, turns a few pages (levels 1
// to 300), picks a slot; in play it holds right or left with jumps, or stands still, in bursts,
// pauses and resumes or quits, takes Next or quits at a win. Deaths and game overs come by
// themselves. Wins come rarely by playing at random, so now and then the player raises the goal
// flag's class-wide event itself, as touching the flag does: levels without goals (the generated
// ones) are won by it, levels with goals not met are not. An attempt that has been played for 90
// simulated seconds is left through the pause menu.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "commands.h"
#include "entities/interactive_goal_flag_controller.h"
#include "entities/level_handler_utils.h"
#include "flow/level_select_scene.h"
#include "flow/session.h"
#include "game_core/stored_keys.h"
#include "gameplay/level_handler_scene.h"
#include "headless/headless_game.h"
#include "headless/memory_growth.h"
#include "json_writer.h"
#include "platform/time.h"
#include "platform/util/log.h"
#include "platform/util/settings_store.h"
#include "tool_args.h"

#if defined(__SANITIZE_ADDRESS__)
#define SKIPMOOR_TOOL_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SKIPMOOR_TOOL_ASAN 1
#endif
#endif
#ifdef SKIPMOOR_TOOL_ASAN
// The bytes that AddressSanitizer's allocator has handed out and that are not freed yet.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace SkipmoorTool {

namespace {

using Skipmoor::Headless::HeadlessGame;
using Skipmoor::Headless::MEMORY_SAMPLES_NEEDED;
using Skipmoor::Headless::MemoryKeepsGrowing;

using Skipmoor::LevelHandlerScene;
using State = LevelHandlerScene::GameState;
using Clock = std::chrono::steady_clock;

// No error line is expected: a headless run of the game logs none in play (its pictures, sounds
// and fonts load, the authored levels are well formed, and the generated levels place no goal
// items, whose collection on a level without that goal is logged as an error). So every error
// line fails the soak, an error that a hook's exception left in the log included.

// Every page from the first to this one (levels 1 to 300).
constexpr int32_t LAST_PAGE = 19;
// An attempt played this long is left through the pause menu.
constexpr double ATTEMPT_SECONDS = 90.0;
// A scene or a gameplay state that lasts longer than this means the game stopped answering: the
// player leaves every screen well before, and play within ATTEMPT_SECONDS and one burst.
constexpr double SCREEN_SECONDS = 30.0;
constexpr double PLAYING_SECONDS = ATTEMPT_SECONDS + SCREEN_SECONDS;
// A button that opens a scene has opened it within these frames.
constexpr int OPEN_FRAMES = 5;
// A failure's report shows this many of the last log lines.
constexpr size_t RECENT_LINES = 16;

// Memory is sampled every SAMPLE_SECONDS of wall time.
constexpr double SAMPLE_SECONDS = 10.0;

class SoakFailure : public std::runtime_error {
public:
    explicit SoakFailure(const std::string& what) : std::runtime_error(what) {}
};

// A value of /proc/self/status in kB ("VmRSS", "VmHWM"); 0 when it cannot be read.
long long StatusKb(std::string_view field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.compare(0, field.size(), field) == 0 && line.size() > field.size() &&
            line[field.size()] == ':')
            return std::atoll(line.c_str() + field.size() + 1);
    }
    return 0;
}

double Megabytes(long long kb) { return static_cast<double>(kb) / 1024.0; }

// The memory over the run, sampled every SAMPLE_SECONDS, and the part that MemoryKeepsGrowing
// watches: the resident size, or under AddressSanitizer the live heap. The sanitizer's resident
// size is mostly its quarantine of freed blocks (256 MB) and shadow memory, which fill over
// the first minute or longer at the sanitized game's speed and would pass for a leak; the live
// heap leaves them out.
class MemoryWatch {
public:
#ifdef SKIPMOOR_TOOL_ASAN
    static constexpr const char* WATCHED = "live_heap";
    static long long WatchedKb() {
        return static_cast<long long>(__sanitizer_get_current_allocated_bytes() / 1024);
    }
#else
    static constexpr const char* WATCHED = "resident_size";
    static long long WatchedKb() { return StatusKb("VmRSS"); }
#endif
    // The growth allowed after the first minute, 16 MB. Over half an hour (10,000 attempts) of a
    // release build the floor of the resident size moves from 45 to 47 MB, and the live heap
    // (16 MB) by less than 1 MB over a thousand attempts. The sanitized build plays some twenty
    // attempts in two minutes and is still meeting levels and styles for the first time in the
    // second: its live heap grows by about 5 MB there.
    static constexpr long long ALLOWED_GROWTH_KB = 16 * 1024;

    void Sample(double seconds) {
        const long long watched = WatchedKb();
        if (seconds >= 60.0) {
            _watchedAfterFirstMinute.push_back(watched);
            if (_rssAfterFirstMinuteKb == 0) _rssAfterFirstMinuteKb = StatusKb("VmRSS");
        }
        _watched.push_back(watched);
    }
    bool Checked() const { return _watchedAfterFirstMinute.size() >= MEMORY_SAMPLES_NEEDED; }
    bool Grows() const { return MemoryKeepsGrowing(_watchedAfterFirstMinute, ALLOWED_GROWTH_KB); }
    void Write(JsonWriter& json) const {
        json.Key("peak_rss_mb").Int(std::lround(Megabytes(StatusKb("VmHWM"))));
        json.Key("rss_after_first_minute_mb").Int(std::lround(Megabytes(_rssAfterFirstMinuteKb)));
        json.Key("rss_end_mb").Int(std::lround(Megabytes(StatusKb("VmRSS"))));
        json.Key("watched").String(WATCHED);
        json.Key("allowed_growth_mb").Int(ALLOWED_GROWTH_KB / 1024);
        json.Key("memory_checked").Raw(Checked() ? "true" : "false");
        json.Key("watched_samples_mb").Raw("[");
        for (size_t i = 0; i < _watched.size(); ++i)
            json.Raw(i ? "," : "").Int(std::lround(Megabytes(_watched[i])));
        json.Raw("]");
    }

private:
    std::vector<long long> _watched;
    std::vector<long long> _watchedAfterFirstMinute;
    long long _rssAfterFirstMinuteKb = 0;
};

struct Counts {
    long long Attempts = 0;
    long long ScenesOpened = 0;
    long long Wins = 0;
    long long Deaths = 0;
    long long GameOvers = 0;
    long long Pauses = 0;
    long long Quits = 0;
    long long Nexts = 0;
    long long FlagEvents = 0;
    int32_t HighestLevel = 0;
};

// Watches every frame: counts what happened, fails on an unexpected error line and on a screen
// the game does not leave.
class Observer {
public:
    explicit Observer(HeadlessGame& game) : _game(game) {
        _game.OnFrame([this] { AfterFrame(); });
    }
    const Counts& Figures() const { return _counts; }
    // The last log lines with their frames, the player's own flag events among them.
    const std::deque<std::string>& Recent() const { return _recent; }
    void FlagRaised() {
        ++_counts.FlagEvents;
        Remember("the soak raises the goal flag's event");
    }

    static const LevelHandlerScene* Controller(HeadlessGame& game) {
        return game.World().FindObjectOfType<LevelHandlerScene>();
    }

private:
    void AfterFrame() {
        const LevelHandlerScene* controller = Controller(_game);
        for (const Engine::LogLine& line : _log.Lines()) Read(line, controller);
        _log.Clear();
        if (Skipmoor::Level* level = Skipmoor::LevelHandlerUtils::LoadedLevel();
            level && level->Id() != _level) {
            _level = level->Id();
            ++_counts.Attempts;
            _counts.HighestLevel =
                std::max(_counts.HighestLevel, Skipmoor::Session::Instance().GetLevelId());
        }
        std::string screen = _game.World().ActiveSceneName();
        if (controller)
            screen += std::string(" ") + LevelHandlerScene::StateName(controller->GetGameState());
        if (screen == _screen) {
            const bool playing = controller && controller->GetGameState() == State::Playing;
            const double limit = playing ? PLAYING_SECONDS : SCREEN_SECONDS;
            if (_game.Seconds() - _screenSince > limit)
                throw SoakFailure("the game stayed at " + screen + " for " +
                                  std::to_string(static_cast<int>(limit)) + " s, at level " +
                                  std::to_string(Skipmoor::Session::Instance().GetLevelId()) +
                                  " with the time scale at " +
                                  std::to_string(Engine::Time::TimeScale()));
            return;
        }
        if (controller && controller->GetGameState() == State::Win) ++_counts.Wins;
        _screen = screen;
        _screenSince = _game.Seconds();
    }

    void Remember(const std::string& text) {
        _recent.push_back("frame " + std::to_string(_game.FrameCount()) + ": " + text);
        if (_recent.size() > RECENT_LINES) _recent.pop_front();
    }

    void Read(const Engine::LogLine& line, const LevelHandlerScene* controller) {
        Remember(line.Text);
        if (line.Level == Engine::LogLevel::Error) {
            throw SoakFailure("error line: " + line.Text);
        } else if (line.Text.starts_with("Opened scene ")) {
            ++_counts.ScenesOpened;
        } else if (line.Text == "RestartLevel called!") {
            ++_counts.Deaths;
            if (controller && controller->Lives() <= 0) ++_counts.GameOvers;
        } else if (line.Text == "PauseButtonOnClick called...") {
            ++_counts.Pauses;
        } else if (line.Text == "QuitButtonOnClick called...") {
            ++_counts.Quits;
        } else if (line.Text == "NextButtonOnClick called...") {
            ++_counts.Nexts;
        }
    }

    HeadlessGame& _game;
    Engine::LogCapture _log;
    Counts _counts;
    Engine::HandleId _level;
    std::string _screen;
    double _screenSince = 0.0;
    std::deque<std::string> _recent;
};

// The random player: one call of Act is one short burst of input on the screen that is shown.
class Player {
public:
    Player(HeadlessGame& game, Observer& observer, uint32_t seed)
        : _game(game), _observer(observer), _random(seed) {}

    void Act() {
        const std::string scene = _game.World().ActiveSceneName();
        const LevelHandlerScene* controller = Observer::Controller(_game);
        if (scene == "Title") {
            Idle(0.1, 1.0);
            Click("ActiveZone");
            ExpectScene("LevelSelect", "the title's touch zone");
        } else if (scene == "LevelSelect") {
            ChooseLevel();
        } else if (controller) {
            Play(*controller);
        } else {
            // The frame that opens a scene has not loaded it yet.
            _game.Frames(1);
        }
    }

private:
    bool Chance(double p) { return std::bernoulli_distribution(p)(_random); }
    int Between(int low, int high) { return std::uniform_int_distribution(low, high)(_random); }
    int FramesBetween(double low, double high) {
        return static_cast<int>(std::uniform_real_distribution(low, high)(_random) *
                                HeadlessGame::FRAMES_PER_SECOND);
    }
    void Idle(double low, double high) { _game.Frames(FramesBetween(low, high)); }
    void Click(const std::string& name) {
        if (!_game.Click(name))
            throw SoakFailure("no active widget " + name + " at " +
                              _game.World().ActiveSceneName());
    }
    State StateNow() {
        const LevelHandlerScene* controller = Observer::Controller(_game);
        if (!controller) throw SoakFailure("the gameplay scene is gone");
        return controller->GetGameState();
    }

    void ChooseLevel() {
        Idle(0.1, 0.6);
        const int32_t page = Skipmoor::Session::Instance().page;
        if (Chance(0.3)) {
            const bool forward = page <= 0 || (page < LAST_PAGE && Chance(0.5));
            Click(forward ? "NextPage" : "PreviousPage");
            const int32_t turned = Skipmoor::Session::Instance().page;
            if (turned != page + (forward ? 1 : -1))
                throw SoakFailure("the level select stayed at page " + std::to_string(turned));
        } else if (Chance(0.05)) {
            Escape();
            ExpectScene("Title", "Escape at the level select");
        } else {
            const std::string slot =
                "Slot" + std::to_string(Between(1, Skipmoor::LevelSelectScene::SLOTS_PER_PAGE));
            Click(slot);
            ExpectScene("LevelHandler", slot);
        }
    }

    void Play(const LevelHandlerScene& controller) {
        switch (controller.GetGameState()) {
            case State::Initializing:
            case State::Lose:
                // The intro, the restart's intro or the game-over screen.
                _game.Frames(10);
                return;
            case State::Playing:
                if (_attempt != _observer.Figures().Attempts) {
                    _attempt = _observer.Figures().Attempts;
                    _attemptPlayed = 0.0;
                }
                if (_attemptPlayed > ATTEMPT_SECONDS) {
                    Pause();
                    Quit("QuitButton");
                } else {
                    PlayBurst();
                }
                return;
            case State::Paused:
                Idle(0.1, 1.5);
                if (Chance(0.25)) {
                    Quit("QuitButton");
                } else {
                    Resume();
                }
                return;
            case State::Win:
                // The state stays Win through the intro of the level that Next starts.
                if (!_game.World().Find("GoalMenu")) {
                    _game.Frames(10);
                    return;
                }
                Idle(0.2, 1.0);
                if (Chance(0.7)) {
                    Click("NextButton");
                } else {
                    Quit("GoalQuitButton");
                }
                return;
        }
    }

    // Runs, jumps, stands still, pauses, or touches the flag.
    void PlayBurst() {
        const double roll = std::uniform_real_distribution(0.0, 1.0)(_random);
        const double before = _game.Seconds();
        if (roll < 0.45) {
            Hold(Engine::Key::Right, FramesBetween(0.5, 3.0), 0.05);
        } else if (roll < 0.62) {
            Hold(Engine::Key::Left, FramesBetween(0.3, 1.5), 0.05);
        } else if (roll < 0.77) {
            Hold(Engine::Key::Right, FramesBetween(0.5, 2.0), 0.2);
        } else if (roll < 0.90) {
            Idle(0.2, 2.0);
        } else if (roll < 0.97) {
            Pause();
        } else {
            _observer.FlagRaised();
            Skipmoor::InteractiveGoalFlagController::StartInteractionEvent.Invoke();
            _game.Frames(1);
        }
        _attemptPlayed += _game.Seconds() - before;
    }

    // Holds a key down for some frames, jumping now and then; stops early when play stops.
    void Hold(Engine::Key key, int frames, double jumpChance) {
        Engine::InputState& input = Engine::Input::State();
        input.Press(key);
        for (int i = 0; i < frames && StateNow() == State::Playing; ++i) {
            const bool jump = Chance(jumpChance);
            if (jump) input.Press(Engine::Key::Space);
            _game.Frames(1);
            if (jump) input.Release(Engine::Key::Space);
        }
        input.Release(key);
        _game.Frames(1);
    }

    // Pauses with the HUD's button or the Escape key; the game must be paused afterwards.
    void Pause() {
        ButtonOrEscape("PauseButton");
        if (StateNow() == State::Playing) throw SoakFailure("the pause did not pause the game");
    }

    // Resumes with the pause menu's button or the Escape key.
    void Resume() {
        ButtonOrEscape("PlayButton");
        if (StateNow() == State::Paused) throw SoakFailure("the resume did not resume the game");
    }

    // Escape pauses in play and resumes in the pause menu, as the two buttons do.
    void ButtonOrEscape(const std::string& button) {
        if (Chance(0.5)) Click(button);
        else Escape();
    }

    void Escape() {
        _game.Tap(Engine::Key::Escape);
        _game.Frames(1);
    }

    // Quits with a menu's button; the title must open.
    void Quit(const std::string& button) {
        Click(button);
        ExpectScene("Title", button);
    }

    // The scene that a click opens is the active one within a few frames.
    void ExpectScene(const std::string& scene, const std::string& opener) {
        for (int i = 0; i < OPEN_FRAMES && _game.World().ActiveSceneName() != scene; ++i)
            _game.Frames(1);
        if (_game.World().ActiveSceneName() != scene)
            throw SoakFailure(opener + " did not open " + scene);
    }

    HeadlessGame& _game;
    Observer& _observer;
    std::mt19937 _random;
    // The attempt under way, and the simulated seconds it has been played.
    long long _attempt = 0;
    double _attemptPlayed = 0.0;
};

void UnlockEveryLevel() {
    namespace Keys = Skipmoor::StoredKeys;
    // The first-run values are stored already, so the title keeps the progress below.
    Engine::Settings::SetInt(Keys::SETTINGS_STATE, 1);
    Engine::Settings::SetInt(Keys::CURRENT_PROGRESS, Skipmoor::LevelSelectScene::ALL_UNLOCKED);
}

std::string Report(uint32_t seed, double minutes, double wallSeconds, const HeadlessGame& game,
                   const Observer& observer, const MemoryWatch& memory,
                   const std::string& failure) {
    const Counts& counts = observer.Figures();
    JsonWriter json;
    char minutesText[32];
    std::snprintf(minutesText, sizeof minutesText, "%g", minutes);
    json.Raw("{").Key("seed", true).Int(seed).Key("minutes").Raw(minutesText);
    json.Key("wall_seconds").Int(std::lround(wallSeconds));
    json.Key("attempts").Int(counts.Attempts).Key("frames").Int(game.FrameCount());
    json.Key("simulated_seconds").Int(std::lround(game.Seconds()));
    json.Key("scenes_opened").Int(counts.ScenesOpened).Key("wins").Int(counts.Wins);
    json.Key("deaths").Int(counts.Deaths).Key("game_overs").Int(counts.GameOvers);
    json.Key("pauses").Int(counts.Pauses).Key("quits").Int(counts.Quits);
    json.Key("nexts").Int(counts.Nexts).Key("flag_events").Int(counts.FlagEvents);
    json.Key("highest_level").Int(counts.HighestLevel);
    memory.Write(json);
    json.Key("failure");
    if (failure.empty()) return json.Raw("null}").Text();
    json.String(failure).Key("last_log").Raw("[");
    for (const std::string& line : observer.Recent())
        json.Raw(&line == &observer.Recent().front() ? "" : ",").String(line);
    return json.Raw("]}").Text();
}

}  // namespace

int RunSoak(CommandArgs args) {
    ToolArgs options(args, {"--minutes", "--seed", "--assets"});
    if (!options.Has("--minutes")) throw UsageError("--minutes is required");
    const double minutes = options.GetFloat("--minutes", 0.01f, 24 * 60, 0.0f);
    const auto seed =
        static_cast<uint32_t>(options.GetInt("--seed", 0, UINT32_MAX, std::random_device()()));

    Engine::Log::SetQuiet(true);
    HeadlessGame game(AssetFolder(options));
    UnlockEveryLevel();
    Observer observer(game);
    Player player(game, observer, seed);
    MemoryWatch memory;

    const Clock::time_point start = Clock::now();
    auto elapsed = [&] { return std::chrono::duration<double>(Clock::now() - start).count(); };
    std::string failure;
    game.OpenTitle();
    try {
        double nextSample = 0.0;
        while (elapsed() < minutes * 60.0) {
            if (elapsed() >= nextSample) {
                memory.Sample(elapsed());
                nextSample += SAMPLE_SECONDS;
            }
            player.Act();
        }
        memory.Sample(elapsed());
        if (memory.Grows()) failure = "the resident size keeps growing after the first minute";
    } catch (const SoakFailure& error) {
        failure = error.what();
    } catch (const std::exception& error) {
        failure = std::string("exception: ") + error.what();
    }
    if (!failure.empty())
        failure +=
            " (frame " + std::to_string(game.FrameCount()) + ", seed " + std::to_string(seed) + ")";
    std::puts(Report(seed, minutes, elapsed(), game, observer, memory, failure).c_str());
    return failure.empty() ? 0 : 1;
}

}  // namespace SkipmoorTool
