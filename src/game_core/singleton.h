#pragma once
// One shared instance per component type, on the host object "Singleton" that survives scene
// changes.
#include "platform/handle.h"
#include "platform/scene_object.h"
#include "platform/world.h"

namespace Skipmoor {

// Header-only, so that singletons in any library share it without linking this one.
class SingletonManager {
public:
    // The host object, made (and kept across scene changes) on first use or after it was destroyed.
    static Engine::SceneObject& Go() {
        if (!go) {
            Engine::World& world = Engine::World::Current();
            Engine::SceneObject& host = world.CreateObject("Singleton");
            world.KeepAcrossScenes(host);
            go = &host;
        }
        return *go;
    }

private:
    static inline Engine::Ref<Engine::SceneObject> go;
};

template <class T>
class Singleton : public Engine::Component {
public:
    // The instance in use, added to the host object when there is none.
    static T& Instance() {
        if (!instance) SingletonManager::Go().AddComponent<T>();
        return *static_cast<T*>(instance.Get());
    }
    static void Instantiate() { Instance(); }

protected:
    // Whatever way a T comes to exist, it becomes the instance.
    Singleton() { instance = this; }
    Singleton(const Singleton& other) : Engine::Component(other) { instance = this; }

private:
    // Held as a component until the T is whole; read back as a T.
    static inline Engine::Ref<Engine::Component> instance;
};

}  // namespace Skipmoor
