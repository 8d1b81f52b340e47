/*
 * Keeps a perspective camera on a target and, if asked, its view inside the level's edges.
 * SetTarget places it once right away; after that LateUpdate computes the position afresh from the
 * target, with no smoothing, and corrects it before writing it.
 */
#include "entities/level_camera.h"

#include "engine/graphics/guides.h"

namespace Skipmoor {

void LevelCamera::OnCreate() {
    Engine::Camera* camera = Owner().GetComponent<Engine::Camera>();
    if (!camera) camera = &Owner().AddComponent<Engine::Camera>();
    camera->SetOrthographic(false);
    camera->SetFieldOfView(FIELD_OF_VIEW);
    _camera = camera;
}

void LevelCamera::SetTarget(Engine::SceneObject* t) {
    Target = t;
    if (!t) return;
    const Engine::Vec3 target = t->Position();
    // This first placement ignores the level bounds, which apply from LateUpdate on.
    Owner().SetPosition(Engine::Vec3(target.x, target.y, Owner().Position().z) + Offset);
}

void LevelCamera::LateUpdate() {
    if (!Target) return;
    const Engine::Vec3 target = Target->Position();
    Engine::Vec3 p = Engine::Vec3(target.x, target.y, depth) + Offset;
    if (_useBoundRestrictions) p = ApplyBoundRestrictions(p);
    Owner().SetPosition(p);
}

void LevelCamera::SetBoundRestrictions(Engine::Rect levelBounds, Engine::Rect screenExtents,
                                       bool use) {
    _levelBounds = levelBounds;
    _screenExtents = screenExtents;
    _useBoundRestrictions = use;
}

// The screen extents are relative to the camera, so adding p gives the view's edges. With a right
// extent of 8, x at 95 and a level ending at 100, d is 3 and x becomes 92.
Engine::Vec3 LevelCamera::ApplyBoundRestrictions(Engine::Vec3 p) const {
    // Right and top first, so that the left and bottom edges win for a level smaller than the view.
    float d = _screenExtents.Max().x + p.x - _levelBounds.Max().x;
    if (d > 0.0f) p.x -= d;
    d = p.x + _screenExtents.Min().x - _levelBounds.Min().x;
    // Here d is negative, so subtracting it moves the camera right. For a level from 0 to 10 and
    // extents of -8 to 8, x at 5 became 2 above, d is -6 and x ends at 8.
    if (d < 0.0f) p.x -= d;
    d = p.y + _screenExtents.Max().y - _levelBounds.Max().y;
    if (d > 0.0f) p.y -= d;
    d = p.y + _screenExtents.Min().y - _levelBounds.Min().y;
    if (d < 0.0f) p.y -= d;
    return p;
}

void LevelCamera::OnDrawGuides() {
    const Engine::Rect& b = _levelBounds;
    const Engine::Vec3 corners[] = {{b.x, b.y, 0},
                                    {b.x + b.width, b.y, 0},
                                    {b.x + b.width, b.y + b.height, 0},
                                    {b.x, b.y + b.height, 0}};
    // The modulo joins the last corner to the first and closes the outline.
    for (int i = 0; i < 4; ++i) Engine::Guides::DrawLine(corners[i], corners[(i + 1) % 4]);
}

}  // namespace Skipmoor
