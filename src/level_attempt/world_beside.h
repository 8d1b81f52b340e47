#pragma once
// What a world built beside the running one keeps of its own, so that its level can be played
// for a while between the running world's frames (the bot's search in the editor or during a
// level) and neither world sees the other's: the current world, the singletons, the input state,
// the level made in the editor, the level style, the remembered level and input wrapper, and the
// handlers of the level pieces' class-wide events (a death in the search's level must not end the
// player's attempt, nor shake the phone).
//
//   WorldBeside beside;
//   { WorldBeside::Visit visit(beside); search = std::make_unique<RouteSearch>(...); }
//   { WorldBeside::Visit visit(beside); search->Advance(slice); }  // each frame
//
// A visit puts the beside world's state in use and the running world's aside; its end puts them
// back.
#include <optional>

#include "engine/handle.h"
#include "engine/input.h"
#include "engine/world.h"
#include "entities/enemy_yellow_face_controller.h"
#include "entities/input_wrapper.h"
#include "entities/interactive_goal_controller.h"
#include "entities/interactive_goal_flag_controller.h"
#include "entities/interactive_object_controller.h"
#include "entities/interactive_sign_controller.h"
#include "entities/level.h"
#include "entities/player_controller.h"
#include "flow/custom_level.h"
#include "game_core/level_enums.h"
#include "game_core/singleton.h"

namespace Skipmoor::Attempts {

class WorldBeside {
public:
    // The beside world plays this level made in the editor (none: a numbered level).
    explicit WorldBeside(std::optional<CustomLevelFiles> level) : _level(std::move(level)) {}

    class Visit {
    public:
        explicit Visit(WorldBeside& beside);
        ~Visit();
        Visit(const Visit&) = delete;
        Visit& operator=(const Visit&) = delete;

    private:
        // Declared first, so that it puts the running world back last: the beside world, current
        // as it is built, is current only during the visit.
        Engine::World::KeepCurrent _runningWorld;
        WorldBeside& _beside;
        ::Level::Enums::LevelStyle _runningStyle;
    };

private:
    // Trades everything but the level style, which is loaded rather than traded.
    void Exchange();

    SingletonSet _singletons;
    Engine::InputState _input;
    std::optional<CustomLevelFiles> _level;
    ::Level::Enums::LevelStyle _style = ::Level::Enums::LevelStyle::None;
    Engine::Ref<Level> _levelInstance;
    Engine::Ref<InputWrapper> _inputWrapper;
    decltype(PlayerController::PlayerDeathEvent) _death;
    decltype(InteractiveSignController::StartInteractionEvent) _signStart;
    decltype(InteractiveSignController::StopInteractionEvent) _signStop;
    decltype(InteractiveCoinController::StartInteractionEvent) _coin;
    decltype(InteractiveGoalController::StartInteractionEvent) _goal;
    decltype(InteractiveExtraLifeController::StartInteractionEvent) _extraLife;
    decltype(EnemyYellowFaceController::StartInteractionEvent) _enemy;
    decltype(InteractiveTreasureController::StartInteractionEvent) _treasure;
    decltype(InteractiveGoalFlagController::StartInteractionEvent) _flag;
};

}  // namespace Skipmoor::Attempts
