/*
 * Plays a level step by step in an engine world of its own. A build opens the scene and runs it
 * until its pieces have started; after that each played frame sets the input flags, advances the
 * world once and reads the outcome into the attempt's state. A recorder created before the scene
 * opens tallies the class-wide events, and that state is drawn from its tally and from the player.
 * Saving and restoring go by positions in lists made right after the build, so a rebuilt level
 * must list its objects in the same order for a snapshot to fit.
 */
#include "level_attempt/level_attempt.h"

#include <algorithm>
#include <array>
#include <limits>
#include <stdexcept>
#include <string_view>

#include "engine/physics/rigidbody.h"
#include "engine/scene.h"
#include "entities/enemy_yellow_face_controller.h"
#include "entities/input_wrapper.h"
#include "entities/interactive_goal_controller.h"
#include "entities/interactive_goal_flag_controller.h"
#include "entities/interactive_object_controller.h"
#include "entities/level.h"
#include "entities/player_controller.h"
#include "flow/session.h"
#include "game_core/level_goals_receiver.h"
#include "game_core/player_possibility.h"
#include "level_content/level_generate.h"

namespace Skipmoor::Attempts {

namespace {

using ::Level::Enums::LevelItemType;

// The level scene opens at the end of the first frame, is built in the second, and its pieces
// start in the third.
constexpr int BUILD_FRAMES = 3;
// Below the lowest piece by this much the player has left the level for good.
constexpr float FALL_MARGIN = 2.0f * ::Level::PlayerPossibility::BlockSize;
// Pieces that frame the level rather than belong to it.
constexpr std::array<std::string_view, 3> FRAME_PIECES = {"SideWall", "BackWall", "Background"};

}  // namespace

// GoalCounts must have an entry for each goal of the layout. A surplus is fine: goals of 3 and 1
// are met by counts of 4 and 1, but not by 4 and 0. Without goals the answer is true.
bool AttemptState::GoalsMet(const LevelLayout& layout) const {
    for (size_t i = 0; i < layout.Goals.size(); ++i) {
        if (GoalCounts[i] < layout.Goals[i].Count) return false;
    }
    return true;
}

// Listens to the level's class-wide events for the whole attempt, and receives the goals that a
// level read from its resources reports, as the gameplay scene's controller would.
class LevelAttempt::Recorder : public Engine::Component, public ILevelGoalsReceiver {
    SKIPMOOR_COMPONENT(Recorder)
public:
    // The events are static and outlive this component, so each handler added here needs its
    // counterpart in OnDestroy.
    void OnCreate() override {
        PlayerController::PlayerDeathEvent.Add(this, &Recorder::Died);
        InteractiveCoinController::StartInteractionEvent.Add(this, &Recorder::Coin);
        InteractiveTreasureController::StartInteractionEvent.Add(this, &Recorder::Treasure);
        InteractiveGoalController::StartInteractionEvent.Add(this, &Recorder::Goal);
        EnemyYellowFaceController::StartInteractionEvent.Add(this, &Recorder::Enemy);
        InteractiveGoalFlagController::StartInteractionEvent.Add(this, &Recorder::Flag);
    }
    void OnDestroy() override {
        PlayerController::PlayerDeathEvent.Remove(this, &Recorder::Died);
        InteractiveCoinController::StartInteractionEvent.Remove(this, &Recorder::Coin);
        InteractiveTreasureController::StartInteractionEvent.Remove(this, &Recorder::Treasure);
        InteractiveGoalController::StartInteractionEvent.Remove(this, &Recorder::Goal);
        EnemyYellowFaceController::StartInteractionEvent.Remove(this, &Recorder::Enemy);
        InteractiveGoalFlagController::StartInteractionEvent.Remove(this, &Recorder::Flag);
    }
    // What the level's events have told so far: the recorder's whole play state.
    struct Counts {
        // Runs parallel to Goals, entry by entry; SetGoals gives it its size.
        std::vector<int32_t> GoalCounts;
        int32_t Coins = 0;
        int32_t Treasures = 0;
        int32_t Enemies = 0;
        bool PlayerDied = false;
        bool FlagTouched = false;
        // Whether the player touched a flag while every goal count was met.
        bool Finished = false;
        bool operator==(const Counts&) const = default;
    };
    // Goals stay out of the saved state: play changes only the tally, and the goals are handed
    // over again when a level is built.
    std::unique_ptr<Engine::PlayState> SavePlayState() const override {
        return std::make_unique<Engine::PlayValues<Counts>>(Told);
    }
    void RestorePlayState(const Engine::PlayState& saved) override {
        Told = Engine::PlayValues<Counts>::Of(saved);
    }
    // Goals and counts are replaced together, so that an index into one always fits the other;
    // counts from earlier goals are dropped.
    void SetGoals(std::vector<::Level::LevelGoal> goals) override {
        Goals = std::move(goals);
        Told.GoalCounts.assign(Goals.size(), 0);
    }

    std::vector<::Level::LevelGoal> Goals;
    Counts Told;

private:
    // The events are class-wide: another world beside this one (a level's picture drawn while a
    // search waits for its next slice) announces its own through them.
    bool Mine() const {
        // A recorder without a current world or a scene of its own claims no event.
        return Engine::World::HasCurrent() && Owner().GetScene() &&
               Owner().GetScene()->GetWorld() == &Engine::World::Current();
    }
    void Died() {
        if (Mine()) Told.PlayerDied = true;
    }
    void Coin() { Told.Coins += Mine() ? 1 : 0; }
    void Treasure() { Told.Treasures += Mine() ? 1 : 0; }
    void Enemy() { Told.Enemies += Mine() ? 1 : 0; }
    void Goal(LevelItemType type) {
        if (!Mine()) return;
        // There is no early exit: an item whose type two goals share counts for both, and a type
        // that no goal names changes nothing.
        for (size_t i = 0; i < Goals.size(); ++i) {
            if (Goals[i].Type == type) ++Told.GoalCounts[i];
        }
    }
    void Flag() {
        if (!Mine()) return;
        Told.FlagTouched = true;
        // The goals are judged at the moment of the touch. With 2 of 3 items taken only
        // FlagTouched is set, and taking the third later does not finish the level until a flag
        // event comes again. Without goals the first touch finishes it.
        for (size_t i = 0; i < Goals.size(); ++i) {
            if (Told.GoalCounts[i] < Goals[i].Count) return;
        }
        Told.Finished = true;
    }
};

LevelAttempt::LevelAttempt(const AttemptSetup& setup) : _setup(setup) { Build(); }

LevelAttempt::~LevelAttempt() = default;

void LevelAttempt::Build() {
    _world.reset();  // one world at a time
    _world = std::make_unique<Engine::World>();
    // Services and the chosen level must be in place before the scene opens, since the frames run
    // below already use them.
    if (_setup.AddServices) _setup.AddServices(*_world);
    _world->SetSceneOpeningsLogged(_setup.LogSceneOpening);
    Session::Instance().PlayLevel(_setup.Level);
    // The recorder is made ahead of the scene and kept through its opening, so that it is there to
    // receive the goals and events of the level as it is built.
    Engine::SceneObject& host = _world->CreateObject("PlaytestRecorder");
    _world->KeepAcrossScenes(host);
    _recorder = &host.AddComponent<Recorder>();
    _world->OpenScene(_setup.Scene);
    for (int frame = 0; frame < BUILD_FRAMES; ++frame) _world->Frame(FRAME_SECONDS);
    // ReadLayout appends to the flags and goal items, so a rebuild that kept the old layout would
    // list them twice.
    _layout = {};
    _state = {};
    // The layout comes first: ReadState needs its lowest y for the fall test, and the goal item
    // list with its flags already sized.
    ReadLayout();
    IndexObjects();
    ReadState();
    _state.Frames = 0;
}

// The count rises only once the build has succeeded. The constructor's own build is not counted.
void LevelAttempt::Rebuild() {
    Build();
    ++_rebuilds;
}

// An object's position in these lists is its identity in a snapshot. They are filled once per
// build and keep their entries when a piece goes, whose handle then tests as empty.
void LevelAttempt::IndexObjects() {
    _objects.clear();
    _plays.clear();
    _builtPlays.clear();
    _bodies.clear();
    _world->ForEachObject([&](Engine::SceneObject& object) {
        _objects.emplace_back(object);
        for (const auto& component : object.Components()) {
            // A component that returns no play state is left out; _plays and _builtPlays grow
            // together, so one index serves both.
            if (std::unique_ptr<Engine::PlayState> play = component->SavePlayState()) {
                _plays.emplace_back(component.get());
                _builtPlays.push_back(std::move(play));
            }
            auto* body = dynamic_cast<Engine::Rigidbody*>(component.get());
            if (body && body->Type() != Engine::BodyType::Static) _bodies.emplace_back(*body);
        }
    });
}

AttemptSnapshot LevelAttempt::Save() const {
    Engine::World::CurrentScope current(*_world);
    AttemptSnapshot snapshot{_state, {}, {}, {}, _world->GetClock()};
    snapshot.Gone.reserve(_objects.size());
    for (const auto& object : _objects) snapshot.Gone.push_back(!object);
    for (size_t i = 0; i < _plays.size(); ++i) {
        if (!_plays[i]) continue;
        std::unique_ptr<Engine::PlayState> play = _plays[i]->SavePlayState();
        // Only states that differ from the build's are stored, in rising index order, which
        // Restore depends on. If just entries 7 and 20 changed, the list holds those two.
        if (!play->Same(*_builtPlays[i])) snapshot.Plays.emplace_back(i, std::move(play));
    }
    snapshot.Motions.reserve(_bodies.size());
    // A body that is gone still gets a blank entry, so that later motions keep their index.
    for (const auto& body : _bodies)
        snapshot.Motions.push_back(body ? body->Motion() : Engine::BodyMotion{});
    return snapshot;
}

bool LevelAttempt::GoneAsIn(const AttemptSnapshot& snapshot) const {
    if (snapshot.Gone.size() != _objects.size())
        throw std::logic_error("a moment of another attempt");
    // A difference either way counts: a piece taken since the snapshot, or one gone in it that is
    // present now.
    for (size_t i = 0; i < _objects.size(); ++i) {
        if (snapshot.Gone[i] != !_objects[i]) return false;
    }
    return true;
}

void LevelAttempt::Restore(const AttemptSnapshot& snapshot) {
    Engine::World::CurrentScope current(*_world);
    if (!GoneAsIn(snapshot)) {
        // What was taken since cannot come back in place: build the level again and take away
        // what was gone at that moment.
        Rebuild();
        // Rebuild has refilled _objects, so the snapshot's indexes now point into the new build.
        for (size_t i = 0; i < _objects.size(); ++i) {
            if (snapshot.Gone[i] && _objects[i]) _world->Destroy(*_objects[i]);
        }
        // The removals are carried out here rather than left pending, before the states and
        // motions are written.
        _world->DestroyPendingNow();
    }
    size_t changed = 0;
    // Walks the sparse list beside the full one. With entries 7 and 20 saved, 0 to 6 get their
    // built state, 7 takes the first saved one, 8 to 19 the built state again. Unsaved entries
    // must be written too, as they may have changed since. The cursor moves on even if the piece
    // is gone, or later entries would be missed.
    for (size_t i = 0; i < _plays.size(); ++i) {
        const bool saved = changed < snapshot.Plays.size() && snapshot.Plays[changed].first == i;
        const Engine::PlayState& play = saved ? *snapshot.Plays[changed++].second : *_builtPlays[i];
        if (_plays[i]) _plays[i]->RestorePlayState(play);
    }
    for (size_t i = 0; i < _bodies.size(); ++i) {
        if (_bodies[i]) _bodies[i]->SetMotion(snapshot.Motions[i]);
    }
    _world->GetClock() = snapshot.Clock;
    _state = snapshot.State;
}

void LevelAttempt::ReadLayout() {
    Level* level = Level::Instance();
    auto* builder = _world->FindObjectOfType<Level_generate>();
    if (!level || !level->player || !builder) {
        throw std::runtime_error("the level scene holds no level with a player and a builder");
    }
    _goalItems.clear();
    _layout.Start = level->player->Owner().Position().XY();
    _layout.Goals = _recorder->Goals;
    // Infinite starting bounds let the first piece counted set both corners.
    constexpr float INF = std::numeric_limits<float>::infinity();
    _layout.Min = {INF, INF};
    _layout.Max = {-INF, -INF};
    const Engine::SceneObject& pieces = builder->Owner();
    for (size_t i = 0; i < pieces.ChildCount(); ++i) {
        Engine::SceneObject& piece = pieces.Child(i);
        if (piece.IsDestroyRequested()) continue;
        // A side wall reaching below the floor would otherwise lower Min.y and delay the end of a
        // falling player.
        if (std::find(FRAME_PIECES.begin(), FRAME_PIECES.end(), piece.Name()) !=
            FRAME_PIECES.end()) {
            continue;
        }
        const Engine::Vec2 at = piece.Position().XY();
        _layout.Min = {std::min(_layout.Min.x, at.x), std::min(_layout.Min.y, at.y)};
        _layout.Max = {std::max(_layout.Max.x, at.x), std::max(_layout.Max.y, at.y)};
        if (piece.GetComponent<InteractiveGoalFlagController>()) _layout.Flags.push_back(at);
        // The place and the handle are appended together, so GoalItems, _goalItems and
        // GoalItemTaken share one index.
        if (auto* goal = piece.GetComponent<InteractiveGoalController>()) {
            _layout.GoalItems.push_back({goal->Type, at});
            _goalItems.emplace_back(piece);
        }
    }
    _state.GoalItemTaken.assign(_goalItems.size(), false);
}

GhostFrame LevelAttempt::PlayerFrame() const {
    Engine::World::CurrentScope current(*_world);
    const Level* level = Level::Instance();
    return level && level->player ? SampleOf(*level->player) : GhostFrame{};
}

void LevelAttempt::ReadState() {
    Level* level = Level::Instance();
    if (!level || !level->player) throw std::runtime_error("the player has left the level scene");
    const Engine::SceneObject& player = level->player->Owner();
    _state.Player = player.Position().XY();
    // A player without a body keeps the velocity read before.
    if (auto* body = player.GetComponent<Engine::Rigidbody>()) _state.Velocity = body->Velocity();
    _state.Grounded = level->player->Get_Grounded();
    _state.Coins = _recorder->Told.Coins;
    _state.Treasures = _recorder->Told.Treasures;
    _state.EnemiesDefeated = _recorder->Told.Enemies;
    _state.GoalCounts = _recorder->Told.GoalCounts;
    _state.FlagTouched = _recorder->Told.FlagTouched;
    // An item counts as taken once its object no longer exists.
    for (size_t i = 0; i < _goalItems.size(); ++i) _state.GoalItemTaken[i] = !_goalItems[i];
    // The order settles ties: a finish beats a death told in the same frame, and both beat a fall.
    // No branch sets Running again; only a build or a restore does.
    if (_recorder->Told.Finished) {
        _state.End = AttemptEnd::Completed;
    } else if (_recorder->Told.PlayerDied) {
        _state.End = AttemptEnd::Died;
    } else if (_state.Player.y < _layout.Min.y - FALL_MARGIN) {
        _state.End = AttemptEnd::FellOut;
    }
}

void LevelAttempt::Frame(Controls controls) {
    if (Over()) return;
    Engine::World::CurrentScope current(*_world);
    InputWrapper& input = InputWrapper::Instance();
    // Left and right are written every frame, so letting go takes effect at once. Jump is only
    // ever raised here; a frame without it leaves the flag as it stands.
    input.SetVirtualRight(controls.Right);
    input.SetVirtualLeft(controls.Left);
    if (controls.Jump) input.SetVirtualUp(true);
    _world->Frame(FRAME_SECONDS);
    ++_state.Frames;
    ReadState();
}

}  // namespace Skipmoor::Attempts
