#pragma once
// A development aid placed in every scene of a development build: each press of F4 (the
// check_texts action) logs how many texts the screen shows and names each one drawn larger than
// the box it is laid out in, the check a window test reads:
//   Text check: 41 texts shown, 0 outside their boxes
//   Text outside its box: Heading "Options"
#include "engine/component.h"

class TextFitCheck : public Engine::Component {
    SKIPMOOR_COMPONENT(TextFitCheck)
public:
    void Update() override;
};
