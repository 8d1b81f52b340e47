/*
 * Runs a Box2D world beside the scene and keeps the two matched: transforms set by code are pushed
 * into bodies and fixtures, and simulated poses are written back into transforms. A registered
 * component is linked to a record that holds its Box2D objects and the state last pushed.
 * PhysicsStep pushes, simulates, writes back and then delivers contact hooks, while queries push
 * first if something moved since the last match. Transform stamps tell moves by code from the
 * service's own writes, so a write must store the new stamp afterwards.
 */
#include "engine/physics/physics_service.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <box2d/b2_distance.h>

#include "engine/physics/box2d_records.h"
#include "engine/physics/collider.h"
#include "engine/physics/composite_collider.h"
#include "engine/physics/contact_ledger.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene.h"

namespace Engine {

using detail::BodyRecord;
using detail::ColliderRecord;
using detail::Frame;
using detail::Pose;

namespace {

constexpr float DEGREES_PER_RADIAN = 180.0f / std::numbers::pi_v<float>;
// Relative frames are recomputed from moving transforms; float noise below this is no change.
constexpr float FRAME_TOLERANCE = 1e-4f;
constexpr int VELOCITY_ITERATIONS = 8;
constexpr int POSITION_ITERATIONS = 3;

b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }
b2Vec2 ToB2(Vec3 v) { return {v.x, v.y}; }

// A pose has no scale, because a b2Body has none; scale and mirroring travel in the Frame instead.
// Rotation goes from degrees to radians, so 90 becomes about 1.571.
Pose ObjectPose(const SceneObject& object) {
    return {ToB2(object.Position()), object.Rotation() / DEGREES_PER_RADIAN};
}

Pose BodyPose(const b2Body& body) { return {body.GetPosition(), body.GetAngle()}; }

// The map from an object's local space into the space of a body at the given pose.
Frame FrameIn(const SceneObject& object, const Pose& host) {
    // The axes keep the object's scale and mirroring, and the host's rotation is undone by b2MulT.
    // An unturned object at (5, 0) with scale 2, seen from a host at (3, 0) turned by 90 degrees,
    // gets Origin (0, -2), X (0, -2) and Y (2, 0).
    b2Vec2 origin = ToB2(object.LocalToWorld({0, 0, 0}));
    b2Vec2 x = ToB2(object.LocalToWorld({1, 0, 0})) - origin;
    b2Vec2 y = ToB2(object.LocalToWorld({0, 1, 0})) - origin;
    b2Rot rotation(host.Angle);
    return {b2MulT(rotation, origin - host.Position), b2MulT(rotation, x), b2MulT(rotation, y)};
}

bool Near(b2Vec2 a, b2Vec2 b) {
    return std::abs(a.x - b.x) <= FRAME_TOLERANCE && std::abs(a.y - b.y) <= FRAME_TOLERANCE;
}
// Callers compare with the frame stored at the last build, not with the last one looked at, so a
// slow drift is noticed once it adds up to more than the tolerance.
bool SameFrame(const Frame& a, const Frame& b) {
    return Near(a.Origin, b.Origin) && Near(a.X, b.X) && Near(a.Y, b.Y);
}

b2BodyType ToB2(BodyType type) {
    switch (type) {
        case BodyType::Dynamic: return b2_dynamicBody;
        case BodyType::Kinematic: return b2_kinematicBody;
        case BodyType::Static: return b2_staticBody;
    }
    return b2_staticBody;
}

// A polygon whose sides are all longer than Box2D's welding distance, or nothing.
bool MakePolygon(const ColliderShape& shape, const Frame& frame, b2PolygonShape* out) {
    b2Vec2 points[b2_maxPolygonVertices];
    int count = std::min(shape.PointCount, b2_maxPolygonVertices);
    if (count < 3) return false;
    for (int i = 0; i < count; ++i) points[i] = frame.Apply(ToB2(shape.Points[i]));
    // Box2D's Set() merges points that lie close together and asserts when fewer than three
    // remain, so such a piece is turned away before it gets there.
    for (int i = 0; i < count; ++i)
        if (b2Distance(points[i], points[(i + 1) % count]) <= b2_linearSlop) return false;
    // The sum is twice the signed area, negative when mirroring has reversed the points. It
    // catches what the side test lets through: (0, 0), (1, 0), (2, 0) has sides of 1, 1 and 2 but
    // an area of 0.
    float area = 0.0f;
    for (int i = 0; i < count; ++i) area += b2Cross(points[i], points[(i + 1) % count]);
    if (std::abs(area) <= b2_linearSlop * b2_linearSlop) return false;
    // Set() builds the convex hull itself, so points that arrive clockwise after mirroring still
    // give a valid polygon.
    out->Set(points, count);
    return true;
}

bool MakeCircle(const ColliderShape& shape, const Frame& frame, b2CircleShape* out) {
    // Lengths are never negative, so a mirrored object keeps a positive radius. Uneven scale takes
    // the longer axis, since Box2D has no ellipse.
    float scale = std::max(frame.X.Length(), frame.Y.Length());
    out->m_p = frame.Apply(ToB2(shape.Center));
    out->m_radius = shape.Radius * scale;
    return out->m_radius > b2_linearSlop;
}

template <class F>
class QueryAdapter final : public b2QueryCallback {
public:
    // Only a reference is kept, so the callable must outlive the query. Its answer goes straight
    // to Box2D: true continues with the next fixture, false ends the query.
    explicit QueryAdapter(F& report) : _report(report) {}
    bool ReportFixture(b2Fixture* fixture) override { return _report(*fixture); }

private:
    F& _report;
};

template <class F>
void QueryAt(const b2World& world, b2Vec2 point, float radius, F report) {
    // Box2D compares bounding boxes here, and enlarged ones at that, so what is reported is only a
    // candidate. Each caller makes its own exact test.
    QueryAdapter<F> adapter(report);
    b2AABB box;
    box.lowerBound = point - b2Vec2(radius, radius);
    box.upperBound = point + b2Vec2(radius, radius);
    world.QueryAABB(&adapter, box);
}

template <class Record>
void SwapRemove(std::vector<std::unique_ptr<Record>>& records, Record& record) {
    // The index is read first, because the move below frees the record unless it is the last one.
    // Removing slot 1 of 4 puts the record of slot 3 there and corrects its Index; order is not
    // kept.
    size_t index = record.Index;
    records[index] = std::move(records.back());
    records[index]->Index = index;
    records.pop_back();
}

}  // namespace

// The state behind the service, which is also Box2D's contact listener and filter. Fixtures carry
// a plain pointer to their ColliderRecord, so a record has to lose its fixtures before it is
// freed.
class PhysicsService::Impl final : public b2ContactListener, public b2ContactFilter {
public:
    Impl() : World(b2Vec2(0.0f, -9.81f)) {
        World.SetContactListener(this);
        World.SetContactFilter(this);
        b2BodyDef anchor;  // static, no fixtures: what frozen axes are held against
        Anchor = World.CreateBody(&anchor);
    }

    // This replaces Box2D's default filter, so category and mask bits on a fixture would have no
    // effect.
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        return Physics::LayersCollide(detail::RecordOf(*a).Layer, detail::RecordOf(*b).Layer);
    }
    void BeginContact(b2Contact* contact) override { Ledger.Began(*contact); }
    void EndContact(b2Contact* contact) override { Ledger.Ended(*contact); }
    // Disabling a contact lasts for the current step only; Box2D enables it again at its next
    // update, so the seam test has to be repeated each time.
    void PreSolve(b2Contact* contact, const b2Manifold*) override {
        if (detail::IsInternalSeam(*contact, World, *this)) contact->SetEnabled(false);
    }

    BodyRecord* NearestBody(const Collider& collider) const;
    // The record of the composite the collider adds its shapes to, or nullptr.
    ColliderRecord* CompositeFor(const Collider& collider) const {
        // A composite that has no record yet counts as none. The collider then stands on its own
        // until AddCollider registers the composite and moves it over.
        const CompositeCollider* composite = CompositeCollider::Of(collider);
        return composite ? composite->_link.Get() : nullptr;
    }
    // Rebuilds the composite's fixtures at the next push.
    void Reshape(ColliderRecord& composite) {
        // The raised version makes TakeChange see a difference in the composite, and Unsynced
        // makes a query push before it looks.
        ++composite.Component->_shapeVersion;
        Unsynced = true;
    }
    void Attach(ColliderRecord& record);
    void Join(ColliderRecord& record, ColliderRecord& composite);
    void Detach(ColliderRecord& record);
    void BuildFixtures(ColliderRecord& record);
    void DestroyFixtures(ColliderRecord& record);
    Pose HostPose(const ColliderRecord& record) const;

    void PushBody(BodyRecord& record);
    bool TakeChange(ColliderRecord& record);
    void PushCollider(ColliderRecord& record);
    void PushMember(ColliderRecord& record);
    void Show(BodyRecord& record, const Pose& pose);
    void Write(BodyRecord& record, const Pose& pose);
    // A frozen x is a slider along y for the step, solved with the contacts, so that a push
    // from a corner turns into support rather than a slide. After the step the rounding the
    // solver leaves is cut off: the x is the one held, the horizontal speed exactly 0.
    b2Joint* HoldX(BodyRecord& record) {
        // The joint is made anew for each step because code may move the body in between. A
        // prismatic joint also fixes the angle between its two bodies, so the body does not turn
        // while it is held.
        record.HeldX = record.Body->GetPosition().x;
        b2PrismaticJointDef slider;
        slider.Initialize(Anchor, record.Body, record.Body->GetPosition(), b2Vec2(0.0f, 1.0f));
        return World.CreateJoint(&slider);
    }
    void Release(BodyRecord& record) {
        b2Body& body = *record.Body;
        // SetTransform is called only if the solver really shifted x. The vertical speed is kept,
        // so falling and jumping go on.
        if (body.GetPosition().x != record.HeldX)
            body.SetTransform({record.HeldX, body.GetPosition().y}, body.GetAngle());
        body.SetLinearVelocity({0.0f, body.GetLinearVelocity().y});
    }
    bool Moves(const BodyRecord& record) const {
        return record.Body->IsEnabled() && record.Body->GetType() != b2_staticBody;
    }

    // Brings bodies and colliders made or moved by code up to their transforms; composites last,
    // after their members have told them what changed. Answers the colliders looked at.
    size_t Push() {
        for (auto& record : Bodies) PushBody(*record);
        std::vector<ColliderRecord*> changed;
        // The list is emptied before the loop, so a collider marked while it runs is kept for the
        // next push instead of changing the vector being walked.
        changed.swap(ChangedColliders);
        for (ColliderRecord* record : changed) {
            record->Changed = false;
            PushCollider(*record);
        }
        const size_t pushed = changed.size();
        changed.clear();
        if (ChangedColliders.empty()) ChangedColliders.swap(changed);  // keeps its room
        // Composites are looked at on every push, marked or not. One already handled above may
        // have had its version raised since by a member that came after it.
        for (ColliderRecord* composite : Composites) PushCollider(*composite);
        MarkSynced();
        return pushed;
    }
    void MarkChanged(ColliderRecord& record) {
        if (record.Changed) return;
        record.Changed = true;
        record.ChangedSlot = ChangedColliders.size();
        ChangedColliders.push_back(&record);
    }
    // Without this a removed collider would leave a dangling pointer in the list. The last entry
    // fills the gap and learns its new slot; if the record is itself the last, the assignments
    // change nothing.
    void ForgetChanged(ColliderRecord& record) {
        if (!record.Changed) return;
        ColliderRecord* last = ChangedColliders.back();
        ChangedColliders[record.ChangedSlot] = last;
        last->ChangedSlot = record.ChangedSlot;
        ChangedColliders.pop_back();
        record.Changed = false;
    }
    // Whether nothing was added and no transform moved since the simulation last matched them;
    // a query pushes first otherwise, so that a piece cloned, placed or moved in this frame is
    // found where it stands.
    bool InSync() const { return !Unsynced && SceneObject::TransformClock() == SyncedClock; }
    void MarkSynced() {
        Unsynced = false;
        SyncedClock = SceneObject::TransformClock();
    }
    // Writes the bodies' poses into their transforms; the simulation's own writes leave it in
    // sync.
    template <class PoseOf>
    void ShowAll(PoseOf poseOf) {
        // This has to be asked before the loop, since its writes can advance the clock. Marking in
        // every case would hide a move by code that has not been pushed yet.
        const bool synced = InSync();
        for (auto& record : Bodies)
            if (Moves(*record)) Show(*record, poseOf(*record));
        if (synced) MarkSynced();
    }

    b2World World;
    b2Body* Anchor = nullptr;
    bool Closing = false;   // the world is closing: see WorldClosing
    bool Unsynced = false;  // a body or collider was added since the last push
    uint64_t SyncedClock = 0;
    // Held by unique_ptr so that a record keeps its address while the vector grows or is
    // reordered; links, fixtures and other records point straight at it.
    std::vector<std::unique_ptr<BodyRecord>> Bodies;
    std::vector<std::unique_ptr<ColliderRecord>> Colliders;
    std::vector<ColliderRecord*> ChangedColliders;  // since the last push
    size_t StepPushed = 0;                          // colliders the latest step's push looked at
    std::vector<ColliderRecord*> Composites;
    detail::ContactLedger Ledger;
};

// --- attachment -------------------------------------------------------------------------------

BodyRecord* PhysicsService::Impl::NearestBody(const Collider& collider) const {
    // A Rigidbody without a record is passed over and the walk goes on upward; AddBody later
    // fetches the colliders that should have been on it.
    for (const SceneObject* object = &collider.Owner(); object; object = object->Parent())
        if (const Rigidbody* body = object->GetComponent<Rigidbody>())
            if (body->_link.Get()) return body->_link.Get();
    return nullptr;
}

// Read from the transform, not from the b2Body. After AfterPhysics the transform may show a
// blended pose, and a child collider's object is carried along with it; measuring both from
// transforms keeps their relative frame unchanged.
Pose PhysicsService::Impl::HostPose(const ColliderRecord& record) const {
    return ObjectPose(record.Attached ? record.Attached->Component->Owner()
                                      : record.Component->Owner());
}

// Gives a detached record its place: as a member of a composite, on the nearest body, or on a
// static body of its own at its object's pose. Callers must have cleared Composite, Attached and
// Body beforehand, because nothing is released here.
void PhysicsService::Impl::Attach(ColliderRecord& record) {
    if (ColliderRecord* composite = CompositeFor(*record.Component)) {
        Join(record, *composite);
        return;
    }
    record.Attached = NearestBody(*record.Component);
    if (record.Attached) {
        record.Attached->Colliders.push_back(&record);
        record.Body = record.Attached->Body;
    } else {
        Pose pose = HostPose(record);
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = pose.Position;
        def.angle = pose.Angle;
        record.Body = World.CreateBody(&def);
    }
    BuildFixtures(record);
}

// A member keeps what its shapes were made from, so that the next push can tell a change.
void PhysicsService::Impl::Join(ColliderRecord& record, ColliderRecord& composite) {
    const Collider& collider = *record.Component;
    const SceneObject& object = collider.Owner();
    // A member gets neither a body nor fixtures; a set Composite is what PushCollider and Detach
    // go by.
    record.Composite = &composite;
    record.Shape = FrameIn(object, HostPose(composite));
    record.ShapeVersion = collider._shapeVersion;
    record.Stamp = object.TransformStamp();
    record.Layer = object.Layer();
    record.Enabled = object.ActiveInHierarchy();
    Reshape(composite);
}

void PhysicsService::Impl::Detach(ColliderRecord& record) {
    if (record.Composite) {
        Reshape(*record.Composite);
        record.Composite = nullptr;
        return;
    }
    // Fixtures go first, because a shared body outlives this collider. Box2D ends their touching
    // contacts as they are destroyed, which reaches the ledger through EndContact. Only a static
    // body made by Attach is destroyed with its collider.
    DestroyFixtures(record);
    if (record.Attached) {
        std::erase(record.Attached->Colliders, &record);
        record.Attached = nullptr;
    } else if (record.Body) {
        World.DestroyBody(record.Body);
    }
    record.Body = nullptr;
}

void PhysicsService::Impl::BuildFixtures(ColliderRecord& record) {
    Collider& collider = *record.Component;
    const SceneObject& object = collider.Owner();
    // The state is stored even for an inactive object, which then gets no fixtures. The next push
    // compares with these values and builds once the object is active.
    record.Shape = FrameIn(object, HostPose(record));
    record.ShapeVersion = collider._shapeVersion;
    record.Stamp = object.TransformStamp();
    record.Layer = object.Layer();
    record.Enabled = object.ActiveInHierarchy();
    if (!record.Enabled) return;

    b2FixtureDef def;
    def.friction = collider.Friction();
    def.restitution = 0.0f;
    // With density 1 a shape's mass equals its area: a box of 2 by 0.5 weighs 1.
    def.density = 1.0f;
    def.isSensor = collider.IsTrigger();
    def.userData.pointer = reinterpret_cast<uintptr_t>(&record);
    for (const ColliderShape& shape : collider.Shapes()) {
        // CreateFixture copies the shape, so these locals may go out of scope after each turn of
        // the loop.
        b2PolygonShape polygon;
        b2CircleShape circle;
        bool made = shape.Type == ColliderShape::Kind::Polygon
                        ? MakePolygon(shape, record.Shape, &polygon)
                        : MakeCircle(shape, record.Shape, &circle);
        if (!made) continue;  // a piece of no size has no shape
        def.shape = shape.Type == ColliderShape::Kind::Polygon ? static_cast<b2Shape*>(&polygon)
                                                               : static_cast<b2Shape*>(&circle);
        record.Fixtures.push_back(record.Body->CreateFixture(&def));
    }
}

void PhysicsService::Impl::DestroyFixtures(ColliderRecord& record) {
    for (b2Fixture* fixture : record.Fixtures) record.Body->DestroyFixture(fixture);
    record.Fixtures.clear();
}

// --- transform sync ---------------------------------------------------------------------------

// A transform set by code since the last write moves the body there, without interpolation.
void PhysicsService::Impl::PushBody(BodyRecord& record) {
    const SceneObject& object = record.Component->Owner();
    bool active = object.ActiveInHierarchy();
    if (record.Body->IsEnabled() != active) record.Body->SetEnabled(active);
    uint64_t stamp = object.TransformStamp();
    if (stamp == record.WrittenStamp) return;
    record.WrittenStamp = stamp;
    Pose now = ObjectPose(object);
    // A new stamp with the same pose, such as a position set to its old value, must not wake or
    // disturb the body.
    if (now == record.Written) return;
    record.Body->SetTransform(now.Position, now.Angle);
    // SetTransform does not wake a sleeping body, which would otherwise hang where it was put.
    record.Body->SetAwake(true);
    // With all poses equal there is nothing to blend. Otherwise a jump from x 0 to x 10 would be
    // drawn at 5 halfway through a step.
    record.Previous = record.Current = record.Shown = record.Written = now;
}

// Whether the collider's object moved, turned on or off, or its shape changed since the last
// push; takes the object's new transform stamp.
bool PhysicsService::Impl::TakeChange(ColliderRecord& record) {
    const Collider& collider = *record.Component;
    const SceneObject& object = collider.Owner();
    const uint64_t stamp = object.TransformStamp();
    // Only the stamp is taken over below. Enabled and ShapeVersion keep their old values so that
    // the caller can still see which of them differs; BuildFixtures or Join stores the new ones.
    if (stamp == record.Stamp && object.ActiveInHierarchy() == record.Enabled &&
        collider._shapeVersion == record.ShapeVersion)
        return false;
    record.Stamp = stamp;
    return true;
}

// Follows the collider's object: static ground moves with it; a changed scale, offset, size,
// layer or active state rebuilds or refilters the fixtures.
void PhysicsService::Impl::PushCollider(ColliderRecord& record) {
    if (record.Composite) {
        PushMember(record);
        return;
    }
    const Collider& collider = *record.Component;
    const SceneObject& object = collider.Owner();
    // Checked ahead of TakeChange, whose test does not include the layer. Refilter makes Box2D ask
    // ShouldCollide again for contacts that already exist.
    if (object.Layer() != record.Layer) {
        record.Layer = object.Layer();
        for (b2Fixture* fixture : record.Fixtures) fixture->Refilter();
    }
    if (!TakeChange(record)) return;
    const bool active = object.ActiveInHierarchy();
    if (CompositeFor(collider)) {  // moved below a composite, or just marked for one
        Detach(record);
        Attach(record);
        return;
    }
    Pose host = HostPose(record);
    // Only a static body of its own is moved here; a shared body is placed by PushBody.
    if (!record.Attached && !(BodyPose(*record.Body) == host))
        record.Body->SetTransform(host.Position, host.Angle);
    // Static ground is measured against its own pose, so moving or turning it leaves the frame as
    // it was, and so does a collider riding on its body. Only a move against the host, a new
    // scale, a new version or a switch of the active state rebuilds.
    if (active == record.Enabled && collider._shapeVersion == record.ShapeVersion &&
        SameFrame(FrameIn(object, host), record.Shape))
        return;
    // BuildFixtures only appends, so the old fixtures must be gone before it runs.
    DestroyFixtures(record);
    BuildFixtures(record);
}

// A member that changed in place or moved against its composite reshapes it; one no longer
// below it or no longer marked goes on its own. A member moving with its composite changes
// nothing.
void PhysicsService::Impl::PushMember(ColliderRecord& record) {
    if (!TakeChange(record)) return;
    const Collider& collider = *record.Component;
    const SceneObject& object = collider.Owner();
    const bool active = object.ActiveInHierarchy();
    if (active == record.Enabled && collider._shapeVersion == record.ShapeVersion &&
        CompositeFor(collider) == record.Composite &&
        SameFrame(FrameIn(object, HostPose(*record.Composite)), record.Shape))
        return;
    // Detach reshapes the composite being left and Attach the one being joined. Push handles
    // composites after the changed colliders, so both are rebuilt in the same push.
    Detach(record);
    Attach(record);
}

// Writes a pose into the body's transform, unless code has moved the transform since the last
// write: then the next step moves the body there instead.
void PhysicsService::Impl::Show(BodyRecord& record, const Pose& pose) {
    const SceneObject& object = record.Component->Owner();
    // Skipping an unchanged pose keeps the transforms of resting bodies still, so they do not
    // cause further pushes.
    if (object.TransformStamp() != record.WrittenStamp || pose == record.Shown) return;
    Write(record, pose);
}

void PhysicsService::Impl::Write(BodyRecord& record, const Pose& pose) {
    SceneObject& object = record.Component->Owner();
    // The simulation knows no depth, so the object's z is carried over.
    object.SetPosition({pose.Position.x, pose.Position.y, object.Position().z});
    object.SetRotation(pose.Angle * DEGREES_PER_RADIAN);
    record.Shown = pose;
    // Read back rather than copied from the pose, since the trip through degrees and the transform
    // can round. PushBody compares with exactly this value.
    record.Written = ObjectPose(object);
    // Taken last, after both setters, or the next push would mistake this write for a move by
    // code.
    record.WrittenStamp = object.TransformStamp();
}

// --- the service ------------------------------------------------------------------------------

PhysicsService::PhysicsService() : _impl(std::make_unique<Impl>()) {}

// Defined here because unique_ptr needs the complete Impl to destroy it.
PhysicsService::~PhysicsService() = default;

PhysicsService* PhysicsService::Of(const SceneObject& object) {
    Scene* scene = object.GetScene();
    World* world = scene ? scene->GetWorld() : nullptr;
    return world ? world->GetService<PhysicsService>() : nullptr;
}

void PhysicsService::BeginFrame() {
    // FixedUpdate reads the physics state, not last frame's drawing pose.
    _impl->ShowAll([](const BodyRecord& record) { return record.Current; });
}

void PhysicsService::PhysicsStep(float seconds) {
    _impl->StepPushed = _impl->Push();
    // Holds are made after the push, so that x is frozen where code last put the body, and removed
    // right after the step, before Release corrects what is left.
    std::vector<b2Joint*> holds;
    for (auto& record : _impl->Bodies)
        if (record->Component->_freezePositionX && _impl->Moves(*record))
            holds.push_back(_impl->HoldX(*record));
    _impl->World.Step(seconds, VELOCITY_ITERATIONS, POSITION_ITERATIONS);
    for (b2Joint* hold : holds) _impl->World.DestroyJoint(hold);
    for (auto& record : _impl->Bodies) {
        if (!_impl->Moves(*record)) continue;
        if (record->Component->_freezePositionX) _impl->Release(*record);
        // Current moves to Previous before the new pose is read; AfterPhysics blends between the
        // two.
        record->Previous = record->Current;
        record->Current = BodyPose(*record->Body);
    }
    _impl->ShowAll([](const BodyRecord& record) { return record.Current; });
    // Delivered last, when the transforms already show the result and the world is unlocked, so
    // hooks may add or remove bodies and colliders.
    _impl->Ledger.Deliver();
}

void PhysicsService::AfterPhysics(float interpolation) {
    // A factor of 0 gives the previous pose and 1 the current one: x going from 2 to 4 at 0.25 is
    // drawn at 2.5. Plain blending works for angles because Box2D lets them run on past a full
    // turn instead of wrapping.
    _impl->ShowAll([interpolation](const BodyRecord& record) {
        const Pose& from = record.Previous;
        const Pose& to = record.Current;
        return Pose{from.Position + interpolation * (to.Position - from.Position),
                    from.Angle + interpolation * (to.Angle - from.Angle)};
    });
}

// From here on queries find nothing and removals only clear the component's link, so colliders are
// not attached elsewhere while the world is taken apart.
void PhysicsService::WorldClosing() { _impl->Closing = true; }

Vec2 PhysicsService::Gravity() const {
    b2Vec2 gravity = _impl->World.GetGravity();
    return {gravity.x, gravity.y};
}

void PhysicsService::SetGravity(Vec2 gravity) {
    _impl->World.SetGravity(ToB2(gravity));
    // Box2D skips sleeping bodies, so a resting one would ignore the new gravity until something
    // touched it.
    for (auto& record : _impl->Bodies) record->Body->SetAwake(true);
}

namespace {
// A mask of 9 has bits 0 and 3, so it lets layers 0 and 3 through. The layer is the one stored in
// the record at the last push or build.
bool InMask(const b2Fixture& fixture, uint32_t mask) {
    return (mask >> detail::RecordOf(fixture).Layer) & 1u;
}
}  // namespace

Collider* PhysicsService::OverlapCircle(Vec2 point, float radius, uint32_t mask) const {
    if (_impl->Closing) return nullptr;
    if (!_impl->InSync()) _impl->Push();
    b2CircleShape circle;
    circle.m_p = ToB2(point);
    circle.m_radius = radius;
    b2Transform identity;
    identity.SetIdentity();
    Collider* found = nullptr;
    // The circle is already in world coordinates, hence its identity transform. Returning false
    // stops at the first hit, so which of several colliders is found depends on Box2D's order.
    QueryAt(_impl->World, circle.m_p, radius, [&](b2Fixture& fixture) {
        if (!InMask(fixture, mask) || !b2TestOverlap(&circle, 0, fixture.GetShape(), 0, identity,
                                                     fixture.GetBody()->GetTransform()))
            return true;
        found = &detail::ColliderOf(fixture);
        return false;
    });
    return found;
}

Collider* PhysicsService::OverlapPoint(Vec2 point, uint32_t mask) const {
    if (_impl->Closing) return nullptr;
    if (!_impl->InSync()) _impl->Push();
    b2Vec2 p = ToB2(point);
    Collider* found = nullptr;
    // The small box only collects candidates; TestPoint decides, so the margin does not enlarge
    // any shape.
    QueryAt(_impl->World, p, b2_linearSlop, [&](b2Fixture& fixture) {
        if (!InMask(fixture, mask) || !fixture.TestPoint(p)) return true;
        found = &detail::ColliderOf(fixture);
        return false;
    });
    return found;
}

namespace {
// The gap between a circle and one child of a fixture's shape, with the child's point nearest to
// the centre.
NearCollider NearestOf(const b2CircleShape& circle, b2Fixture& fixture, int child) {
    b2DistanceInput input;
    input.proxyA.Set(&circle, 0);
    input.proxyB.Set(fixture.GetShape(), child);
    input.transformA.SetIdentity();
    input.transformB = fixture.GetBody()->GetTransform();
    // The shapes' cores: the centre against the shape without its rounding skin.
    input.useRadii = false;
    b2SimplexCache cache;
    // An empty cache starts the search from scratch; the struct does not clear its own count.
    cache.count = 0;
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    // For a round shape the skin is its radius. A circle of radius 1 at (0, 0) and a target of
    // radius 0.5 at (3, 0) have a core distance of 3, which puts the nearest point at (2.5, 0) and
    // the gap at 1.5.
    const float skin = input.proxyB.m_radius;
    NearCollider near{&detail::ColliderOf(fixture), {circle.m_p.x, circle.m_p.y}, 0.0f};
    // With the centre inside the core there is no direction to divide out, so the point stays at
    // the centre.
    if (output.distance <= b2_epsilon) {
        near.Gap = -circle.m_radius - skin;
        return near;
    }
    const b2Vec2 towards = (1.0f / output.distance) * (circle.m_p - output.pointB);
    const b2Vec2 surface = output.pointB + skin * towards;
    near.Point = {surface.x, surface.y};
    near.Gap = output.distance - skin - circle.m_radius;
    return near;
}
}  // namespace

std::vector<NearCollider> PhysicsService::CollidersNear(Vec2 centre, float radius, float reach,
                                                        uint32_t mask) const {
    std::vector<NearCollider> found;
    if (_impl->Closing) return found;
    if (!_impl->InSync()) _impl->Push();
    b2CircleShape circle;
    circle.m_p = ToB2(centre);
    circle.m_radius = radius;
    // With radius 1 and reach 0.5 the box extends 1.5 each way. Its corners lie farther off than
    // that, so each gap is still measured.
    QueryAt(_impl->World, circle.m_p, radius + reach, [&](b2Fixture& fixture) {
        if (!InMask(fixture, mask)) return true;
        for (int child = 0; child < fixture.GetShape()->GetChildCount(); ++child)
            if (NearCollider near = NearestOf(circle, fixture, child); near.Gap <= reach)
                found.push_back(near);
        return true;
    });
    return found;
}

size_t PhysicsService::StepPushedColliders() const { return _impl->StepPushed; }

size_t PhysicsService::BodyCount() const {
    return static_cast<size_t>(_impl->World.GetBodyCount()) - 1;  // not the anchor
}

size_t PhysicsService::FixtureCount() const {
    size_t count = 0;
    for (const b2Body* body = _impl->World.GetBodyList(); body; body = body->GetNext())
        for (const b2Fixture* fixture = body->GetFixtureList(); fixture;
             fixture = fixture->GetNext())
            ++count;
    return count;
}

// --- components coming and going --------------------------------------------------------------

void PhysicsService::AddBody(Rigidbody& rigidbody) {
    const SceneObject& object = rigidbody.Owner();
    auto record = std::make_unique<BodyRecord>();
    Pose pose = ObjectPose(object);
    b2BodyDef def;
    def.type = ToB2(rigidbody._type);
    def.position = pose.Position;
    def.angle = pose.Angle;
    def.gravityScale = rigidbody._gravityScale;
    def.fixedRotation = rigidbody._freezeRotation;
    def.linearVelocity = ToB2(rigidbody._velocity);
    def.enabled = object.ActiveInHierarchy();
    record->Component = &rigidbody;
    record->Body = _impl->World.CreateBody(&def);
    record->Previous = record->Current = record->Shown = record->Written = pose;
    record->WrittenStamp = object.TransformStamp();
    record->Index = _impl->Bodies.size();
    BodyRecord& added = *record;
    _impl->Unsynced = true;
    // Set before the loop below, because NearestBody ignores a body whose link is empty.
    rigidbody._link.Set(record.get());
    _impl->Bodies.push_back(std::move(record));

    // Colliders made before this body (static ground so far, or on a farther body) join it.
    std::vector<Collider*> colliders;
    object.CollectComponents(colliders, true);
    for (Collider* collider : colliders) {
        ColliderRecord* colliderRecord = collider->_link.Get();
        // Colliders with a nearer body of their own stay where they are.
        if (!colliderRecord || _impl->NearestBody(*collider) != &added) continue;
        _impl->Detach(*colliderRecord);
        _impl->Attach(*colliderRecord);
    }
}

void PhysicsService::RemoveBody(Rigidbody& rigidbody) {
    BodyRecord* record = rigidbody._link.Get();
    if (!record) return;
    if (_impl->Closing) {
        rigidbody._link.Set(nullptr);
        return;
    }
    // Copied because the record is freed before the colliders are attached again.
    std::vector<ColliderRecord*> orphans = record->Colliders;
    for (ColliderRecord* collider : orphans) {
        collider->Fixtures.clear();  // they go with the body
        collider->Attached = nullptr;
        collider->Body = nullptr;
    }
    _impl->World.DestroyBody(record->Body);
    // The link is cleared before Attach runs, so that NearestBody passes this body over and finds
    // a farther one or none.
    rigidbody._link.Set(nullptr);
    SwapRemove(_impl->Bodies, *record);
    for (ColliderRecord* collider : orphans) _impl->Attach(*collider);
}

void PhysicsService::AddCollider(Collider& collider) {
    auto record = std::make_unique<ColliderRecord>();
    record->Component = &collider;
    record->Index = _impl->Colliders.size();
    collider._link.Set(record.get());
    ColliderRecord& added = *record;
    _impl->Unsynced = true;
    _impl->Colliders.push_back(std::move(record));
    _impl->Attach(added);
    collider.SetWatchesOwner(true);
    if (!dynamic_cast<CompositeCollider*>(&collider)) return;
    _impl->Composites.push_back(&added);
    // Colliders below it made before it join it.
    std::vector<Collider*> below;
    collider.Owner().CollectComponents(below, true);
    for (Collider* member : below) {
        ColliderRecord* memberRecord = member->_link.Get();
        // Left alone are colliders that joined in the meantime, those claimed by a nearer
        // composite, and this composite itself, for which CompositeFor answers nullptr.
        if (!memberRecord || memberRecord->Composite == &added ||
            _impl->CompositeFor(*member) != &added)
            continue;
        _impl->Detach(*memberRecord);
        _impl->Attach(*memberRecord);
    }
}

void PhysicsService::RemoveCollider(Collider& collider) {
    ColliderRecord* record = collider._link.Get();
    if (!record) return;
    collider.SetWatchesOwner(false);
    if (_impl->Closing) {
        collider._link.Set(nullptr);
        return;
    }
    // The record leaves the changed list and gives up its fixtures while it still exists;
    // SwapRemove frees it at the very end.
    _impl->ForgetChanged(*record);
    _impl->Detach(*record);
    collider._link.Set(nullptr);
    if (std::erase(_impl->Composites, record) > 0) {
        // Its members go on their own.
        for (auto& member : _impl->Colliders) {
            if (member->Composite != record) continue;
            // Cleared by hand, as Detach would reshape the composite that is going away. Its link
            // is already empty, so Attach cannot join the member to it again.
            member->Composite = nullptr;
            _impl->Attach(*member);
        }
    }
    SwapRemove(_impl->Colliders, *record);
}

void PhysicsService::ColliderChanged(Collider& collider) {
    // This only marks the collider; the work waits for the next push, so several changes before it
    // cost one look.
    if (ColliderRecord* record = collider._link.Get(); record && !_impl->Closing)
        _impl->MarkChanged(*record);
}

void PhysicsService::BodySettingsChanged(Rigidbody& rigidbody) {
    BodyRecord* record = rigidbody._link.Get();
    if (!record) return;
    // SetType returns at once if the type is unchanged, so a new gravity scale alone does not
    // throw away the body's contacts.
    record->Body->SetType(ToB2(rigidbody._type));
    record->Body->SetGravityScale(rigidbody._gravityScale);
    record->Body->SetFixedRotation(rigidbody._freezeRotation);
}

void PhysicsService::PlaceBody(Rigidbody& rigidbody, const BodyMotion& motion) {
    BodyRecord* record = rigidbody._link.Get();
    if (!record) return;
    b2Body& body = *record->Body;
    const Pose pose{ToB2(motion.Position), motion.Angle};
    body.SetTransform(pose.Position, pose.Angle);
    // A body put to sleep loses its speed, so the speed goes in after.
    body.SetAwake(motion.Awake);
    // Giving a sleeping body a speed would wake it, so a body placed asleep gets none.
    if (motion.Awake) {
        body.SetLinearVelocity(ToB2(motion.Velocity));
        body.SetAngularVelocity(motion.AngularVelocity);
    }
    // Equal poses keep AfterPhysics from blending from the old place to the new one.
    record->Previous = record->Current = pose;
    // Asked before the write, as in ShowAll, so that changes by code still waiting for a push are
    // not marked as done.
    const bool synced = _impl->InSync();
    _impl->Write(*record, pose);
    if (synced) _impl->MarkSynced();
}

}  // namespace Engine
