// The real player running over ground built of the level's Grass and Land blocks, joined into one
// collider as the level scene joins them: a long floor of columns of every depth and a step down
// in it. No seam may catch the round foot.
#include <cmath>
#include <string>

#include "engine/physics/physics_service.h"
#include "level_fixture.h"
#include "support/key_called.h"

using Engine::Input;
using Engine::Key;
using Skipmoor::PlayerController;

namespace {

constexpr float CELL = 1.28f;
constexpr int COLUMNS = 60;
constexpr int STEP_COLUMN = 30;  // the first column of the lower floor

struct GroundBlocksTest : LevelSceneTest, ::testing::WithParamInterface<float> {
    GroundBlocksTest() { Skipmoor::GroundOfBlocks(ground); }

    float Direction() const { return GetParam(); }
    // The x of a column counted along the run.
    float X(int column) const { return (Direction() > 0 ? column : COLUMNS - 1 - column) * CELL; }
    // The top of the floor at a column: one cell lower from the step on.
    static float Top(int column) { return column < STEP_COLUMN ? CELL / 2 : -CELL / 2; }

    // Grass over Land, 1 to 4 blocks deep, as the generator stacks them.
    void Lay() {
        for (int column = 0; column < COLUMNS; ++column) {
            const float top = Top(column) - CELL / 2;
            Place(templates->Grass, column, top);
            for (int below = 1; below < 1 + column % 4; ++below)
                Place(templates->Land, column, top - below * CELL);
        }
    }
    void Place(const Engine::Prefab& block, int column, float y) {
        world->Instantiate(block, &ground, {X(column), y, 0.0f});
    }

    std::unique_ptr<Skipmoor::Level_generate> templates = Templates();
    Engine::SceneObject& ground = world->CreateObject("LevelGenerator");
};

TEST_P(GroundBlocksTest, ThePlayerRunsTheWholeFloorAndDownTheStepAtFullSpeed) {
    Lay();
    PlayerController& player = Player({X(2), Top(2)});
    Step(10);
    ASSERT_TRUE(player.Get_Grounded());
    ASSERT_LT(world->GetService<Engine::PhysicsService>()->BodyCount(), 5u)
        << "the blocks are one collider";
    Input::State().Press(Direction() > 0 ? KeyCalled("Right") : KeyCalled("Left"));
    const float start = player.Owner().Position().x;
    const float end = X(COLUMNS - 3);
    int steps = 0;
    while ((end - player.Owner().Position().x) * Direction() > 0 && steps < 2000) {
        Step();
        ++steps;
        const Engine::Vec2 velocity = Velocity(player);
        const float x = player.Owner().Position().x;
        // A seam that catches the foot slows the run at once.
        ASSERT_NEAR(velocity.x, 6.0f * Direction(), 0.06f) << "at x " << x << ", step " << steps;
        const float column = (x / CELL) * Direction() + (Direction() > 0 ? 0 : COLUMNS - 1);
        const bool nearStep = column > STEP_COLUMN - 2 && column < STEP_COLUMN + 4;
        if (nearStep) continue;  // it walks off the edge and lands there
        // ... and bumps it up.
        ASSERT_TRUE(player.Get_Grounded()) << "at x " << x;
        ASSERT_NEAR(velocity.y, 0.0f, 0.05f) << "at x " << x << ", step " << steps;
        ASSERT_NEAR(player.Owner().Position().y, Top(static_cast<int>(std::lround(column))), 0.02f)
            << "at x " << x;
    }
    // The whole way at 6 units a second, one step of 1/60 s each (the press and the drawn pose
    // each lag a step).
    EXPECT_NEAR(steps, std::abs(end - start) / 6.0f * 60.0f + 2.0f, 1.0f)
        << "the run ended at x " << player.Owner().Position().x;
}

INSTANTIATE_TEST_SUITE_P(Directions, GroundBlocksTest, ::testing::Values(1.0f, -1.0f),
                         [](const auto& info) {
                             return std::string(info.param > 0 ? "Right" : "Left");
                         });

}  // namespace
