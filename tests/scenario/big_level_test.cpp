// A level of 262,144 cells, read from its file and played: a frame looks at what the camera sees,
// not at the level, in drawing and in physics.
#include <fstream>
#include <string>

#include "engine/graphics/render_service.h"
#include "engine/physics/physics_service.h"
#include "entities/player_controller.h"
#include "scenario/gameplay_fixture.h"
#include "support/key_called.h"

namespace {

constexpr int BIG_LEVEL = 9;
constexpr int SIDE = 512;  // cells a side

// The upper half air with the start on the ground's first row, the lower half solid ground.
void WriteSquareLevel(const std::filesystem::path& levels) {
    std::ofstream content(levels / ("LevelContent" + std::to_string(BIG_LEVEL) + ".txt"));
    for (int row = 0; row < SIDE; ++row) {
        const bool ground = row >= SIDE / 2;
        for (int column = 0; column < SIDE; ++column) {
            if (column > 0) content << ';';
            content << (ground ? "10" : row == SIDE / 2 - 1 && column == 2 ? "66" : "0");
        }
        content << '\n';
    }
    std::ofstream(levels / ("LevelSettings" + std::to_string(BIG_LEVEL) + ".txt"))
        << R"({"LevelStyle": 1, "TableCaptions": [], "LevelGoals": []})";
}

using BigLevelTest = GameplayFixture;

TEST_F(BigLevelTest, AFrameOfAQuarterMillionCellsLooksOnlyAtWhatTheCameraSees) {
    WriteSquareLevel(assets.Path() / "Levels");
    Visit(BIG_LEVEL);
    ASSERT_TRUE(RunUntil(State::Playing));
    const auto& drawn = game.World().GetService<Engine::RenderService>()->LastStats();
    const auto& physics = *game.World().GetService<Engine::PhysicsService>();
    Engine::SceneObject* player = game.World().Find("Player");
    ASSERT_NE(player, nullptr);
    const float start = player->Position().x;
    Engine::Input::State().Press(KeyCalled("Right"));
    size_t mostVisited = 0, mostPushed = 0;
    for (int frame = 0; frame < 180; ++frame) {
        game.Frames(1);
        mostVisited = std::max(mostVisited, drawn.Visited);
        mostPushed = std::max(mostPushed, physics.StepPushedColliders());
    }
    Engine::Input::State().Release(KeyCalled("Right"));
    // The screen shows about 12 by 7 cells of the level; the index looks at the chunks around
    // it, a few times that, and never at the level's 267,000 cells.
    EXPECT_GT(drawn.Drawn, 20u);
    EXPECT_LT(mostVisited, 2000u);
    EXPECT_LT(mostPushed, 20u) << "the player's colliders at most, never the ground";
    EXPECT_GT(player->Position().x, start + 5.0f) << "the player ran along the ground";
    EXPECT_EQ(Controller().GetGameState(), State::Playing);
}

}  // namespace
