/*
 * Checks how the simulation and the scene objects stay in agreement while a world runs. Code
 * writes transforms, layers, sizes and active flags; a step carries those changes into the
 * simulation, advances it, and writes poses back to the objects. Several tests pass a fraction of
 * a step to World::Frame, because only then does the drawn pose differ from the body's own. Others
 * count bodies and pushed colliders, or probe points, to see what the simulation holds after
 * objects are cloned, changed or destroyed.
 */
#include "engine/physics/physics_service.h"

#include <cmath>

#include "physics_fixture.h"

using namespace Engine;
using namespace Engine::Testing;

namespace {

TEST_F(PhysicsTest, ABodyFallsUnderTheSetGravityByTheExpectedDistanceInASecond) {
    struct Case {
        Vec2 gravity;
        float scale;
    };
    // The cases cover plain gravity, a gravity scale (-30 at 0.5 acts as -15) and a sideways pull
    // that must leave the height at 100.
    for (const Case& c : {Case{{0, -10}, 1.0f}, Case{{0, -30}, 0.5f}, Case{{2, 0}, 1.0f}}) {
        Physics::SetGravity(c.gravity);
        Rigidbody& body = Body("Stone", {0, 100});
        body.SetGravityScale(c.scale);
        Step(60);
        // The simulation integrates velocity first, then position: after n steps of dt the
        // body has gone g dt^2 n (n + 1) / 2, which approaches g t^2 / 2.
        Vec2 g = c.gravity * c.scale;
        // With dt at 1/60 this is 1830 / 3600, about 0.508, so the first case ends near 100 - 5.08
        // = 94.92. The plain g t^2 / 2 would give 95 and miss the tolerance.
        float share = Time::FIXED_STEP * Time::FIXED_STEP * 60 * 61 / 2;
        EXPECT_NEAR(body.Position().x, g.x * share, 1e-3f);
        EXPECT_NEAR(body.Position().y, 100 + g.y * share, 1e-3f);
        EXPECT_NEAR(body.Velocity().y, g.y, 1e-3f);
        world.Destroy(body.Owner());
        // The destroyed stone leaves the world during this step, so the next one does not start
        // inside it.
        Step();
    }
}

TEST_F(PhysicsTest, TheTransformFollowsTheBodyWithTheInterpolatedPoseBetweenSteps) {
    Physics::SetGravity({0, 0});
    Rigidbody& body = Body("Runner", {0, 0});
    body.SetVelocity({6, 0});
    Step(3);                              // three states: 0.1, 0.2, 0.3
    world.Frame(Time::FIXED_STEP * 0.5);  // no step yet, half of one has passed
    EXPECT_NEAR(body.Position().x, 0.3f, 1e-5f);
    // The body holds the newest state, 0.3, while the transform lies halfway from 0.2 to 0.3.
    EXPECT_NEAR(body.Owner().Position().x, 0.25f, 1e-5f);
    world.Frame(Time::FIXED_STEP * 0.5);  // a step: the drawing pose starts at the old state
    EXPECT_NEAR(body.Position().x, 0.4f, 1e-5f);
    EXPECT_NEAR(body.Owner().Position().x, 0.3f, 1e-5f);
    // Ten steps of 0.1 take the body from 0.4 to 1.4. Had an interpolated pose been read back as a
    // move, the body would have been set behind its true place and would end short.
    Step(10);
    // The interpolated poses written above were not taken for teleports.
    EXPECT_NEAR(body.Position().x, 1.4f, 1e-4f);
    EXPECT_NEAR(body.Velocity().x, 6.0f, 1e-5f);
}

// Reads the transform where game code does, to see which pose each hook gets.
class PoseReader : public Component {
    SKIPMOOR_COMPONENT(PoseReader)
public:
    void FixedUpdate() override { Fixed = Owner().Position().x; }
    void LateUpdate() override { Late = Owner().Position().x; }
    float Fixed = 0;
    float Late = 0;
};

TEST_F(PhysicsTest, FixedUpdateReadsThePhysicsPoseAndLateUpdateTheDrawingPose) {
    Physics::SetGravity({0, 0});
    Rigidbody& body = Body("Runner", {0, 0});
    PoseReader& reader = body.Owner().AddComponent<PoseReader>();
    body.SetVelocity({6, 0});
    Step(2);
    world.Frame(Time::FIXED_STEP * 0.5);
    // Two steps gave the states 0.1 and 0.2, and half a step of leftover time draws the point
    // between them.
    EXPECT_NEAR(reader.Late, 0.15f, 1e-5f);
    world.Frame(Time::FIXED_STEP * 0.5);
    // FixedUpdate runs before the step that moves the body to 0.3, so it sees 0.2. The same frame
    // then has no leftover time, and LateUpdate draws the older of the two states, also 0.2.
    EXPECT_NEAR(reader.Fixed, 0.2f, 1e-5f);  // not the 0.15 drawn the frame before
    EXPECT_NEAR(reader.Late, 0.2f, 1e-5f);
}

TEST_F(PhysicsTest, ATeleportedBodyStaysWhereItWasPut) {
    Physics::SetGravity({0, 0});
    Rigidbody& body = Body("Player", {0, 0});
    body.SetVelocity({6, 0});
    Step(5);
    world.Frame(Time::FIXED_STEP * 0.5);  // leaves an interpolated pose in the transform
    // The written position has to win over both the interpolated pose and the body's previous
    // state.
    body.Owner().SetPosition({40, 7});
    Step();
    EXPECT_NEAR(body.Position().x, 40.1f, 1e-4f);  // one step on from where it was put
    EXPECT_FLOAT_EQ(body.Position().y, 7.0f);
    body.SetVelocity({0, 0});
    Step(10);
    EXPECT_NEAR(body.Owner().Position().x, 40.1f, 1e-4f);
    EXPECT_FLOAT_EQ(body.Owner().Position().y, 7.0f);
}

TEST_F(PhysicsTest, StaticGroundMovedByCodeMovesItsShape) {
    SceneObject& block = Box("Block", {0, 0}, {1, 1});
    Step();
    block.SetLocalPosition({10, 0});
    Step();
    EXPECT_EQ(Physics::OverlapPoint({0, 0}, Physics::ALL_LAYERS), nullptr);
    EXPECT_NE(Physics::OverlapPoint({10, 0}, Physics::ALL_LAYERS), nullptr);
}

// A step brings up to date only the colliders whose objects changed: a field of still ground
// costs it nothing, and every way ground can change by code still reaches the simulation.
TEST_F(PhysicsTest, AStepPushesOnlyTheCollidersThatChanged) {
    SceneObject& row = world.CreateObject("Row");
    for (int i = 0; i < 1000; ++i) {
        SceneObject& block = Box("Block", {static_cast<float>(i), 0}, {1, 1});
        block.SetParent(&row, true);
    }
    SceneObject& lone = Box("Lone", {0, 5}, {1, 1});
    Body("Crate", {-5, 5});
    // The first step takes in the new objects; the second shows the steady cost, with the still
    // blocks left out.
    Step(2);
    EXPECT_EQ(physics.StepPushedColliders(), 1u);  // the falling crate's

    row.SetPosition({0, -10});  // an ancestor carries a thousand blocks
    lone.SetLayer(WATER);
    Step();
    // The thousand children of the row, the box with the new layer, and the crate that is still
    // falling.
    EXPECT_EQ(physics.StepPushedColliders(), 1002u);
    EXPECT_EQ(Physics::OverlapPoint({500, 0}, Physics::ALL_LAYERS), nullptr);
    EXPECT_NE(Physics::OverlapPoint({500, -10}, Physics::ALL_LAYERS), nullptr);
    EXPECT_EQ(Physics::OverlapPoint({0, 5}, Physics::LayerMask({"Solid"})), nullptr);
    EXPECT_NE(Physics::OverlapPoint({0, 5}, Physics::LayerMask({"Water"})), nullptr);

    // Deactivating the parent must take its children's shapes out of the queries, and activating
    // it must bring them back at their moved place.
    row.SetActive(false);
    Step();
    EXPECT_EQ(Physics::OverlapPoint({500, -10}, Physics::ALL_LAYERS), nullptr);
    row.SetActive(true);
    lone.GetComponent<BoxCollider>()->SetSize({1, 3});
    Step();
    EXPECT_NE(Physics::OverlapPoint({500, -10}, Physics::ALL_LAYERS), nullptr);
    // A height of 3 centred on 5 reaches up to 6.5; the old height of 1 ended at 5.5, so this
    // point proves the resize.
    EXPECT_NE(Physics::OverlapPoint({0, 6.4f}, Physics::ALL_LAYERS), nullptr);
    Step();
    EXPECT_EQ(physics.StepPushedColliders(), 1u);
}

TEST_F(PhysicsTest, ABallOnACornerRollsOffUnlessItsXIsFrozen) {
    Box("Ledge", {-1, 0}, {2, 1});  // its top right corner at (0, 0.5)
    for (bool frozen : {false, true}) {
        SceneObject& ball = world.CreateObject("Ball");
        // The centre is 0.2 to the right of the corner and 0.4 above it, about 0.447 away. That is
        // more than the radius, so the ball starts clear and drops onto the corner.
        ball.SetLocalPosition({0.2f, 0.5f + 0.4f});
        ball.AddComponent<CircleCollider>().SetRadius(0.4f);
        Rigidbody& body = ball.AddComponent<Rigidbody>();
        body.SetFreezePositionX(frozen);
        Step(60);
        if (frozen) {
            // Compared exactly, because a frozen axis must not drift at all, even while the corner
            // pushes sideways.
            EXPECT_EQ(body.Position().x, 0.2f);
            EXPECT_EQ(body.Velocity().x, 0.0f);
            // The centre stays one radius from the corner: sqrt(0.16 - 0.04) is about 0.346, which
            // puts it near 0.846.
            EXPECT_NEAR(body.Position().y, 0.5f + std::sqrt(0.4f * 0.4f - 0.2f * 0.2f), 0.02f)
                << "resting on the corner";
        } else {
            EXPECT_GT(body.Position().x, 0.4f);
            EXPECT_LT(body.Position().y, 0.0f) << "fallen";
        }
        world.Destroy(ball);
        Step();
    }
}

TEST_F(PhysicsTest, AClonePlacedAtAPositionHasItsBodyThereAndTemplatesHaveNone) {
    Prefab crate = Prefab::Create("Crate");
    crate.Root().AddComponent<Rigidbody>().SetGravityScale(0);
    crate.Root().AddComponent<BoxCollider>();
    // The template already carries a Rigidbody and a collider, yet only an instance in the world
    // may create a body.
    EXPECT_EQ(physics.BodyCount(), 0u);
    SceneObject& copy = world.Instantiate(crate);
    // Moved after cloning, so the body must end up here and not where the clone was first made.
    copy.SetLocalPosition({3, 4});
    Step();
    EXPECT_EQ(physics.BodyCount(), 1u);
    EXPECT_FLOAT_EQ(copy.GetComponent<Rigidbody>()->Position().x, 3.0f);
    EXPECT_NE(Physics::OverlapPoint({3, 4}, Physics::ALL_LAYERS), nullptr);
}

TEST_F(PhysicsTest, AClosingWorldLetsGoOfItsPiecesAndFindsNothing) {
    SceneObject& ground = Box("Ground", {0, 0}, {4, 1});
    SceneObject& crate = world.CreateObject("Crate");
    crate.SetLocalPosition({0, 2});
    crate.AddComponent<BoxCollider>();
    crate.AddComponent<Rigidbody>();
    Step();
    ASSERT_NE(Physics::OverlapPoint({0, 0}, Physics::ALL_LAYERS), nullptr);
    // From here on the queries are expected to answer null, not to throw, though both objects
    // still exist.
    physics.WorldClosing();
    EXPECT_EQ(Physics::OverlapPoint({0, 0}, Physics::ALL_LAYERS), nullptr);
    EXPECT_EQ(Physics::OverlapCircle({0, 2}, 0.5f, Physics::ALL_LAYERS), nullptr);
    // Let go of, not taken out: the simulation goes in one piece with the service.
    world.Destroy(ground);
    world.Destroy(crate);
    // A frame of zero length carries out the pending destruction without simulating a step.
    world.Frame(0.0);
    EXPECT_EQ(physics.BodyCount(), 2u);
}

TEST_F(PhysicsTest, TimeScaleZeroHoldsEveryBodyStill) {
    Box("Ground", {0, 0}, {10, 1});
    Rigidbody& falling = Body("Falling", {0, 5});
    Rigidbody& sliding = Body("Sliding", {-3, 1});
    Rigidbody& platform = Body("Platform", {3, 3});
    // A kinematic body moves by its set velocity alone, so the pause is tested on falling, sliding
    // and driven motion.
    platform.SetType(BodyType::Kinematic);
    platform.SetVelocity({1, 1});
    sliding.SetVelocity({4, 0});
    Step(10);
    // Leaves 0.3 of a step over, so the drawn poses lie between two states. The pause must hold
    // that fraction too, or the exact comparisons below would fail.
    world.Frame(Time::FIXED_STEP * 0.3);
    Time::SetTimeScale(0);
    std::vector<Vec3> before;
    for (Rigidbody* body : {&falling, &sliding, &platform})
        before.push_back(body->Owner().Position());
    Vec2 fallingBody = falling.Position();
    Step(30);
    size_t i = 0;
    for (Rigidbody* body : {&falling, &sliding, &platform})
        EXPECT_EQ(body->Owner().Position(), before[i++]) << body->Owner().Name();
    EXPECT_EQ(falling.Position(), fallingBody);
    Time::SetTimeScale(1);
    Step();
    EXPECT_LT(falling.Position().y, fallingBody.y);
}

TEST_F(PhysicsTest, NegatingTheScaleMirrorsTheColliders) {
    Physics::SetGravity({0, 0});
    Rigidbody& body = Body("Enemy", {0, 0}, {0.5f, 0.5f});
    auto* collider = body.Owner().GetComponent<BoxCollider>();
    // The box is 0.5 wide and its centre is offset by 1, so it covers 0.75 to 1.25 and, once
    // mirrored, -1.25 to -0.75. Neither range contains the other's probe point.
    collider->SetOffset({1, 0});
    Step();
    EXPECT_EQ(Physics::OverlapPoint({1, 0}, Physics::ALL_LAYERS), collider);
    body.Owner().SetLocalScale({-1, 1, 1});
    Step();
    EXPECT_EQ(Physics::OverlapPoint({1, 0}, Physics::ALL_LAYERS), nullptr);
    EXPECT_EQ(Physics::OverlapPoint({-1, 0}, Physics::ALL_LAYERS), collider);
}

TEST_F(PhysicsTest, CollidersOnChildrenMoveWithTheBodyOfTheirAncestor) {
    Box("Ground", {0, 0}, {10, 1});
    SceneObject& player = world.CreateObject("Player");
    player.SetLocalPosition({0, 3});
    SceneObject& feet = world.CreateObject("Feet", &player);
    feet.SetLocalPosition({0, -0.5f});
    auto& foot = feet.AddComponent<CircleCollider>();
    foot.SetRadius(0.25f);
    // Added after the child's collider, so the new body has to adopt colliders that already exist
    // below it, and do so before any step.
    Rigidbody& body = player.AddComponent<Rigidbody>();
    EXPECT_EQ(foot.AttachedRigidbody(), &body);
    Step(120);
    // Resting on the feet: the ground's top is at 0.5, plus Box2D's skin.
    EXPECT_NEAR(body.Position().y, 0.5f + 0.25f + 0.5f, 0.02f);
    EXPECT_NEAR(feet.Position().y, 0.75f, 0.02f);
}

TEST_F(PhysicsTest, DestroyingObjectsRemovesTheirBodiesAndFixtures) {
    SceneObject& ground = Box("Ground", {0, 0}, {10, 1});
    Rigidbody& body = Body("Crate", {0, 1.2f});
    SceneObject& child = world.CreateObject("Arm", &body.Owner());
    child.AddComponent<BoxCollider>().SetOffset({2, 0});
    Step(30);
    // Ground and crate only: the arm's collider belongs to the crate's body and adds none of its
    // own.
    EXPECT_EQ(physics.BodyCount(), 2u);
    EXPECT_NE(Physics::OverlapPoint({2, 1.0f}, Physics::ALL_LAYERS), nullptr);
    world.Destroy(child);
    Step();
    EXPECT_EQ(Physics::OverlapPoint({2, 1.0f}, Physics::ALL_LAYERS), nullptr);
    float resting = body.Position().y;
    world.Destroy(ground);
    Step(10);
    EXPECT_EQ(physics.BodyCount(), 1u);
    // Ten steps under gravity 30 drop a free body by 30 * 55 / 3600, about 0.46, well past the 0.1
    // asked for.
    EXPECT_LT(body.Position().y, resting - 0.1f);  // it fell once the ground was gone
}

}  // namespace
