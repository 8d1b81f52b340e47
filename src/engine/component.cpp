/*
 * Counts a component's watch on its owner and hands its sequences to the current world, undoing
 * both on destruction.
 */
#include "engine/component.h"

#include "engine/scene_object.h"
#include "engine/world.h"

namespace Engine {

Component::Component(const Component& other) : Object(other) {}

Component::~Component() {
    SetWatchesOwner(false);
    if (World::HasCurrent()) World::Current().Sequences().StopOwnedBy(this);
}

void Component::SetWatchesOwner(bool watch) {
    // A repeated value returns early, so the owner's count moves once per change; without an owner
    // the flag stays as it was.
    if (watch == _watchesOwner || !_owner) return;
    _watchesOwner = watch;
    _owner->CountWatches(watch ? 1 : -1);
}

bool Component::IsActiveAndEnabled() const { return _owner && _owner->ActiveInHierarchy(); }

SequenceHandle Component::StartSequence(Sequence sequence) {
    return World::Current().Sequences().Start(std::move(sequence), this);
}

void Component::StopAllSequences() { World::Current().Sequences().StopOwnedBy(this); }

}  // namespace Engine
