#include <gtest/gtest.h>

#include "engine/graphics/app_loop.h"
#include "engine/input.h"
#include "engine/scene_object.h"
#include "engine/time.h"

namespace Engine::Testing {
namespace {

// A falling body integrated in physics steps, and a count of the frames it saw.
class Faller : public Component {
    SKIPMOOR_COMPONENT(Faller)
public:
    void FixedUpdate() override {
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
    EXPECT_EQ(HeadlessLoop::Run(world, 100), 5);
    EXPECT_EQ(world.FrameCount(), 5);
}

TEST(FrameBeatTest, APeriodIsOneFrameOfTheDisplayOr60AFrameWhenItIsNotKnown) {
    using std::chrono::microseconds;
    auto micros = [](int rate) {
        return std::chrono::duration_cast<microseconds>(FrameBeat::PeriodOf(rate)).count();
    };
    EXPECT_EQ(micros(60), 16666);
    EXPECT_EQ(micros(144), 6944);
    EXPECT_EQ(micros(0), 16666);
    EXPECT_EQ(micros(-1), 16666);
    EXPECT_EQ(micros(1000), 4166);  // never faster than 240 a second
}

TEST(FrameBeatTest, FramesAreDueOnASteadyBeatThatALateFrameMovesWithoutABurst) {
    using Ms = std::chrono::milliseconds;
    const FrameBeat::Clock::time_point start{};
    const Ms period(16);
    struct Case {
        const char* Name;
        Ms Ready;  // when the frame is ready to start, from the start of the beat
        Ms Next;   // when the next one is due
    };
    // The frame at hand is due at the start of the beat.
    const Case cases[] = {
        {"early: waits, the beat holds", Ms(-5), Ms(16)},
        {"on time", Ms(0), Ms(16)},
        {"late by under a period: the next one catches up", Ms(10), Ms(16)},
        {"late by exactly a period", Ms(16), Ms(16)},
        {"late by over a period: the beat moves", Ms(40), Ms(56)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FrameBeat::NextDue(start, start + c.Ready, period), start + c.Next) << c.Name;

    // Sixty frames a second of slack work keep a whole number of periods, with no drift.
    FrameBeat::Clock::time_point due = start;
    for (int frame = 0; frame < 60; ++frame) due = FrameBeat::NextDue(due, due + Ms(3), period);
    EXPECT_EQ(due, start + 60 * period);
}

}  // namespace
TEST(IdleDozeTest, AQuietPageRunsAFrameOnlyForAnEventOrAfterThePeriodUntilOneIsShown) {
    using Clock = IdleDoze::Clock;
    const Clock::time_point start{};
    const auto soon = start + IdleDoze::DOZE_PERIOD / 2;
    const auto late = start + IdleDoze::DOZE_PERIOD;
    IdleDoze doze;
    // Frames that show nothing new: the first QUIET_FRAMES of them run.
    for (int frame = 0; frame < IdleDoze::QUIET_FRAMES; ++frame)
        EXPECT_FALSE(doze.Skips(false, false, start, soon)) << frame;
    struct Turn {
        bool lastShown, eventsWaiting;
        Clock::time_point now;
        bool skips;
    };
    const Turn turns[] = {
        {false, false, soon, true},   // dozing
        {false, false, soon, true},   // a skipped turn is no step out of the doze
        {false, true, soon, false},   // an event waits
        {false, false, soon, true},   // that frame showed nothing: dozing again
        {false, false, late, false},  // the period has passed
        {true, false, soon, false},   // a frame was shown: awake
        {false, false, soon, false},  // and counting quiet frames from nought
    };
    for (const Turn& turn : turns)
        EXPECT_EQ(doze.Skips(turn.lastShown, turn.eventsWaiting, start, turn.now), turn.skips);
}

}  // namespace Engine::Testing
