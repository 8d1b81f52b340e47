/*
 * Adds a level scene to the running world and keeps a handle to its Level, through which
 * DestroyLevel later finds the object to remove.
 */
#include "entities/level_handler_utils.h"

#include "engine/world.h"

namespace Skipmoor {

Engine::Sequence LevelHandlerUtils::LoadLevel(std::string sceneName) {
    Engine::World::Current().AddScene(sceneName);
    co_await Engine::NextFrame{};
    _level = Engine::World::Current().FindObjectOfType<Level>();
}

void LevelHandlerUtils::DestroyLevel() {
    Level* level = _level.Get();
    if (!level || level->Owner().IsDestroyRequested()) return;
    Engine::World::Current().Destroy(level->Owner());
}

}  // namespace Skipmoor
