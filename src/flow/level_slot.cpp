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
    std::string text = best ? GameUtils::StepsFormat(best->Steps) : "";
    if (bot) text += "\n" + GameUtils::WithTime("Bot: {time}", *bot);
    TimeLabel->SetText(text);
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
