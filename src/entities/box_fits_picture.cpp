/*
 * Copies the drawn size to the collider once, at creation, so a later change of the picture's size
 * is not followed.
 */
#include "entities/box_fits_picture.h"

#include <cmath>

#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "engine/scene_object.h"

namespace Skipmoor {

void BoxFitsPicture::OnCreate() {
    auto* box = Owner().GetComponent<Engine::BoxCollider>();
    auto* picture = Owner().GetComponent<Engine::SpriteRenderer>();
    if (!box || !picture) return;
    const Engine::Vec2 size = picture->Size();
    // A picture mirrored through a negative size, say -3 by 2, still gets a 3 by 2 box.
    box->SetSize({std::abs(size.x), std::abs(size.y)});
}

}  // namespace Skipmoor
