#pragma once
// A see-through copy of the player drawn from a recorded run (level_attempt/ghost_run.h): the
// bot's route in "Show me how", or the player's best run raced as a ghost. It lives in the
// level, so it goes with it, and shows the player's own pictures: each frame of the run names
// an animation state of the player's controller and a frame of its clip.
#include <memory>
#include <string>

#include "engine/animation/animator_controller.h"
#include "engine/component.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/handle.h"
#include "entities/level.h"
#include "level_attempt/ghost_run.h"

namespace Skipmoor {

class GhostFigure : public Engine::Component {
    SKIPMOOR_COMPONENT(GhostFigure)
public:
    // How much of the figure shows through: 0 none, 1 opaque.
    static constexpr float OPACITY = 0.45f;

    // A figure under the level's object, drawn over the pieces; nullptr when the level has no
    // player to copy.
    static GhostFigure* Make(Level& level, const std::string& name);
    // Stands the figure where and as the frame says.
    void Show(const Attempts::GhostFrame& frame);

private:
    std::shared_ptr<const Engine::AnimatorController> _poses;
    Engine::Ref<Engine::SpriteRenderer> _renderer;
    float _width = 1.0f;
};

}  // namespace Skipmoor
