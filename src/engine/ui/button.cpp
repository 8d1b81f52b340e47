/*
 * Counts the pointers holding a button and turns the first press and the last release into
 * actions. PointerDown and PointerUp update the count, then the look, then run the handlers, so a
 * handler already sees the new state.
 */
#include "engine/ui/button.h"

#include "engine/scene_object.h"
#include "engine/world.h"

namespace Engine {
namespace {

void Run(Button& button, const std::function<void()>& action, const char* name) {
    if (!action) return;
    // Runs with the engine's guard, so that a failing handler is logged like a failing hook.
    World::Current().Guarded(button, name, action);
}

}  // namespace

// _holders is left out and so starts at 0; a field added to the class must be listed here to be
// copied.
Button::Button(const Button& other)
    : Component(other),
      OnPress(other.OnPress),
      OnRelease(other.OnRelease),
      OnClick(other.OnClick),
      Navigable(other.Navigable),
      HitPadding(other.HitPadding),
      Target(other.Target),
      PressedTint(other.PressedTint),
      DisabledTint(other.DisabledTint),
      PressedSprite(other.PressedSprite),
      _interactable(other._interactable) {}

void Button::OnCreate() {
    if (!Target) Target = Owner().GetComponent<ImageWidget>();
    ApplyLook();
}

void Button::SetInteractable(bool interactable) {
    _interactable = interactable;
    ApplyLook();
}

void Button::PointerDown() {
    if (++_holders > 1) return;
    ApplyLook();
    Run(*this, OnPress, "OnPress");
}

void Button::PointerUp(bool inside) {
    // With two fingers down, the first release leaves 1 and does nothing; the second reaches 0. A
    // release without a press is ignored, so the count stays at 0.
    if (_holders == 0 || --_holders > 0) return;
    ApplyLook();
    Run(*this, OnRelease, "OnRelease");
    if (inside) Run(*this, OnClick, "OnClick");
}

void Button::ApplyLook() {
    ImageWidget* target = Target.Get();
    if (!target) return;
    // Disabled is tested first, so it wins over held.
    if (!_interactable) target->SetStateLook(DisabledTint, nullptr);
    else if (IsHeld()) target->SetStateLook(PressedTint, PressedSprite);
    else target->SetStateLook({}, nullptr);
}

}  // namespace Engine
