#pragma once
// One level button of the level-select page: locked, open or finished, with its number, and
// under it the level's best time and the bot's time to beat where they are known. A finished
// level carries a mark; a locked slot chosen shakes and knocks, and opens nothing.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/component.h"
#include "engine/graphics/sprite.h"
#include "engine/handle.h"
#include "engine/ui/button.h"
#include "engine/ui/image_widget.h"
#include "engine/ui/rect_layout.h"
#include "engine/ui/text.h"
#include "game_audio/audio_player.h"

namespace Skipmoor {

class LevelSlot : public Engine::Component {
    SKIPMOOR_COMPONENT(LevelSlot)
public:
    enum class State { Empty, Locked, Open, Finished };

    static constexpr Engine::Color LOCKED_LABEL{0.5f, 0.5f, 0.5f, 1.0f};
    // The shake of a locked slot: its length in real seconds, its widest swing in reference
    // pixels, and how many times it swings each way.
    static constexpr float SHAKE_SECONDS = 0.4f;
    static constexpr float SHAKE_PIXELS = 12.0f;
    static constexpr int SHAKE_SWINGS = 4;

    // Shows the slot for a level; choosing an open or finished one reports levelId to onPlay
    // (replacing an earlier one), choosing a locked one shakes it.
    void Init(State state, int32_t levelId, const std::function<void(int32_t)>& onPlay);
    // Shows a slot with no level behind it (past the last level number): locked, no number,
    // nothing happens when it is chosen.
    void ShowEmpty();
    State Shown() const { return _state; }
    bool Shaking() const { return _shakeLeft > 0.0f; }

    void Update() override;

    // Editor-set: the pictures of an open and a locked slot, the number's colour on an open one,
    // the parts (the face that shakes, on the slot's button, with the number and the finished
    // mark on it) and the knock of a locked slot.
    Engine::SpritePtr OnStateSprite;
    Engine::SpritePtr OffStateSprite;
    Engine::Color OpenLabel{1.0f, 1.0f, 1.0f, 1.0f};
    Engine::Ref<Engine::RectLayout> Face;
    Engine::Ref<Engine::ImageWidget> Picture;
    Engine::Ref<Engine::Text> Label;
    // Two lines: the best time, and the bot's.
    Engine::Ref<Engine::Text> TimeLabel;
    Engine::Ref<Engine::SceneObject> FinishedMark;
    Clip LockedFx;
    // The number's size, and the width it may take: a longer number shrinks to fit.
    float LabelFontSize = 40.0f;
    float LabelWidth = 120.0f;

private:
    void Show(State state, const std::string& number);
    void FitLabel();
    void ShowTimes(int32_t levelId);
    void Shake();

    State _state = State::Empty;
    float _shakeLeft = 0.0f;
};

}  // namespace Skipmoor
