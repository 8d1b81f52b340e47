/*
 * Keeps a process-wide map from scene name to builder; registering a name again replaces its
 * builder.
 */
#include "engine/scene.h"

#include <map>

#include "engine/scene_object.h"

namespace Engine {

Scene::Scene(std::string name, World* world) : _name(std::move(name)), _world(world) {}

// Defined here, where SceneObject is complete, since destroying _roots deletes the objects.
Scene::~Scene() = default;

namespace {
std::map<std::string, SceneRegistry::Builder>& Builders() {
    // Built on first use, so a Register call during static initialisation still finds a live map.
    static std::map<std::string, SceneRegistry::Builder> builders;
    return builders;
}
}  // namespace

void SceneRegistry::Register(const std::string& name, Builder builder) {
    Builders()[name] = std::move(builder);
}

const SceneRegistry::Builder* SceneRegistry::Find(const std::string& name) {
    auto it = Builders().find(name);
    return it == Builders().end() ? nullptr : &it->second;
}

}  // namespace Engine
