// Trigger and collision notifications, as the components receive them.
#include "physics_fixture.h"

using namespace Engine;
using namespace Engine::Testing;

namespace {

struct ContactTest : PhysicsTest {
    SceneObject& Trigger(const std::string& name, Vec2 position, Vec2 size) {
        SceneObject& object = Box(name, position, size, 0);
        object.GetComponent<BoxCollider>()->SetTrigger(true);
        Record(object);
        return object;
    }
    // A body on the "Player" layer gliding right without gravity.
    Rigidbody& Glider(const std::string& name, Vec2 position) {
        Rigidbody& body = Body(name, position, {0.5f, 0.5f});
        body.SetGravityScale(0);
        body.SetVelocity({6, 0});
        Record(body.Owner());
        return body;
    }
};

TEST_F(ContactTest, TriggerEntryAndExitFireOnceEachOnBothSidesForABodyPassingThrough) {
    Trigger("Coin", {3, 0}, {1, 1});
    Rigidbody& player = Glider("Player", {0, 0});
    Step(60);
    ASSERT_GT(player.Position().x, 4.0f);
    EXPECT_EQ(contacts, (std::vector<std::string>{"Coin:enter:Player", "Player:enter:Coin",
                                                  "Coin:exit:Player", "Player:exit:Coin"}));
    EXPECT_NEAR(player.Velocity().x, 6.0f, 1e-5f);  // a trigger does not push back
}

TEST_F(ContactTest, TwoCollidersOfOneObjectEnteringOneTriggerInOneStepEnterTwice) {
    Trigger("Coin", {0, 0}, {2, 2});
    Rigidbody& player = Glider("Player", {-5, 0});
    player.SetVelocity({0, 0});
    player.Owner().AddComponent<CircleCollider>().SetRadius(0.2f);
    SceneObject& feet = world.CreateObject("Feet", &player.Owner());
    feet.SetLocalPosition({0, -0.3f});
    feet.AddComponent<CircleCollider>().SetRadius(0.1f);
    Step();
    EXPECT_TRUE(contacts.empty());
    player.Owner().SetPosition({0, 0});
    Step();
    // Three colliders: two on the player's object, one on its child (delivered to the
    // child's object and to the body's).
    EXPECT_EQ(Count("Coin:enter:Player"), 2u);
    EXPECT_EQ(Count("Coin:enter:Feet"), 1u);
    EXPECT_EQ(Count("Player:enter:Coin"), 3u);
}

TEST_F(ContactTest, TurningRoundInsideATriggerIsNeitherAnExitNorAnEntry) {
    Trigger("Flag", {0, 0}, {4, 4});
    Rigidbody& player = Glider("Player", {0, 0});
    player.Owner().GetComponent<BoxCollider>()->SetOffset({0.5f, 0});
    player.SetVelocity({0, 0});
    Step();
    contacts.clear();
    for (int i = 0; i < 4; ++i) {
        Vec3 scale = player.Owner().LocalScale();
        player.Owner().SetLocalScale({-scale.x, scale.y, scale.z});
        Step();
    }
    EXPECT_TRUE(contacts.empty());
}

TEST_F(ContactTest, CollisionEntryBetweenABodyAndStaticGroundReachesBothWithTheNormal) {
    SceneObject& ground = Box("Ground", {0, 0}, {10, 1});
    ContactRecorder& groundLog = Record(ground);
    Rigidbody& crate = Body("Crate", {0, 3});
    ContactRecorder& crateLog = Record(crate.Owner());
    Step(60);
    EXPECT_EQ(contacts, (std::vector<std::string>{"Ground:hit:Crate", "Crate:hit:Ground"}));
    EXPECT_NEAR(crateLog.Normal.x, 0.0f, 1e-4f);
    EXPECT_NEAR(crateLog.Normal.y, 1.0f, 1e-4f);
    EXPECT_NEAR(groundLog.Normal.y, -1.0f, 1e-4f);
    // It fell 2 units under gravity 30: about 11 units per second at the touch.
    EXPECT_NEAR(crateLog.RelativeVelocity.y, -11.0f, 0.6f);
    EXPECT_NEAR(groundLog.RelativeVelocity.y, 11.0f, 0.6f);
    EXPECT_NEAR(crate.Position().y, 1.0f, 0.02f);  // resting on the ground
}

// Destroys its own object when touched, the way a collectible does.
class Vanisher : public Component {
    SKIPMOOR_COMPONENT(Vanisher)
public:
    void OnTriggerEnter(Collider&) override { World::Current().Destroy(Owner()); }
};

TEST_F(ContactTest, DestroyingABodyMidContactDeliversNothingToTheDeadObject) {
    Trigger("Zone", {0, 0}, {6, 6});
    Rigidbody& player = Glider("Player", {0, 0});
    player.SetVelocity({0, 0});
    Rigidbody& enemy = Glider("Enemy", {1, 0});
    enemy.SetVelocity({0, 0});
    Step();
    ASSERT_EQ(Count("Zone:enter:Enemy"), 1u);
    contacts.clear();

    world.Destroy(enemy.Owner());  // inside the zone, touching it
    Step(3);
    EXPECT_TRUE(contacts.empty());  // no exit with a collider that is gone, to either side

    // A collectible that destroys itself on the first entry still hears the second entry of the
    // same step (it is gone only at the end of the frame), and nothing after.
    SceneObject& coin = Trigger("Coin", {10, 0}, {1, 1});
    coin.AddComponent<Vanisher>();
    player.Owner().AddComponent<CircleCollider>().SetRadius(0.1f);
    player.Owner().SetPosition({10, 0});
    Step(3);
    EXPECT_EQ(Count("Coin:enter:Player"), 2u);
    EXPECT_EQ(Count("Coin:exit:Player"), 0u);
    EXPECT_EQ(Count("Player:exit:Coin"), 0u);
    // The box left the zone with the jump; the circle, added just before it, never was in it.
    EXPECT_EQ(Count("Player:exit:Zone"), 1u);
    EXPECT_EQ(Count("Zone:exit:Player"), 1u);
}

}  // namespace
