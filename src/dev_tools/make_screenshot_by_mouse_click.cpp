/*
 * At each press of the right button, finds the camera to measure, builds a file name from the
 * time, the counter, the camera's size and the active scene, and asks for the capture. The counter
 * rises only after a capture was asked for, so a press without a camera uses up no number.
 */
#include "dev_tools/make_screenshot_by_mouse_click.h"

#include <algorithm>
#include <cstdio>

#include "engine/graphics/screen_capture.h"
#include "engine/input.h"
#include "engine/scene_object.h"
#include "engine/util/locale.h"
#include "engine/util/log.h"
#include "engine/world.h"

void MakeScreenshotByMouseClick::Update() {
    if (!Engine::Input::GetMouseButtonDown(Engine::MouseButton::Right)) return;
    Engine::World& world = Engine::World::Current();
    if (!CameraName.empty()) {
        // Looked up at each press, so a camera made or replaced since the last one is found. A
        // missing object clears mainCamera, and the main camera does not step in for a name that
        // leads nowhere.
        Engine::SceneObject* holder = world.Find(CameraName);
        mainCamera = holder ? holder->GetComponent<Engine::Camera>() : nullptr;
    }
    // Without a camera of its own, the one that draws the screen.
    Engine::Camera* camera = mainCamera           ? mainCamera.Get()
                             : CameraName.empty() ? Engine::Camera::Main()
                                                  : nullptr;
    if (!camera) {
        Engine::Log::Error("No camera for a screenshot" +
                           (CameraName.empty() ? std::string() : " on '" + CameraName + "'") +
                           "; none is taken");
        return;
    }
    const std::string stamp = Stamp(Engine::Locale::NowText());
    Engine::ScreenCapture::CaptureScreenshot(FileName(
        stamp, counter, camera->PixelWidth(), camera->PixelHeight(), world.ActiveSceneName()));
    ++counter;
}

// Windows does not allow ':' in file names, so "14:07:09" becomes "14_07_09".
std::string MakeScreenshotByMouseClick::Stamp(std::string dateTime) {
    std::replace(dateTime.begin(), dateTime.end(), '.', '_');
    std::replace(dateTime.begin(), dateTime.end(), ':', '_');
    return dateTime;
}

std::string MakeScreenshotByMouseClick::FileName(const std::string& stamp, int32_t number,
                                                 int width, int height,
                                                 const std::string& sceneName) {
    char digits[16];
    // Two digits are a minimum: 3 gives "03" and 120 stays "120". Sixteen bytes hold any 32-bit
    // number with its sign and end mark.
    std::snprintf(digits, sizeof digits, "%02d", number);
    return std::string(FOLDER) + stamp + "_Sreenshot" + digits + "_" + std::to_string(width) + "x" +
           std::to_string(height) + "__SceneID" + sceneName + ".png";
}
