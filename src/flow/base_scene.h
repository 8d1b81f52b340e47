#pragma once
// The base of the components that run a scene of the game flow: it makes sure the audio player
// and the session exist, and changes scenes by name.
#include <cstdint>
#include <string>

#include "engine/component.h"
#include "engine/ui/button.h"

namespace Skipmoor {

class BaseScene : public Engine::Component {
public:
    enum class Scene : int32_t {
        Title = 0,
        LevelSelect = 1,
        LevelHandler = 2,
        LevelEditor = 3,
        SharedLevel = 4
    };

    void OnCreate() override;

    static const char* SceneName(Scene scene);

protected:
    // Opens the scene, replacing every loaded one at the end of the frame.
    void GoToScene(Scene scene);
    void GoToScene(const std::string& sceneName);
    // The platform's "back" (Escape, the gamepad's B, a phone's back key) in this frame, unless a
    // panel open over the scene (the options, a question) holds the keys.
    static bool BackPressed();
    // Gives a button the keyboard and gamepad focus, so that a menu answers Enter at once.
    static void FocusFirst(Engine::Button* button);
};

}  // namespace Skipmoor
