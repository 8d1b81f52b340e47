#pragma once
// Lays out the on-screen left, right and jump buttons as the player's touch options say: their
// size (small, medium, large), their opacity while shown, and the left-handed mirror (jump on the
// left, the arrows on the right). The options apply at once, also while the options screen is
// open over the pause menu.
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/ui/rect_layout.h"

namespace Skipmoor {

class TouchLayout : public Engine::Component {
    SKIPMOOR_COMPONENT(TouchLayout)
public:
    // The hit areas and the pictures centred in them, set by the builder, with their sizes at
    // the medium size.
    Engine::Ref<Engine::RectLayout> Left, Right, Jump;
    Engine::Ref<Engine::RectLayout> LeftPicture, RightPicture, JumpPicture;
    Engine::Vec2 RunArea, JumpArea, RunPictureSize, JumpPictureSize;

    // How much larger than medium each size is: small, medium, large.
    static constexpr float SIZES[] = {0.8f, 1.0f, 1.25f};

    void Update() override { Apply(); }
    // Places the buttons when the stored options differ from those placed last (the builder
    // calls it once, so that the first frame shows them in place).
    void Apply();

private:
    int _size = -1, _opacity = -1, _leftHanded = -1;
};

}  // namespace Skipmoor
