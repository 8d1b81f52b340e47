// The assists of the options on the real player: a jump pressed just before landing, one pressed
// just after running off a ledge, auto-run, and a tapped jump as high as a held one. Each is off
// unless switched on, and then the character moves as it always did.
#include <algorithm>
#include <vector>

#include "engine/physics/rigidbody.h"
#include "entities/input_wrapper.h"
#include "entities/player_controller.h"
#include "level_fixture.h"
#include "support/key_called.h"

using Engine::Input;
using Skipmoor::PlayerController;

namespace {

using PlayerAssistsTest = LevelSceneTest;

// Whether a jump press this frame gives the character a jump's speed at once.
bool PressJumps(LevelSceneTest& test, PlayerController& player) {
    const float before = LevelSceneTest::Velocity(player).y;
    test.Jump();
    const float after = LevelSceneTest::Velocity(player).y;
    return after > 10.0f && after > before + 1.0f;
}

TEST_F(PlayerAssistsTest, ALatePressOffALedgeIsAGroundJumpOnlyWithTheAssistAndInTime) {
    struct Case {
        bool Coyote;
        int StepsLate;
        bool AirJumpAfter;  // a ground jump leaves the air jump
    } cases[] = {{false, 2, false}, {true, 1, true}, {true, 2, true}, {true, 6, false}};
    float x = 0.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "coyote " << c.Coyote << ", " << c.StepsLate << " late");
        Floor(x - 20, x);  // a ledge of its own for each case, far from the others
        PlayerController& player = Player({x - 2, 0});
        player.CoyoteTime = c.Coyote;
        Step(10);
        Input::State().Press(KeyCalled("Right"));
        int steps = 0;
        while (player.Get_Grounded() && steps++ < 120) Step();
        Step(c.StepsLate - 1);  // the Jump below presses one step later still
        EXPECT_TRUE(PressJumps(*this, player)) << "the first press jumps, from ground or air";
        Step(10);
        EXPECT_EQ(PressJumps(*this, player), c.AirJumpAfter);
        Input::State() = {};
        world->Destroy(player.Owner());
        Step();
        x += 100.0f;
    }
}

TEST_F(PlayerAssistsTest, AnEarlyPressBeforeLandingIsTakenOnLandingOnlyWithTheAssistAndInTime) {
    struct Case {
        bool Buffer;
        // Of the feet above the floor when pressed, falling at about 18 a second: 1.5 is about
        // five steps, 4 about twelve (0.2 s).
        float Height;
        bool Jumps;
    } cases[] = {{false, 1.5f, false}, {true, 1.5f, true}, {true, 4.0f, false}};
    float x = 0.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "buffer " << c.Buffer << ", " << c.Height << " up");
        Floor(x - 20, x + 20);
        PlayerController& player = Player({x, 0});
        player.JumpBuffer = c.Buffer;
        Step(10);
        Jump();
        Step(15);
        Jump();  // the air jump: no jump is left for the press below
        int steps = 0;
        const float floorY = 0.0f;
        auto feet = [&] { return player.Owner().Position().y - floorY; };
        while ((Velocity(player).y > 0.0f || feet() > c.Height) && steps++ < 300) Step();
        Jump();
        float highest = 0.0f;
        for (int i = 0; i < 20; ++i, Step()) highest = std::max(highest, Velocity(player).y);
        EXPECT_EQ(highest > 10.0f, c.Jumps);
        world->Destroy(player.Owner());
        Step();
        x += 100.0f;
    }
}

TEST_F(PlayerAssistsTest, AutoRunRunsOnInTheLastDirectionUntilTheOtherIsPressed) {
    Floor(-50, 50);
    PlayerController& player = Player({0, 0});
    InputWrapper::Instance().AutoRun = true;
    Step(10);
    Input::State().Press(KeyCalled("Right"));
    Step(2);
    Input::State().Release(KeyCalled("Right"));
    Step(20);
    EXPECT_NEAR(Velocity(player).x, 6.0f, 1e-4f) << "runs on after the key is let go";
    Input::State().Press(KeyCalled("Left"));
    Step(2);
    Input::State().Release(KeyCalled("Left"));
    Step(20);
    EXPECT_NEAR(Velocity(player).x, -6.0f, 1e-4f) << "the other way, on and on";
    InputWrapper::Instance().Reset();  // a new attempt
    Step(2);
    EXPECT_EQ(Velocity(player).x, 0.0f);
}

// How high a jump pressed now and held for some frames (1: a tap) takes the character.
float Rise(LevelSceneTest& test, PlayerController& player, int heldFrames) {
    const float start = player.Owner().Position().y;
    float top = start;
    Input::State().Press(KeyCalled("Space"));
    for (int frame = 0; frame < 120; ++frame) {
        if (frame == heldFrames) Input::State().Release(KeyCalled("Space"));
        test.Step();
        top = std::max(top, player.Owner().Position().y);
        if (frame > 1 && LevelSceneTest::Velocity(player).y <= 0.0f) break;
    }
    Input::State().Release(KeyCalled("Space"));
    return top - start;
}

// Players who cannot hold a button get every jump: the height is the jump's from its first step,
// so a tap rises as high as a press held through the whole rise, on the ground and in the air.
TEST_F(PlayerAssistsTest, ATappedJumpRisesAsHighAsAHeldOneFromTheGroundAndInTheAir) {
    float x = 0.0f;
    std::vector<float> rises;
    for (const int heldFrames : {1, 3, 60}) {
        Floor(x - 20, x + 20);
        PlayerController& player = Player({x, 0});
        Step(10);
        rises.push_back(Rise(*this, player, heldFrames));
        rises.push_back(Rise(*this, player, heldFrames));  // the air jump, from the top
        world->Destroy(player.Owner());
        Step();
        x += 100.0f;
    }
    ASSERT_GT(rises[0], 2.0f) << "a jump rises";
    for (size_t i = 0; i < rises.size(); ++i)
        EXPECT_NEAR(rises[i], rises[0], 0.2f) << (i % 2 ? "air" : "ground") << " jump " << i / 2;
}

}  // namespace
