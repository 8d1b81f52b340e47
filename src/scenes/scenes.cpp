/*
 * Pairs scene names with the functions that build them, then puts the game's actions to use. A
 * builder wrapped here becomes one function that makes the scene's own objects first and the
 * shared extras after them, so the title, the shop or the editor need not know about those extras.
 * The developer tools flag is fixed in each wrapper when it is registered, not looked up when the
 * scene is built.
 */
#include "scenes/scenes.h"

#include "community/community_scene.h"
#include "dev_tools/make_screenshot_by_mouse_click.h"
#include "dev_tools/text_fit_check.h"
#include "editor/shared_level_panel.h"
#include "engine/scene.h"
#include "flow/base_scene.h"
#include "game_core/game_actions.h"
#include "scenes/infinity_level.h"
#include "scenes/notices.h"

namespace Skipmoor {

namespace {

// Every scene has the notice line over it and opens a level file dropped on the window; with the
// developer tools, every scene also holds the screenshot utility and the check of the texts.
Engine::SceneRegistry::Builder WithNoticesAndDevTools(Engine::SceneRegistry::Builder build,
                                                      bool devTools) {
    // The returned function outlives this call, so it owns its builder and a copy of the flag;
    // capturing either by reference would leave it dangling.
    return [build = std::move(build), devTools](Engine::World& world) {
        build(world);
        // Makes nothing when an earlier scene has already left its NoticePanel in the world, so
        // repeated scene changes do not stack up notice lines.
        EnsureNotices(world);
        world.CreateObject("DroppedLevels").AddComponent<Editor::DroppedLevelOpener>();
        if (!devTools) return;
        world.CreateObject("Screenshots").AddComponent<MakeScreenshotByMouseClick>();
        world.CreateObject("TextCheck").AddComponent<TextFitCheck>();
    };
}

}  // namespace

void RegisterScenes(bool devTools) {
    using Scene = BaseScene::Scene;
    Engine::SceneRegistry::Register(BaseScene::SceneName(Scene::Title),
                                    WithNoticesAndDevTools(BuildTitle, devTools));
    Engine::SceneRegistry::Register(BaseScene::SceneName(Scene::LevelSelect),
                                    WithNoticesAndDevTools(BuildLevelSelect, devTools));
    Engine::SceneRegistry::Register(BaseScene::SceneName(Scene::LevelHandler),
                                    WithNoticesAndDevTools(BuildLevelHandler, devTools));
    Engine::SceneRegistry::Register("Shop", WithNoticesAndDevTools(BuildShop, devTools));
    // Registered with its bare builder, so this scene adds neither the extras nor the tools.
    Engine::SceneRegistry::Register("SignBoards", BuildSignBoards);
    Engine::SceneRegistry::Register(BaseScene::SceneName(Scene::LevelEditor),
                                    WithNoticesAndDevTools(BuildLevelEditor, devTools));
    Engine::SceneRegistry::Register(BaseScene::SceneName(Scene::SharedLevel),
                                    WithNoticesAndDevTools(BuildSharedLevel, devTools));
    Engine::SceneRegistry::Register(Community::CommunityScene::SCENE,
                                    WithNoticesAndDevTools(BuildCommunity, devTools));
    RegisterInfinityLevel();
    UseGameActions();
}

}  // namespace Skipmoor
