#include "content/scenes.h"

#include "content/infinity_level.h"
#include "flow/base_scene.h"
#include "platform/scene.h"
#ifdef SKIPMOOR_DEV_TOOLS
#include "tools/make_screenshot_by_mouse_click.h"
#endif

namespace Skipmoor {

namespace {

// A development build places the screenshot utility in every scene.
Engine::SceneRegistry::Builder WithDevTools(Engine::SceneRegistry::Builder build) {
#ifdef SKIPMOOR_DEV_TOOLS
    return [build = std::move(build)](Engine::World& world) {
        build(world);
        world.CreateObject("Screenshots").AddComponent<MakeScreenshotByMouseClick>();
    };
#else
    return build;
#endif
}

}  // namespace

void RegisterScenes() {
    using Scene = BaseScene::Scene;
    Engine::SceneRegistry::Register(BaseScene::SceneName(Scene::Title), WithDevTools(BuildTitle));
    Engine::SceneRegistry::Register(BaseScene::SceneName(Scene::LevelSelect),
                                    WithDevTools(BuildLevelSelect));
    Engine::SceneRegistry::Register(BaseScene::SceneName(Scene::LevelHandler),
                                    WithDevTools(BuildLevelHandler));
    Engine::SceneRegistry::Register(BaseScene::SceneName(Scene::LevelEditor),
                                    WithDevTools(BuildLevelEditor));
#ifdef SKIPMOOR_DEV_TOOLS
    Engine::SceneRegistry::Register("Shop", WithDevTools(BuildShop));
#endif
    RegisterInfinityLevel();
}

}  // namespace Skipmoor
