#include "entities/touch_layout.h"

#include "engine/scene_object.h"
#include "entities/on_screen_controls_fade.h"
#include "entities/on_screen_controls_size.h"
#include "game_core/stored_keys.h"

namespace Skipmoor {

namespace {

constexpr Engine::Vec2 BOTTOM_LEFT{0.0f, 0.0f};
constexpr Engine::Vec2 BOTTOM_RIGHT{1.0f, 0.0f};

void PlaceArea(Engine::RectLayout* area, bool fromLeft, float x, Engine::Vec2 size) {
    if (area)
        area->Place(fromLeft ? BOTTOM_LEFT : BOTTOM_RIGHT, {fromLeft ? x : -x, size.y * 0.5f},
                    size);
}

void PlacePicture(Engine::RectLayout* picture, Engine::Vec2 size) {
    if (picture) picture->Place({0.5f, 0.5f}, {}, size);
}

}  // namespace

void TouchLayout::Apply() {
    const int size = StoredKeys::ReadOption(StoredKeys::TOUCH_SIZE);
    const int opacity = StoredKeys::ReadOption(StoredKeys::TOUCH_OPACITY);
    const int leftHanded = StoredKeys::ReadOption(StoredKeys::TOUCH_LEFT_HANDED);
    if (size == _size && opacity == _opacity && leftHanded == _leftHanded) return;
    _size = size;
    _opacity = opacity;
    _leftHanded = leftHanded;
    // A tall screen has grown the controls already (OnScreenControlsSize): keep that growth.
    const auto* grown = Owner().GetComponent<OnScreenControlsSize>();
    const float scale = SIZES[size] * (grown ? grown->Growth() : 1.0f);
    const Engine::Vec2 run = RunArea * scale;
    const Engine::Vec2 jump = JumpArea * scale;
    // The arrows sit at one edge, left first, and jump at the other; mirrored, the arrows keep
    // their order (left, then right) at the right edge.
    const bool arrowsLeft = leftHanded == 0;
    PlaceArea(Left.Get(), arrowsLeft, arrowsLeft ? run.x * 0.5f : run.x * 1.5f, run);
    PlaceArea(Right.Get(), arrowsLeft, arrowsLeft ? run.x * 1.5f : run.x * 0.5f, run);
    PlaceArea(Jump.Get(), !arrowsLeft, jump.x * 0.5f, jump);
    PlacePicture(LeftPicture.Get(), RunPictureSize * scale);
    PlacePicture(RightPicture.Get(), RunPictureSize * scale);
    PlacePicture(JumpPicture.Get(), JumpPictureSize * scale);
    if (auto* fade = Owner().GetComponent<OnScreenControlsFade>())
        fade->ShownAlpha = static_cast<float>(opacity) / 100.0f;
}

}  // namespace Skipmoor
