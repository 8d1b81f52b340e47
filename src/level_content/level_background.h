#pragma once
// A horizontal strip of copies of one authored backdrop, side by side, reaching 200 units to the
// right of this object. The stored "level_style" picks the backdrop (0 when nothing is stored).
#include <cstdint>
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/scene_object.h"

class LevelBackground : public Engine::Component {
    SKIPMOOR_COMPONENT(LevelBackground)
public:
    void Start() override;

    // How far to the right the strip reaches, in units.
    static constexpr float STRIP_LENGTH = 200.0f;
    // At most this many copies: a backdrop narrower than STRIP_LENGTH / MAX_COPIES is an
    // authoring fault, reported and laid only this far.
    static constexpr int32_t MAX_COPIES = 1000;

    // One backdrop per style index 0 to 3, editor-set; each carries a sprite renderer.
    std::vector<Engine::Ref<Engine::SceneObject>> background;
    int32_t state = 0;
};
