#pragma once
// One shared instance per component type, on the host object "Singleton" that survives scene
// changes. A world made inside another (a level drawn beside the running game) can have
// singletons of its own for a while through a SingletonScope.
#include <unordered_map>
#include <utility>

#include "engine/handle.h"
#include "engine/scene_object.h"
#include "engine/world.h"

namespace Skipmoor {

// Header-only, so that singletons in any library share it without linking this one.
class SingletonManager {
public:
    // The host object, made (and kept across scene changes) on first use or after it was destroyed.
    static Engine::SceneObject& Go() {
        if (!_registry.Host) {
            Engine::World& world = Engine::World::Current();
            Engine::SceneObject& host = world.CreateObject("Singleton");
            world.KeepAcrossScenes(host);
            _registry.Host = &host;
        }
        return *_registry.Host;
    }
    // The instance of the type whose key this is; empty when there is none.
    static Engine::Ref<Engine::Component>& InstanceOf(const void* typeKey) {
        return _registry.Instances[typeKey];
    }

private:
    friend class SingletonScope;
    friend class SingletonSet;
    struct Registry {
        Engine::Ref<Engine::SceneObject> Host;
        std::unordered_map<const void*, Engine::Ref<Engine::Component>> Instances;
    };
    static inline Registry _registry;
};

// While it lives, Instance() finds no singleton made before it: the first use makes one in the
// current world. When it ends the singletons of before are back, untouched. Make it before the
// inner world and end it after that world is gone.
class SingletonScope {
public:
    SingletonScope() : _outer(std::exchange(SingletonManager::_registry, {})) {}
    ~SingletonScope() { SingletonManager::_registry = std::move(_outer); }
    SingletonScope(const SingletonScope&) = delete;
    SingletonScope& operator=(const SingletonScope&) = delete;

private:
    SingletonManager::Registry _outer;
};

// The singletons of a world that lives beside the running one for longer than a call: Exchange
// puts them in use and the running world's aside, and back again the next time.
class SingletonSet {
public:
    void Exchange() { std::swap(_registry, SingletonManager::_registry); }

private:
    SingletonManager::Registry _registry;
};

template <class T>
class Singleton : public Engine::Component {
public:
    // The instance in use, added to the host object when there is none.
    static T& Instance() {
        if (!Slot()) SingletonManager::Go().AddComponent<T>();
        return *static_cast<T*>(Slot().Get());
    }
    static void Instantiate() { Instance(); }

protected:
    // Whatever way a T comes to exist, it becomes the instance.
    Singleton() { Slot() = this; }
    Singleton(const Singleton& other) : Engine::Component(other) { Slot() = this; }

private:
    // Held as a component until the T is whole; read back as a T.
    static Engine::Ref<Engine::Component>& Slot() {
        static const char typeKey = 0;
        return SingletonManager::InstanceOf(&typeKey);
    }
};

}  // namespace Skipmoor
