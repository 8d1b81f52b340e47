// Ghost contacts at the seams of a floor made of separate blocks.
//
// A body sliding over two adjacent boxes may touch the second box at its corner, or, with a
// box foot sunk a little into the floor, at its side face. Box2D then pushes the body back
// along the floor although the floor is flat. Such a contact touches a feature that continues
// into a neighbouring static solid: the space just outside the face is solid, or the face goes
// on beyond the corner. It is disabled for the step; the neighbour's own contact carries the
// body across.
#include <box2d/box2d.h>

#include <algorithm>

#include "engine/physics/box2d_records.h"

namespace Engine::detail {
namespace {

// How far from the contact the neighbour is looked for: beyond Box2D's skin of two slops.
constexpr float PROBE = 4.0f * b2_linearSlop;
// Normals closer than this to a face normal are face contacts.
constexpr float FACE_ALIGNMENT = 0.999f;

class SolidProbe final : public b2QueryCallback {
public:
    SolidProbe(b2Vec2 point, const b2Fixture& ground, b2Fixture& mover, b2ContactFilter& filter)
        : _point(point), _ground(ground), _mover(mover), _filter(filter) {}

    bool ReportFixture(b2Fixture* fixture) override {
        if (fixture == &_ground || fixture->IsSensor() ||
            fixture->GetBody()->GetType() != b2_staticBody ||
            !_filter.ShouldCollide(fixture, &_mover) || !fixture->TestPoint(_point))
            return true;
        Found = true;
        return false;
    }

    bool Found = false;

private:
    b2Vec2 _point;
    const b2Fixture& _ground;
    b2Fixture& _mover;
    b2ContactFilter& _filter;
};

bool SolidAt(b2Vec2 point, const b2World& world, const b2Fixture& ground, b2Fixture& mover,
             b2ContactFilter& filter) {
    SolidProbe probe(point, ground, mover, filter);
    b2AABB box;
    box.lowerBound = point - b2Vec2(b2_linearSlop, b2_linearSlop);
    box.upperBound = point + b2Vec2(b2_linearSlop, b2_linearSlop);
    world.QueryAABB(&probe, box);
    return probe.Found;
}

// The point of the face from start to end nearest to a point, at least a probe's length from
// either end.
b2Vec2 ClampToFace(b2Vec2 point, b2Vec2 start, b2Vec2 end) {
    b2Vec2 along = end - start;
    const float length = along.Normalize();
    const float t = b2Clamp(b2Dot(point - start, along), PROBE, std::max(PROBE, length - PROBE));
    return start + t * along;
}

}  // namespace

bool IsInternalSeam(b2Contact& contact, const b2World& world, b2ContactFilter& filter) {
    b2Fixture& fixtureA = *contact.GetFixtureA();
    b2Fixture& fixtureB = *contact.GetFixtureB();
    bool groundIsA = fixtureA.GetBody()->GetType() == b2_staticBody;
    bool groundIsB = fixtureB.GetBody()->GetType() == b2_staticBody;
    if (groundIsA == groundIsB) return false;
    b2Fixture& ground = groundIsA ? fixtureA : fixtureB;
    b2Fixture& mover = groundIsA ? fixtureB : fixtureA;
    if (ground.GetType() != b2Shape::e_polygon || contact.GetManifold()->pointCount == 0)
        return false;

    b2WorldManifold manifold;
    contact.GetWorldManifold(&manifold);
    b2Vec2 out = groundIsA ? manifold.normal : -manifold.normal;  // from the ground to the mover
    const auto& polygon = *static_cast<const b2PolygonShape*>(ground.GetShape());
    const b2Transform& transform = ground.GetBody()->GetTransform();
    b2Vec2 outLocal = b2MulT(transform.q, out);
    int face = 0;
    for (int i = 1; i < polygon.m_count; ++i)
        if (b2Dot(polygon.m_normals[i], outLocal) > b2Dot(polygon.m_normals[face], outLocal))
            face = i;
    b2Vec2 faceNormal = polygon.m_normals[face];

    b2Vec2 start = polygon.m_vertices[face];
    b2Vec2 end = polygon.m_vertices[(face + 1) % polygon.m_count];
    if (b2Dot(faceNormal, outLocal) >= FACE_ALIGNMENT) {
        // Against a face: internal when the space just outside it is solid. A contact point can
        // lie beyond the end of the face (a box foot a hair above the floor touching the next
        // block's side), so the probe stays in front of the face itself.
        for (int i = 0; i < contact.GetManifold()->pointCount; ++i) {
            b2Vec2 onFace = ClampToFace(b2MulT(transform, manifold.points[i]), start, end);
            if (SolidAt(b2Mul(transform, onFace + PROBE * faceNormal), world, ground, mover,
                        filter))
                return true;
        }
        return false;
    }
    // Against a corner of the face: internal when the face goes on beyond it in a neighbour.
    b2Vec2 point = b2MulT(transform, manifold.points[0]);
    bool nearEnd = b2DistanceSquared(point, end) < b2DistanceSquared(point, start);
    b2Vec2 corner = nearEnd ? end : start;
    b2Vec2 along = nearEnd ? end - start : start - end;
    along.Normalize();
    b2Vec2 beyond = corner + PROBE * along - PROBE * faceNormal;
    return SolidAt(b2Mul(transform, beyond), world, ground, mover, filter);
}

}  // namespace Engine::detail
