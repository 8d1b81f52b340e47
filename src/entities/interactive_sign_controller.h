#pragma once
// A sign at which the player reads a hint. The level builder writes the caption into the sign
// template before cloning it.
#include <string>

#include "platform/component.h"

namespace Skipmoor {

class InteractiveSignController : public Engine::Component {
    SKIPMOOR_COMPONENT(InteractiveSignController)
public:
    // The hint shown while the player stands at the sign.
    std::string Message;
};

}  // namespace Skipmoor
