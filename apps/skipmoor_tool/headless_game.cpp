/*
 * Drives the game without a display, one scripted frame at a time. The constructor points
 * process-wide engine state (resources, settings, log) at this run and then builds the world; the
 * destructor drops the world first and closes the settings after it. Taps and clicks change the
 * shared input state and then run frames, so the world meets them on its next tick.
 */
#include "headless_game.h"

#include <unistd.h>

#include <optional>
#include <string>

#include "content/game_services.h"
#include "content/scenes.h"
#include "flow/base_scene.h"
#include "platform/ui/rect_layout.h"
#include "platform/util/log.h"
#include "platform/util/resources.h"
#include "platform/util/settings_store.h"

namespace SkipmoorTool {

std::filesystem::path AssetFolder(const ToolArgs& options) {
    return options.Has("--assets") ? std::filesystem::path(options.GetString("--assets"))
                                   : std::filesystem::path(SKIPMOOR_BUILD_ASSETS);
}

HeadlessGame::TemporaryFolder::TemporaryFolder()
    : _path(std::filesystem::temp_directory_path() /
            ("skipmoor-tool-game-" + std::to_string(getpid()))) {
    std::filesystem::create_directories(_path);
}

HeadlessGame::TemporaryFolder::~TemporaryFolder() {
    // The error_code form keeps a failed removal from throwing out of a destructor, which would
    // end the program.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

HeadlessGame::HeadlessGame(const std::filesystem::path& assets) {
    Engine::Resources::SetRoot(assets);
    // _data is declared before _world, so its folder already exists here and is removed only after
    // the destructor's body has closed the store.
    Engine::Settings::Open(_data.Path() / "settings");
    Engine::Log::SetQuiet(true);
    _world = std::make_unique<Engine::World>();
    Skipmoor::AddHeadlessServices(*_world);
    Skipmoor::RegisterScenes();
}

HeadlessGame::~HeadlessGame() {
    // The world's objects may still write stored values while they go.
    _world.reset();
    Engine::Settings::Close();
}

void HeadlessGame::OpenTitle() {
    _world->OpenScene(Skipmoor::BaseScene::SceneName(Skipmoor::BaseScene::Scene::Title));
}

void HeadlessGame::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        _world->Frame(FRAME);
        ++_frames;
        // Runs after the count is raised, so FrameCount() inside the observer includes the frame
        // just run.
        if (_observer) _observer();
    }
}

void HeadlessGame::Tap(Engine::Key key) {
    Engine::Input::State().Press(key);
    Frames(1);
    Engine::Input::State().Release(key);
}

bool HeadlessGame::Click(const std::string& name) {
    Engine::SceneObject* object = _world->Find(name);
    std::optional<Engine::ScreenRect> rect;
    if (object) rect = Engine::RectLayout::ScreenRectOf(*object);
    // Also covers a name that was not found, and returns before any input has changed.
    if (!rect) return false;
    Engine::InputState& input = Engine::Input::State();
    input.PressMouse(Engine::MouseButton::Left, rect->Center());
    Frames(1);
    // Uses the rectangle measured before the press, so the release lands on the same point even if
    // the widget moved in between.
    input.ReleaseMouse(Engine::MouseButton::Left, rect->Center());
    Frames(1);
    return true;
}

}  // namespace SkipmoorTool
