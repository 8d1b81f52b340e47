#pragma once
// Components: the behaviour attached to scene objects.
//
// Lifecycle, in the order the engine calls the hooks:
//   OnCreate     once, when the component exists on an object that is active in the hierarchy
//                (at once for an active object; at the first activation otherwise). Parents
//                before children.
//   Start        once, before the first FixedUpdate or Update the component receives; for a
//                component created during a frame, at the start of the next step it takes part in.
//   FixedUpdate  every fixed physics step, before the physics world steps.
//   Update       every frame, after the fixed steps.
//   LateUpdate   every frame, after every Update and after the sequences that were due.
//   OnDestroy    once, at the end of the frame in which the object was destroyed (or its scene
//                unloaded), children before parents; only if OnCreate ran.
// Contact and pointer hooks are delivered after the physics step or the input poll that found
// them. Frame hooks run only while the object is active in the hierarchy. The engine calls a
// frame hook only on components that override it: the first call of a base version drops the
// component from that hook's list, so idle components cost nothing per frame.
#include <cstdint>
#include <memory>

#include "engine/handle.h"
#include "engine/sequence.h"

namespace Engine {

class SceneObject;
class Collider;
struct Collision;

// What a component changes while the game runs, kept so that it can be put back: a search that
// tries several futures from one moment (the playtest bot) saves it and restores it.
class PlayState {
public:
    virtual ~PlayState() = default;
    // Whether another play state holds the same values.
    virtual bool Same(const PlayState& other) const = 0;
};

// The play state of a component whose state is a few plain values.
template <class Values>
struct PlayValues final : PlayState {
    explicit PlayValues(const Values& values) : Saved(values) {}
    static const Values& Of(const PlayState& state) {
        return static_cast<const PlayValues&>(state).Saved;
    }
    bool Same(const PlayState& other) const override {
        const auto* values = dynamic_cast<const PlayValues*>(&other);
        return values && values->Saved == Saved;
    }
    Values Saved;
};

class Component : public Object {
public:
    Component() = default;
    Component(const Component& other);
    Component& operator=(const Component&) = delete;
    ~Component() override;

    // A copy of this component with its field values, for clones. Declared by SKIPMOOR_COMPONENT.
    virtual std::unique_ptr<Component> CloneComponent() const = 0;

    SceneObject& Owner() const { return *_owner; }
    bool HasOwner() const { return _owner != nullptr; }
    bool IsActiveAndEnabled() const;

    virtual void OnCreate() {}
    virtual void Start() {}
    virtual void FixedUpdate() { _defaultHooks |= HOOK_FIXED_UPDATE; }
    virtual void Update() { _defaultHooks |= HOOK_UPDATE; }
    virtual void LateUpdate() { _defaultHooks |= HOOK_LATE_UPDATE; }
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnPointerDown() {}
    virtual void OnPointerUp() {}
    // Editor guide drawing: development builds draw these lines over the scene.
    virtual void OnDrawGuides() {}

    // A watching component is told (OwnerChanged) when its object or an ancestor moves, changes
    // parent or layer, or turns active or inactive, so that what keeps state derived from them
    // (a spatial index, a physics body) follows the changes instead of looking at every object
    // every frame. Copies start unwatched.
    void SetWatchesOwner(bool watch);
    bool WatchesOwner() const { return _watchesOwner; }
    // Called on a watching component during the change; it must not add or remove components or
    // objects.
    virtual void OwnerChanged() {}

    // Play state: a copy of what the component changes while the game runs (nullptr: nothing),
    // and putting such a copy back. The copy holds values only, no references, so that it can be
    // put back into the same component of a fresh build of the same scene.
    virtual std::unique_ptr<PlayState> SavePlayState() const { return nullptr; }
    virtual void RestorePlayState(const PlayState& /*saved*/) {}

    // Starts a sequence owned by this component; it runs at once up to its first wait and stops
    // when this component's object is destroyed.
    SequenceHandle StartSequence(Sequence sequence);
    void StopAllSequences();

    static constexpr uint32_t HOOK_FIXED_UPDATE = 1;
    static constexpr uint32_t HOOK_UPDATE = 2;
    static constexpr uint32_t HOOK_LATE_UPDATE = 4;

private:
    friend class SceneObject;
    friend class World;

    SceneObject* _owner = nullptr;
    bool _created = false;
    bool _started = false;
    bool _destroyed = false;
    bool _watchesOwner = false;
    uint32_t _defaultHooks = 0;  // hooks found not to be overridden
};

}  // namespace Engine

// Declares the clone operation of a concrete component class: put it in the class body.
#define SKIPMOOR_COMPONENT(Type)                                           \
public:                                                                    \
    std::unique_ptr<::Engine::Component> CloneComponent() const override { \
        return std::make_unique<Type>(*this);                              \
    }                                                                      \
                                                                           \
private:
