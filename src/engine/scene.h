#pragma once
// Scenes: named sets of root objects, built by a registered builder function.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class SceneObject;
class World;

class Scene {
public:
    Scene(std::string name, World* world);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const std::string& Name() const { return _name; }
    World* GetWorld() const { return _world; }
    size_t RootCount() const { return _roots.size(); }
    SceneObject& Root(size_t index) const { return *_roots.at(index); }

private:
    friend class World;
    friend class SceneObject;

    std::string _name;
    World* _world;
    std::vector<std::unique_ptr<SceneObject>> _roots;
};

// Builders of the scenes that can be opened by name. Register them once at start-up.
class SceneRegistry {
public:
    using Builder = std::function<void(World&)>;
    static void Register(const std::string& name, Builder builder);
    static const Builder* Find(const std::string& name);
};

}  // namespace Engine
