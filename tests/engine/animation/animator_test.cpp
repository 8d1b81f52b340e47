/*
 * Checks that an Animator walks the states of a shared AnimatorController and shows the current
 * frame through the SpriteRenderer on the same object. Tests set parameters, step the world by
 * fixed frames, and then compare the state's name and the sprite on show. The controller holds
 * states, transitions and clips, while parameter values and the playing position belong to each
 * Animator, which is what the clone test relies on. The final test covers building a controller
 * with wrong names.
 */
#include "engine/animation/animator.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "engine/graphics/graphics_fixture.h"
#include "engine/time.h"
#include "engine/util/log.h"

using namespace Engine;

namespace {

// A clip of distinct one-colour frames.
AnimationClip Frames(int count, float framesPerSecond, bool loop) {
    // Each frame is a sprite object of its own, so the tests can tell frames apart by pointer.
    AnimationClip clip{{}, framesPerSecond, loop};
    for (int i = 0; i < count; ++i)
        clip.Frames.push_back(
            Sprite::Whole(Testing::SolidImage(4, 4, static_cast<uint8_t>(i * 40))));
    return clip;
}

// The player's machine over "HorizontalSpeed", "VerticalSpeed" and "Ground".
std::shared_ptr<AnimatorController> PlayerController() {
    auto controller = std::make_shared<AnimatorController>("Player");
    controller->AddFloat("HorizontalSpeed");
    controller->AddFloat("VerticalSpeed");
    // Ground starts true, so neither of the any-state transitions can fire until a test clears it.
    controller->AddBool("Ground", true);
    // The first state added is the one an animator starts in.
    controller->AddState("Idle", Frames(2, 4, true));
    controller->AddState("Run", Frames(4, 10, true));
    controller->AddState("Jump", Frames(3, 10, false));
    controller->AddState("Fall", Frames(1, 10, false));
    using C = AnimatorCondition;
    controller->AddTransition("Idle", "Run", {C::Greater("HorizontalSpeed", 0.1f)});
    controller->AddTransition("Run", "Idle", {C::Less("HorizontalSpeed", 0.1f)});
    // All conditions of a transition must hold: with Ground true, a falling speed alone does not
    // lead to Fall.
    controller->AddTransition(AnimatorController::ANY_STATE_NAME, "Jump",
                              {C::Equals("Ground", false), C::Greater("VerticalSpeed", 0.0f)});
    controller->AddTransition(AnimatorController::ANY_STATE_NAME, "Fall",
                              {C::Equals("Ground", false), C::Less("VerticalSpeed", 0.0f)});
    controller->AddTransition("Jump", "Idle", {C::Equals("Ground", true)});
    controller->AddTransition("Fall", "Idle", {C::Equals("Ground", true)});
    return controller;
}

struct AnimatorTest : ::testing::Test {
    AnimatorTest() {
        // The controller declared below is already built here, because members are initialised
        // before the constructor's body runs.
        SceneObject& player = world.CreateObject("Player");
        renderer = &player.AddComponent<SpriteRenderer>();
        animator = &player.AddComponent<Animator>(controller);
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.Frame(0.05);
    }
    const Sprite* Shown() const { return renderer->GetSprite().get(); }
    // Dereferences the state's index unchecked, so pass a state the controller has and a frame
    // within its clip.
    const Sprite* FrameOf(const char* state, size_t frame) const {
        return controller->States()[*controller->StateIndex(state)].Clip.Frames[frame].get();
    }

    World world;
    std::shared_ptr<AnimatorController> controller = PlayerController();
    // Both pointers refer to components that live in the world, so they are good only as long as
    // it is.
    SpriteRenderer* renderer;
    Animator* animator;
};

}  // namespace

TEST_F(AnimatorTest, FollowsTransitionsOnFloatAndBoolParameters) {
    Step();
    EXPECT_EQ(animator->CurrentState(), "Idle");
    EXPECT_EQ(Shown(), FrameOf("Idle", 0));

    animator->SetFloat("HorizontalSpeed", 6.0f);
    Step();
    EXPECT_EQ(animator->CurrentState(), "Run");
    EXPECT_EQ(Shown(), FrameOf("Run", 0));  // a new state starts at its first frame
    EXPECT_FLOAT_EQ(animator->GetFloat("HorizontalSpeed"), 6.0f);

    animator->SetBool("Ground", false);
    animator->SetFloat("VerticalSpeed", 14.0f);
    Step();
    EXPECT_EQ(animator->CurrentState(), "Jump");  // from any state
    animator->SetFloat("VerticalSpeed", -3.0f);
    Step();
    EXPECT_EQ(animator->CurrentState(), "Fall");
    // The conditions for Fall stay true during these steps, so the any-state transition is open
    // each time while the state is already Fall.
    Step(3);
    EXPECT_EQ(animator->CurrentState(), "Fall");  // no transition to itself restarts it
    EXPECT_EQ(Shown(), FrameOf("Fall", 0));

    animator->SetBool("Ground", true);
    // With the speed left at 6, Idle would have its transition to Run open again.
    animator->SetFloat("HorizontalSpeed", 0.0f);
    Step();
    EXPECT_EQ(animator->CurrentState(), "Idle");
    EXPECT_FALSE(animator->GetBool("Ground") == false);
}

TEST_F(AnimatorTest, ClipsAdvanceByScaledTimeLoopingOrHoldingTheLastFrame) {
    animator->SetFloat("HorizontalSpeed", 6.0f);
    Step();  // into Run, at 10 frames a second; a step is 0.05 s
    // The step that entered Run left the clip at its start, so these two add 0.1 s, which is one
    // frame at 10 a second.
    Step(2);
    EXPECT_EQ(animator->CurrentFrame(), 1u);
    Step(6);  // 0.4 s: frame 4 wraps to 0
    EXPECT_EQ(animator->CurrentFrame(), 0u);
    EXPECT_EQ(Shown(), FrameOf("Run", 0));

    // A scale of 0 stops the clip although the world still steps. The scale is global, so it has
    // to return to 1 for the rest of this test and for later ones.
    Time::SetTimeScale(0.0f);
    Step(5);
    EXPECT_EQ(animator->CurrentFrame(), 0u);
    Time::SetTimeScale(1.0f);

    animator->SetBool("Ground", false);
    animator->SetFloat("VerticalSpeed", 1.0f);
    Step();
    // Twenty steps are 1 s, well past the 0.3 s that Jump's three frames last, so the index must
    // rest at 2.
    Step(20);  // Jump does not loop
    EXPECT_EQ(animator->CurrentFrame(), 2u);
    EXPECT_EQ(Shown(), FrameOf("Jump", 2));
}

TEST_F(AnimatorTest, UnknownParameterNamesAreIgnoredAndLoggedOnce) {
    LogCapture log;
    animator->SetFloat("Speed", 3.0f);
    animator->SetFloat("Speed", 4.0f);
    animator->SetBool("HorizontalSpeed", true);  // a float, not a bool
    EXPECT_EQ(animator->GetFloat("Speed"), 0.0f);
    // Had SetBool written to the float of that name, the speed could have passed 0.1 and led to
    // Run. Idle shows it was left alone.
    Step();
    EXPECT_EQ(animator->CurrentState(), "Idle");
    EXPECT_EQ(log.Count("no float parameter \"Speed\""), 1);
    EXPECT_EQ(log.Count("no bool parameter \"HorizontalSpeed\""), 1);

    // An animator without a controller must accept calls and report an empty state name.
    Animator empty;
    empty.SetFloat("HorizontalSpeed", 1.0f);
    EXPECT_EQ(empty.CurrentState(), "");
}

TEST_F(AnimatorTest, ClonesShareTheControllerAndKeepTheirOwnParameters) {
    animator->SetFloat("HorizontalSpeed", 6.0f);
    SceneObject& copy = world.Instantiate(animator->Owner());
    Animator& cloned = *copy.GetComponent<Animator>();
    EXPECT_EQ(cloned.Controller(), animator->Controller());
    // Changes the clone alone. If parameters were shared, the original would see 0 as well and
    // stay in Idle.
    cloned.SetFloat("HorizontalSpeed", 0.0f);
    Step();
    EXPECT_EQ(animator->CurrentState(), "Run");
    EXPECT_EQ(cloned.CurrentState(), "Idle");
    // The clone drives the renderer on its own object, not the one it was copied from.
    EXPECT_EQ(copy.GetComponent<SpriteRenderer>()->GetSprite().get(), FrameOf("Idle", 0));
}

TEST(AnimatorControllerTest, NamesThatDoNotExistAreAuthoringErrors) {
    AnimatorController controller("Enemy");
    controller.AddFloat("Speed");
    controller.AddBool("Alive");
    controller.AddState("Walk", {});
    // The cases in turn: an unknown target state, an unknown source state, a float condition on a
    // bool, an unknown parameter, a parameter added twice and a state added twice.
    EXPECT_THROW(controller.AddTransition("Walk", "Die", {}), std::invalid_argument);
    EXPECT_THROW(controller.AddTransition("Fly", "Walk", {}), std::invalid_argument);
    EXPECT_THROW(controller.AddTransition("Walk", "Walk", {AnimatorCondition::Greater("Alive", 0)}),
                 std::invalid_argument);
    EXPECT_THROW(controller.AddTransition("Walk", "Walk", {AnimatorCondition::Equals("Hit", true)}),
                 std::invalid_argument);
    EXPECT_THROW(controller.AddFloat("Speed"), std::invalid_argument);
    EXPECT_THROW(controller.AddState("Walk", {}), std::invalid_argument);
    // A refused transition must leave nothing behind, so the names have to be checked before it is
    // stored.
    EXPECT_EQ(controller.Transitions().size(), 0u);
}
