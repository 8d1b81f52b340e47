#pragma once
// A development aid placed in every scene of a development build: each press of the secondary
// mouse button saves a screenshot under "Assets/Screenshots/", named after the local date and
// time, a running number, the camera's pixel size and the active scene:
//   Assets/Screenshots/<stamp>_Sreenshot03_1920x1080__SceneIDTitle.png
// The folder is made when missing; a capture that cannot be written is logged.
#include <cstdint>
#include <string>

#include "engine/component.h"
#include "engine/graphics/camera.h"
#include "engine/handle.h"

class MakeScreenshotByMouseClick : public Engine::Component {
    SKIPMOOR_COMPONENT(MakeScreenshotByMouseClick)
public:
    static constexpr const char* FOLDER = "Assets/Screenshots/";

    // Camera whose pixel size goes into the file name; replaced by the camera on the object named
    // CameraName when that is given. With neither, the main camera of the moment serves.
    Engine::Ref<Engine::Camera> mainCamera;
    std::string CameraName;
    // Number of the next screenshot.
    int32_t counter = 1;

    void Update() override;

    // The date and time text with every "." and then every ":" replaced by "_".
    static std::string Stamp(std::string dateTime);
    // The path of a screenshot: FOLDER, stamp, "_Sreenshot", the counter with at least two
    // digits, "_", width, "x", height, "__SceneID", the scene's name, ".png".
    static std::string FileName(const std::string& stamp, int32_t number, int width, int height,
                                const std::string& sceneName);
};
