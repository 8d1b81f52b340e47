#include "headless/soak.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <random>
#include <string_view>
#include <vector>

#include "editor/level_editor_scene.h"
#include "engine/time.h"
#include "engine/util/log.h"
#include "engine/util/settings_store.h"
#include "entities/interactive_goal_flag_controller.h"
#include "entities/level_handler_utils.h"
#include "flow/level_select_scene.h"
#include "flow/session.h"
#include "game_core/game_actions.h"
#include "game_core/stored_keys.h"
#include "gameplay/level_handler_scene.h"
#include "headless/soak_editor.h"
#include "headless/soak_hands.h"

namespace Skipmoor::Headless {

namespace {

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
// A failure's report shows this many of the last log lines.
constexpr size_t RECENT_LINES = 16;

// The title opens the editor rather than the level select this often.
constexpr double EDITOR_CHANCE = 0.15;
// Memory is sampled every SAMPLE_SECONDS of wall time.
constexpr double SAMPLE_SECONDS = 10.0;

// Watches every frame: counts what happened, fails on an unexpected error line and on a screen
// the game does not leave.
class Observer {
public:
    explicit Observer(HeadlessGame& game) : _game(game) {
        _game.OnFrame([this] { AfterFrame(); });
    }
    const SoakCounts& Figures() const { return _counts; }
    EditorCounts& EditorFigures() { return _counts.Editor; }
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
        if (screen == _screen && Checking()) {
            // The check is bounded in wall time by the player; frames may run fast meanwhile.
            _screenSince = _game.Seconds();
            return;
        }
        if (screen == _screen) {
            const bool playing = controller && controller->GetGameState() == State::Playing;
            const bool editing = screen == "LevelEditor";
            const double limit = playing || editing ? PLAYING_SECONDS : SCREEN_SECONDS;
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

    bool Checking() const {
        const auto* editor = _game.World().FindObjectOfType<Skipmoor::Editor::LevelEditorScene>();
        return editor && editor->Checking();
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
    SoakCounts _counts;
    Engine::HandleId _level;
    std::string _screen;
    double _screenSince = 0.0;
    std::deque<std::string> _recent;
};

// The random player: one call of Act is one short burst of input on the screen that is shown.
class Player : public SoakHands {
public:
    Player(HeadlessGame& game, Observer& observer, std::mt19937& random)
        : SoakHands(game, random),
          _observer(observer),
          _editor(game, random, observer.EditorFigures()) {}

    void Act() {
        const std::string scene = _game.World().ActiveSceneName();
        const LevelHandlerScene* controller = Observer::Controller(_game);
        if (scene == "Title") {
            _home = "Title";
            Idle(0.1, 1.0);
            // The first visit opens the editor, so that every soak, however short, edits.
            if (_observer.Figures().Editor.Visits == 0 || Chance(EDITOR_CHANCE)) {
                Click("EditButton");
                ExpectScene("LevelEditor", "the title's pencil");
                _home = "LevelEditor";
                _editor.Enter();
            } else {
                Click("ActiveZone");
                ExpectScene("LevelSelect", "the title's touch zone");
            }
        } else if (scene == "LevelEditor") {
            _editor.Act();
        } else if (scene == "LevelSelect") {
            ChooseLevel();
        } else if (scene == "SharedLevel") {
            OnSharedLevel();
        } else if (controller) {
            Play(*controller);
        } else {
            // The frame that opens a scene has not loaded it yet.
            _game.Frames(1);
        }
    }

private:
    State StateNow() {
        const LevelHandlerScene* controller = Observer::Controller(_game);
        if (!controller) throw SoakFailure("the gameplay scene is gone");
        return controller->GetGameState();
    }

    // A level opened from a code ("Paste a code or link" in "My levels"): saved now and then,
    // then played (quitting comes back here) or left for the title.
    void OnSharedLevel() {
        Idle(0.2, 1.0);
        if (Chance(0.3)) Click("SaveButton");
        if (Chance(0.4)) {
            _home = "SharedLevel";
            Click("PlayButton");
            ExpectScene("LevelHandler", "the shared level's Play");
            return;
        }
        if (Chance(0.5)) Click("BackButton");
        else Escape();
        ExpectScene("Title", "the shared level's Back");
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
                // A level played from the editor has no next level.
                if (_home == "Title" && Chance(0.7)) {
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
            Hold(Action::RunRight, FramesBetween(0.5, 3.0), 0.05);
        } else if (roll < 0.62) {
            Hold(Action::RunLeft, FramesBetween(0.3, 1.5), 0.05);
        } else if (roll < 0.77) {
            Hold(Action::RunRight, FramesBetween(0.5, 2.0), 0.2);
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

    // Holds an action's key down for some frames, jumping now and then; stops early when play
    // stops.
    void Hold(Action action, int frames, double jumpChance) {
        Engine::InputState& input = Engine::Input::State();
        const Engine::Key key = Controls::KeyOf(action);
        const Engine::Key jumpKey = Controls::KeyOf(Action::Jump);
        input.Press(key);
        for (int i = 0; i < frames && StateNow() == State::Playing; ++i) {
            const bool jump = Chance(jumpChance);
            if (jump) input.Press(jumpKey);
            _game.Frames(1);
            if (jump) input.Release(jumpKey);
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
        _game.Tap(Controls::KeyOf(Action::Pause));
        _game.Frames(1);
    }

    // Quits with a menu's button; the screen play started from (the title or the editor) opens.
    void Quit(const std::string& button) {
        Click(button);
        ExpectScene(_home, button);
    }

    Observer& _observer;
    EditorVisit _editor;
    // Where quitting a level leads: the title, or the editor or shared level's screen the level
    // was played from.
    std::string _home = "Title";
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

}  // namespace

SoakOutcome PlaySoak(HeadlessGame& game, SoakLength length, uint32_t seed, MemoryWatch& memory) {
    UnlockEveryLevel();
    Observer observer(game);
    std::mt19937 random(seed);
    Player player(game, observer, random);
    const Clock::time_point start = Clock::now();
    auto elapsed = [&] { return std::chrono::duration<double>(Clock::now() - start).count(); };
    auto playing = [&] {
        return elapsed() < length.Minutes * 60.0 &&
               (length.Frames <= 0 || game.FrameCount() < length.Frames);
    };
    std::string failure;
    game.OpenTitle();
    try {
        double nextSample = 0.0;
        while (playing()) {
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
    return {observer.Figures(), elapsed(), failure, observer.Recent()};
}

}  // namespace Skipmoor::Headless
