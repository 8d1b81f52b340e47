#include "content/scenes.h"

#include "content/infinity_level.h"
#include "flow/base_scene.h"
#include "platform/scene.h"

namespace Skipmoor {

void RegisterScenes() {
    using Scene = BaseScene::Scene;
    Engine::SceneRegistry::Register(BaseScene::SceneName(Scene::Title), BuildTitle);
    Engine::SceneRegistry::Register(BaseScene::SceneName(Scene::LevelSelect), BuildLevelSelect);
    Engine::SceneRegistry::Register(BaseScene::SceneName(Scene::LevelHandler), BuildLevelHandler);
    RegisterInfinityLevel();
}

}  // namespace Skipmoor
