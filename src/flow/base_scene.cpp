/*
 * Prepares what the flow's scenes share when one is created, and gives them common ways to change
 * scene, read "back" and set the focus.
 */
#include "flow/base_scene.h"

#include "engine/ui/ui_service.h"
#include "engine/world.h"
#include "flow/session.h"
#include "game_audio/audio_player.h"
#include "game_core/game_actions.h"
#include "game_ui/fitted_text.h"
#include "game_ui/modal_panel.h"

namespace Skipmoor {

void BaseScene::OnCreate() {
    Singleton<AudioPlayer>::Instantiate();
    Singleton<Session>::Instantiate();
    UiKit::ApplyStoredTextScale();
}

const char* BaseScene::SceneName(Scene scene) {
    switch (scene) {
        case Scene::Title: return "Title";
        case Scene::LevelSelect: return "LevelSelect";
        case Scene::LevelHandler: return "LevelHandler";
        case Scene::LevelEditor: return "LevelEditor";
        case Scene::SharedLevel: return "SharedLevel";
    }
    // Reached only by a value outside the enum, such as a cast number; it leads to the title.
    return "Title";
}

void BaseScene::GoToScene(Scene scene) { GoToScene(SceneName(scene)); }

void BaseScene::GoToScene(const std::string& sceneName) {
    Engine::World::Current().OpenScene(sceneName);
}

// An open panel is checked first, so one press of "back" cannot also leave the scene beneath it.
bool BaseScene::BackPressed() { return !ModalPanel::Top() && Controls::Down(Action::Back); }

}  // namespace Skipmoor

namespace Skipmoor {

void BaseScene::FocusFirst(Engine::Button* button) {
    // Does nothing while there is no UI service.
    if (Engine::UiService* ui = Engine::UiService::Current()) ui->Navigation().SetFocus(button);
}

}  // namespace Skipmoor
