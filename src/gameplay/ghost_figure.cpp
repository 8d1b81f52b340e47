/*
 * Make builds an object with a sprite renderer from the player's scale, sprite and animation
 * controller, and Show then poses it from one recorded frame at a time. The figure has no clock of
 * its own: it stands still until Show is called again.
 */
#include "gameplay/ghost_figure.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/scene_object.h"
#include "engine/world.h"

namespace Skipmoor {

GhostFigure* GhostFigure::Make(Level& level, const std::string& name) {
    if (!level.player) return nullptr;
    const Engine::SceneObject& player = level.player->Owner();
    const auto* picture = player.GetComponent<Engine::SpriteRenderer>();
    Engine::SceneObject& object = Engine::World::Current().CreateObject(name, &level.Owner());
    object.SetLocalScale(player.LocalScale());
    auto& renderer = object.AddComponent<Engine::SpriteRenderer>(picture ? picture->GetSprite()
                                                                         : Engine::SpritePtr());
    renderer.SetColor({1.0f, 1.0f, 1.0f, OPACITY});
    renderer.SetSortingOrder((picture ? picture->SortingOrder() : 0) + 1);
    GhostFigure& figure = object.AddComponent<GhostFigure>();
    figure._renderer = &renderer;
    // Kept without its sign, as Show sets that from the frame: a scale of -1.5 is kept as 1.5 and
    // becomes -1.5 again for a frame facing left.
    figure._width = std::abs(player.LocalScale().x);
    if (const auto* animator = player.GetComponent<Engine::Animator>())
        figure._poses = animator->Controller();
    return &figure;
}

void GhostFigure::Show(const Attempts::GhostFrame& frame) {
    Engine::SceneObject& object = Owner();
    object.SetPosition({frame.X, frame.Y, object.Position().z});
    Engine::Vec3 scale = object.LocalScale();
    scale.x = frame.FacingLeft ? -_width : _width;
    object.SetLocalScale(scale);
    // A pose or clip frame outside the controller's range leaves the last sprite on; the figure
    // has still moved and turned.
    if (!_poses || !_renderer || frame.Pose >= _poses->States().size()) return;
    const auto& frames = _poses->States()[frame.Pose].Clip.Frames;
    if (frame.PoseFrame < frames.size()) _renderer->SetSprite(frames[frame.PoseFrame]);
}

}  // namespace Skipmoor
