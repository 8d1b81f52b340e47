#pragma once
// A button: press, release and click actions for pointers (the mouse and every touch finger)
// and for keyboard or gamepad focus (UiNavigation).
//
// A pointer that goes down inside the hit area (the object's rectangle grown by HitPadding)
// presses the button; OnPress runs when the first pointer presses it and OnRelease when the last
// one lets go, wherever that happens. OnClick runs after OnRelease when that last pointer lets
// go inside the hit area: a click is a press and a release on the same button. A button that is
// not interactable ignores pointers; one that stops being interactable or active while held is
// released without a click (a destroyed one runs nothing). Several buttons can be held at once
// by different fingers.
//
// The look: the target image (unless set, the ImageWidget on the button's own object when the
// button is created) is tinted by PressedTint while held and by DisabledTint while not
// interactable, and shows PressedSprite while held when one is set.
#include <functional>

#include "engine/component.h"
#include "engine/graphics/sprite.h"
#include "engine/handle.h"
#include "engine/ui/image_widget.h"

namespace Engine {

class Button : public Component {
    SKIPMOOR_COMPONENT(Button)
public:
    Button() = default;
    // A copy is not held, whatever the original was.
    Button(const Button& other);

    std::function<void()> OnPress;
    std::function<void()> OnRelease;
    std::function<void()> OnClick;

    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable);
    // Whether keyboard and gamepad focus can land on it (on-screen game controls say no).
    bool Navigable = true;
    // Reference pixels added to the hit area on the left and right (x) and below and above (y).
    Vec2 HitPadding;

    Ref<ImageWidget> Target;
    Color PressedTint{0.78f, 0.78f, 0.78f, 1.0f};
    Color DisabledTint{0.6f, 0.6f, 0.6f, 0.7f};
    SpritePtr PressedSprite;

    bool IsHeld() const { return _holders > 0; }

    void OnCreate() override;

private:
    friend class UiService;
    friend class UiNavigation;

    // A pointer (or the focus) presses and lets go; these run the actions.
    void PointerDown();
    void PointerUp(bool inside);
    void ApplyLook();

    bool _interactable = true;
    int _holders = 0;
};

}  // namespace Engine
