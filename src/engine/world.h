#pragma once
// The world: loaded scenes, their objects, time, sequences and the device services, and the
// frame loop that runs them. One world is current at a time; game code reaches it through
// World::Current() and the static facades (Time, Input, ...).
//
// One frame, in order:
//   services' BeginFrame (input poll)
//   Start of components that have not started
//   fixed steps while the scaled accumulator allows: FixedUpdate hooks, then services'
//       PhysicsStep (step, transform sync, contact notifications)
//   services' AfterPhysics, with the share of a fixed step passed since the last one
//   Update hooks, then sequences that are due, then LateUpdate hooks
//   services' Render
//   end of frame: destroy sweep, then pending scene opens (services' SceneOpened once the new
//       scene is built) and additive loads, services' EndFrame, and the input's went-down and
//       went-up marks are cleared
// An exception escaping a hook is logged with the object's name and the frame goes on.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/handle.h"
#include "engine/scene.h"
#include "engine/scene_object.h"
#include "engine/sequence.h"

namespace Engine {

// A device or simulation service driven by the frame loop (input, physics, rendering, audio).
class WorldService {
public:
    virtual ~WorldService() = default;
    virtual void BeginFrame() {}
    virtual void PhysicsStep(float /*seconds*/) {}
    // After the frame's fixed steps, with the share of a step that has passed since the last one
    // (0 to 1): where dynamic bodies write their interpolated pose for this frame.
    virtual void AfterPhysics(float /*interpolation*/) {}
    virtual void Render() {}
    // A scene was opened at the end of this frame: the scenes before it are gone and it is built.
    virtual void SceneOpened() {}
    virtual void EndFrame() {}
    // The world is closing: every scene is unloaded next, then the services go. A service can
    // stop answering for the objects and drop what it holds for them all at once when it goes.
    virtual void WorldClosing() {}
};

class World {
public:
    World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    static World& Current();
    static bool HasCurrent();

    // While it lives, the given world is the current one (a world built beside the running
    // one, run for a while between its frames); then the one current before is again. Nothing
    // when the world is current already, so that a world made in its place stays current.
    class CurrentScope {
    public:
        explicit CurrentScope(World& world);
        ~CurrentScope();
        CurrentScope(const CurrentScope&) = delete;
        CurrentScope& operator=(const CurrentScope&) = delete;

    private:
        World* _before;  // nullptr: nothing to put back
    };

    // A world becomes the current one as it is made, and stays so. While this lives, the world
    // current when it began (or none) is kept, and is current again when it ends: a world made
    // beside the running one, for work done a slice at a time in that one's frames, is current
    // only inside its slices. The kept world must outlive it.
    class KeepCurrent {
    public:
        KeepCurrent();
        ~KeepCurrent();
        KeepCurrent(const KeepCurrent&) = delete;
        KeepCurrent& operator=(const KeepCurrent&) = delete;

    private:
        World* _kept;
    };

    // Runs one frame of the given real length in seconds.
    void Frame(double realSeconds);
    int64_t FrameCount() const { return _frameCount; }
    SequenceScheduler& Sequences() { return _sequences; }
    // Entries in the fixed, frame and after-frame hook lists (components that override them).
    size_t FrameHookCount() const {
        return _fixedUpdates.size() + _updates.size() + _lateUpdates.size();
    }

    // Scenes. Open and Add take effect at the end of the frame; Open replaces every loaded
    // scene, Add keeps them. Objects of an added scene exist from the next frame on.
    void OpenScene(const std::string& name);
    void AddScene(const std::string& name);
    // Whether opening a scene says so in the log ("Opened scene Title"), as it does by default;
    // a world the player never sees (a level built for its picture) may keep quiet.
    void SetSceneOpeningsLogged(bool logged) { _sceneOpeningsLogged = logged; }
    const std::string& ActiveSceneName() const;
    size_t LoadedSceneCount() const { return _scenes.size(); }
    Scene& PersistentScene() { return *_persistent; }
    // Moves a root object into the scene that lives for the whole run.
    void KeepAcrossScenes(SceneObject& object);

    // A new object in the active scene (or the scene being built), or under a parent.
    SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
    // A deep copy of an object tree under a parent (nullptr: a root of the active scene): field
    // values, children, and references inside the tree redirected to the copies.
    SceneObject& Instantiate(const SceneObject& original, SceneObject* parent = nullptr);
    SceneObject& Instantiate(const Prefab& prefab, SceneObject* parent = nullptr) {
        return Instantiate(prefab.Root(), parent);
    }
    // The same, moved to a world position (and rotation, in degrees) before the copy enters the
    // world: what its components set up as they are created (a collider's body) starts there
    // instead of being moved there afterwards.
    SceneObject& Instantiate(const Prefab& prefab, SceneObject* parent, Vec3 position,
                             std::optional<float> rotation = std::nullopt);
    // Marks the object and its children; they go at the end of the frame.
    void Destroy(SceneObject& object);

    // Every object of every loaded scene and of the persistent one, active or not, parents
    // before children, each scene's in the order they were made.
    void ForEachObject(const std::function<void(SceneObject&)>& visit) const;
    // Between frames: the objects destroyed so far go now instead of at the end of the next frame
    // (a state put back in which they are gone already).
    void DestroyPendingNow() { SweepDestroyed(); }

    // Searches over every loaded scene and the persistent one, active objects only.
    SceneObject* Find(const std::string& name) const;
    SceneObject* FindWithTag(const std::string& tag) const;
    template <class T>
    T* FindObjectOfType() const {
        std::vector<T*> found = FindObjectsOfType<T>();
        return found.empty() ? nullptr : found.front();
    }
    template <class T>
    std::vector<T*> FindObjectsOfType() const {
        std::vector<T*> found;
        ForEachRoot([&](SceneObject& root) { root.CollectComponents(found, false); });
        return found;
    }

    // Services run in the order added and are destroyed in the reverse order.
    template <class T>
    T& AddService(std::unique_ptr<T> service) {
        T& result = *service;
        _services.push_back(std::move(service));
        return result;
    }
    template <class T>
    T* GetService() const {
        for (const auto& service : _services)
            if (auto* match = dynamic_cast<T*>(service.get())) return match;
        return nullptr;
    }

    // Time state read by the Time facade.
    struct Clock {
        float DeltaTime = 0.0f;
        float UnscaledDeltaTime = 0.0f;
        float TimeScale = 1.0f;
        double ScaledTime = 0.0;
        double Accumulator = 0.0;
        bool InFixedStep = false;
    };
    Clock& GetClock() { return _clock; }

    // Calls a component hook, logging what escapes it.
    void Guarded(Component& component, const char* hook, const std::function<void()>& call);

private:
    friend class SceneObject;

    // A copy of the tree adopted by the parent (or the target scene), not yet entered.
    SceneObject& AdoptCopy(const SceneObject& original, SceneObject* parent);
    void ForEachRoot(const std::function<void(SceneObject&)>& visit) const;
    Scene& TargetScene();
    void ObjectEntered(SceneObject& object);
    // An object moved to another parent: what waits to start may be active now.
    void HierarchyChanged() { _recheckWaiting = true; }
    void ComponentAdded(Component& component);
    void CreateHooks(SceneObject& object);
    void RunPendingStarts();
    void RunHookList(std::vector<Ref<Component>>& list, uint32_t hookBit, void (Component::*hook)(),
                     const char* name);
    void FixedSteps();
    void SweepDestroyed();
    void DestroyNow(SceneObject& object);
    void ApplySceneRequests();
    void BuildScene(Scene& scene);
    void UnloadScene(Scene& scene);

    Clock _clock;
    int64_t _frameCount = 0;
    std::vector<std::unique_ptr<WorldService>> _services;
    std::vector<std::unique_ptr<Scene>> _scenes;  // loaded scenes, the active one first
    std::unique_ptr<Scene> _persistent;
    Scene* _building = nullptr;
    std::string _pendingOpen;
    bool _sceneOpeningsLogged = true;
    std::vector<std::string> _pendingAdds;
    std::vector<Ref<Component>> _pendingStarts;
    // Created, not started, on an object not active in the hierarchy: looked at again only once
    // an object became active or moved, not on every frame.
    std::vector<Ref<Component>> _waitingStarts;
    bool _recheckWaiting = false;
    std::vector<Ref<Component>> _fixedUpdates;
    std::vector<Ref<Component>> _updates;
    std::vector<Ref<Component>> _lateUpdates;
    std::vector<Ref<SceneObject>> _destroyRequests;
    SequenceScheduler _sequences;
    World* _previous = nullptr;
};

}  // namespace Engine
