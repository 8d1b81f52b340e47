#pragma once
// The in-game panel of the on-screen left, right and jump buttons: its six handlers, bound to the
// buttons' press and release actions, write the flags of InputWrapper::Instance().
#include "engine/component.h"

namespace Skipmoor {

class VirtualInputPanel : public Engine::Component {
    SKIPMOOR_COMPONENT(VirtualInputPanel)
public:
    void LeftOnPress();
    void LeftOnRelease();
    void RightOnPress();
    void RightOnRelease();
    void UpOnPress();
    void UpOnRelease();
};

}  // namespace Skipmoor
