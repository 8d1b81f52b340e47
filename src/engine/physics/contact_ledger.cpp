/*
 * Turns Box2D's contact callbacks into hooks that run after the step. Began and Ended adjust a
 * count per pair of colliders and queue the pair once; Deliver compares the count with what was
 * last reported and calls hooks only on a difference, so a count going 1, 0, 1 between deliveries
 * reports nothing. The delay is needed because Box2D locks its world during a step, when bodies
 * and fixtures cannot be made or destroyed.
 */
#include "engine/physics/contact_ledger.h"

#include <functional>

#include "engine/physics/box2d_records.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene.h"
#include "engine/world.h"

namespace Engine::detail {
namespace {

uint64_t KeyPart(HandleId id) { return (static_cast<uint64_t>(id.Index) << 32) | id.Generation; }

Vec2 ToVec(b2Vec2 v) { return {v.x, v.y}; }

// Calls a hook on every component of the collider's object and, when its rigid body sits on
// another object, on that object's components too.
void DeliverTo(Collider& self, const char* hook, const std::function<void(Component&)>& call) {
    // Targets are held as Refs and collected before the first call, since a hook may add or
    // destroy components while the others still wait for theirs.
    std::vector<Ref<Component>> targets;
    auto collect = [&](const SceneObject& object) {
        for (const auto& component : object.Components()) targets.emplace_back(component.get());
    };
    collect(self.Owner());
    Rigidbody* body = self.AttachedRigidbody();
    if (body && &body->Owner() != &self.Owner()) collect(body->Owner());
    World& world = *self.Owner().GetScene()->GetWorld();
    for (const Ref<Component>& target : targets)
        if (Component* component = target.Get())
            world.Guarded(*component, hook, [&] { call(*component); });
}

}  // namespace

// Box2D may name the two colliders in either order, so the key is sorted: key parts 7 and 3 give
// {3, 7} both times. First and Second keep the order of the contact that created the pair, which
// need not be that of a later one.
ContactLedger::Pair& ContactLedger::Touch(b2Contact& contact, bool* created) {
    Collider& a = ColliderOf(*contact.GetFixtureA());
    Collider& b = ColliderOf(*contact.GetFixtureB());
    uint64_t ka = KeyPart(a.Id());
    uint64_t kb = KeyPart(b.Id());
    Key key = ka < kb ? Key{ka, kb} : Key{kb, ka};
    auto [it, inserted] = _pairs.try_emplace(key);
    Pair& pair = it->second;
    if (inserted) {
        pair.First = Ref<Collider>(a);
        pair.Second = Ref<Collider>(b);
        pair.Trigger = contact.GetFixtureA()->IsSensor() || contact.GetFixtureB()->IsSensor();
    }
    if (!pair.Queued) {
        pair.Queued = true;
        _queue.push_back(key);
    }
    *created = inserted;
    return pair;
}

void ContactLedger::Began(b2Contact& contact) {
    bool created = false;
    Pair& pair = Touch(contact, &created);
    // The increment sits in the first operand, so every touch is counted even when the rest is
    // skipped.
    if (pair.Touching++ > 0 || pair.Reported || pair.Trigger) return;
    // The first touch of a new collision: keep how it looked for OnCollisionEnter.
    b2WorldManifold manifold;
    contact.GetWorldManifold(&manifold);
    b2Fixture& fixtureA = *contact.GetFixtureA();
    b2Fixture& fixtureB = *contact.GetFixtureB();
    b2Vec2 point = manifold.points[0];
    // Velocities are taken at the contact point, so the spin of a body counts as well as its
    // travel.
    b2Vec2 velocityA = fixtureA.GetBody()->GetLinearVelocityFromWorldPoint(point);
    b2Vec2 velocityB = fixtureB.GetBody()->GetLinearVelocityFromWorldPoint(point);
    bool firstIsA = pair.First.Get() == &ColliderOf(fixtureA);
    // Box2D's normal points from A to B.
    pair.Normal = ToVec(firstIsA ? -manifold.normal : manifold.normal);
    pair.RelativeVelocity = ToVec(firstIsA ? velocityA - velocityB : velocityB - velocityA);
}

void ContactLedger::Ended(b2Contact& contact) {
    bool created = false;
    Pair& pair = Touch(contact, &created);
    if (pair.Touching > 0) --pair.Touching;
}

void ContactLedger::Deliver() {
    // Pairs queued by hooks go into the emptied member queue and wait for the next delivery.
    std::vector<Key> queue;
    queue.swap(_queue);
    for (const Key& key : queue) {
        auto it = _pairs.find(key);
        if (it == _pairs.end()) continue;
        it->second.Queued = false;
        bool touching = it->second.Touching > 0;
        bool alive = it->second.First && it->second.Second;
        if (alive && touching != it->second.Reported) {
            it->second.Reported = touching;
            Pair pair = it->second;  // hooks may add pairs while this one is delivered
            Dispatch(pair, touching);
            it = _pairs.find(key);
            if (it == _pairs.end()) continue;
        }
        Pair& pair = it->second;
        // A pair still touching or still reported is kept so that its exit can be told later. One
        // queued again by a hook stays too, because its new queue entry looks it up.
        if (!pair.Queued && (!alive || (pair.Touching == 0 && !pair.Reported))) _pairs.erase(it);
    }
}

void ContactLedger::Dispatch(const Pair& pair, bool touching) {
    Collider& first = *pair.First;
    Collider& second = *pair.Second;
    if (pair.Trigger) {
        const char* hook = touching ? "OnTriggerEnter" : "OnTriggerExit";
        auto call = [touching](Component& component, Collider& other) {
            if (touching) component.OnTriggerEnter(other);
            else component.OnTriggerExit(other);
        };
        DeliverTo(first, hook, [&](Component& component) { call(component, second); });
        DeliverTo(second, hook, [&](Component& component) { call(component, first); });
        return;
    }
    if (!touching) return;
    Collision forFirst{second, pair.Normal, pair.RelativeVelocity};
    Collision forSecond{first, -pair.Normal, -pair.RelativeVelocity};
    DeliverTo(first, "OnCollisionEnter",
              [&](Component& component) { component.OnCollisionEnter(forFirst); });
    DeliverTo(second, "OnCollisionEnter",
              [&](Component& component) { component.OnCollisionEnter(forSecond); });
}

}  // namespace Engine::detail
