/*
 * Runs coroutine sequences on a component through world frames of 0.1 s and checks when each part
 * runs. The coroutines append to one shared list of steps, so their order against the frames can
 * be read back. StartSequence runs a sequence up to its first wait before returning. After that,
 * Step advances the world, and the tests compare the list or the handle's state. They cover waits,
 * nested sequences, stopping and errors.
 */
#include "engine/sequence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/time.h"
#include "engine/util/log.h"
#include "engine/world.h"

using namespace Engine;

namespace {

// Global, so it outlives a single test; the fixture's constructor empties it before each one.
std::vector<std::string> g_steps;

class Host : public Component {
    SKIPMOOR_COMPONENT(Host)
public:
    Sequence Waits(float seconds) {
        g_steps.push_back("begin");
        co_await WaitForSeconds{seconds};
        g_steps.push_back("waited");
    }
    Sequence Frames() {
        g_steps.push_back("frame0");
        co_await NextFrame{};
        g_steps.push_back("frame1");
        co_await NextFrame{};
        g_steps.push_back("frame2");
    }
    Sequence Child() {
        co_await NextFrame{};
        g_steps.push_back("child done");
    }
    Sequence Parent() {
        g_steps.push_back("parent begin");
        co_await Child();
        g_steps.push_back("parent resumed");
    }
    Sequence Throws() {
        co_await NextFrame{};
        throw std::runtime_error("broken sequence");
    }
};

struct SequenceTest : ::testing::Test {
    SequenceTest() {
        g_steps.clear();
        host = &world.CreateObject("Host").AddComponent<Host>();
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.Frame(0.1);
    }
    World world;
    Host* host;
};

TEST_F(SequenceTest, RunsAtOnceToItsFirstWaitThenOncePerFrame) {
    SequenceHandle handle = host->StartSequence(host->Frames());
    EXPECT_EQ(g_steps, (std::vector<std::string>{"frame0"}));
    Step();
    EXPECT_EQ(g_steps.back(), "frame1");
    EXPECT_TRUE(handle.IsRunning());
    Step();
    EXPECT_EQ(g_steps.back(), "frame2");
    EXPECT_EQ(handle.State(), SequenceState::Done);
}

TEST_F(SequenceTest, ScaledWaitNeverResumesEarlyAndFreezesAtScaleZero) {
    // 0.35 s falls between two frames: after three frames 0.3 s have passed, and the fourth brings
    // 0.4 s. Rounding in the summed 0.1 s steps therefore cannot change the frame it resumes in.
    host->StartSequence(host->Waits(0.35f));
    Step(3);  // 0.3 s
    EXPECT_EQ(g_steps.back(), "begin");
    // The scale is set through a static call, not on the fixture's world, so it must go back to 1.
    // At scale 1 these twenty frames would add 2 s and end the wait.
    Time::SetTimeScale(0);
    Step(20);
    EXPECT_EQ(g_steps.back(), "begin");
    Time::SetTimeScale(1);
    Step();
    EXPECT_EQ(g_steps.back(), "waited");
}

TEST_F(SequenceTest, ParentResumesInTheFrameItsChildEnds) {
    SequenceHandle parent = host->StartSequence(host->Parent());
    EXPECT_EQ(g_steps, (std::vector<std::string>{"parent begin"}));
    Step();
    EXPECT_EQ(g_steps, (std::vector<std::string>{"parent begin", "child done", "parent resumed"}));
    EXPECT_EQ(parent.State(), SequenceState::Done);
}

TEST_F(SequenceTest, StopsWhenItsOwnerIsDestroyedOrWhenAsked) {
    SequenceHandle waiting = host->StartSequence(host->Waits(1.0f));
    SequenceHandle frames = host->StartSequence(host->Frames());
    frames.Stop();
    Step();
    EXPECT_EQ(frames.State(), SequenceState::Stopped);
    world.Destroy(host->Owner());
    // Twenty frames are 2 s, twice the wait, so a surviving sequence would have written "waited".
    Step(20);
    EXPECT_EQ(waiting.State(), SequenceState::Stopped);
    EXPECT_EQ(std::count(g_steps.begin(), g_steps.end(), "waited"), 0);
    EXPECT_EQ(world.Sequences().RunningCount(), 0u);
}

TEST_F(SequenceTest, AnErrorStopsTheSequenceAndIsLogged) {
    LogCapture log;
    SequenceHandle handle = host->StartSequence(host->Throws());
    Step();
    EXPECT_EQ(handle.State(), SequenceState::Stopped);
    EXPECT_TRUE(log.Contains("Host: broken sequence"));
}

}  // namespace
