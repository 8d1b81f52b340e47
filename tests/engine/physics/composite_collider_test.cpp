// Blocks joined into a composite collider: one body, the composite in contacts and queries, and a
// shape that follows its members as they come, go, move or change.
#include "engine/physics/composite_collider.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "physics_fixture.h"

using namespace Engine;
using namespace Engine::Testing;

namespace {

constexpr float CELL = 1.28f;

struct CompositeTest : PhysicsTest {
    CompositeTest() {
        ground.SetLayer(SOLID);
        ground.AddComponent<CompositeCollider>();
    }

    // Adds a cell-sized child of the ground, centred on its grid position, so row 0 has its top at
    // CELL / 2 = 0.64. The name carries only the column, so blocks above each other share it.
    SceneObject& Block(int column, int row = 0) {
        SceneObject& block = world.CreateObject("Block" + std::to_string(column), &ground);
        block.SetLayer(SOLID);
        block.SetLocalPosition({column * CELL, row * CELL});
        auto& box = block.AddComponent<BoxCollider>();
        box.SetSize({CELL, CELL});
        // Takes effect only with a composite above the block; without one the box keeps a body of
        // its own, as the loose block below shows.
        box.SetUsedByComposite(true);
        return block;
    }

    // The name of the object whose collider holds the point, or "" for none.
    std::string At(Vec2 point) {
        Collider* found = Physics::OverlapPoint(point, Physics::ALL_LAYERS);
        return found ? found->Owner().Name() : "";
    }

    // Created before the constructor's body runs, which already sets its layer and adds the
    // composite. The world comes from the base class and is there by then.
    SceneObject& ground = world.CreateObject("Ground");
};

TEST_F(CompositeTest, AFloorOfBlocksIsOneBodyThatContactsAndQueriesReportAsTheComposite) {
    for (int column = 0; column < 100; ++column) Block(column);
    for (int column = 0; column < 100; ++column) Block(column, -1);
    SceneObject& loose = world.CreateObject("Loose");  // no composite above it
    loose.SetLocalPosition({-5 * CELL, 0});
    loose.AddComponent<BoxCollider>().SetUsedByComposite(true);
    Step();
    // The ground and the loose block; the stone does not exist yet.
    EXPECT_EQ(physics.BodyCount(), 2u);
    EXPECT_EQ(physics.FixtureCount(), 2u) << "two rows of 100 blocks are one box";
    EXPECT_EQ(At({50 * CELL, 0}), "Ground");
    EXPECT_EQ(At({50 * CELL, -CELL}), "Ground");
    EXPECT_EQ(At({-5 * CELL, 0}), "Loose");
    EXPECT_EQ(At({50 * CELL, CELL}), "");

    Rigidbody& stone = Body("Stone", {20 * CELL, 3});
    // Recording has to start before the stone lands, or the hit would be missed.
    Record(stone.Owner());
    Step(60);
    // The floor's top at 0.64 plus half the stone's height of 1 gives 1.14.
    EXPECT_NEAR(stone.Position().y, CELL / 2 + 0.5f, 0.02f) << "rests on the floor";
    EXPECT_EQ(Count("Stone:hit:Ground"), 1u);
}

TEST_F(CompositeTest, BlocksMadeBeforeTheCompositeJoinIt) {
    // A separate world with its own physics service, so the fixture's ground does not enter into
    // the body counts.
    World other;
    other.AddService(std::make_unique<PhysicsService>());
    SceneObject& early = other.CreateObject("Early");
    for (int column = 0; column < 10; ++column) {
        SceneObject& block = other.CreateObject("Block", &early);
        block.SetLocalPosition({column * CELL, 0});
        block.AddComponent<BoxCollider>().SetUsedByComposite(true);
    }
    PhysicsService& service = *other.GetService<PhysicsService>();
    // Without a composite each box has its own body, even before the first frame.
    EXPECT_EQ(service.BodyCount(), 10u);
    early.AddComponent<CompositeCollider>();
    other.Frame(Time::FIXED_STEP);
    EXPECT_EQ(service.BodyCount(), 1u);
    EXPECT_EQ(&Physics::OverlapPoint({5 * CELL, 0}, Physics::ALL_LAYERS)->Owner(), &early);
}

// What a change to the middle block of a floor leaves at its place, and whether a stone resting
// on that block drops.
struct MemberChange {
    const char* Name;
    // Also receives the fixture, because some changes need its world to destroy or create objects.
    std::function<void(CompositeTest&, SceneObject&)> Change;
    std::string Left;  // what holds the upper part of the block's old place
    bool StoneDrops;
};

// The last two changes only take the block out of the composite. It then stands in the same place
// with its own collider, so the query finds Block5 and the stone stays up. The shrunk block is
// still a member, but its top is now at 0.05, below both the queried point and the stone's old
// resting place.
const MemberChange CHANGES[] = {
    {"Destroyed", [](CompositeTest& t, SceneObject& b) { t.world.Destroy(b); }, "", true},
    {"Deactivated", [](CompositeTest&, SceneObject& b) { b.SetActive(false); }, "", true},
    {"MovedAway",
     [](CompositeTest&, SceneObject& b) {
         b.SetLocalPosition({0, -10 * CELL});
     },
     "", true},
    {"Shrunk",
     [](CompositeTest&, SceneObject& b) {
         b.GetComponent<BoxCollider>()->SetSize({CELL, 0.1f});
     },
     "", true},
    {"NoLongerUsed",
     [](CompositeTest&, SceneObject& b) {
         b.GetComponent<BoxCollider>()->SetUsedByComposite(false);
     },
     "Block5", false},
    {"MovedOutOfTheGround",
     [](CompositeTest& t, SceneObject& b) { b.SetParent(&t.world.CreateObject("Elsewhere")); },
     "Block5", false},
};

struct MemberChangeTest : CompositeTest, ::testing::WithParamInterface<MemberChange> {};

TEST_P(MemberChangeTest, ReshapesTheCompositeAtTheNextStep) {
    SceneObject* middle = nullptr;
    for (int column = 0; column < 11; ++column) {
        SceneObject& block = Block(column);
        if (column == 5) middle = &block;
    }
    // Starts at its resting height. It is 0.5 wide on a block of 1.28, so it stands on the middle
    // block alone and nothing else holds it when that block goes.
    Rigidbody& stone = Body("Stone", {5 * CELL, CELL / 2 + 0.5f}, {0.5f, 1.0f});
    Step(10);
    ASSERT_NEAR(stone.Position().y, CELL / 2 + 0.5f, 0.02f);
    GetParam().Change(*this, *middle);
    Step();
    // The point is inside a full block, whose half size is 0.64, but above a shrunk one. At 0.4
    // from the middle it is also clear of the stone, which reaches only 0.25 to each side and may
    // already be falling.
    EXPECT_EQ(At({5 * CELL + 0.4f, 0.3f}), GetParam().Left);
    EXPECT_EQ(At({4 * CELL, 0}), "Ground") << "its neighbours stay";
    EXPECT_EQ(At({6 * CELL, 0}), "Ground");
    Step(30);
    // The limit of 0.84 lies 0.3 below the resting height of 1.14, far more than the stone shifts
    // while settling.
    EXPECT_EQ(stone.Position().y < CELL / 2 + 0.2f, GetParam().StoneDrops) << stone.Position().y;
}

INSTANTIATE_TEST_SUITE_P(Changes, MemberChangeTest, ::testing::ValuesIn(CHANGES),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(CompositeTest, BlocksAddedDuringPlayFillAGapAndTheGroundMovesAsOnePiece) {
    for (int column = 0; column < 10; ++column)
        if (column != 4) Block(column);
    Step();
    EXPECT_EQ(At({4 * CELL, 0}), "");
    // No step follows before the query, so the query itself must take the new block into account.
    Block(4);
    EXPECT_EQ(At({4 * CELL, 0}), "Ground") << "a query finds a block placed in the same frame";
    // Only the parent is moved. The blocks keep their local positions and must follow as parts of
    // one body.
    ground.SetPosition({0, -3});
    Step();
    EXPECT_EQ(At({4 * CELL, 0}), "");
    EXPECT_EQ(At({4 * CELL, -3}), "Ground");
    EXPECT_EQ(physics.BodyCount(), 1u);
}

TEST_F(CompositeTest, AQueryNearACircleReportsEachShapeOfTheCompositeAtItsOwnNearestPoint) {
    // A floor and a column standing on it: two shapes of one collider. A circle in the corner,
    // nearer the column than the floor, is near both.
    for (int column = -3; column <= 3; ++column) Block(column, -1);
    for (int row = 0; row < 3; ++row) Block(2, row);
    Step();
    // Column 2 has its centre at 2 * CELL, so its left face is at 1.5 * CELL = 1.92, or 1.91 with
    // the skin.
    const float side = 1.5f * CELL - 0.01f;  // the column's face, with Box2D's skin
    const float top = -0.5f * CELL + 0.01f;  // the floor's top
    // The centre is 0.29 from the column and 0.32 above the floor. With a radius of 0.3 the gaps
    // are -0.01, a slight overlap, and 0.02, both within the reach of 0.04.
    std::vector<NearCollider> near =
        Physics::CollidersNear({side - 0.29f, top + 0.32f}, 0.3f, 0.04f, Physics::ALL_LAYERS);
    ASSERT_EQ(near.size(), 2u);
    // Sorted by height so that the floor's point comes first, whatever order the query returns.
    std::sort(near.begin(), near.end(),
              [](const NearCollider& a, const NearCollider& b) { return a.Point.y < b.Point.y; });
    EXPECT_NEAR(near[0].Point.y, top, 1e-3f) << "the floor, below the centre";
    EXPECT_NEAR(near[0].Gap, 0.02f, 1e-3f);
    EXPECT_NEAR(near[1].Point.x, side, 1e-3f) << "the column, beside it";
    EXPECT_NEAR(near[1].Gap, -0.01f, 1e-3f);
    // Two entries for one collider: each shape has its own point and gap, but both belong to the
    // ground.
    EXPECT_EQ(&near[0].Found->Owner(), &ground);
    EXPECT_EQ(&near[1].Found->Owner(), &ground);
}

}  // namespace
