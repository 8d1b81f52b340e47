#pragma once
// What every random player of the soak shares: its own generator, the failure it throws when the
// game stops answering, and the few gestures (idling, clicking a named widget, waiting for a
// scene to open) that each of its screens is played with.
#include <random>
#include <stdexcept>
#include <string>

#include "headless/headless_game.h"

namespace Skipmoor::Headless {

class SoakFailure : public std::runtime_error {
public:
    explicit SoakFailure(const std::string& what) : std::runtime_error(what) {}
};

class SoakHands {
public:
    // A button that opens a scene has opened it within these frames.
    static constexpr int OPEN_FRAMES = 5;

    SoakHands(HeadlessGame& game, std::mt19937& random) : _game(game), _random(random) {}

    bool Chance(double p) { return std::bernoulli_distribution(p)(_random); }
    int Between(int low, int high) { return std::uniform_int_distribution(low, high)(_random); }
    int FramesBetween(double low, double high) {
        return static_cast<int>(std::uniform_real_distribution(low, high)(_random) *
                                HeadlessGame::FRAMES_PER_SECOND);
    }
    void Idle(double low, double high) { _game.Frames(FramesBetween(low, high)); }
    void Click(const std::string& name) {
        if (!_game.Click(name))
            throw SoakFailure("no active widget " + name + " at " +
                              _game.World().ActiveSceneName());
    }
    // The scene that a click opens is the active one within a few frames.
    void ExpectScene(const std::string& scene, const std::string& opener) {
        for (int i = 0; i < OPEN_FRAMES && _game.World().ActiveSceneName() != scene; ++i)
            _game.Frames(1);
        if (_game.World().ActiveSceneName() != scene)
            throw SoakFailure(opener + " did not open " + scene);
    }

protected:
    HeadlessGame& _game;
    std::mt19937& _random;
};

}  // namespace Skipmoor::Headless
