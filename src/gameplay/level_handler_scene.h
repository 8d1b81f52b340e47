#pragma once
// Runs the gameplay scene: for the session's level number it shows an intro, loads the level
// scene, and keeps the play values of the visit (score, total score, lives, treasures, the
// countdown and the level's goals). It listens to the class-wide events of the level's pieces,
// drives the panels, and ends every attempt in a win (goal menu, stored progress, an advert) or
// a loss (the same level again with a life fewer, or the game-over screen and the title).
//
// Lives and the total score last for the visit, across restarts and the levels reached with
// Next; score, treasures and time start again with every attempt.
//
// The scene it runs needs the six panels below and a child "AdsRateManager" carrying AdManager
// directly under the controller's own object.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/handle.h"
#include "engine/sequence.h"
#include "entities/virtual_input_panel.h"
#include "flow/base_scene.h"
#include "game_core/level_enums.h"
#include "game_core/level_goals_receiver.h"
#include "game_core/level_records.h"
#include "game_ui/device_words.h"
#include "game_ui/panels.h"
#include "gameplay/ghost_race.h"
#include "gameplay/show_me_how.h"

namespace Skipmoor {

class LevelHandlerScene : public BaseScene, public ILevelGoalsReceiver {
    SKIPMOOR_COMPONENT(LevelHandlerScene)
public:
    enum class GameState : int32_t { Initializing = 0, Playing = 1, Paused = 2, Win = 3, Lose = 4 };

    static constexpr int32_t TOTAL_LIVES = 4;
    static constexpr int32_t COIN_SCORE = 100;
    static constexpr int32_t TREASURE_SCORE = 1000;
    // The countdown of every attempt, in seconds.
    static constexpr float LEVEL_TIME = 100.0f;
    static constexpr float INTRO_SECONDS = 1.5f;
    static constexpr float GAME_OVER_SECONDS = 2.0f;
    // How long the flag says which goals are missing.
    static constexpr float FLAG_HINT_SECONDS = 3.0f;

    Engine::Ref<TransitionPanel> Transition;
    Engine::Ref<GameInfoPanel> GameInfo;
    Engine::Ref<VirtualInputPanel> VirtualInput;
    Engine::Ref<PauseMenuPanel> PauseMenu;
    Engine::Ref<HintMessagePanel> HintMessage;
    Engine::Ref<GoalMenuPanel> GoalMenu;
    Engine::Ref<ShowMeHow> Demo;
    Engine::Ref<GhostRace> Ghosts;
    // The HUD's "Show me how", shown after SHOW_ME_HOW_DEATHS deaths in the level.
    Engine::Ref<Engine::SceneObject> ShowMeHowHudButton;
    static constexpr int32_t SHOW_ME_HOW_DEATHS = 3;

    void OnCreate() override;
    void Start() override;
    // The countdown and the HUD while playing; the pause keys and a lost window focus.
    void Update() override;
    // Counts the fixed steps of play: the attempt's exact time.
    void FixedUpdate() override;
    void OnDestroy() override;

    // The goals of the level being started: the targets, and a count of 0 for each.
    void SetGoals(std::vector<::Level::LevelGoal> goals) override;

    // Button handlers: the HUD's pause, the pause menu's play and quit, the win screen's next
    // and quit.
    void PauseButtonOnClick();
    void PlayButtonOnClick();
    void QuitButtonOnClick();
    void NextButtonOnClick();
    // The pause menu's restart: the attempt ends as a death ends it, a life spent.
    void RestartButtonOnClick();
    // The pause menu's (and, after a few deaths, the HUD's) "Show me how": the game pauses while
    // the bot's route is shown, and the pause menu comes back after it.
    void ShowMeHowButtonOnClick();

    int32_t Get_levelid() const { return _levelId; }

    // Handlers of the level pieces' events.
    void RestartLevel();
    void DisplayHint(std::string message);
    void ShowHint(DeviceText hint);
    void HideHint();
    void CollectCoin();
    // Counts the item on its goal; an item of a kind the level has no goal for is logged and
    // otherwise ignored.
    void CollectGoal(::Level::Enums::LevelItemType type);
    void CollectExtraLife();
    void CollectTreasure();
    // Wins when every goal count is met, ending the attempt unless a death or a win already
    // has; otherwise shows for a while, in the hint box, what is still missing.
    void LevelFinish();

    // What the controller holds, for the developer tool and the tests.
    GameState GetGameState() const { return _gameState; }
    int32_t Score() const { return _score; }
    int32_t TotalScore() const { return _totalscore; }
    int32_t Lives() const { return _lives; }
    float TimeLeft() const { return _time; }
    // Fixed steps played in this attempt (BestTimes::STEPS_PER_SECOND a second).
    int32_t Steps() const { return _steps; }
    int32_t TreasuresCollected() const { return _treasuresCollected; }
    const std::vector<::Level::LevelGoal>& CurrentGoals() const { return _currentGoals; }

    static const char* StateName(GameState state);

private:
    Engine::Sequence InitSequence();
    Engine::Sequence InitScene();
    Engine::Sequence GameOver();
    Engine::Sequence HideHintAfter(float seconds);
    // Starts an attempt, or the game-over screen, in place of the one under way.
    void StartAttempt(Engine::Sequence sequence);

    void HideAllThePanels();
    void SubscribeLevelElementsEvents();
    void UnSubscribeLevelElementsEvents();
    // Adds (true) or removes (false) the nine handlers, in the order of subscription.
    void WireLevelElementsEvents(bool subscribe);
    void UpdateGameInfoUI();
    void UpdateTimerCountdown();
    // Offers the win's time as the level's best and shows it with the level's records.
    void ShowRunTimes();
    void LoadNextLevel();
    // The intro's level line, the score line (a level made in the editor keeps no best score),
    // and the scene the visit ends in: the title, or the editor a level came from.
    void ShowIntro();
    void WriteScore();
    void LeaveVisit();
    // Offers an interstitial through the AdManager on the child "AdsRateManager".
    void ShowAdvert();
    // Gives the keyboard and gamepad focus to the first button of a menu that has just opened.
    static void FocusMenu(const Engine::Component& panel);

    GameState _gameState = GameState::Initializing;
    int32_t _score = 0;
    int32_t _totalscore = 0;
    int32_t _lives = 0;
    float _time = 0.0f;
    int32_t _timeInSeconds = 0;
    int32_t _steps = 0;
    int32_t _treasuresCollected = 0;
    int32_t _levelId = 0;
    // Deaths in this level during the visit (a restart from the pause menu counts).
    int32_t _deathsHere = 0;
    std::vector<::Level::LevelGoal> _currentGoals;
    std::optional<std::vector<::Level::LevelGoal>> _targetGoals;
    // The attempt's start or the game-over screen, whichever runs now.
    Engine::SequenceHandle _attempt;
    // The attempt has ended in a win or a death: whichever came first decides, and the other,
    // even in the same physics step, is ignored until the next attempt's level is loaded.
    bool _attemptDecided = false;
    // The level being played set its goals (the lists stay from an earlier level otherwise).
    bool _goalsShown = false;
    // Hides the flag's hint of missing goals after a while.
    Engine::SequenceHandle _flagHint;
};

}  // namespace Skipmoor
