#pragma once
// A line of text shown for a few seconds of real time (a paused game counts too), then hidden:
// a toast. It takes no touches and stops nothing. Its text's object is active only while a text
// shows; a new text takes the place of the one shown and starts the time again.
#include <string>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/ui/text.h"

namespace Skipmoor {

class Toast : public Engine::Component {
    SKIPMOOR_COMPONENT(Toast)
public:
    static constexpr float SHOW_SECONDS = 6.0f;

    // The line that shows the text. Editor-set.
    Engine::Ref<Engine::Text> Message;
    float Seconds = SHOW_SECONDS;

    void OnCreate() override;
    void Update() override;

    void Show(Engine::Message text);
    // The text on screen, empty when none is.
    std::string Shown() const;

private:
    float _left = 0.0f;
};

}  // namespace Skipmoor
