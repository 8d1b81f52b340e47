/*
 * Drives a real World frame by frame and checks when component hooks run, how objects are cloned,
 * hidden and destroyed, and how scenes, transforms, time and services behave. Small components
 * either log their hooks as text into one shared list, count updates, or cause an event such as a
 * spawn or an exception. Tests set up objects, advance the fixture's world, then compare the list,
 * the counters or the world's lookups. Creation, destruction and scene changes take effect at set
 * points of a frame, so the number of steps between an action and its check is part of what is
 * tested.
 */
#include "engine/world.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/time.h"
#include "engine/util/log.h"

using namespace Engine;

namespace {

// Global because the world owns the recorders and a test has no other common place to collect
// their calls in order. Entries pile up until cleared, so a test that cares about a later phase
// clears the list itself.
std::vector<std::string> g_calls;

// Records every lifecycle hook it receives, tagged with its object's name.
class Recorder : public Component {
    SKIPMOOR_COMPONENT(Recorder)
public:
    void OnCreate() override { Note("create"); }
    void Start() override { Note("start"); }
    void FixedUpdate() override { Note("fixed"); }
    void Update() override { Note("update"); }
    void LateUpdate() override { Note("late"); }
    void OnDestroy() override { Note("destroy"); }

private:
    // Joins object name and hook, for example "P:create". Two objects with the same name would
    // give identical entries, so tests comparing order use distinct names.
    void Note(const char* hook) { g_calls.push_back(Owner().Name() + ":" + hook); }
};

// Overrides Update alone, so it takes one place in the frame lists, which the idle component test
// relies on.
class Counter : public Component {
    SKIPMOOR_COMPONENT(Counter)
public:
    void Update() override { ++Updates; }
    int Updates = 0;
};

// Holds a reference to a child, the way a template points at its probe point.
class Probe : public Component {
    SKIPMOOR_COMPONENT(Probe)
public:
    // Point is set to an object inside the cloned tree and must be remapped; Outside is set to a
    // component elsewhere and must stay as it is.
    Ref<SceneObject> Point;
    Ref<Counter> Outside;
};

class Spawner : public Component {
    SKIPMOOR_COMPONENT(Spawner)
public:
    void Update() override {
        // Without the flag a new object would appear on each update and the exact call lists would
        // not match.
        if (!_spawned) {
            _spawned = true;
            World::Current().CreateObject("Spawned").AddComponent<Recorder>();
        }
    }

private:
    bool _spawned = false;
};

class Thrower : public Component {
    SKIPMOOR_COMPONENT(Thrower)
public:
    void Update() override { throw std::runtime_error("boom"); }
};

struct WorldTest : ::testing::Test {
    WorldTest() { g_calls.clear(); }
    // Each frame lasts exactly one fixed step, so at time scale 1 a call gives one FixedUpdate and
    // one Update per frame.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.Frame(Time::FIXED_STEP);
    }
    size_t CountOf(const std::string& call) const {
        return static_cast<size_t>(std::count(g_calls.begin(), g_calls.end(), call));
    }
    World world;
};

TEST_F(WorldTest, LifecycleRunsInOrderWithParentsFirstInAndChildrenFirstOut) {
    SceneObject& parent = world.CreateObject("P");
    parent.AddComponent<Recorder>();
    world.CreateObject("C", &parent).AddComponent<Recorder>();
    Step();
    // Requested between frames, yet the next frame still runs all hooks of both objects before the
    // two destroy calls, child first.
    world.Destroy(parent);
    Step();
    std::vector<std::string> expected = {"P:create", "C:create",  "P:start",  "C:start",  "P:fixed",
                                         "C:fixed",  "P:update",  "C:update", "P:late",   "C:late",
                                         "P:fixed",  "C:fixed",   "P:update", "C:update", "P:late",
                                         "C:late",   "C:destroy", "P:destroy"};
    EXPECT_EQ(g_calls, expected);
}

TEST_F(WorldTest, ObjectCreatedMidFrameStartsBeforeItsFirstStep) {
    world.CreateObject("S").AddComponent<Spawner>();
    Step();
    // The spawn happens during Update, so OnCreate has run, but Start and the other hooks, even
    // this frame's LateUpdate, wait for the next frame.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"Spawned:create"}));
    Step();
    std::vector<std::string> expected = {"Spawned:create", "Spawned:start", "Spawned:fixed",
                                         "Spawned:update", "Spawned:late"};
    EXPECT_EQ(g_calls, expected);
}

TEST_F(WorldTest, DestroyedObjectIsGoneAtTheEndOfTheFrameWithItsChildren) {
    SceneObject& parent = world.CreateObject("Parent");
    Counter& counter = world.CreateObject("Child", &parent).AddComponent<Counter>();
    // Refs turn false once their target is gone. The plain references must not be used after the
    // second step, so the checks there go through these.
    Ref<Counter> ref(counter);
    Ref<SceneObject> child(parent.Child(0));
    Step();
    world.Destroy(parent);
    EXPECT_TRUE(ref) << "still there until the end of the frame";
    Step();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(child);
    EXPECT_EQ(world.Find("Child"), nullptr);
    EXPECT_EQ(world.FindObjectOfType<Counter>(), nullptr);
    Step(3);  // the update list drops the dead entry without touching it
}

TEST_F(WorldTest, DestroyTwiceInOneFrameDestroysOnce) {
    SceneObject& object = world.CreateObject("Once");
    object.AddComponent<Recorder>();
    Step();
    world.Destroy(object);
    world.Destroy(object);
    Step();
    EXPECT_EQ(CountOf("Once:destroy"), 1u);
}

TEST_F(WorldTest, CloneRemapsReferencesInsideTheTreeAndKeepsOutsideOnes) {
    World& w = world;
    SceneObject& holder = w.CreateObject("Outside");
    Counter& outside = holder.AddComponent<Counter>();
    SceneObject& original = w.CreateObject("Enemy");
    SceneObject& probePoint = w.CreateObject("GroundCheck", &original);
    probePoint.SetLocalPosition({0.5f, -0.6f, 0});
    Probe& probe = original.AddComponent<Probe>();
    probe.Point = &probePoint;
    probe.Outside = &outside;

    SceneObject& copy = w.Instantiate(original, nullptr);
    copy.SetPosition({10, 0, 0});
    Probe* copied = copy.GetComponent<Probe>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->Point.Get(), copy.FindChild("GroundCheck"));
    EXPECT_NE(copied->Point.Get(), &probePoint);
    EXPECT_EQ(copied->Outside.Get(), &outside);
    // The copy's root is at x = 10 and its own child is offset by 0.5, giving 10.5; a reference
    // still aimed at the original child would read 0.5.
    EXPECT_FLOAT_EQ(copied->Point->Position().x, 10.5f);
}

TEST_F(WorldTest, PrefabChildrenAreClonedWithTheirReferences) {
    Prefab prefab = Prefab::Create("Player");
    SceneObject& check = prefab.AddChild(prefab.Root(), "GroundCheck");
    check.SetLocalPosition({0, -0.6f, 0});
    prefab.Root().AddComponent<Probe>().Point = &check;
    SceneObject& player = world.Instantiate(prefab);
    SceneObject* copied = player.FindChild("GroundCheck");
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(player.GetComponent<Probe>()->Point.Get(), copied);
    EXPECT_EQ(copied->GetScene(), player.GetScene());
}

TEST_F(WorldTest, PrefabCloneReceivesHooksButThePrefabDoesNot) {
    Prefab prefab = Prefab::Create("Coin");
    prefab.Root().AddComponent<Recorder>();
    Step();
    // A frame passes with the prefab alive and nothing is logged, as its objects take no part in
    // the world.
    EXPECT_TRUE(g_calls.empty());
    SceneObject& parent = world.CreateObject("Level");
    world.Instantiate(prefab, &parent);
    Step();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"Coin:create", "Coin:start", "Coin:fixed",
                                                 "Coin:update", "Coin:late"}));
}

// What a component sets up on creation (a collider's body) sees where the copy is placed.
class PoseOnCreate : public Component {
    SKIPMOOR_COMPONENT(PoseOnCreate)
public:
    void OnCreate() override {
        Position = Owner().Position();
        Rotation = Owner().Rotation();
    }
    Vec3 Position;
    // Starts at a value no case expects, so a hook that did not run shows up as a failure.
    float Rotation = -1.0f;
};

// The prefab's own position (7, 7) and the parent's offset of 100 must both have no effect: the
// position given is a world position.
TEST_F(WorldTest, PlacedCloneIsAtItsPlaceWhenItsComponentsAreCreated) {
    Prefab prefab = Prefab::Create("Land");
    prefab.Root().SetLocalPosition({7, 7, 0});
    prefab.Root().SetLocalRotation(30.0f);
    prefab.Root().AddComponent<PoseOnCreate>();
    SceneObject& parent = world.CreateObject("Level");
    parent.SetPosition({100, 0, 0});
    parent.SetRotation(10.0f);

    // Compares what was stored during OnCreate, not the clone's present pose, so placing the clone
    // after creating its components would fail here.
    auto expectPose = [&parent](const SceneObject& clone, Vec2 position, float rotation) {
        const PoseOnCreate& seen = *clone.GetComponent<PoseOnCreate>();
        EXPECT_NEAR(seen.Position.x, position.x, 1e-4f);
        EXPECT_NEAR(seen.Position.y, position.y, 1e-4f);
        EXPECT_NEAR(seen.Rotation, rotation, 1e-4f);
        EXPECT_EQ(clone.Parent(), &parent);
    };
    // Without a rotation the copy keeps its own below the parent.
    expectPose(world.Instantiate(prefab, &parent, {1, 2, 0}), {1, 2}, 40.0f);
    // A given rotation is in world terms: 90 stays 90 despite the parent's 10, while the call
    // above gets 10 + 30 = 40.
    expectPose(world.Instantiate(prefab, &parent, {3, 4, 0}, 90.0f), {3, 4}, 90.0f);
}

TEST_F(WorldTest, InactiveObjectsWaitForActivationAndAreNotFound) {
    SceneObject& panel = world.CreateObject("Panel");
    panel.SetActive(false);
    Counter& counter = panel.AddComponent<Counter>();
    panel.SetTag("Hud");
    Step(2);
    EXPECT_EQ(counter.Updates, 0);
    EXPECT_EQ(world.Find("Panel"), nullptr);
    EXPECT_EQ(world.FindWithTag("Hud"), nullptr);
    // Two updates in the two following frames show that the component starts and updates in the
    // first frame after activation.
    panel.SetActive(true);
    Step(2);
    EXPECT_EQ(counter.Updates, 2);
    EXPECT_EQ(world.FindWithTag("Hud"), &panel);
}

// A component hidden (or moved under a hidden parent) after its creation waits to start until
// its object is shown again or moved out from under the hidden parent.
TEST_F(WorldTest, AComponentHiddenBeforeItStartsStartsOnceItShowsAgain) {
    SceneObject& shown = world.CreateObject("Shown");
    Counter& first = shown.AddComponent<Counter>();
    shown.SetActive(false);
    SceneObject& hidden = world.CreateObject("Hidden");
    hidden.SetActive(false);
    SceneObject& moved = world.CreateObject("Moved");
    Counter& second = moved.AddComponent<Counter>();
    // Hidden through its new parent; its own active flag is untouched, so leaving that parent is
    // enough to let it start.
    moved.SetParent(&hidden);
    Step(2);
    EXPECT_EQ(first.Updates + second.Updates, 0);
    shown.SetActive(true);
    Step();
    EXPECT_EQ(first.Updates, 1);
    EXPECT_EQ(second.Updates, 0);
    moved.SetParent(nullptr);
    Step();
    EXPECT_EQ(second.Updates, 1);
}

TEST_F(WorldTest, OpenReplacesScenesAtTheEndOfTheFrameAndAddKeepsThem) {
    // The builder runs when the scene is loaded, not here, and fills whichever world is passed to
    // it.
    SceneRegistry::Register("A", [](World& w) { w.CreateObject("InA").AddComponent<Recorder>(); });
    SceneRegistry::Register("B", [](World& w) { w.CreateObject("InB").AddComponent<Recorder>(); });
    world.OpenScene("A");
    Step();
    EXPECT_EQ(world.ActiveSceneName(), "A");
    world.AddScene("B");
    // Adding is deferred like opening: the object appears once the frame has ended.
    EXPECT_EQ(world.Find("InB"), nullptr);
    Step();
    EXPECT_NE(world.Find("InB"), nullptr);
    EXPECT_EQ(world.LoadedSceneCount(), 2u);
    EXPECT_EQ(world.ActiveSceneName(), "A");

    SceneObject& kept = world.CreateObject("Singleton");
    // Opening B below removes the loaded scenes' objects, so without this call the object would be
    // expected to go with them.
    world.KeepAcrossScenes(kept);
    world.OpenScene("B");
    Step();
    EXPECT_EQ(world.Find("InA"), nullptr);
    EXPECT_EQ(world.Find("Singleton"), &kept);
    EXPECT_EQ(CountOf("InA:destroy"), 1u);
}

TEST_F(WorldTest, ErrorInAHookIsLoggedWithTheObjectNameAndTheFrameGoesOn) {
    LogCapture log;
    world.CreateObject("Faulty").AddComponent<Thrower>();
    Counter& counter = world.CreateObject("Healthy").AddComponent<Counter>();
    Step(2);
    EXPECT_EQ(counter.Updates, 2);
    // One entry per frame: a component that throws stays listed and is called again in the next
    // frame.
    EXPECT_EQ(log.Count("Faulty: boom"), 2);
}

TEST_F(WorldTest, IdleComponentsLeaveTheFrameLists) {
    for (int i = 0; i < 100; ++i) world.CreateObject("Block").AddComponent<Probe>();
    Counter& counter = world.CreateObject("Mover").AddComponent<Counter>();
    Step(3);
    EXPECT_EQ(counter.Updates, 3);
    // The 100 probes override no hook, and the counter overrides one, so a single entry remains of
    // 101 components.
    EXPECT_EQ(world.FrameHookCount(), 1u) << "only the mover's Update is still listed";
}

TEST_F(WorldTest, TransformComposesParentsAndMirrorsWithNegativeScale) {
    SceneObject& parent = world.CreateObject("Parent");
    parent.SetPosition({2, 1, 0});
    SceneObject& child = world.CreateObject("Child", &parent);
    child.SetLocalPosition({1, 0, 0});
    EXPECT_EQ(child.Position(), Vec3(3, 1, 0));
    parent.SetLocalScale({-1, 1, 1});
    EXPECT_FLOAT_EQ(child.Position().x, 1.0f);
    // Scale applies before rotation: the offset (1, 0) mirrors to (-1, 0), turns to (0, -1), and
    // with the parent at (2, 1) gives (2, 0).
    parent.SetLocalRotation(90);
    EXPECT_NEAR(child.Position().x, 2.0f, 1e-5);
    EXPECT_NEAR(child.Position().y, 0.0f, 1e-5);
    // Setting a world position has to undo the parent's turn and mirroring: the offset (3, 4) from
    // the parent becomes (-4, -3) locally.
    child.SetPosition({5, 5, 3});
    EXPECT_NEAR(child.Position().x, 5.0f, 1e-5);
    EXPECT_NEAR(child.Position().y, 5.0f, 1e-5);
    EXPECT_NEAR(child.Position().z, 3.0f, 1e-5);
    child.SetParent(nullptr);
    EXPECT_NEAR(child.Position().x, 5.0f, 1e-5);
    EXPECT_EQ(child.Parent(), nullptr);
}

// World matrices are kept between reads; any move up the chain, or a new parent, is seen.
TEST_F(WorldTest, KeptWorldTransformsFollowEveryMoveUpTheChain) {
    SceneObject& root = world.CreateObject("Root");
    SceneObject& middle = world.CreateObject("Middle", &root);
    SceneObject& leaf = world.CreateObject("Leaf", &middle);
    leaf.SetLocalPosition({1, 0, 0});
    EXPECT_EQ(leaf.LocalToWorld({0, 0, 0}), Vec3(1, 0, 0));
    EXPECT_EQ(leaf.LocalToWorld({0, 0, 0}), Vec3(1, 0, 0));  // read again, unchanged
    root.SetLocalPosition({10, 0, 0});
    EXPECT_EQ(leaf.Position(), Vec3(11, 0, 0));
    middle.SetLocalScale({2, 2, 1});
    // The leaf's offset 1 plus the point's 1 is doubled by the middle's scale, then moved by the
    // root: 2 * 2 + 10 = 14.
    EXPECT_EQ(leaf.LocalToWorld({1, 0, 0}), Vec3(14, 0, 0));
    SceneObject& other = world.CreateObject("Other");
    other.SetLocalPosition({0, 7, 0});
    // Passing false keeps the local position, so the leaf lands at (1, 7); the one-argument call
    // in the test above keeps the world position instead.
    leaf.SetParent(&other, false);
    EXPECT_EQ(leaf.Position(), Vec3(1, 7, 0));
    other.SetLocalRotation(90);
    EXPECT_NEAR(leaf.Position().x, 0.0f, 1e-5);
    EXPECT_NEAR(leaf.Position().y, 8.0f, 1e-5);
}

TEST_F(WorldTest, FixedStepsFollowScaledTimeAndStopAtScaleZero) {
    world.CreateObject("R").AddComponent<Recorder>();
    Step();
    g_calls.clear();
    Time::SetTimeScale(0);
    Step(5);
    EXPECT_EQ(CountOf("R:fixed"), 0u);
    EXPECT_EQ(CountOf("R:update"), 5u);
    Time::SetTimeScale(1);
    // 144 frames of 1/144 s make one second, which holds 60 fixed steps. The paused frames added
    // none, so the total count is still exact.
    for (int i = 0; i < 144; ++i) world.Frame(1.0 / 144.0);
    EXPECT_EQ(CountOf("R:fixed"), 60u);
}

// A service may refer to one added before it, so the newest goes first when the world ends.
TEST(WorldServicesTest, AreDestroyedNewestFirst) {
    struct Recorded : WorldService {
        Recorded(std::vector<int>& order, int id) : _order(order), _id(id) {}
        ~Recorded() override { _order.push_back(_id); }
        std::vector<int>& _order;
        int _id;
    };
    // Declared outside the inner block because the services write to it from their destructors,
    // when the world ends.
    std::vector<int> order;
    {
        World world;
        world.AddService(std::make_unique<Recorded>(order, 1));
        world.AddService(std::make_unique<Recorded>(order, 2));
    }
    EXPECT_EQ(order, (std::vector<int>{2, 1}));
}

// A service that stops time while it polls, as a click on a pause button does.
class PausingService : public WorldService {
public:
    void BeginFrame() override {
        if (PauseNow) Time::SetTimeScale(0);
    }
    bool PauseNow = false;
};

TEST_F(WorldTest, ATimeScaleSetDuringTheInputPollHoldsForThatFramesSteps) {
    // The world takes ownership, and the returned reference keeps the concrete type, so the test
    // can still reach PauseNow.
    auto& pauser = world.AddService(std::make_unique<PausingService>());
    world.CreateObject("R").AddComponent<Recorder>();
    Step();
    g_calls.clear();
    // Set after one normal frame has started the recorder. The first of the next three frames must
    // already run no fixed step, so the scale has to be read after the poll.
    pauser.PauseNow = true;
    Step(3);
    EXPECT_EQ(CountOf("R:fixed"), 0u);
    EXPECT_EQ(Time::DeltaTime(), 0.0f);
}

}  // namespace
