#pragma once
// The whole game, headless, as the tool's commands, the tests and the bot's hosts run it:
// pictures, sounds and levels from an asset folder, the settings store in a fresh temporary
// folder that is removed afterwards (so every run starts as the game's first run), the headless
// services and the game's scenes. Input is scripted; every frame is 1/60 s of simulated time.
//
//   HeadlessGame game(assets);
//   game.OnFrame([&] { ... });        // after every frame, e.g. to read the log
//   game.OpenTitle();
//   game.Frames(30);
//   game.Click("ActiveZone");
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/input.h"
#include "engine/scene_object.h"
#include "engine/util/temporary_folder.h"
#include "engine/world.h"

namespace Skipmoor::Headless {

class HeadlessGame {
public:
    static constexpr int FRAMES_PER_SECOND = 60;
    static constexpr double FRAME = 1.0 / FRAMES_PER_SECOND;

    // Points the resources at `assets` and opens the settings store; no scene is open yet, so
    // the caller may write stored values first.
    explicit HeadlessGame(std::filesystem::path assets);
    ~HeadlessGame();
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    Engine::World& World() { return *_world; }
    // Frames run so far.
    long long FrameCount() const { return _frames; }
    double Seconds() const { return static_cast<double>(_frames) / FRAMES_PER_SECOND; }
    // The folder of the settings store.
    const std::filesystem::path& DataFolder() const { return _data.Path(); }

    // Ends this run and starts the program again over the same settings file.
    void Restart();

    // Called after every frame this object runs.
    void OnFrame(std::function<void()> observer) { _observer = std::move(observer); }
    // Opens a scene; it loads at the end of the next frame.
    void Open(const std::string& scene);
    void OpenTitle();
    void Frames(int count);
    // Holds a key for a number of frames, then lets it go.
    void Tap(Engine::Key key, int frames = 1);
    // Presses the mouse over the middle of a widget's rectangle for one frame, then releases it
    // there for one frame (a click). False, with no frame run, when no active object has the name
    // or the object is not below a canvas.
    bool Click(const std::string& name);
    bool Click(const Engine::SceneObject& object);

    // An active object by name, or nullptr.
    Engine::SceneObject* Find(const std::string& name) const { return _world->Find(name); }
    // The text of the Text widget on a named object as it was set, before it was fitted into
    // lines ("" when there is none).
    std::string TextOf(const std::string& name) const;

private:
    void Start();

    std::filesystem::path _assets;
    Engine::TemporaryFolder _data;
    std::unique_ptr<Engine::World> _world;
    std::function<void()> _observer;
    long long _frames = 0;
};

}  // namespace Skipmoor::Headless
