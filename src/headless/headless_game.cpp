/*
 * Runs a game world by script: Start sets up resources, settings, world, services and scenes, and
 * Frames advances the world in fixed steps. Tap and Click write to the shared input state and run
 * frames between press and release, so that the game meets the pressed state.
 */
#include "headless/headless_game.h"

#include <optional>

#include "engine/ui/rect_layout.h"
#include "engine/ui/text.h"
#include "engine/util/resources.h"
#include "engine/util/settings_store.h"
#include "flow/base_scene.h"
#include "game_ui/fitted_text.h"
#include "scenes/game_services.h"
#include "scenes/scenes.h"

namespace Skipmoor::Headless {

HeadlessGame::HeadlessGame(std::filesystem::path assets) : _assets(std::move(assets)) { Start(); }

HeadlessGame::~HeadlessGame() {
    // The world's objects may still write stored values while they go.
    _world.reset();
    Engine::Settings::Close();
}

void HeadlessGame::Start() {
    Engine::Resources::SetRoot(_assets);
    Engine::Settings::Open(_data.Path() / "settings");
    _world = std::make_unique<Engine::World>();
    AddHeadlessServices(*_world);
    RegisterScenes();
}

// The world goes before the store closes, as in the destructor. The data folder stays, so Start
// reopens the settings written so far; the frame count and the observer carry over too.
void HeadlessGame::Restart() {
    _world.reset();
    Engine::Settings::Close();
    Start();
}

void HeadlessGame::Open(const std::string& scene) { _world->OpenScene(scene); }

void HeadlessGame::OpenTitle() { Open(BaseScene::SceneName(BaseScene::Scene::Title)); }

void HeadlessGame::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        _world->Frame(FRAME);
        // Counted before the observer runs, so FrameCount read there includes the frame just
        // finished.
        ++_frames;
        if (_observer) _observer();
    }
}

void HeadlessGame::Tap(Engine::Key key, int frames) {
    for (int i = 0; i < frames; ++i) {
        Engine::Input::State().Press(key);
        Frames(1);
    }
    // No frame runs after this, so the game meets the release in the caller's next frame.
    Engine::Input::State().Release(key);
}

bool HeadlessGame::Click(const std::string& name) {
    Engine::SceneObject* object = Find(name);
    return object && Click(*object);
}

bool HeadlessGame::Click(const Engine::SceneObject& object) {
    // Taken once, before any input: the release lands where the press did even if the widget moves
    // in between, and the object is not used again after the first frame.
    const std::optional<Engine::ScreenRect> rect = Engine::RectLayout::ScreenRectOf(object);
    if (!rect) return false;
    Engine::InputState& input = Engine::Input::State();
    input.PressMouse(Engine::MouseButton::Left, rect->Center());
    Frames(1);
    input.ReleaseMouse(Engine::MouseButton::Left, rect->Center());
    Frames(1);
    return true;
}

std::string HeadlessGame::TextOf(const std::string& name) const {
    Engine::SceneObject* object = Find(name);
    Engine::Text* text = object ? object->GetComponent<Engine::Text>() : nullptr;
    return text ? UiKit::TextAsSet(*text) : "";
}

}  // namespace Skipmoor::Headless
