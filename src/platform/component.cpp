/*
 * Ties sequences to the component that starts them, so that they are stopped when it is destroyed
 * or on request. Starting one goes through the current world.
 */
#include "platform/component.h"

#include "platform/scene_object.h"
#include "platform/world.h"

namespace Engine {

// Only the Object base is copied; Component's own members are not taken from the other one.
Component::Component(const Component& other) : Object(other) {}

Component::~Component() {
    if (World::HasCurrent()) World::Current().Sequences().StopOwnedBy(this);
}

bool Component::IsActiveAndEnabled() const { return _owner && _owner->ActiveInHierarchy(); }

SequenceHandle Component::StartSequence(Sequence sequence) {
    return World::Current().Sequences().Start(std::move(sequence), this);
}

void Component::StopAllSequences() { World::Current().Sequences().StopOwnedBy(this); }

}  // namespace Engine
