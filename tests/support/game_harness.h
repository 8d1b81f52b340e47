#pragma once
// The whole game, headless: a world with the game's scenes and headless services, its settings
// in a fresh folder and its pictures and sounds from the build's asset folder. Tests drive it with
// scripted input over simulated time.
#include <memory>
#include <string>

#include "platform/input.h"
#include "platform/scene_object.h"
#include "platform/world.h"
#include "support/test_folder.h"

class GameHarness {
public:
    static constexpr double FRAME = 1.0 / 60.0;

    GameHarness();
    ~GameHarness();

    Engine::World& World() { return *_world; }
    // Opens a scene and runs the frame that loads it and the one that starts it.
    void Open(const std::string& scene);
    void Frames(int count);
    void Seconds(double seconds) { Frames(static_cast<int>(seconds / FRAME + 0.5)); }

    // An active object by name, or nullptr.
    Engine::SceneObject* Find(const std::string& name) const;
    // Presses and releases the mouse over the middle of a widget's rectangle, one frame each.
    void Click(const std::string& objectName);
    void Click(const Engine::SceneObject& object);
    // Holds a key for a number of frames, then releases it.
    void Tap(Engine::Key key, int frames = 1);
    // The text of the Text widget on a named object ("" when there is none).
    std::string TextOf(const std::string& objectName) const;

    // Ends this run and starts the program again over the same settings file.
    void Restart();
    const TestFolder& Folder() const { return _folder; }

private:
    void Start();

    TestFolder _folder;
    std::unique_ptr<Engine::World> _world;
};
