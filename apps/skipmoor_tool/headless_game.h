#pragma once
// The whole game, headless, as the commands that play it run it (run, soak): pictures, sounds
// and levels from an asset folder, the settings store in a fresh temporary folder that is removed
// afterwards (so every run starts as the game's first run), a quiet log, the headless services
// and the game's scenes. Input is scripted; every frame is 1/60 s of simulated time.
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

#include "platform/input.h"
#include "platform/world.h"
#include "tool_args.h"

namespace SkipmoorTool {

// The folder of --assets, or the build's asset folder when the option is absent.
std::filesystem::path AssetFolder(const ToolArgs& options);

class HeadlessGame {
public:
    static constexpr int FRAMES_PER_SECOND = 60;
    static constexpr double FRAME = 1.0 / FRAMES_PER_SECOND;

    // Points the resources at `assets` and opens the settings store; no scene is open yet, so
    // the caller may write stored values first.
    explicit HeadlessGame(const std::filesystem::path& assets);
    ~HeadlessGame();
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    Engine::World& World() { return *_world; }
    // Frames run so far.
    long long FrameCount() const { return _frames; }
    double Seconds() const { return static_cast<double>(_frames) / FRAMES_PER_SECOND; }

    // Called after every frame this object runs.
    void OnFrame(std::function<void()> observer) { _observer = std::move(observer); }
    // Opens the title; it loads at the end of the next frame.
    void OpenTitle();
    void Frames(int count);
    // Holds a key for one frame, then lets it go.
    void Tap(Engine::Key key);
    // Presses the mouse over the middle of the active widget `name` for one frame, then releases
    // it there for one frame (a click). False, with no frame run, when no active widget has the
    // name.
    bool Click(const std::string& name);

private:
    // A folder of its own for the settings store, removed when the game ends.
    class TemporaryFolder {
    public:
        TemporaryFolder();
        ~TemporaryFolder();
        const std::filesystem::path& Path() const { return _path; }

    private:
        std::filesystem::path _path;
    };

    TemporaryFolder _data;
    std::unique_ptr<Engine::World> _world;
    std::function<void()> _observer;
    long long _frames = 0;
};

}  // namespace SkipmoorTool
