#include "engine/physics/collider.h"

#include <algorithm>

#include "engine/physics/box2d_records.h"
#include "engine/physics/physics_service.h"

namespace Engine {

void Collider::SetOffset(Vec2 offset) {
    _offset = offset;
    ShapeChanged();
}

void Collider::SetTrigger(bool trigger) {
    _trigger = trigger;
    ShapeChanged();
}

void Collider::SetFriction(float friction) {
    _friction = friction;
    ShapeChanged();
}

void Collider::SetUsedByComposite(bool used) {
    _usedByComposite = used;
    ShapeChanged();
}

Rigidbody* Collider::AttachedRigidbody() const {
    const detail::ColliderRecord* record = _link.Get();
    if (record && record->Composite) record = record->Composite;
    return record && record->Attached ? record->Attached->Component : nullptr;
}

void Collider::ShapeChanged() {
    ++_shapeVersion;
    OwnerChanged();
}

void Collider::OwnerChanged() {
    if (!_link.Get()) return;
    if (PhysicsService* service = PhysicsService::Of(Owner())) service->ColliderChanged(*this);
}

void Collider::OnCreate() {
    if (PhysicsService* service = PhysicsService::Of(Owner())) service->AddCollider(*this);
}

void Collider::OnDestroy() {
    if (PhysicsService* service = PhysicsService::Of(Owner())) service->RemoveCollider(*this);
}

namespace {

ColliderShape Rectangle(Vec2 center, Vec2 size) {
    Vec2 half = size * 0.5f;
    ColliderShape shape;
    shape.Type = ColliderShape::Kind::Polygon;
    shape.Points = {center + Vec2{-half.x, -half.y}, center + Vec2{half.x, -half.y},
                    center + Vec2{half.x, half.y}, center + Vec2{-half.x, half.y}};
    shape.PointCount = 4;
    return shape;
}

ColliderShape Round(Vec2 center, float radius) {
    ColliderShape shape;
    shape.Type = ColliderShape::Kind::Circle;
    shape.Center = center;
    shape.Radius = radius;
    return shape;
}

}  // namespace

void BoxCollider::SetSize(Vec2 size) {
    _size = size;
    ShapeChanged();
}

std::vector<ColliderShape> BoxCollider::Shapes() const { return {Rectangle(Offset(), _size)}; }

void CircleCollider::SetRadius(float radius) {
    _radius = radius;
    ShapeChanged();
}

std::vector<ColliderShape> CircleCollider::Shapes() const { return {Round(Offset(), _radius)}; }

void CapsuleCollider::SetSize(Vec2 size) {
    _size = size;
    ShapeChanged();
}

// Two end circles joined by the box between their centres, its four corners cut at 45 degrees.
// A contact between two polygons reaches as far as both of Box2D's polygon skins together, square
// at the corners: an uncut box corner, level with the lower circle's centre, would meet a ledge's
// corner with its flat bottom and rest on it there. Cut by twice both skins, the box reaches no
// farther than the circle below that centre (and above the upper one's), so there the outline is
// the round end alone; its sides stay as wide as the circles.
std::vector<ColliderShape> CapsuleCollider::Shapes() const {
    bool upright = _size.y >= _size.x;
    float radius = std::min(_size.x, _size.y) * 0.5f;
    float reach = std::max(_size.x, _size.y) * 0.5f - radius;  // centre to each end circle
    if (reach <= 0.0f) return {Round(Offset(), radius)};
    // Across and along the axis, as for an upright capsule.
    const float across = radius;
    const float cut = std::min(4.0f * b2_polygonRadius, std::min(across, reach) * 0.5f);
    const Vec2 corners[8] = {{cut - across, -reach}, {across - cut, -reach}, {across, cut - reach},
                             {across, reach - cut},  {across - cut, reach},  {cut - across, reach},
                             {-across, reach - cut}, {-across, cut - reach}};
    ColliderShape middle;
    middle.Type = ColliderShape::Kind::Polygon;
    middle.PointCount = 8;
    for (int i = 0; i < 8; ++i) {
        // Lying down, the upright outline turned a quarter clockwise keeps its points in order.
        const Vec2 point = upright ? corners[i] : Vec2{corners[i].y, -corners[i].x};
        middle.Points[static_cast<size_t>(i)] = Offset() + point;
    }
    Vec2 axis = upright ? Vec2{0, reach} : Vec2{reach, 0};
    return {Round(Offset() - axis, radius), middle, Round(Offset() + axis, radius)};
}

}  // namespace Engine
