// The frame loop over a scene of 5,000 objects of which 50 have a per-frame hook: the cost of a
// frame must follow the 50, not the 4,950 idle ones.
#include <benchmark/benchmark.h>

#include "engine/time.h"
#include "engine/world.h"

namespace {

using namespace Engine;

class Idle : public Component {
    SKIPMOOR_COMPONENT(Idle)
};

class Mover : public Component {
    SKIPMOOR_COMPONENT(Mover)
public:
    void Update() override {
        Vec3 p = Owner().LocalPosition();
        Owner().SetLocalPosition({p.x + Time::DeltaTime(), p.y, p.z});
    }
};

void FrameLoop(benchmark::State& state) {
    const int idle = static_cast<int>(state.range(0));
    const int moving = 50;
    World world;
    SceneObject& root = world.CreateObject("Level");
    for (int i = 0; i < idle; ++i) world.CreateObject("Block", &root).AddComponent<Idle>();
    for (int i = 0; i < moving; ++i) world.CreateObject("Enemy", &root).AddComponent<Mover>();
    world.Frame(Time::FIXED_STEP);  // starts and the first frame settle the hook lists
    for (auto _ : state) world.Frame(Time::FIXED_STEP);
    state.counters["objects"] = idle + moving;
    state.counters["hooked"] = static_cast<double>(world.FrameHookCount());
}

}  // namespace

BENCHMARK(FrameLoop)->Arg(0)->Arg(950)->Arg(4950)->Unit(benchmark::kMicrosecond);
