/*
 * Runs the game for tests one fixed step at a time, with the settings in the harness's own folder.
 * Start builds the world on top of the opened settings, and Restart repeats it on the same folder,
 * so stored values survive while all scene state is lost. Input goes through the shared input
 * state and takes effect in the frames run after it.
 */
#include "support/game_harness.h"

#include <stdexcept>

#include "content/game_services.h"
#include "content/scenes.h"
#include "platform/ui/rect_layout.h"
#include "platform/ui/text.h"
#include "platform/util/resources.h"
#include "platform/util/settings_store.h"

GameHarness::GameHarness() { Start(); }

GameHarness::~GameHarness() {
    // The world is destroyed before the settings close, so its objects never outlive the open
    // store.
    _world.reset();
    Engine::Settings::Close();
}

void GameHarness::Start() {
    Engine::Resources::SetRoot(SKIPMOOR_ASSET_DIR);
    Engine::Settings::Open(_folder.Path() / "settings");
    _world = std::make_unique<Engine::World>();
    Skipmoor::AddHeadlessServices(*_world);
    Skipmoor::RegisterScenes();
}

void GameHarness::Restart() {
    _world.reset();
    Engine::Settings::Close();
    Start();
}

void GameHarness::Open(const std::string& scene) {
    _world->OpenScene(scene);
    Frames(2);
}

void GameHarness::Frames(int count) {
    for (int i = 0; i < count; ++i) _world->Frame(FRAME);
}

Engine::SceneObject* GameHarness::Find(const std::string& name) const { return _world->Find(name); }

void GameHarness::Click(const std::string& objectName) {
    Engine::SceneObject* object = Find(objectName);
    if (!object) throw std::runtime_error("no active object named " + objectName);
    Click(*object);
}

void GameHarness::Click(const Engine::SceneObject& object) {
    auto rect = Engine::RectLayout::ScreenRectOf(object);
    if (!rect) throw std::runtime_error(object.Name() + " is not below a canvas");
    Engine::Vec2 at = rect->Center();
    // Press and release each get a frame of their own, so the game sees the button go down and
    // then up.
    Engine::Input::State().PressMouse(Engine::MouseButton::Left, at);
    Frames(1);
    Engine::Input::State().ReleaseMouse(Engine::MouseButton::Left, at);
    Frames(1);
}

void GameHarness::Tap(Engine::Key key, int frames) {
    for (int i = 0; i < frames; ++i) {
        // The press is repeated before each frame to keep the key held.
        Engine::Input::State().Press(key);
        Frames(1);
    }
    Engine::Input::State().Release(key);
    Frames(1);
}

std::string GameHarness::TextOf(const std::string& objectName) const {
    Engine::SceneObject* object = Find(objectName);
    Engine::Text* text = object ? object->GetComponent<Engine::Text>() : nullptr;
    // A missing object and one without text both give an empty string.
    return text ? text->GetText() : "";
}
