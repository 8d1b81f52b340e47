/*
 * Runs worlds through HeadlessLoop and checks that the outcome depends on the seconds simulated,
 * not on the frame rate, and that a quit request ends a run early. Faller moves only in physics
 * steps and counts frames separately, so the two rates can be told apart within one run.
 */
#include <gtest/gtest.h>

#include "platform/graphics/app_loop.h"
#include "platform/input.h"
#include "platform/scene_object.h"
#include "platform/time.h"

namespace Engine::Testing {
namespace {

// A falling body integrated in physics steps, and a count of the frames it saw.
class Faller : public Component {
    SKIPMOOR_COMPONENT(Faller)
public:
    void FixedUpdate() override {
        // Speed changes before position, so the path depends on the step length: a step that
        // varied with the frame rate would end at a different position.
        _velocity -= 30.0f * Time::DeltaTime();
        Owner().SetPosition(Owner().Position() +
                            Vec3{2.0f * Time::DeltaTime(), _velocity * Time::DeltaTime(), 0.0f});
        ++Steps;
    }
    void Update() override { ++Frames; }
    int Steps = 0;
    int Frames = 0;

private:
    float _velocity = 14.0f;
};

struct Outcome {
    Vec3 Position;
    int Steps;
    int Frames;
    int64_t Run;
};

Outcome Simulate(double seconds, double framesPerSecond) {
    World world;
    Faller& faller = world.CreateObject("Faller").AddComponent<Faller>();
    int64_t run = HeadlessLoop::RunSeconds(world, seconds, framesPerSecond);
    return {faller.Owner().Position(), faller.Steps, faller.Frames, run};
}

TEST(HeadlessLoopTest, TheSameSecondsGiveTheSameStateAt60And144FramesASecond) {
    Outcome slow = Simulate(2.0, 60.0);
    Outcome fast = Simulate(2.0, 144.0);
    EXPECT_EQ(slow.Run, 120);
    EXPECT_EQ(fast.Run, 288);
    EXPECT_EQ(fast.Frames, 288);
    EXPECT_EQ(slow.Steps, fast.Steps);
    // Two seconds hold about 120 steps at either rate: at 144 frames a second many frames run no
    // step, while at 30 a frame runs about two.
    EXPECT_NEAR(slow.Steps, 120, 1);
    EXPECT_EQ(slow.Position, fast.Position);
    // A display at 30 frames a second plays the same game too.
    EXPECT_EQ(Simulate(2.0, 30.0).Position, slow.Position);
}

TEST(HeadlessLoopTest, StopsWhenQuitIsRequested) {
    World world;
    class Quitter : public Component {
        SKIPMOOR_COMPONENT(Quitter)
    public:
        void Update() override {
            if (Time::FrameCount() == 5) Input::State().QuitRequested = true;
        }
    };
    world.CreateObject("Quitter").AddComponent<Quitter>();
    // The fifth frame is finished and counted before the loop stops, so the result is 5, not 4 or
    // 100.
    EXPECT_EQ(HeadlessLoop::Run(world, 100), 5);
    EXPECT_EQ(world.FrameCount(), 5);
}

}  // namespace
}  // namespace Engine::Testing
