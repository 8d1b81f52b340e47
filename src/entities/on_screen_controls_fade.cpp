/*
 * Each frame moves one opacity toward the target that the last input device chooses, then writes
 * it to the pictures below the object.
 */
#include "entities/on_screen_controls_fade.h"

#include <algorithm>
#include <vector>

#include "engine/input.h"
#include "engine/scene_object.h"
#include "engine/time.h"
#include "engine/ui/image_widget.h"

namespace Skipmoor {

float OnScreenControlsFade::Target() const {
    using Device = Engine::InputState::Device;
    return Engine::Input::State().LastDevice == Device::Touch ? ShownAlpha : HiddenAlpha;
}

void OnScreenControlsFade::Start() {
    _alpha = Target();
    Apply();
}

void OnScreenControlsFade::Update() {
    const float target = Target();
    // The step is measured against a full change of 1: at 0.3 seconds a frame of 0.03 seconds
    // moves the opacity by 0.1. A FadeSeconds of 0 steps by 1.
    const float step = FadeSeconds > 0.0f ? Engine::Time::UnscaledDeltaTime() / FadeSeconds : 1.0f;
    _alpha = _alpha < target ? std::min(target, _alpha + step) : std::max(target, _alpha - step);
    Apply();
}

void OnScreenControlsFade::Apply() {
    std::vector<Engine::ImageWidget*> pictures;
    Owner().CollectComponents(pictures, true);
    for (Engine::ImageWidget* picture : pictures) {
        Engine::Color color = picture->GetColor();
        color.a = _alpha;
        picture->SetColor(color);
    }
}

}  // namespace Skipmoor
