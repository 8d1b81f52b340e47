#pragma once
// The gameplay scene over a handful of small authored levels: the game's pictures and sounds,
// and level files written by the test into a folder of their own.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "engine/ads/advertising.h"
#include "engine/input.h"
#include "engine/time.h"
#include "engine/util/resources.h"
#include "engine/util/temporary_folder.h"
#include "flow/session.h"
#include "gameplay/level_handler_scene.h"
#include "support/game_harness.h"

namespace Skipmoor {
// Test failures name the state.
inline void PrintTo(LevelHandlerScene::GameState state, std::ostream* out) {
    *out << LevelHandlerScene::StateName(state);
}
}  // namespace Skipmoor

// An advertising SDK whose interstitials are always loaded; it counts the adverts shown.
class CountingAdvertising : public Engine::Advertising {
public:
    explicit CountingAdvertising(int& shown) : _shown(shown) {}
    std::unique_ptr<Engine::Interstitial> CreateInterstitial(const std::string&) override {
        return std::make_unique<Loaded>(_shown);
    }

private:
    class Loaded : public Engine::Interstitial {
    public:
        explicit Loaded(int& shown) : _shown(shown) {}
        void LoadAd(const Engine::AdRequest&) override {}
        bool IsLoaded() const override { return true; }
        void Show() override { ++_shown; }

    private:
        int& _shown;
    };
    int& _shown;
};

struct GameplayFixture : ::testing::Test {
    using State = Skipmoor::LevelHandlerScene::GameState;

    GameplayFixture() {
        Engine::Advertising::Install(std::make_unique<CountingAdvertising>(advertsShown));
        for (const char* folder : {"Images", "Sounds", "Music", "Fonts"})
            std::filesystem::create_directory_symlink(
                std::filesystem::path(SKIPMOOR_ASSET_DIR) / folder, assets.Path() / folder);
        std::filesystem::create_directory(assets.Path() / "Levels");
        Engine::Resources::SetRoot(assets.Path());
    }
    ~GameplayFixture() override {
        Engine::Advertising::Install(nullptr);
        Engine::Time::SetTimeScale(1.0f);
    }

    // A level of one lane: `lane` is the row the player runs along, above two rows of ground.
    // Cells are separated by ';' as in the game's level files.
    void WriteLevel(int number, const std::string& lane, const std::string& goals = "") {
        const size_t width = std::count(lane.begin(), lane.end(), ';') + 1;
        std::string air, ground;
        for (size_t i = 0; i < width; ++i) {
            air += i ? ";0" : "0";
            ground += i ? ";10" : "10";
        }
        std::ofstream(assets.Path() / "Levels" / ("LevelContent" + std::to_string(number) + ".txt"))
            << air << "\n"
            << air << "\n"
            << lane << "\n"
            << ground << "\n"
            << ground << "\n";
        std::ofstream(assets.Path() / "Levels" /
                      ("LevelSettings" + std::to_string(number) + ".txt"))
            << R"({"LevelStyle": 1, "TableCaptions": ["Hello there."], "LevelGoals": [)" << goals
            << "]}";
    }

    // Opens the title (its first-run settings), then the gameplay scene at a level.
    void Visit(int level) {
        game.Open("Title");
        Skipmoor::Session::Instance().PlayLevel(level);
        game.Open("LevelHandler");
    }
    Skipmoor::LevelHandlerScene& Controller() {
        auto* controller = game.World().FindObjectOfType<Skipmoor::LevelHandlerScene>();
        if (!controller) throw std::runtime_error("the gameplay scene is not loaded");
        return *controller;
    }
    // Runs frames until the controller is in a state, for at most some seconds; false if not.
    bool RunUntil(State state, double seconds = 10.0) {
        for (int i = 0; i < static_cast<int>(seconds / GameHarness::FRAME); ++i) {
            if (Controller().GetGameState() == state) return true;
            game.Frames(1);
        }
        return Controller().GetGameState() == state;
    }
    // Holds a key until the controller reaches a state; false when it does not within the time.
    bool HoldUntil(Engine::Key key, State state, double seconds = 10.0) {
        Engine::Input::State().Press(key);
        bool reached = RunUntil(state, seconds);
        Engine::Input::State().Release(key);
        game.Frames(1);
        return reached;
    }
    void Hold(Engine::Key key, double seconds) {
        Engine::Input::State().Press(key);
        game.Seconds(seconds);
        Engine::Input::State().Release(key);
        game.Frames(1);
    }

    Engine::TemporaryFolder assets;
    GameHarness game;
    int advertsShown = 0;
};
