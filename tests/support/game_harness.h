#pragma once
// The headless game over the build's asset folder, with what the whole-game tests ask of it at
// every step: a scene opened is loaded and started, a tap lets a frame pass after the release,
// and a click on a widget that is not there fails the test.
#include <cmath>
#include <stdexcept>
#include <string>

#include "headless/headless_game.h"

class GameHarness : public Skipmoor::Headless::HeadlessGame {
public:
    GameHarness() : HeadlessGame(SKIPMOOR_ASSET_DIR) {}

    // Opens a scene and runs the frame that loads it and the one that starts it.
    void Open(const std::string& scene) {
        HeadlessGame::Open(scene);
        Frames(2);
    }
    void Seconds(double seconds) { Frames(static_cast<int>(std::lround(seconds / FRAME))); }
    // Holds a key for a number of frames, releases it and runs one more frame.
    void Tap(Engine::Key key, int frames = 1) {
        HeadlessGame::Tap(key, frames);
        Frames(1);
    }
    void Click(const std::string& name) {
        if (!HeadlessGame::Click(name)) throw std::runtime_error("no active widget named " + name);
    }
    void Click(const Engine::SceneObject& object) {
        if (!HeadlessGame::Click(object))
            throw std::runtime_error(object.Name() + " is not below a canvas");
    }
};
