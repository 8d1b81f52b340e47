#pragma once
// Tiny levels in the editor's vocabulary, set as the custom level that attempts build, over the
// headless game (for the build's assets).
#include <gtest/gtest.h>

#include "editor/level_document.h"
#include "editor/level_file_texts.h"
#include "flow/custom_level.h"
#include "level_attempt/level_attempt.h"
#include "scenes/game_services.h"
#include "scenes/infinity_level.h"
#include "support/game_harness.h"

namespace TinyLevels {

using K = Level::Enums::LevelItemType;
using Skipmoor::Editor::LevelDocument;

inline const Skipmoor::Attempts::AttemptSetup SETUP{1, Skipmoor::INFINITY_LEVEL_SCENE,
                                                    &Skipmoor::AddSimulationServices, false};

inline Skipmoor::CustomLevelFiles Files(const LevelDocument& level) {
    return {"tiny", Skipmoor::Editor::ContentText(level), Skipmoor::Editor::SettingsText(level),
            ""};
}

// Ground along the last of 10 rows, the start at column 1, a coin beside it, the flag at
// column 9.
inline LevelDocument Fair() {
    LevelDocument level(10, 11);
    level.Fill({9, 0}, {9, 10}, K::Land);
    level.Set({8, 1}, K::Start);
    level.Set({8, 2}, K::Coin);
    level.Set({8, 9}, K::Finish);
    return level;
}

// The same with a column of land from the top down to the ground in front of the flag.
inline LevelDocument Walled() {
    LevelDocument level = Fair();
    level.Fill({0, 6}, {8, 6}, K::Land);
    return level;
}

class Test : public ::testing::Test {
protected:
    void Use(const LevelDocument& level) { Skipmoor::CustomLevel::Set(Files(level)); }
    void TearDown() override { Skipmoor::CustomLevel::Clear(); }

    GameHarness game;
};

}  // namespace TinyLevels
