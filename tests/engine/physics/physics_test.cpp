/*
 * Exercises the static Physics calls: layer names and masks, overlap and nearness queries, and
 * collision between layers. Queries take a layer mask and return colliders, which the tests
 * compare through their owning objects. Some tests step first and query a settled world; others
 * query straight after code has created or moved something, since a query must reflect that
 * without waiting for a step.
 */
#include "engine/physics/physics.h"

#include <stdexcept>

#include "physics_fixture.h"

using namespace Engine;
using namespace Engine::Testing;

namespace {

TEST_F(PhysicsTest, LayersAreFoundByNameAndMasksCombineThem) {
    EXPECT_EQ(Physics::LayerNumber("Default"), 0);
    EXPECT_EQ(Physics::LayerNumber("Solid"), SOLID);
    EXPECT_EQ(Physics::LayerNumber("Nowhere"), -1);
    // Unknown names add no bit, so the mask is 256 + 512 = 768 and the -1 of a failed lookup is
    // never shifted.
    EXPECT_EQ(Physics::LayerMask({"Solid", "Player", "Nowhere"}), (1u << SOLID) | (1u << PLAYER));
    // Layers are bits of a 32-bit mask, so 31 is the highest number and 32 is refused.
    EXPECT_THROW(Physics::DefineLayer(32, "Beyond"), std::out_of_range);
    EXPECT_THROW(Physics::SetLayersCollide(-1, 0, false), std::out_of_range);
}

TEST_F(PhysicsTest, OverlapCircleFindsOnlyCollidersOnLayersInTheMask) {
    SceneObject& ground = Box("Ground", {0, 0}, {2, 1}, SOLID);
    SceneObject& water = Box("Water", {5, 0}, {2, 1}, WATER);
    Step();
    struct Case {
        Vec2 point;
        uint32_t mask;
        SceneObject* expected;
    };
    const uint32_t solid = Physics::LayerMask({"Solid"});
    const Case cases[] = {
        {{0, 0.5f}, solid, &ground},   // the probe on the top face
        {{0, 0.52f}, solid, &ground},  // the radius reaches it
        {{0, 0.6f}, solid, nullptr},   // just above it
        {{5, 0.5f}, solid, nullptr},   // water is not in the mask
        {{5, 0.5f}, Physics::LayerMask({"Water"}), &water},
        {{0, 0.5f}, Physics::LayerMask({"Player"}), nullptr},
        {{5, 0.5f}, Physics::ALL_LAYERS, &water},
    };
    for (const Case& c : cases) {
        // The radius of 0.02 matters in the table: from a height of 0.52 the probe just reaches
        // the top at 0.5, while from 0.6 it stays 0.08 short.
        Collider* found = Physics::OverlapCircle(c.point, 0.02f, c.mask);
        EXPECT_EQ(found ? &found->Owner() : nullptr, c.expected) << c.point.x << "," << c.point.y;
    }
}

TEST_F(PhysicsTest, OverlapPointFindsTheColliderContainingThePoint) {
    SceneObject& ground = Box("Ground", {0, 0}, {2, 1}, SOLID);
    Step();
    // The box covers -1 to 1 across and -0.5 to 0.5 up, so 0.9 lies inside and 1.1 outside.
    Collider* inside = Physics::OverlapPoint({0.9f, 0.4f}, Physics::ALL_LAYERS);
    EXPECT_EQ(inside ? &inside->Owner() : nullptr, &ground);
    EXPECT_EQ(Physics::OverlapPoint({1.1f, 0.4f}, Physics::ALL_LAYERS), nullptr);
    EXPECT_EQ(Physics::OverlapPoint({0, 0}, Physics::LayerMask({"Water"})), nullptr);
}

TEST_F(PhysicsTest, CollidersNearACircleComeWithTheirNearestPointAndGap) {
    SceneObject& ground = Box("Ground", {0, 0}, {2, 1}, SOLID);  // top at 0.5, sides at -1 and 1
    Box("Water", {5, 0}, {2, 1}, WATER);
    Step();
    struct Case {
        const char* what;
        Vec2 centre;
        bool found;
        Vec2 point;
        // Distance from the centre to the rounded surface, less the radius: 0.84 - 0.51 - 0.3 =
        // 0.03. It is negative on overlap; over the corner it is 0.2828 - 0.01 - 0.3 = -0.0272.
        // With the centre inside the box, Point is the centre itself and the gap is -0.3 - 0.01.
        float gap;
    };
    // Box2D rounds a box by a skin of 0.01, which counts as part of it.
    const Case cases[] = {
        {"resting on the top face", {0, 0.81f}, true, {0, 0.51f}, 0.0f},
        {"within reach above it", {0, 0.84f}, true, {0, 0.51f}, 0.03f},
        {"beyond reach", {0, 0.86f}, false, {}, 0.0f},
        {"over the corner", {1.2f, 0.7f}, true, {1.007f, 0.507f}, -0.0272f},
        {"beside the side face", {1.32f, 0}, true, {1.01f, 0}, 0.01f},
        {"the centre inside", {0, 0}, true, {0, 0}, -0.31f},
        {"water is not in the mask", {5, 0.81f}, false, {}, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Radius 0.3, with a further reach of 0.04. A centre at 0.86 leaves a gap of 0.05 and is
        // not reported.
        std::vector<NearCollider> near =
            Physics::CollidersNear(c.centre, 0.3f, 0.04f, Physics::LayerMask({"Solid"}));
        ASSERT_EQ(near.size(), c.found ? 1u : 0u);
        if (!c.found) continue;
        EXPECT_EQ(&near[0].Found->Owner(), &ground);
        EXPECT_NEAR(near[0].Point.x, c.point.x, 1e-3f);
        EXPECT_NEAR(near[0].Point.y, c.point.y, 1e-3f);
        EXPECT_NEAR(near[0].Gap, c.gap, 1e-3f);
    }
    // Two colliders near one circle: both, once each.
    Box("Step", {1.5f, 0.5f}, {1, 2}, SOLID);
    // The new box has its left side at 1, which is 0.3 from the centre, so the circle touches it
    // as well as the ground. No step runs in between; the query takes the new box in.
    EXPECT_EQ(Physics::CollidersNear({0.7f, 0.81f}, 0.3f, 0.04f, Physics::ALL_LAYERS).size(), 2u);
}

TEST_F(PhysicsTest, QueriesFindGroundClonedAndPlacedInTheSameFrame) {
    Prefab block = Prefab::Create("Block");
    block.Root().SetLayer(SOLID);
    block.Root().AddComponent<BoxCollider>().SetSize({1, 1});
    SceneObject& placed = world.Instantiate(block);
    // No step follows, so the query itself has to bring the moved shape up to date, and the place
    // of cloning must be empty.
    placed.SetPosition({8, 0, 0});  // moved after its body was made
    Collider* found = Physics::OverlapCircle({8, 0.5f}, 0.05f, Physics::ALL_LAYERS);
    EXPECT_EQ(found ? &found->Owner() : nullptr, &placed);
    EXPECT_EQ(Physics::OverlapPoint({0, 0}, Physics::ALL_LAYERS), nullptr);
}

TEST_F(PhysicsTest, QueriesSeeWhatCodeMovedSinceTheLastStep) {
    SceneObject& ground = Box("Ground", {0, 0}, {1, 1});
    SceneObject& holder = world.CreateObject("Holder");
    SceneObject& ledge = Box("Ledge", {0, 5}, {1, 1});
    ledge.SetParent(&holder);
    Rigidbody& crate = Body("Crate", {0, 10});
    crate.SetGravityScale(0);
    Step();
    struct Case {
        SceneObject* found;
        Vec2 from, to;
    };
    // Three kinds of move: a static object by itself, a static object through its parent, and a
    // dynamic body placed by its transform. Each must be gone from the old spot and found at the
    // new one.
    ground.SetLocalPosition({20, 0});
    holder.SetLocalPosition({30, 0});  // the ledge moves with its parent
    crate.Owner().SetPosition({40, 10});
    for (const Case& c : {Case{&ground, {0, 0}, {20, 0}}, Case{&ledge, {0, 5}, {30, 5}},
                          Case{&crate.Owner(), {0, 10}, {40, 10}}}) {
        EXPECT_EQ(Physics::OverlapPoint(c.from, Physics::ALL_LAYERS), nullptr) << c.found->Name();
        Collider* there = Physics::OverlapCircle(c.to, 0.05f, Physics::ALL_LAYERS);
        EXPECT_EQ(there ? &there->Owner() : nullptr, c.found);
    }
}

TEST_F(PhysicsTest, QueriesWithoutAPhysicsServiceAreAClearError) {
    // The fixture's world is still alive and has a service, so the throws also show that queries
    // turn to this newer world.
    World bare;
    EXPECT_THROW(Physics::OverlapPoint({0, 0}, Physics::ALL_LAYERS), std::logic_error);
    EXPECT_THROW(Physics::Gravity(), std::logic_error);
}

TEST_F(PhysicsTest, LayersThatDoNotCollideLetBodiesFallThrough) {
    Box("Ground", {0, 0}, {4, 1}, SOLID);
    Rigidbody& body = Body("Crate", {0, 2});
    Physics::SetLayersCollide(SOLID, PLAYER, false);
    // Free fall covers about 15 units in these steps, while a crate held by the ground would rest
    // near a height of 1.
    Step(60);
    Physics::SetLayersCollide(SOLID, PLAYER, true);
    EXPECT_LT(body.Position().y, -1.0f);
}

}  // namespace
