// The real player at the corners of the level's ground: rising past a ledge, jumping beside a
// wall, running into a narrow gap, and jumping under a low ceiling. Each runs many approaches,
// a little apart, since a corner catches only some of them.
#include <cmath>
#include <string>

#include "engine/physics/rigidbody.h"
#include "level_fixture.h"
#include "support/key_called.h"

using Engine::Input;
using Engine::Key;
using Skipmoor::PlayerController;

namespace {

constexpr float CELL = 1.28f;

struct LedgeCornersTest : LevelSceneTest {
    // A player standing at a point, running to the right for some steps.
    PlayerController& RunningPlayer(Engine::Vec2 feet, int steps) {
        PlayerController& player = Player(feet);
        Step(5);
        Input::State().Press(KeyCalled("Right"));
        Step(steps);
        return player;
    }
    // Lets go of every key, wakes every body and lets a second pass.
    void LetGo() {
        Input::State() = {};
        Step(30);
        Engine::Physics::SetGravity({0.0f, -30.0f});
        Step(60);
    }
    void Remove(PlayerController& player) {
        Input::State() = {};
        world->Destroy(player.Owner());
        Step();
    }
    static Engine::Vec2 Feet(const PlayerController& player) {
        return player.Owner().Position().XY();
    }
};

// A five-block platform two cells up, jumped at on the run from 26 take-off points 0.05 apart:
// the foot rises past its left corner, touching it or the face under it.
TEST_F(LedgeCornersTest, ARunningJumpPastALedgesCornerIsNeverCutShort) {
    Terrain({
        "..........#####.....",
        "....................",
        "####################",
    });
    std::string stops;
    for (int i = 0; i < 26; ++i) {
        const float takeoff = 10 * CELL - 1.95f + 0.05f * static_cast<float>(i);
        PlayerController& player = RunningPlayer({takeoff - 0.7f, 0}, 6);
        Jump();
        ASSERT_NEAR(Feet(player).x, takeoff, 1e-3f);
        // Until the top of the jump the speed upwards falls by a step of gravity (0.5) at a time,
        // or rises where the round foot runs over the corner: never stopped dead, nor slowed
        // by a corner caught at the side.
        float before = Velocity(player).y;
        while (before > 1.0f) {
            Step();
            const float now = Velocity(player).y;
            if (now < before - 1.0f) {
                stops += " " + std::to_string(takeoff - 10 * CELL);
                break;
            }
            before = now;
        }
        Remove(player);
    }
    EXPECT_EQ(stops, "") << "take-offs (from the edge) whose rise was cut";
}

// Pressed against a wall three blocks high: a ground jump, then the air jump after 1 to 19
// steps, then a press on every other step while still rising with the feet below the top.
TEST_F(LedgeCornersTest, RisingPastTheTopOfAWallGivesNoJumpBack) {
    Terrain({
        "..........#.........",
        "..........#.........",
        "..........#.........",
        "####################",
    });
    const float top = 3 * CELL;
    std::string givenBack;
    for (int k = 1; k <= 19; ++k) {
        PlayerController& player = RunningPlayer({10 * CELL - 1.0f, 0}, 30);
        ASSERT_TRUE(player.Get_Grounded());
        Jump();
        Step(k);
        Jump();
        while (Feet(player).y < top) {
            const float before = Velocity(player).y;
            if (before <= 0.5f) break;
            Jump();
            // Two steps of gravity take 1 off; running over the corner lifts the round foot by
            // less than that, a jump sets the speed back to 13.5.
            if (Velocity(player).y > before + 1.5f) {
                givenBack += " " + std::to_string(k);
                break;
            }
        }
        Remove(player);
    }
    EXPECT_EQ(givenBack, "") << "air jumps after so many steps that were given back";
}

// A gap one cell wide with no bottom, run into from either side at 21 starting points: the
// player falls through it, never held at the far rim by the side of its body (square corners
// of the body once rested on the rim's corner there).
TEST_F(LedgeCornersTest, RunningIntoANarrowGapNeverHangsOnItsFarRim) {
    Terrain({"##########.##########"});
    std::string hangs;
    for (int i = 0; i < 42; ++i) {
        const bool right = i % 2 == 0;
        const int along = i / 2;
        const float start = 0.005f * static_cast<float>(along);
        PlayerController& player = Player({right ? 8 * CELL + start : 13 * CELL - start, 0});
        Step(5);
        Input::State().Press(right ? KeyCalled("Right") : KeyCalled("Left"));
        Step(40);
        LetGo();
        // Standing on a rim by the foot's edge leaves the feet at most 0.22 below its top.
        const float y = Feet(player).y;
        if (y < -0.25f && y > -CELL) hangs += " " + std::to_string(i);
        Remove(player);
    }
    EXPECT_EQ(hangs, "") << "approaches that hung in the gap";
}

// A one-block step with a platform one cell above it, too low to stand under: a run and a
// jump from 20 take-off points, then the keys let go. The player ends on the floor in front of
// the step or on the step, never squeezed in between with its head against the platform.
TEST_F(LedgeCornersTest, AJumpUnderALowCeilingEndsOnTheFloorNotWedgedOnTheStep) {
    Terrain({
        "......###......",
        "...............",
        ".......#.......",
        "###############",
    });
    std::string wedges;
    for (int i = 0; i < 20; ++i) {
        const float takeoff = 7 * CELL - 1.5f + 0.05f * static_cast<float>(i);
        PlayerController& player = RunningPlayer({takeoff - 0.8f, 0}, 6);
        Jump();
        Step(60);
        LetGo();
        const float y = Feet(player).y;
        const bool floor = std::abs(y) < 0.02f && Feet(player).x < 7 * CELL;
        const bool step = std::abs(y - CELL) < 0.02f;
        if (!floor && !step) wedges += " " + std::to_string(takeoff - 7 * CELL);
        Remove(player);
    }
    EXPECT_EQ(wedges, "") << "take-offs (from the step) that ended wedged";
}

}  // namespace
