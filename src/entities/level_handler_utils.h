#pragma once
// Loads the level scene into the running gameplay scene, and discards it again. Every member is
// class-wide; no instance is ever made.
//
//   LevelHandlerUtils::DestroyLevel();
//   co_await LevelHandlerUtils::LoadLevel("Infinity_level");   // one frame later: Level exists
#include <string>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/sequence.h"
#include "entities/level.h"

namespace Skipmoor {

class LevelHandlerUtils : public Engine::Component {
    SKIPMOOR_COMPONENT(LevelHandlerUtils)
public:
    // Adds the scene to the loaded ones, waits one frame and remembers its Level (none when the
    // scene holds none).
    static Engine::Sequence LoadLevel(std::string sceneName);
    // Destroys the object of the level loaded last, with its children, at the end of the frame;
    // nothing when it is gone already.
    static void DestroyLevel();
    // The level loaded last; nullptr before the first load and once it is destroyed.
    static Level* LoadedLevel() { return _level.Get(); }

private:
    static inline Engine::Ref<Level> _level;
};

}  // namespace Skipmoor
