#pragma once
// Components that put the current style's pictures on level pieces when the pieces start. A
// piece keeps its picture when a later level loads another style. A loader on an object without
// a sprite renderer is an authoring fault: its start fails with a message naming the object.
#include "engine/component.h"

namespace Level::SpriteLoaders {

// The Background picture, on its own object's renderer.
class BackgroundSpriteLoader : public Engine::Component {
    SKIPMOOR_COMPONENT(BackgroundSpriteLoader)
public:
    void Start() override;
};

// The Land picture (a style has no grass picture of its own), on its own object's renderer.
class GrassSpriteLoader : public Engine::Component {
    SKIPMOOR_COMPONENT(GrassSpriteLoader)
public:
    void Start() override;
};

// The Land picture, on its own object's renderer.
class LandSpriteLoader : public Engine::Component {
    SKIPMOOR_COMPONENT(LandSpriteLoader)
public:
    void Start() override;
};

// The Land picture, on the first renderer of its object or, failing that, of its descendants.
class SpikesSpriteLoader : public Engine::Component {
    SKIPMOOR_COMPONENT(SpikesSpriteLoader)
public:
    void Start() override;
};

// The WalkingEnemy picture, on its own object's renderer.
class WalkingEnemySpriteLoader : public Engine::Component {
    SKIPMOOR_COMPONENT(WalkingEnemySpriteLoader)
public:
    void Start() override;
};

}  // namespace Level::SpriteLoaders
