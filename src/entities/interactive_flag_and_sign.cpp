// The two interactive objects that stay in the level: the goal flag and the sign.
#include "entities/interactive_goal_flag_controller.h"
#include "entities/interactive_sign_controller.h"

namespace Skipmoor {

void InteractiveGoalFlagController::OnTriggerEnter(Engine::Collider& /*other*/) {
    if (StartInteractionEvent.Count() == 0) return;
    AudioPlayer::Instance().PlaySfx(PlayerWinFx);
    StartInteractionEvent.Invoke();
}

void InteractiveSignController::OnTriggerEnter(Engine::Collider& /*other*/) {
    if (StartInteractionEvent.Count() == 0) return;
    AudioPlayer::Instance().PlaySfx(SignFx);
    StartInteractionEvent.Invoke(Message ? *Message : std::string());
}

void InteractiveSignController::OnTriggerExit(Engine::Collider& /*other*/) {
    if (StopInteractionEvent.Count() > 0) StopInteractionEvent.Invoke();
}

}  // namespace Skipmoor
