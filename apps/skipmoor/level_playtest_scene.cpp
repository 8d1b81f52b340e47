/*
 * Plays levels in a loop with one component that listens to two game events. Start subscribes and
 * loads the first level; a death or a fall leads to Restart, and the goal flag leads to Next,
 * which advances the session before restarting. Which level is loaded is not kept here but in the
 * Session. The _loading handle is shared by Update and Restart, and keeps a new load from starting
 * while one is under way.
 */
#include "level_playtest_scene.h"

#include "engine/scene.h"
#include "engine/util/log.h"
#include "entities/interactive_goal_flag_controller.h"
#include "entities/level_handler_utils.h"
#include "entities/player_controller.h"
#include "flow/session.h"
#include "game_ui/ui_kit.h"
#include "scenes/infinity_level.h"
#include "scenes/virtual_input_controls.h"

namespace Skipmoor {

namespace {

// Below this height the player has fallen out of the level.
constexpr float FALL_LIMIT = -60.0f;

class LevelPlaytest : public Engine::Component {
    SKIPMOOR_COMPONENT(LevelPlaytest)
public:
    void Start() override {
        PlayerController::PlayerDeathEvent.Add(this, &LevelPlaytest::Restart);
        InteractiveGoalFlagController::StartInteractionEvent.Add(this, &LevelPlaytest::Next);
        Restart();
    }
    // Mirrors Start: each handler added there must be removed here, or the events would keep
    // pointing at a destroyed component.
    void OnDestroy() override {
        PlayerController::PlayerDeathEvent.Remove(this, &LevelPlaytest::Restart);
        InteractiveGoalFlagController::StartInteractionEvent.Remove(this, &LevelPlaytest::Next);
    }
    void Update() override {
        Level* level = LevelHandlerUtils::LoadedLevel();
        // While a level loads there may be no level or no player yet, so the height is not looked
        // at.
        if (_loading.IsRunning() || !level || !level->player) return;
        if (level->player->Owner().Position().y < FALL_LIMIT) Restart();
    }

private:
    void Restart() {
        // Drops repeated requests, such as a second death reported while the level is already
        // being loaded again.
        if (_loading.IsRunning()) return;
        Engine::Log::Info("Playing level " + std::to_string(Session::Instance().GetLevelId()));
        LevelHandlerUtils::DestroyLevel();
        _loading = StartSequence(LevelHandlerUtils::LoadLevel(INFINITY_LEVEL_SCENE));
    }
    void Next() {
        Session::Instance().PlayNext();
        Restart();
    }

    // Handle of the load sequence last started by Restart.
    Engine::SequenceHandle _loading;
};

void BuildLevelPlaytest(Engine::World& world) {
    world.CreateObject("Playtest").AddComponent<LevelPlaytest>();
    BuildVirtualInputPanel(UiKit::Canvas(world, "Controls"));
}

}  // namespace

void RegisterLevelPlaytestScene() {
    Engine::SceneRegistry::Register(LEVEL_PLAYTEST_SCENE, &BuildLevelPlaytest);
}

}  // namespace Skipmoor
