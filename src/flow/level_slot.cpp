/*
 * Turns a level's state, number and stored times into the look and click behaviour of one slot
 * button. Init and ShowEmpty both go through Show, which also cancels a running shake, so a slot
 * can be set up again for another level. A click on a locked slot starts the countdown in
 * _shakeLeft, and Update moves Face until it runs out.
 */
#include "flow/level_slot.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/scene_object.h"
#include "engine/time.h"
#include "game_core/best_times.h"
#include "game_ui/game_utils.h"
#include "game_ui/kit_widgets.h"

namespace Skipmoor {

void LevelSlot::Init(State state, int32_t levelId, const std::function<void(int32_t)>& onPlay) {
    Show(state, std::to_string(levelId));
    ShowTimes(levelId);
    Engine::Button* button = Owner().GetComponent<Engine::Button>();
    // The handlers run long after Init has returned, so the open one keeps its own copies of
    // onPlay and levelId.
    if (state == State::Locked) button->OnClick = [this] { Shake(); };
    else if (onPlay) button->OnClick = [onPlay, levelId] { onPlay(levelId); };
}

void LevelSlot::ShowEmpty() {
    Show(State::Empty, "");
    if (TimeLabel) TimeLabel->SetText("");
    Owner().GetComponent<Engine::Button>()->OnClick = nullptr;
}

void LevelSlot::Show(State state, const std::string& number) {
    _state = state;
    const bool open = state == State::Open || state == State::Finished;
    // A locked slot stays interactable because its click has to reach Shake.
    Owner().GetComponent<Engine::Button>()->SetInteractable(state != State::Empty);
    Picture->SetSprite(open ? OnStateSprite : OffStateSprite);
    Label->SetColor(open ? OpenLabel : LOCKED_LABEL);
    Label->SetText(number);
    // Fits the message the label holds, so it must follow SetText.
    FitLabel();
    if (FinishedMark) FinishedMark->SetActive(state == State::Finished);
    // Once _shakeLeft is 0, Update returns early and would leave the face off centre, so the
    // offset is reset here too.
    _shakeLeft = 0.0f;
    Face->Offset.x = 0.0f;
}

void LevelSlot::FitLabel() {
    UiKit::SetFittedText(*Label, Label->GetMessage(), LabelFontSize, LabelWidth);
}

namespace {

// A best time, marked when it was made with an assist on.
Engine::Message BestLine(const BestTime& best) {
    const std::string time = GameUtils::StepsFormat(best.Steps);
    return best.Assisted ? Engine::Tr("{time} with an assist").With("time", time)
                         : Engine::Message(time);
}

}  // namespace

void LevelSlot::ShowTimes(int32_t levelId) {
    if (!TimeLabel) return;
    const std::string key = BestTimes::NumberKey(levelId);
    const std::optional<BestTime> best = BestTimes::Of(key);
    const std::optional<int32_t> bot = BestTimes::BotSteps(key);
    // The player's best time over the bot's line, either alone when the other is not there.
    const char* layout = best && bot ? "{best}\n{bot}" : best ? "{best}" : bot ? "{bot}" : "";
    TimeLabel->SetText(
        Engine::Message(layout)
            .With("best", best ? BestLine(*best) : Engine::Message())
            .With("bot", bot ? Engine::Tr("Bot: {time}").With("time", GameUtils::StepsFormat(*bot))
                             : Engine::Message()));
}

void LevelSlot::Shake() {
    _shakeLeft = SHAKE_SECONDS;
    AudioPlayer::Instance().PlaySfx(LockedFx);
}

void LevelSlot::Update() {
    if (_shakeLeft <= 0.0f) return;
    _shakeLeft = std::max(0.0f, _shakeLeft - Engine::Time::UnscaledDeltaTime());
    // A swing that dies away, back at rest when the time is up.
    const float left = _shakeLeft / SHAKE_SECONDS;
    // As left falls from 1 to 0 the phase runs through four full sine waves. With 0.375 s
    // remaining, left is 0.9375 and the phase a quarter turn, so the offset is 12 * 0.9375 =
    // 11.25.
    const float phase = 2.0f * std::numbers::pi_v<float> * SHAKE_SWINGS * (1.0f - left);
    Face->Offset.x = SHAKE_PIXELS * left * std::sin(phase);
}

}  // namespace Skipmoor
