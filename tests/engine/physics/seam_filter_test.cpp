// A character running over a floor made of separate blocks keeps its speed.
#include "physics_fixture.h"

using namespace Engine;
using namespace Engine::Testing;

namespace {

// Blocks are centred at multiples of CELL and are CELL wide, so neighbours share an edge and the
// floor's top lies at CELL / 2 = 0.64.
constexpr float CELL = 1.28f;
constexpr float SPEED = 6.0f;

// Runs at a set speed, the way the player does, and notes the velocity each step left it with.
class Runner : public Component {
    SKIPMOOR_COMPONENT(Runner)
public:
    void FixedUpdate() override {
        Rigidbody& body = *Owner().GetComponent<Rigidbody>();
        // Has to be read before the velocity is set again below, as it holds what the last step's
        // contacts made of it. The first call is skipped because no step has yet run with the set
        // speed.
        if (_started) Velocities.push_back(body.Velocity());
        _started = true;
        // Normally the vertical speed is passed through, so gravity keeps the character on the
        // floor and a bump at a seam shows up in the record.
        body.SetVelocity({Direction * Speed, HoldsLevel ? 0.0f : body.Velocity().y});
    }
    float Direction = 1.0f;
    float Speed = SPEED;
    bool HoldsLevel = false;  // as an enemy walks: no fall speed, a hair above the floor
    std::vector<Vec2> Velocities;

private:
    bool _started = false;
};

// One collider shape to test; Add puts it on a character, and Name labels failures and the
// generated tests.
struct Foot {
    const char* Name;
    void (*Add)(SceneObject&);
};

const Foot FEET[] = {
    {"capsule",
     [](SceneObject& o) {
         o.AddComponent<CapsuleCollider>().SetSize({0.6f, 1.2f});
     }},
    {"box",
     [](SceneObject& o) {
         o.AddComponent<BoxCollider>().SetSize({0.6f, 1.2f});
     }},
    {"circle", [](SceneObject& o) { o.AddComponent<CircleCollider>().SetRadius(0.4f); }},
};

struct SeamTest : PhysicsTest, ::testing::WithParamInterface<Foot> {};

TEST_P(SeamTest, ACharacterCrossingAHundredBlocksKeepsItsSpeedOnEveryStep) {
    for (int i = 0; i < 100; ++i) Box("Block", {i * CELL, 0}, {CELL, CELL});
    for (float direction : {1.0f, -1.0f}) {
        SceneObject& character = world.CreateObject("Player");
        character.SetLayer(PLAYER);
        // Either run starts over the floor near one end: at 1 going right, or at 98 * 1.28 =
        // 125.44 going left.
        float start = direction > 0 ? 1.0f : 98 * CELL;
        character.SetLocalPosition({start, CELL / 2 + 0.62f});
        GetParam().Add(character);
        // The shape varies with the parameter, so its collider is found through the base class.
        // Friction would slow the character and hide what the seams do.
        for (auto& collider : character.Components())
            if (auto* c = dynamic_cast<Collider*>(collider.get())) c->SetFriction(0);
        character.AddComponent<Rigidbody>().SetFreezeRotation(true);
        Runner& runner = character.AddComponent<Runner>();
        runner.Direction = direction;
        // The runner is already moving while it lands, so the velocities from this phase are
        // dropped before measuring.
        Step(30);  // settle on the floor
        runner.Velocities.clear();
        // 97 * 1.28 / 6 * 60 gives 1241 steps, less the 30 already run. At 0.1 per step the whole
        // run covers 124.1 units, which ends at 125.1 or 1.34, still above the floor.
        Step(int(97 * CELL / SPEED * 60) - 30);
        ASSERT_FALSE(runner.Velocities.empty());
        for (size_t i = 0; i < runner.Velocities.size(); ++i) {
            // A ghost contact at a seam slows the character and bumps it upwards.
            ASSERT_NEAR(runner.Velocities[i].x, direction * SPEED, SPEED * 0.01f)
                << GetParam().Name << ", direction " << direction << ", step " << i;
            ASSERT_NEAR(runner.Velocities[i].y, 0.0f, 0.05f)
                << GetParam().Name << ", direction " << direction << ", step " << i;
        }
        world.Destroy(character);
        Step();
    }
}

TEST_F(PhysicsTest, ABoxWalkerHeldLevelCrossesEverySeamAtWalkingSpeed) {
    for (int i = 0; i < 40; ++i) Box("Block", {i * CELL, 0}, {CELL, CELL});
    for (float direction : {1.0f, -1.0f}) {
        SceneObject& walker = world.CreateObject("Enemy");
        walker.SetLayer(PLAYER);
        walker.SetLocalPosition({direction > 0 ? 1.0f : 38 * CELL, CELL / 2 + 0.6f});
        BoxCollider& box = walker.AddComponent<BoxCollider>();
        box.SetSize({1.0f, 1.0f});
        box.SetFriction(0.0f);
        walker.AddComponent<Rigidbody>().SetFreezeRotation(true);
        Step(30);  // settles on the floor
        // Added only after landing: HoldsLevel clears the fall speed on every step and would slow
        // the drop of 0.1 onto the floor.
        Runner& runner = walker.AddComponent<Runner>();
        runner.Direction = direction;
        runner.Speed = 2.0f;
        runner.HoldsLevel = true;
        // 1382 steps at 2 / 60 each cover about 46 units, so the walker stays on the forty blocks
        // in both directions.
        Step(int(36 * CELL / runner.Speed * 60));
        for (size_t i = 0; i < runner.Velocities.size(); ++i)
            ASSERT_NEAR(runner.Velocities[i].x, direction * runner.Speed, 0.02f)
                << "direction " << direction << ", step " << i;
        world.Destroy(walker);
        Step();
    }
}

// The names become part of the test names, where GoogleTest accepts only letters, digits and
// underscores and needs each to be unique.
INSTANTIATE_TEST_SUITE_P(Feet, SeamTest, ::testing::ValuesIn(FEET),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
