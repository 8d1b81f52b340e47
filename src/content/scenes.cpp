/*
 * Enters the game's scenes in the registry, each as a name and the function that builds it. With
 * the developer tools on, the builders registered here are first wrapped so that a built scene
 * also gets a screenshot object.
 */
#include "content/scenes.h"

#include "content/infinity_level.h"
#include "flow/base_scene.h"
#include "platform/scene.h"
#include "tools/make_screenshot_by_mouse_click.h"

namespace Skipmoor {

namespace {

// With the developer tools, every scene holds the screenshot utility.
Engine::SceneRegistry::Builder WithDevTools(Engine::SceneRegistry::Builder build, bool devTools) {
    if (!devTools) return build;
    // The wrapper owns the builder, as it runs long after this call has returned. The scene's own
    // objects are made first and the utility is added to the finished world.
    return [build = std::move(build)](Engine::World& world) {
        build(world);
        world.CreateObject("Screenshots").AddComponent<MakeScreenshotByMouseClick>();
    };
}

}  // namespace

void RegisterScenes(bool devTools) {
    using Scene = BaseScene::Scene;
    Engine::SceneRegistry::Register(BaseScene::SceneName(Scene::Title),
                                    WithDevTools(BuildTitle, devTools));
    Engine::SceneRegistry::Register(BaseScene::SceneName(Scene::LevelSelect),
                                    WithDevTools(BuildLevelSelect, devTools));
    Engine::SceneRegistry::Register(BaseScene::SceneName(Scene::LevelHandler),
                                    WithDevTools(BuildLevelHandler, devTools));
    // Named by a plain string, unlike its neighbours, and registered with or without the developer
    // tools; the flag decides only about the wrapper.
    Engine::SceneRegistry::Register("Shop", WithDevTools(BuildShop, devTools));
    Engine::SceneRegistry::Register(BaseScene::SceneName(Scene::LevelEditor),
                                    WithDevTools(BuildLevelEditor, devTools));
    RegisterInfinityLevel();
}

}  // namespace Skipmoor
