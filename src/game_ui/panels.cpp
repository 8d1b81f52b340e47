/*
 * Writes the values the caller passes in to the widgets of the gameplay panels, formatting times,
 * scores and goals on the way, and switches inner parts on and off. The widget references have to
 * be set before these methods run, as they are used without a test. Game state is not kept here;
 * the one thing that outlasts a call besides the widgets is the best score, which goes to the
 * settings store.
 */
#include "game_ui/panels.h"

#include "engine/graphics/sprite.h"
#include "engine/util/locale.h"
#include "engine/util/settings_store.h"
#include "game_core/cell_kinds.h"
#include "game_core/stored_keys.h"
#include "game_ui/device_words.h"
#include "game_ui/game_utils.h"
#include "game_ui/goal_texts.h"

namespace Skipmoor {

void GameInfoPanel::SetLives(int32_t lives) { LivesValue->SetText(std::to_string(lives)); }
void GameInfoPanel::SetScore(int32_t score) { ScoreValue->SetText(Engine::Locale::Grouped(score)); }
void GameInfoPanel::SetTime(int32_t seconds) { TimeValue->SetText(GameUtils::TimeFormat(seconds)); }

void GameInfoPanel::SetSteps(int32_t steps, bool shown) {
    StepsValue->Owner().SetActive(shown);
    // A hidden value keeps its old text, which is written anew by the call that shows it.
    if (shown) StepsValue->SetText(GameUtils::StepsFormat(steps));
}

void GameInfoPanel::SetGoals(const std::vector<::Level::LevelGoal>& current,
                             const std::vector<::Level::LevelGoal>* target) {
    for (size_t i = 0; i < GoalSlots.size(); ++i) {
        const GoalSlot& slot = GoalSlots[i];
        // Goals and progress are paired by position, so both lists must be in the same order. With
        // 3 targets and 2 current entries only slots 0 and 1 show; goals beyond the number of
        // slots are not shown.
        const bool shown = target && i < target->size() && i < current.size();
        slot.Row->SetActive(shown);
        if (!shown) continue;
        const ::Level::LevelGoal& goal = (*target)[i];
        // A goal type without a cell kind leaves the slot's picture as it was; the count is still
        // written.
        if (const ::Level::CellKind* kind = ::Level::FindCellKind(goal.Type))
            slot.Picture->SetSprite(Engine::Sprites::Load(kind->Picture));
        slot.Count->SetText(GoalTexts::GoalCount(current[i].Count, goal.Count));
    }
}

void GoalMenuPanel::SetScore(int32_t score) { ScoreValue->SetText(Engine::Locale::Grouped(score)); }
void GoalMenuPanel::SetTime(int32_t seconds) { TimeValue->SetText(GameUtils::TimeFormat(seconds)); }
void GoalMenuPanel::SetTreasures(int32_t totalTreasures) {
    TreasuresValue->SetText(std::to_string(totalTreasures));
}
void GoalMenuPanel::SetRunTimes(const RunTimes& times) {
    RunTimeValue->SetText(GameUtils::StepsFormat(times.Steps));
    // A best time made with an assist on says so.
    const bool assisted = times.Best && times.Best->Assisted;
    // A new best is tested first, as its time already stands in RunTimeValue and needs no
    // repeating. With neither a new best nor a record the line is emptied, so nothing stays from
    // an earlier win.
    if (times.NewBest)
        BestValue->SetText(assisted ? Engine::Tr("New best time, made with an assist!")
                                    : Engine::Tr("New best time!"));
    else if (times.Best)
        BestValue->SetText((assisted ? Engine::Tr("Best time: {time}, made with an assist")
                                     : Engine::Tr("Best time: {time}"))
                               .With("time", GameUtils::StepsFormat(times.Best->Steps)));
    else BestValue->SetText("");
    // An empty message clears the line when the bot has no time for this level.
    BotValue->SetText(times.BotSteps ? Engine::Tr("The bot's time: {time}")
                                           .With("time", GameUtils::StepsFormat(*times.BotSteps))
                                     : Engine::Message());
}
void GoalMenuPanel::EnableNext(bool enabled) { NextButton->SetActive(enabled); }

void HintMessagePanel::OnCreate() { Container->SetActive(false); }
// A text object with a DeviceWordedText component gets the whole set of wordings; one without it
// shows the touch wording.
void HintMessagePanel::SetMessage(DeviceText message) {
    // The words follow the device.
    if (auto* worded = MessageValue->Owner().GetComponent<DeviceWordedText>())
        worded->SetText(std::move(message));
    else MessageValue->SetText(message.Touch);
}
void HintMessagePanel::Show() { Container->SetActive(true); }
void HintMessagePanel::Hide() { Container->SetActive(false); }

void TransitionPanel::DisplayIntro(bool enabled) { IntroContainer->SetActive(enabled); }

void TransitionPanel::DisplayGameOver(bool enabled) {
    GameOverContainer->SetActive(enabled);
    // Score is a part with its own reference, so it is switched along with the game-over
    // container.
    Score->SetActive(enabled);
}

void TransitionPanel::WriteScore(int32_t yourscore, bool storeBest) {
    // Only a higher score is written: one equal to the stored best leaves the store alone.
    if (storeBest && StoredKeys::Read(StoredKeys::BEST_SCORE) < yourscore)
        Engine::Settings::SetInt(StoredKeys::BEST_SCORE, yourscore);
    // Read after the write, so that a new record appears on both lines: a stored 500 beaten by 700
    // shows 700 twice. With storeBest false the best shown can be lower than the score above it.
    int32_t best = StoredKeys::Read(StoredKeys::BEST_SCORE);
    Score->GetComponent<Engine::Text>()->SetText(Engine::Tr("your score {score}\nbest score {best}")
                                                     .With("score", yourscore)
                                                     .With("best", best));
}

void TransitionPanel::SetIntro(int32_t levelId, const std::string& levelName, int32_t lives) {
    LevelValue->SetText(Engine::Tr("Level {number}").With("number", levelId));
    // A level without a name shows nothing on the name line, not an empty pair of quotes.
    LevelNameValue->SetText(levelName.empty() ? Engine::Message()
                                              : Engine::Tr("\"{name}\"").With("name", levelName));
    LivesValue->SetText(std::to_string(lives));
}

}  // namespace Skipmoor
