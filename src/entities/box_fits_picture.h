#pragma once
// Sizes the box collider of its object to the drawn size of the object's sprite renderer when it
// is created: for walls whose size the level builder sets on the picture.
#include "engine/component.h"

namespace Skipmoor {

class BoxFitsPicture : public Engine::Component {
    SKIPMOOR_COMPONENT(BoxFitsPicture)
public:
    void OnCreate() override;
};

}  // namespace Skipmoor
