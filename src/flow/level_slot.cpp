#include "flow/level_slot.h"

#include <cmath>
#include <string>

#include "engine/scene_object.h"
#include "game_core/best_times.h"
#include "game_ui/game_utils.h"

namespace Skipmoor {

void LevelSlot::OnCreate() {
    _button = Owner().GetComponent<Engine::Button>();
    _image = Owner().GetComponent<Engine::ImageWidget>();
}

void LevelSlot::Init(bool isOn, int32_t levelId, const std::function<void(int32_t)>& cb) {
    if (isOn) {
        _button->SetInteractable(true);
        _image->SetSprite(OnStateSprite);
    } else {
        _button->SetInteractable(false);
        _image->SetSprite(OffStateSprite);
        Label->SetColor(LOCKED_LABEL);
    }
    Label->SetText(std::to_string(levelId));
    FitLabel();
    ShowTimes(levelId);
    if (cb) _button->OnClick = [cb, levelId] { cb(levelId); };
}

void LevelSlot::FitLabel() {
    Label->FontSize = LabelFontSize;
    const float width = Label->PreferredSize().x;
    if (width > LabelWidth) Label->FontSize = std::floor(LabelFontSize * LabelWidth / width);
}

void LevelSlot::ShowTimes(int32_t levelId) {
    if (!TimeLabel) return;
    const std::string key = BestTimes::NumberKey(levelId);
    const std::optional<BestTime> best = BestTimes::Of(key);
    const std::optional<int32_t> bot = BestTimes::BotSteps(key);
    // The player's best time over the bot's line, either alone when the other is not there.
    const char* layout = best && bot ? "{best}\n{bot}" : best ? "{best}" : bot ? "{bot}" : "";
    TimeLabel->SetText(
        Engine::Message(layout)
            .With("best", best ? GameUtils::StepsFormat(best->Steps) : "")
            .With("bot", bot ? Engine::Tr("Bot: {time}").With("time", GameUtils::StepsFormat(*bot))
                             : Engine::Message()));
}

void LevelSlot::ShowEmpty() {
    _button->SetInteractable(false);
    _image->SetSprite(OffStateSprite);
    Label->SetColor(LOCKED_LABEL);
    Label->SetText("");
    if (TimeLabel) TimeLabel->SetText("");
    _button->OnClick = nullptr;
}

}  // namespace Skipmoor
