/*
 * Gathers the shapes of a composite's members, carries them into the composite's own space and
 * joins those that come out as axis-aligned boxes. Membership is settled in one place: Shapes()
 * asks Of() about each collider it collects, and the physics service asks the same function. No
 * result is kept, so each call gathers afresh.
 */
#include "engine/physics/composite_collider.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/box_merge.h"
#include "engine/scene_object.h"

namespace Engine {
namespace {

// Float noise of mapping points through two transforms, below which an edge is axis-aligned.
constexpr float ALIGNMENT_TOLERANCE = 1e-4f;

// An affine map from one object's local space into another's.
struct LocalMap {
    Vec2 Origin;
    Vec2 X;
    Vec2 Y;
    Vec2 Apply(Vec2 p) const { return Origin + X * p.x + Y * p.y; }
};

// Three mapped points fix an affine map in the plane. A member at (3, 0) with scale 2 under an
// unmoved composite gives Origin (3, 0), X (2, 0) and Y (0, 2), so its point (0.5, 0.5) lands on
// (4, 1).
LocalMap MapInto(const SceneObject& from, const SceneObject& into) {
    auto toInto = [&](Vec3 local) { return into.WorldToLocal(from.LocalToWorld(local)).XY(); };
    const Vec2 origin = toInto({0, 0, 0});
    return {origin, toInto({1, 0, 0}) - origin, toInto({0, 1, 0}) - origin};
}

bool Aligned(Vec2 a, Vec2 b) {
    return std::abs(a.x - b.x) <= ALIGNMENT_TOLERANCE || std::abs(a.y - b.y) <= ALIGNMENT_TOLERANCE;
}

// The box a four-sided polygon whose sides all run along the axes covers, if it is one.
bool AsAxisBox(const ColliderShape& shape, AxisBox* box) {
    if (shape.Type != ColliderShape::Kind::Polygon || shape.PointCount != 4) return false;
    for (int i = 0; i < 4; ++i)
        if (!Aligned(shape.Points[i], shape.Points[(i + 1) % 4])) return false;
    // Mirroring or a quarter turn changes which corner comes first, so the extremes are taken
    // instead of fixed indices.
    const auto [left, right] =
        std::minmax({shape.Points[0].x, shape.Points[1].x, shape.Points[2].x, shape.Points[3].x});
    const auto [bottom, top] =
        std::minmax({shape.Points[0].y, shape.Points[1].y, shape.Points[2].y, shape.Points[3].y});
    *box = {left, bottom, right, top};
    return true;
}

ColliderShape BoxShape(const AxisBox& box) {
    ColliderShape shape;
    shape.Type = ColliderShape::Kind::Polygon;
    shape.Points = {Vec2{box.Left, box.Bottom}, Vec2{box.Right, box.Bottom},
                    Vec2{box.Right, box.Top}, Vec2{box.Left, box.Top}};
    shape.PointCount = 4;
    return shape;
}

ColliderShape Mapped(ColliderShape shape, const LocalMap& map) {
    for (int i = 0; i < shape.PointCount; ++i) shape.Points[i] = map.Apply(shape.Points[i]);
    shape.Center = map.Apply(shape.Center);
    // A circle stays a circle under uneven scale and takes the longer axis: radius 0.5 with axes
    // of length 2 and 1 becomes 1.
    shape.Radius *= std::max(map.X.Magnitude(), map.Y.Magnitude());
    return shape;
}

}  // namespace

CompositeCollider* CompositeCollider::Of(const Collider& collider) {
    if (!collider.UsedByComposite() || dynamic_cast<const CompositeCollider*>(&collider))
        return nullptr;
    for (const SceneObject* object = &collider.Owner(); object; object = object->Parent())
        if (auto* composite = object->GetComponent<CompositeCollider>()) return composite;
    return nullptr;
}

std::vector<ColliderShape> CompositeCollider::Shapes() const {
    std::vector<Collider*> colliders;
    Owner().CollectComponents(colliders, false);
    std::vector<AxisBox> boxes;
    std::vector<ColliderShape> shapes;
    for (const Collider* member : colliders) {
        // This passes over members of a nearer composite and the composite itself, for which Of()
        // answers nullptr; asking itself for its shapes would never end.
        if (Of(*member) != this) continue;
        const LocalMap map = MapInto(member->Owner(), Owner());
        for (const ColliderShape& shape : member->Shapes()) {
            ColliderShape here = Mapped(shape, map);
            AxisBox box;
            if (AsAxisBox(here, &box)) boxes.push_back(box);
            else shapes.push_back(here);
        }
    }
    for (const AxisBox& box : MergeTouchingBoxes(boxes)) shapes.push_back(BoxShape(box));
    return shapes;
}

}  // namespace Engine
