// The player on the real physics: running, jumping, ledges, moving platforms, the ground probe's
// layer rule and the death announcement.
#include "entities/player_controller.h"
#include "engine/animation/animator.h"
#include "engine/physics/rigidbody.h"
#include "engine/util/log.h"
#include "entities/hazard_spikes_controller.h"
#include "level_fixture.h"
#include "support/key_called.h"

using Engine::Input;
using Engine::Key;
using Skipmoor::PlayerController;

namespace {

// The vertical speed right after a jump step: the jump speed less one step of gravity.
constexpr float AFTER_JUMP = 14.0f - 30.0f * Engine::Time::FIXED_STEP;

using PlayerTest = LevelSceneTest;

TEST_F(PlayerTest, RunsRightWhenRightAndLeftAreHeldAndStopsAtOnce) {
    Floor(-20, 20);
    PlayerController& player = Player({0, 0});
    Step(10);
    ASSERT_TRUE(player.Get_Grounded());
    Input::State().Press(KeyCalled("Right"));
    Input::State().Press(KeyCalled("Left"));
    Step(10);
    EXPECT_NEAR(Velocity(player).x, 6.0f, 1e-4f);
    EXPECT_GT(player.Owner().Position().x, 0.8f);
    Input::State() = {};
    Step();
    EXPECT_EQ(Velocity(player).x, 0.0f);
}

TEST_F(PlayerTest, GroundJumpThenOneAirJumpThenAThirdPressIsDropped) {
    Floor(-20, 20);
    PlayerController& player = Player({0, 0});
    Step(10);
    Jump();
    EXPECT_NEAR(Velocity(player).y, AFTER_JUMP, 1e-3f);
    Step(20);
    ASSERT_FALSE(player.Get_Grounded());
    Jump();
    EXPECT_NEAR(Velocity(player).y, AFTER_JUMP, 1e-3f) << "the air jump replaces the speed";
    Step(5);
    const float before = Velocity(player).y;
    Jump();
    EXPECT_LT(Velocity(player).y, before) << "no second air jump";
    // Landing re-arms the air jump, and a press kept from the air is not replayed there.
    Step(240);
    ASSERT_TRUE(player.Get_Grounded());
    EXPECT_NEAR(Velocity(player).y, -0.01f, 0.6f);
}

TEST_F(PlayerTest, APressWhileTimeStandsStillIsNoJumpOnResume) {
    Floor(-20, 20);
    PlayerController& player = Player({0, 0});
    Step(10);
    Engine::Time::SetTimeScale(0);
    Jump();  // pressing a menu button with the gamepad's A
    Engine::Time::SetTimeScale(1);
    Step(3);
    EXPECT_TRUE(player.Get_Grounded());
    EXPECT_LT(Velocity(player).y, 1.0f);
}

TEST_F(PlayerTest, StandingStillOnALedgeStaysPutWithTheFootPastTheEdge) {
    for (float past : {0.0f, 0.05f, 0.1f, 0.2f, 0.3f}) {
        const float edge = 100.0f * past;  // a ledge of its own for each case
        Floor(edge - 20, edge);
        PlayerController& player = Player({edge + past, 0});
        float settled = 0.0f;
        for (int i = 0; i < 120; ++i) {
            Step();
            ASSERT_EQ(Velocity(player).x, 0.0f) << past << " past the edge, step " << i;
            if (i == 60) settled = player.Owner().Position().y;
        }
        EXPECT_EQ(player.Owner().Position().x, edge + past) << past << " past the edge";
        // The round foot rests on the corner, a little lower the farther out it stands.
        EXPECT_NEAR(player.Owner().Position().y, settled, 1e-3f) << past << " past the edge";
        EXPECT_GT(settled, -0.2f) << past << " past the edge";
        world->Destroy(player.Owner());
        Step();
    }
}

TEST_F(PlayerTest, StandsOnALedgeForAsLongAsTheFootRestsOnIt) {
    struct Case {
        const char* where;
        float past;  // how far the feet stand beyond the edge; the foot's radius is 0.36
        bool stands;
    };
    const Case cases[] = {
        {"fully on", -0.5f, true},
        {"half over the edge", 0.0f, true},
        {"mostly over the edge", 0.2f, true},
        {"a sliver on the edge", 0.3f, true},
        // Resting on the corner with the side of the foot, it slides off rather than hang there.
        {"the foot's side on the corner", 0.34f, false},
        {"just off the edge", 0.38f, false},
    };
    int ledge = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        const float edge = 100.0f * ++ledge;
        Floor(edge - 20, edge);
        PlayerController& player = Player({edge + c.past, 0});
        Step(60);
        EXPECT_EQ(player.Get_Grounded(), c.stands);
        EXPECT_EQ(player.Owner().Position().y > -0.2f, c.stands);
        if (c.stands) {
            // A jump from the ground, which leaves the air jump.
            Jump();
            EXPECT_NEAR(Velocity(player).y, AFTER_JUMP, 1e-3f);
            Step(10);
            Jump();
            EXPECT_NEAR(Velocity(player).y, AFTER_JUMP, 1e-3f);
        }
        world->Destroy(player.Owner());
        Step();
    }
}

TEST_F(PlayerTest, AWallOfBlocksIsNoGroundToTheFootSlidingDownIt) {
    // A wall of separate blocks, with a seam between every two, on the character's right.
    for (int row = 0; row < 10; ++row) Block("Wall", {1.64f, 0.64f + 1.28f * row}, {1.28f, 1.28f});
    PlayerController& player = Player({0.6f, 12});
    Input::State().Press(KeyCalled("Right"));
    for (int i = 0; i < 30; ++i) {
        Step();
        ASSERT_FALSE(player.Get_Grounded()) << "step " << i;
    }
    ASSERT_GT(player.Owner().Position().x, 0.6f) << "pressed against the wall";
    // One air jump, and running into the wall does not give it back.
    Jump();
    EXPECT_NEAR(Velocity(player).y, AFTER_JUMP, 1e-3f);
    for (int i = 0; i < 40; ++i) {
        Step();
        ASSERT_FALSE(player.Get_Grounded()) << "step " << i;
    }
    const float falling = Velocity(player).y;
    Jump();
    EXPECT_LT(Velocity(player).y, falling);
}

TEST_F(PlayerTest, WalkingOffALedgeLeavesOneAirJump) {
    Floor(-20, 1);
    PlayerController& player = Player({0, 0});
    Step(5);
    Input::State().Press(KeyCalled("Right"));
    for (int i = 0; i < 120 && player.Get_Grounded(); ++i) Step();
    Step(3);
    ASSERT_FALSE(player.Get_Grounded());
    ASSERT_LT(Velocity(player).y, 0.0f);
    Jump();
    EXPECT_NEAR(Velocity(player).y, AFTER_JUMP, 1e-3f);
    Step(3);
    const float before = Velocity(player).y;
    Jump();
    EXPECT_LT(Velocity(player).y, before);
}

TEST_F(PlayerTest, RidesAMovingSolidPlatformAndAnimatesRelativeToIt) {
    Engine::SceneObject& platform = Block("Platform", {0, -0.5f}, {8, 1});
    auto& body = platform.AddComponent<Engine::Rigidbody>();
    body.SetType(Engine::BodyType::Kinematic);
    body.SetVelocity({1.0f, 0.5f});
    PlayerController& player = Player({0, 0});
    Step(10);
    ASSERT_TRUE(player.Get_Grounded());
    const float start = player.Owner().Position().x;
    Step(60);
    EXPECT_NEAR(player.Owner().Position().x - start, 1.0f, 0.05f) << "carried along";
    Input::State().Press(KeyCalled("Right"));
    Step();
    EXPECT_NEAR(Velocity(player).x, 7.0f, 1e-3f);
    auto* animator = player.Owner().GetComponent<Engine::Animator>();
    EXPECT_FLOAT_EQ(animator->GetFloat("HorizontalSpeed"), 6.0f);
    EXPECT_NEAR(animator->GetFloat("VerticalSpeed"), -0.01f, 1e-4f);
    EXPECT_TRUE(animator->GetBool("Ground"));
}

TEST_F(PlayerTest, AProbeOnALayerOtherThanSolidIsNotGround) {
    Floor(-20, 20, 0);
    PlayerController& player = Player({0, 0});
    player.WhatIsGround |= 1u;  // the default layer too
    Step(10);
    EXPECT_FALSE(player.Get_Grounded());
    // Standing there, a press spends the air jump and the next one finds none.
    Jump();
    EXPECT_NEAR(Velocity(player).y, AFTER_JUMP, 1e-3f);
    Step(30);
    Jump();
    EXPECT_LT(Velocity(player).y, AFTER_JUMP - 1.0f);
}

TEST_F(PlayerTest, TwoDeadlyContactsInOneStepAnnounceOneDeath) {
    for (float x : {-0.64f, 0.64f}) {
        Engine::SceneObject& spikes =
            Block("Spikes", {x, -0.64f}, {1.28f, 1.28f}, Skipmoor::Layers::HAZARD);
        spikes.AddComponent<Skipmoor::HazardSpikesController>();
    }
    EventCounter<> deaths(PlayerController::PlayerDeathEvent);
    Engine::LogCapture log;
    Player({0, 0.5f});
    Step(30);
    EXPECT_EQ(log.Count("StartPlayerDeath called..."), 2);
    EXPECT_EQ(deaths.Count(), 1);
}

TEST_F(PlayerTest, TurnsOnceWhenTheDirectionChanges) {
    Floor(-20, 20);
    PlayerController& player = Player({0, 0});
    Input::State().Press(KeyCalled("Left"));
    Step(5);
    EXPECT_EQ(player.Owner().LocalScale().x, -1.0f);
    Input::State().Release(KeyCalled("Left"));
    Input::State().Press(KeyCalled("A"));
    Step(5);
    EXPECT_EQ(player.Owner().LocalScale().x, -1.0f);
}

}  // namespace
