#pragma once
// One level button of the level-select page: unlocked or locked, with its number, and under it
// the level's best time and the bot's time to beat where they are known.
#include <cstdint>
#include <functional>

#include "engine/component.h"
#include "engine/graphics/sprite.h"
#include "engine/handle.h"
#include "engine/ui/button.h"
#include "engine/ui/image_widget.h"
#include "engine/ui/text.h"

namespace Skipmoor {

class LevelSlot : public Engine::Component {
    SKIPMOOR_COMPONENT(LevelSlot)
public:
    static constexpr Engine::Color LOCKED_LABEL{0.5f, 0.5f, 0.5f, 1.0f};

    void OnCreate() override;
    // Shows the slot for a level; a click then reports levelId to cb (replacing an earlier one).
    void Init(bool isOn, int32_t levelId, const std::function<void(int32_t)>& cb);
    // Shows a slot with no level behind it (past the last level number): locked, no number.
    void ShowEmpty();

    Engine::SpritePtr OnStateSprite;
    Engine::SpritePtr OffStateSprite;
    Engine::Ref<Engine::Text> Label;
    // Two lines: the best time, and the bot's.
    Engine::Ref<Engine::Text> TimeLabel;
    // The number's size, and the width it may take: a longer number shrinks to fit.
    float LabelFontSize = 40.0f;
    float LabelWidth = 120.0f;

private:
    void FitLabel();
    void ShowTimes(int32_t levelId);

    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Engine::ImageWidget> _image;
};

}  // namespace Skipmoor
