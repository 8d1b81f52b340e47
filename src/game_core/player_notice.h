#pragma once
// What the game tells the player in passing about a failure that changes what they get but does
// not stop play (a level that could not be built as made, progress that is not being saved). Any
// game folder posts; the notice panel on screen shows the text. The failure itself is logged
// where it happens.
#include <string>

#include "engine/event.h"
#include "engine/lang/message.h"

namespace Skipmoor {

class PlayerNotice {
public:
    static inline Engine::Event<Engine::Message> Posted;
    static void Post(Engine::Message text) { Posted.Invoke(std::move(text)); }
};

}  // namespace Skipmoor
