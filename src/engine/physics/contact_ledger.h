#pragma once
// Private to the physics module: contacts collected during a step, delivered after it.
#include <box2d/box2d.h>

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/handle.h"
#include "engine/math.h"

namespace Engine {

class Collider;

namespace detail {

// Counts the touching fixture pairs of every pair of colliders. A pair enters when its count
// leaves 0 and exits when it returns there, judged after the step: fixtures rebuilt during a
// step (a character turning round inside a trigger) produce no exit and entry.
class ContactLedger {
public:
    void Began(b2Contact& contact);
    void Ended(b2Contact& contact);
    // Calls the contact hooks of the pairs that changed since the last delivery. Hooks may add
    // or remove colliders; what that changes is delivered next time.
    void Deliver();

private:
    using Key = std::pair<uint64_t, uint64_t>;
    struct Pair {
        Ref<Collider> First;
        Ref<Collider> Second;
        bool Trigger = false;
        int Touching = 0;
        bool Reported = false;
        bool Queued = false;
        Vec2 Normal;            // for First: from Second towards First
        Vec2 RelativeVelocity;  // for First: First's velocity minus Second's
    };

    Pair& Touch(b2Contact& contact, bool* created);
    void Dispatch(const Pair& pair, bool touching);

    std::map<Key, Pair> _pairs;
    std::vector<Key> _queue;
};

}  // namespace detail
}  // namespace Engine
