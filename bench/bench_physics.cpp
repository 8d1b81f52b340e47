// One physics step of a level of generated size: about 1,500 static blocks, 20 walking
// enemies and one running character, all resting on or moving over the blocks.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_service.h"
#include "engine/physics/rigidbody.h"
#include "engine/time.h"
#include "engine/world.h"

namespace {

using namespace Engine;

constexpr float CELL = 1.28f;
constexpr int COLUMNS = 300;
constexpr int ROWS = 5;  // 1,500 blocks

// Walks back and forth at a set speed, turning every couple of seconds.
class Walker : public Component {
    SKIPMOOR_COMPONENT(Walker)
public:
    void FixedUpdate() override {
        if (++_steps % 120 == 0) Speed = -Speed;
        Rigidbody& body = *Owner().GetComponent<Rigidbody>();
        body.SetVelocity({Speed, body.Velocity().y});
    }
    float Speed = 2.0f;

private:
    int _steps = 0;
};

void AddMover(World& world, const char* name, float x, float speed, bool capsule) {
    SceneObject& object = world.CreateObject(name, world.Find("Level"));
    object.SetLocalPosition({x, CELL * 0.5f + 0.62f});
    if (capsule) object.AddComponent<CapsuleCollider>().SetSize({0.6f, 1.2f});
    else object.AddComponent<BoxCollider>().SetSize({1.0f, 1.0f});
    object.AddComponent<Rigidbody>().SetFreezeRotation(true);
    object.AddComponent<Walker>().Speed = speed;
}

void BM_PhysicsStepOfALevel(benchmark::State& state) {
    World world;
    world.AddService(std::make_unique<PhysicsService>());
    Physics::SetGravity({0, -30});
    SceneObject& level = world.CreateObject("Level");
    SceneObject& builder = world.CreateObject("Level_generate", &level);
    for (int column = 0; column < COLUMNS; ++column)
        for (int row = 0; row < ROWS; ++row) {
            SceneObject& block = world.CreateObject("Block", &builder);
            block.SetLocalPosition({column * CELL, -row * CELL});
            block.AddComponent<BoxCollider>().SetSize({CELL, CELL});
        }
    for (int i = 0; i < 20; ++i) AddMover(world, "Enemy", 10.0f + i * 18.0f, 2.0f, false);
    AddMover(world, "Player", 2.0f, 6.0f, true);
    for (int i = 0; i < 120; ++i) world.Frame(Time::FIXED_STEP);  // settle and get walking

    for (auto _ : state) world.Frame(Time::FIXED_STEP);
    state.SetLabel("1500 blocks, 20 enemies, 1 character; one frame of one fixed step");
}
BENCHMARK(BM_PhysicsStepOfALevel)->Unit(benchmark::kMicrosecond);

}  // namespace
