/*
 * Trades the game's process-wide state for a stored set when a visit begins and trades it back
 * when the visit ends. One routine serves both directions, so visits to the same object must not
 * nest: the inner one would bring the running state back.
 */
#include "level_attempt/world_beside.h"

#include <utility>

#include "level_content/level_style_handler.h"

namespace Skipmoor::Attempts {

WorldBeside::Visit::Visit(WorldBeside& beside)
    : _beside(beside), _runningStyle(::Level::LevelStyleHandler::Style()) {
    beside.Exchange();
    // None, as before the first visit, keeps the running style in use.
    if (beside._style != ::Level::Enums::LevelStyle::None &&
        beside._style != ::Level::LevelStyleHandler::Style())
        ::Level::LevelStyleHandler::SetLevelStyle(beside._style);
}

WorldBeside::Visit::~Visit() {
    // Noted before the running style is loaded again, so that a change made during the visit lasts
    // until the next.
    _beside._style = ::Level::LevelStyleHandler::Style();
    _beside.Exchange();
    if (::Level::LevelStyleHandler::Style() != _runningStyle)
        ::Level::LevelStyleHandler::SetLevelStyle(_runningStyle);
}

// A further class-wide event needs its own line here, or its handlers would hear both worlds.
void WorldBeside::Exchange() {
    _singletons.Exchange();
    std::swap(_input, Engine::Input::State());
    CustomLevel::Exchange(_level);
    Level::ExchangeInstance(_levelInstance);
    InputWrapper::ExchangeInstance(_inputWrapper);
    PlayerController::PlayerDeathEvent.Exchange(_death);
    InteractiveSignController::StartInteractionEvent.Exchange(_signStart);
    InteractiveSignController::StopInteractionEvent.Exchange(_signStop);
    InteractiveCoinController::StartInteractionEvent.Exchange(_coin);
    InteractiveGoalController::StartInteractionEvent.Exchange(_goal);
    InteractiveExtraLifeController::StartInteractionEvent.Exchange(_extraLife);
    EnemyYellowFaceController::StartInteractionEvent.Exchange(_enemy);
    InteractiveTreasureController::StartInteractionEvent.Exchange(_treasure);
    InteractiveGoalFlagController::StartInteractionEvent.Exchange(_flag);
}

}  // namespace Skipmoor::Attempts
