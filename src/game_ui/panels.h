#pragma once
// The passive panels of the gameplay scene. The gameplay controller shows and hides each panel
// by activating its object; these fill in texts and switch the panels' inner parts.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/scene_object.h"
#include "engine/ui/image_widget.h"
#include "engine/ui/text.h"
#include "game_core/best_times.h"
#include "game_core/level_records.h"
#include "game_ui/device_words.h"

namespace Skipmoor {

using TextRef = Engine::Ref<Engine::Text>;
using PartRef = Engine::Ref<Engine::SceneObject>;

// One goal on the HUD: its row, the goal item's picture and the count.
struct GoalSlot {
    PartRef Row;
    Engine::Ref<Engine::ImageWidget> Picture;
    TextRef Count;
};

// The in-play HUD: lives, score, the time left, the exact time played when asked for (in fixed
// steps) and the level's goals.
class GameInfoPanel : public Engine::Component {
    SKIPMOOR_COMPONENT(GameInfoPanel)
public:
    void SetLives(int32_t lives);
    void SetScore(int32_t score);
    void SetTime(int32_t seconds);
    void SetSteps(int32_t steps, bool shown);
    // Shows a slot for each goal, in order, with its item's picture and "collected/needed"; the
    // other slots hide. No goals (nullptr) hide them all.
    void SetGoals(const std::vector<::Level::LevelGoal>& current,
                  const std::vector<::Level::LevelGoal>* target);

    TextRef LivesValue, ScoreValue, TimeValue, StepsValue;
    std::vector<GoalSlot> GoalSlots;
};

// A win's time beside the level's records, as the win screen shows them.
struct RunTimes {
    int32_t Steps = 0;
    // The level's best time, this win counted.
    std::optional<BestTime> Best;
    bool NewBest = false;
    // The bot's route, when it has found one.
    std::optional<int32_t> BotSteps;
};

// The win screen.
class GoalMenuPanel : public Engine::Component {
    SKIPMOOR_COMPONENT(GoalMenuPanel)
public:
    void SetScore(int32_t score);
    void SetTime(int32_t seconds);
    void SetTreasures(int32_t totalTreasures);
    // The win's exact time, "New best time!" or the best, and the bot's time when there is one.
    void SetRunTimes(const RunTimes& times);
    void EnableNext(bool enabled);

    TextRef TimeValue, ScoreValue, TreasuresValue, RunTimeValue, BestValue, BotValue;
    PartRef NextButton;
};

// The message box of the signs; it starts hidden each time the panel is created.
class HintMessagePanel : public Engine::Component {
    SKIPMOOR_COMPONENT(HintMessagePanel)
public:
    void OnCreate() override;
    void SetMessage(DeviceText message);
    void Show();
    void Hide();

    PartRef Container;
    TextRef MessageValue;
};

// The intro before each attempt and the game-over screen with its score line.
class TransitionPanel : public Engine::Component {
    SKIPMOOR_COMPONENT(TransitionPanel)
public:
    void DisplayIntro(bool enabled);
    void DisplayGameOver(bool enabled);
    // Raises the stored best score when beaten (unless storeBest is false: a level made in the
    // editor), and writes the two-line score line.
    void WriteScore(int32_t yourscore, bool storeBest = true);
    // The name line is empty for a level without a name, else the name in double quotes.
    void SetIntro(int32_t levelId, const std::string& levelName, int32_t lives);

    PartRef IntroContainer, GameOverContainer, Score;
    TextRef LevelValue, LevelNameValue, LivesValue;
};

// The pause menu: its buttons call the gameplay controller.
class PauseMenuPanel : public Engine::Component {
    SKIPMOOR_COMPONENT(PauseMenuPanel)
};

}  // namespace Skipmoor
