#pragma once
// One attempt at a level, simulated headless from its start: the level scene opened in a world
// of its own with the real physics, the player driven only through InputWrapper's on-screen
// flags, one physics step per frame. A level is a fixed function of its number, so the same
// controls give the same attempt every time; the playtest bot relies on that to try a route
// again from the start as often as it likes.
//
//   LevelAttempt attempt({.Level = 7, .Scene = "Infinity_level", .AddServices = ...});
//   while (attempt.State().End == AttemptEnd::Running) attempt.Frame({.Right = true});
//
// The attempt ends at the first death, when the player falls below every piece of the level, or
// when the player reaches the goal flag with every goal count met. Only one attempt may exist at
// a time: the engine's world and the game's class-wide state are process-wide.
//
// Between frames an attempt can be saved and put back (Save, Restore), so that a search tries
// several futures from one moment without building the level again: the bodies' motion, the
// play state of every piece and the clock go back; a piece taken since comes back by a fresh
// build of the level with the pieces gone at that moment taken away. What Box2D keeps of its
// contacts is not put back, so a future played from a restored moment can differ in the last
// bits from the same future played straight through: a route found that way is proved only by
// playing it on a freshly built level.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/handle.h"
#include "engine/math.h"
#include "engine/physics/rigidbody.h"
#include "engine/world.h"
#include "game_core/level_records.h"
#include "level_attempt/ghost_run.h"

namespace Skipmoor::Attempts {

// What the bot holds during one frame.
struct Controls {
    bool Right = false;
    bool Left = false;
    // A press of the on-screen jump button in this frame.
    bool Jump = false;
};

struct GoalItemPlace {
    ::Level::Enums::LevelItemType Type;
    Engine::Vec2 Position;
};

// Where things are in the level, read once it is built.
struct LevelLayout {
    Engine::Vec2 Start;
    // The goal flags; none when the level has no way to end.
    std::vector<Engine::Vec2> Flags;
    std::vector<GoalItemPlace> GoalItems;
    // What the level asks for before the flag counts; empty for a generated level.
    std::vector<::Level::LevelGoal> Goals;
    // Lowest and highest x and y of the level's pieces.
    Engine::Vec2 Min;
    Engine::Vec2 Max;
};

enum class AttemptEnd { Running, Completed, Died, FellOut };

struct AttemptState {
    AttemptEnd End = AttemptEnd::Running;
    // The player's feet.
    Engine::Vec2 Player;
    Engine::Vec2 Velocity;
    // Whether the player stood on ground at its latest physics step.
    bool Grounded = false;
    // Frames played since the level was built.
    int32_t Frames = 0;
    int32_t Coins = 0;
    int32_t Treasures = 0;
    int32_t EnemiesDefeated = 0;
    // Taken so far, per entry of LevelLayout::Goals.
    std::vector<int32_t> GoalCounts;
    // Per entry of LevelLayout::GoalItems.
    std::vector<bool> GoalItemTaken;
    // Whether the player has touched a goal flag, with the goals met or not.
    bool FlagTouched = false;

    bool GoalsMet(const LevelLayout& layout) const;
};

struct AttemptSetup {
    int32_t Level = 1;
    // The level scene, registered by the caller.
    std::string Scene;
    // The services the world runs with (at least the physics).
    std::function<void(Engine::World&)> AddServices;
    // Whether the level scene's opening is logged like a scene the player opened.
    bool LogSceneOpening = true;
};

// A moment of an attempt, to go back to. Only the attempt that saved it can put it back.
struct AttemptSnapshot {
    AttemptState State;
    // Per object of the build: whether it was gone.
    std::vector<bool> Gone;
    // The play states that differ from the build's, by the piece's place in the attempt's order.
    std::vector<std::pair<size_t, std::unique_ptr<Engine::PlayState>>> Plays;
    // The motion of each moving body.
    std::vector<Engine::BodyMotion> Motions;
    Engine::World::Clock Clock;
};

class LevelAttempt {
public:
    // Builds the level; the attempt's clock starts once its pieces have started.
    explicit LevelAttempt(const AttemptSetup& setup);
    ~LevelAttempt();
    LevelAttempt(const LevelAttempt&) = delete;
    LevelAttempt& operator=(const LevelAttempt&) = delete;

    // Plays one physics step with these controls; nothing once the attempt has ended.
    void Frame(Controls controls);

    // The attempt as it is now, and putting such a moment back.
    AttemptSnapshot Save() const;
    void Restore(const AttemptSnapshot& snapshot);
    // Builds the level afresh, as at the start of the attempt.
    void Rebuild();
    // Fresh builds of the level that restores have made.
    int64_t Rebuilds() const { return _rebuilds; }

    const LevelLayout& Layout() const { return _layout; }
    const AttemptState& State() const { return _state; }
    // The player as it is drawn now, for a run recorded from the attempt.
    GhostFrame PlayerFrame() const;
    bool Over() const { return _state.End != AttemptEnd::Running; }

    // Simulated seconds per frame.
    static constexpr float FRAME_SECONDS = 1.0f / 60.0f;

    class Recorder;

private:
    void Build();
    void ReadLayout();
    void IndexObjects();
    void ReadState();
    bool GoneAsIn(const AttemptSnapshot& snapshot) const;

    AttemptSetup _setup;
    std::unique_ptr<Engine::World> _world;
    Engine::Ref<Recorder> _recorder;
    std::vector<Engine::Ref<Engine::SceneObject>> _goalItems;
    // Every object of the build, its pieces with a play state and its moving bodies.
    std::vector<Engine::Ref<Engine::SceneObject>> _objects;
    std::vector<Engine::Ref<Engine::Component>> _plays;
    // Their play states as the level was built.
    std::vector<std::unique_ptr<Engine::PlayState>> _builtPlays;
    std::vector<Engine::Ref<Engine::Rigidbody>> _bodies;
    int64_t _rebuilds = 0;
    LevelLayout _layout;
    AttemptState _state;
};

}  // namespace Skipmoor::Attempts
